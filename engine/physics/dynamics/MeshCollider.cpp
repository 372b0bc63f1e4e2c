/*
 * Passes mesh, convexity and enabled changes on to the engine's dynamics world, which this
 * collider joins on entering the world and leaves on exit.
 */
#include "engine/physics/dynamics/MeshCollider.h"

#include "engine/app/Engine.h"
#include "engine/physics/dynamics/DynamicsWorld.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mMesh = std::move(mesh);
    Changed();
}

void MeshCollider::SetConvex(bool convex) {
    if (mConvex == convex) return;
    mConvex = convex;
    Changed();
}

void MeshCollider::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    RefreshWorld();
}

void MeshCollider::Changed() {
    if (inWorld()) Engine::Current().dynamics().ColliderChanged(this);
}

void MeshCollider::OnEnterWorld() { Engine::Current().dynamics().AddCollider(this); }

void MeshCollider::OnExitWorld() {
    // The engine may already be gone during teardown, so leaving tolerates its absence where
    // entering does not.
    if (Engine* engine = Engine::CurrentOrNull()) engine->dynamics().RemoveCollider(this);
}

}  // namespace engine
