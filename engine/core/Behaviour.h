#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace engine {

class BoxCollider;

// A component with hooks and routines. Hook order: Awake, OnEnable, Start (once, before the first
// Update), Update, LateUpdate, OnDisable, OnDestroy.
class Behaviour : public Component {
public:
    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine's first step now; an exception there reaches the caller.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Behaviour() { mIsBehaviour = true; }
    Behaviour(const Behaviour& other) : Component(other), mEnabled(other.mEnabled) { mIsBehaviour = true; }

    bool WorldEnabled() const override { return mEnabled; }

public:
    // Hooks: public so that a component's owner can forward them, but only the engine calls them
    // for the component itself.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Once per fixed physics step, before the dynamics world simulates it.
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(BoxCollider* /*other*/) {}
    virtual void OnTriggerExit(BoxCollider* /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class BehaviourList;
    // Where this behaviour sits in each of the engine's lists (BehaviourList::kNoSlot: not in it).
    static constexpr int kListCount = 6;
    std::uint32_t mSlots[kListCount] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
    bool mEnabled = true;
    bool mAwoken = false;  // Awake ran and OnDestroy has not yet
    bool mStarted = false;
    bool mEnableCalled = false;  // OnEnable ran and OnDisable has not yet
};

// The per-frame hooks a behaviour class overrides, found at compile time from the class that
// AddComponent makes: a name that still finds Behaviour's own hook is not overridden. Where the
// name cannot be looked at from here (private or ambiguous), the hook counts as overridden.
enum FrameHook : std::uint8_t {
    kHookUpdate = 1 << 0,
    kHookLateUpdate = 1 << 1,
    kHookOnGUI = 1 << 2,
    kHookFixedUpdate = 1 << 3,
};

template <typename T>
constexpr std::uint8_t FrameHooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        using Base = void (Behaviour::*)();
        std::uint8_t hooks = 0;
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), Base>) hooks |= kHookUpdate;
        } else {
            hooks |= kHookUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Base>) hooks |= kHookLateUpdate;
        } else {
            hooks |= kHookLateUpdate;
        }
        if constexpr (requires { &T::OnGUI; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnGUI), Base>) hooks |= kHookOnGUI;
        } else {
            hooks |= kHookOnGUI;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Base>) hooks |= kHookFixedUpdate;
        } else {
            hooks |= kHookFixedUpdate;
        }
        return hooks;
    }
}

}  // namespace engine
