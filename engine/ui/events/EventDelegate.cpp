/*
 * Stores callbacks as shared entries and runs them in order while letting them edit the list.
 * Removal only marks an entry; Compact erases dead ones, but does nothing while mDepth shows a run
 * in progress. Additions go to the end, beyond the count Execute took at its start.
 */
#include "engine/ui/events/EventDelegate.h"

#include <algorithm>

namespace engine::ui {

// Entries are duplicated, not shared, so removing one here leaves the other list alone.
EventDelegateList::EventDelegateList(const EventDelegateList& other) : mNext(other.mNext) {
    for (auto& e : other.mEntries)
        if (Live(*e)) mEntries.push_back(std::make_shared<Entry>(*e));
}

EventDelegateList& EventDelegateList::operator=(const EventDelegateList& other) {
    if (this == &other) return *this;
    for (auto& e : mEntries) e->removed = true;
    std::vector<std::shared_ptr<Entry>> copies;
    for (auto& e : other.mEntries)
        if (Live(*e)) copies.push_back(std::make_shared<Entry>(*e));
    if (mDepth > 0) {
        // Dispatch in progress: keep the old entries (marked removed) until it ends.
        for (auto& c : copies) mEntries.push_back(std::move(c));
    } else {
        mEntries = std::move(copies);
    }
    // Taking the larger counter keeps new tokens apart from the copied ones: 3 and 7 give 7.
    mNext = std::max(mNext, other.mNext);
    return *this;
}

EventDelegateList::Token EventDelegateList::Add(Callback callback, bool oneShot) {
    // Tokens start at 1, so 0 can mean that nothing was added.
    if (!callback) return 0;
    auto e = std::make_shared<Entry>();
    e->token = mNext++;
    e->callback = std::move(callback);
    e->oneShot = oneShot;
    mEntries.push_back(std::move(e));
    return mEntries.back()->token;
}

EventDelegateList::Token EventDelegateList::Add(const Object* owner, Callback callback, bool oneShot) {
    Token token = Add(std::move(callback), oneShot);
    if (token != 0 && owner) mEntries.back()->owner = owner->Control();
    return token;
}

EventDelegateList::Token EventDelegateList::Set(Callback callback) {
    Clear();
    return Add(std::move(callback));
}

bool EventDelegateList::Remove(Token token) {
    bool found = false;
    for (auto& e : mEntries)
        if (e->token == token && !e->removed) {
            e->removed = true;
            found = true;
        }
    Compact();
    return found;
}

void EventDelegateList::Clear() {
    for (auto& e : mEntries) e->removed = true;
    Compact();
}

void EventDelegateList::Execute() {
    // Nested runs raise the depth, and only the outermost one compacts, even when a callback
    // throws.
    ++mDepth;
    struct Guard {
        EventDelegateList* list;
        ~Guard() {
            if (--list->mDepth == 0) list->Compact();
        }
    } guard{this};
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count && i < mEntries.size(); ++i) {
        // Holds the entry itself, as a callback that adds to the list may reallocate the vector.
        std::shared_ptr<Entry> e = mEntries[i];
        if (!Live(*e)) continue;
        // Marked before the call, so a nested Execute cannot run it twice.
        if (e->oneShot) e->removed = true;
        // The callback may clear this list; the copy keeps it alive for the call.
        Callback callback = e->callback;
        callback();
    }
}

int EventDelegateList::Count() const {
    return static_cast<int>(std::count_if(mEntries.begin(), mEntries.end(),
                                          [](const std::shared_ptr<Entry>& e) { return Live(*e); }));
}

void EventDelegateList::Compact() {
    if (mDepth > 0) return;
    std::erase_if(mEntries, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
}

}  // namespace engine::ui
