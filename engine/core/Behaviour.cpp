/*
 * Switches a behaviour on and off with its hooks in matching pairs, and passes its routines to the
 * engine under this behaviour as owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const {
    return mEnabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // Into the world before OnEnable, out of it after OnDisable.
    if (enabled) RefreshWorld();
    // On an inactive object or before Awake, no hook runs here. mEnableCalled changes before each
    // hook, so a SetEnabled made from inside one sees the current state and cannot repeat it.
    if (IsAlive() && gameObject() && gameObject()->activeInHierarchy() && mAwoken) {
        if (enabled && !mEnableCalled) {
            mEnableCalled = true;
            OnEnable();
        } else if (!enabled && mEnableCalled) {
            mEnableCalled = false;
            OnDisable();
        }
    }
    if (!enabled) RefreshWorld();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

}  // namespace engine
