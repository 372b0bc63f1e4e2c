/*
 * Calls subscribed handlers in order and lets them change the list meanwhile. Removal only marks a
 * Sub; Compact erases the dead ones, but not while mDepth shows an Invoke running, so the
 * outermost Invoke cleans up after nested ones.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Multicast event. Handlers run in subscription order; subscribing or unsubscribing during a
// dispatch is safe: a handler added then waits for the next dispatch, one removed is not called.
// A handler subscribed with an owner is skipped (and dropped) once the owner is destroyed.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Token Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
    Token Subscribe(const Object* owner, Handler handler) {
        // A null owner gives a plain subscription, which lasts until it is unsubscribed or
        // cleared.
        return Add(std::move(handler), owner ? owner->Control() : nullptr);
    }

    void Unsubscribe(Token token) {
        for (auto& sub : mSubs)
            if (sub->token == token) sub->removed = true;
        Compact();
    }

    void Clear() {
        for (auto& sub : mSubs) sub->removed = true;
        Compact();
    }

    bool HasSubscribers() const {
        for (auto& sub : mSubs)
            if (Live(*sub)) return true;
        return false;
    }

    int Count() const {
        int n = 0;
        for (auto& sub : mSubs) n += Live(*sub) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++mDepth;
        // A destructor does the count, so it is also restored when a handler throws.
        struct DepthGuard {
            Event* e;
            ~DepthGuard() {
                if (--e->mDepth == 0) e->Compact();
            }
        } guard{this};
        // Fixed before the loop: if one of three handlers adds a fourth, the loop still ends after
        // the third.
        const std::size_t count = mSubs.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The copy keeps the Sub alive and in place even if a handler's Subscribe makes mSubs
            // reallocate.
            std::shared_ptr<Sub> sub = mSubs[i];
            if (!Live(*sub)) continue;
            // Arguments are passed on without moving, so one handler cannot empty them for the
            // next.
            sub->handler(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Sub {
        Token token;
        Handler handler;
        std::shared_ptr<ObjectControl> owner;
        bool owned;
        bool removed = false;
    };

    static bool Live(const Sub& sub) {
        return !sub.removed && (!sub.owned || (sub.owner && sub.owner->object));
    }

    Token Add(Handler handler, std::shared_ptr<ObjectControl> owner) {
        // An empty handler is not stored and yields 0, which matches no subscription because
        // tokens start at 1.
        if (!handler) return 0;
        bool owned = owner != nullptr;
        mSubs.push_back(std::make_shared<Sub>(Sub{mNext, std::move(handler), std::move(owner), owned}));
        return mNext++;
    }

    void Compact() {
        if (mDepth > 0) return;
        std::erase_if(mSubs, [](const std::shared_ptr<Sub>& s) { return !Live(*s); });
    }

    std::vector<std::shared_ptr<Sub>> mSubs;
    Token mNext = 1;
    int mDepth = 0;
};

}  // namespace engine
