/*
 * Forwards destruction to the current engine, moves objects to the persistent scene, and supplies
 * the short form of Instantiate; null arguments are ignored.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/Log.h"

namespace engine {

void Destroy(GameObject* object) {
    if (object) Engine::Current().DestroyObject(object);
}

void Destroy(Component* component) {
    if (!component) return;
    Engine::Current().DestroyComponent(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // A child cannot change scene apart from its parent, so the whole tree moves.
    Transform* root = object->transform()->root();
    if (root != object->transform())
        Log::Warning("DontDestroyOnLoad applies to root objects; keeping '" + root->gameObject()->name() +
                     "' and all its children");
    Engine& engine = Engine::Current();
    engine.MoveToScene(root->gameObject(), engine.PersistentScene());
}

GameObject* Instantiate(const GameObject* original) {
    if (!original) return nullptr;
    // Passes the world pose, because the copy is given no parent.
    return Instantiate(original, original->transform()->position(), original->transform()->rotation());
}

}  // namespace engine
