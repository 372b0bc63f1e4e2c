#pragma once

#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Destroying an object takes effect at once (hooks run, routines die, colliders leave queries);
// removing a single component waits for the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object (or the root of the given object) to the persistent scene.
void DontDestroyOnLoad(GameObject* object);

// Deep copy of a live object, placed at the given pose; its Awakes run at once.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// The first active object whose component is a T (derived types match), in scene order then
// creation order, over all loaded scenes. Inactive objects are not found.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (auto& scene : Engine::Current().SceneList())
        for (auto& go : scene->objects) {
            if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> result;
    for (auto& scene : Engine::Current().SceneList())
        for (auto& go : scene->objects) {
            if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (auto* t : go->GetComponents<T>()) result.push_back(t);
        }
    return result;
}

template <typename T>
int CountObjectsOfType(bool includeInactive = false) {
    return static_cast<int>(FindObjectsOfType<T>(includeInactive).size());
}

}  // namespace engine
