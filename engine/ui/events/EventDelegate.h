#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine::ui {

// An ordered list of plain callbacks, as widgets keep for clicks, changes and finished tweens.
// Callbacks run in the order they were added. Adding or removing during Execute is safe: a
// callback added then waits for the next Execute, one removed is not called. A callback added
// with an owner is skipped (and dropped) once the owner is destroyed. One-shot callbacks are
// removed after their first run.
class EventDelegateList {
public:
    using Callback = std::function<void()>;
    using Token = int;

    EventDelegateList() = default;
    // Copies carry the callbacks (components are copied on Instantiate); tokens stay valid.
    EventDelegateList(const EventDelegateList& other);
    EventDelegateList& operator=(const EventDelegateList& other);

    Token Add(Callback callback, bool oneShot = false);
    Token Add(const Object* owner, Callback callback, bool oneShot = false);
    // Replaces every callback with this one.
    Token Set(Callback callback);
    bool Remove(Token token);
    void Clear();
    void Execute();

    int Count() const;
    bool empty() const { return Count() == 0; }

private:
    struct Entry {
        Token token = 0;
        Callback callback;
        std::shared_ptr<ObjectControl> owner;  // none when added without an owner
        bool oneShot = false;
        bool removed = false;
    };
    static bool Live(const Entry& e) {
        return !e.removed && (!e.owner || e.owner->object);
    }
    void Compact();

    std::vector<std::shared_ptr<Entry>> mEntries;
    Token mNext = 1;
    int mDepth = 0;
};

}  // namespace engine::ui
