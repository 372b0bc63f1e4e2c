#pragma once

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
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), mEnabled(other.mEnabled) {}

public:
    // Hooks: public so that a component's owner can forward them, but only the engine calls them
    // for the component itself.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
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
    bool mEnabled = true;
    bool mAwoken = false;  // Awake ran and OnDestroy has not yet
    bool mStarted = false;
    bool mEnableCalled = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
