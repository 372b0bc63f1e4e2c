#include "engine/physics/BoxCollider.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void BoxCollider::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    RefreshWorld();
}

void BoxCollider::OnEnterWorld() { Engine::Current().physics().Register(this); }

void BoxCollider::OnExitWorld() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->physics().Unregister(this);
}

}  // namespace engine
