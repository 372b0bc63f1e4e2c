/*
 * Keeps a component's place in the world in step with its state: RefreshWorld works out where it
 * belongs, and EnterWorld and ExitWorld ignore repeats.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject() ? gameObject()->transform() : nullptr; }

Behaviour* Component::AsBehaviour() { return mIsBehaviour ? static_cast<Behaviour*>(this) : nullptr; }

void Component::RefreshWorld() {
    const bool in = IsAlive() && mGameObject && !mGameObject->IsDestroyed() &&
                    mGameObject->activeInHierarchy() && WorldEnabled();
    if (in)
        EnterWorld();
    else
        ExitWorld();
}

void Component::EnterWorld() {
    if (mInWorld) return;
    // Set before the hook, so a RefreshWorld from inside OnEnterWorld does not enter twice.
    mInWorld = true;
    OnEnterWorld();
}

void Component::ExitWorld() {
    if (!mInWorld) return;
    mInWorld = false;
    OnExitWorld();
}

}  // namespace engine
