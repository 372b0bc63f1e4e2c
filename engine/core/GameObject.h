/*
 * Holds an object's components, answers typed queries over them, and carries its per-object state
 * such as scene, tag, layer and active flags. AddComponent builds a component, records its frame
 * hooks and a way to copy it, then hands ownership over through Attach. The single-object lookups
 * scan the component list with dynamic_cast, and the child and parent searches repeat that scan on
 * the objects they visit. A component awaiting removal stays in the list but is hidden from these
 * lookups.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {

struct SceneData;

// A named object of a scene with a transform and components. Created with GameObject::Create;
// owned by its scene; destroyed with Destroy (engine/core/Lifetime.h).
class GameObject final : public Object {
public:
    // Creates an active object in the scene being built, else in the active scene.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The first active object with this name, in scene order then creation order.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform* transform() const { return mTransform; }
    int layer() const { return mLayer; }
    void SetLayer(int layer);
    // Changes whenever any object's layer is set to another.
    static std::uint64_t LayerChangeCount() { return sLayerChanges; }
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    Scene scene() const;
    bool IsDestroyed() const { return mDestroyed; }

    // The concrete type is known only here, so what later depends on it, the frame hooks and the
    // cloner, is captured before the component is handled as a plain Component.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move below empties `component`; the move passes on ownership without
        // relocating the object, so this pointer can still be returned.
        T* raw = component.get();
        raw->mFrameHooks = FrameHooksOf<T>();
        Component::Cloner cloner = nullptr;
        // A type without a copy constructor keeps a null cloner.
        if constexpr (std::is_copy_constructible_v<T>) {
            cloner = [](const Component& original, GameObject& target) -> Component* {
                // The downcast relies on a cloner staying paired with a component that was built
                // as this same T.
                auto copy = std::make_unique<T>(static_cast<const T&>(original));
                copy->mFrameHooks = FrameHooksOf<T>();
                // Handing on the original's cloner lets the copy be copied in turn.
                return target.AttachCopy(std::move(copy), original.mCloner);
            };
        }
        Attach(std::move(component), cloner);
        return raw;
    }

    // Returns the first match in list order, or null. The dynamic_cast lets T be a base class or
    // an interface as well as the exact type.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->mRemovePending) return t;
        return nullptr;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        GetComponents(result);
        return result;
    }
    // The same into a list the caller keeps (emptied first), so asking every frame allocates
    // nothing once the list has grown.
    template <typename T>
    void GetComponents(std::vector<T*>& result) const {
        result.clear();
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->mRemovePending) result.push_back(t);
    }
    // Searches this object, then its descendants depth first. Inactive objects are skipped
    // unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            // Returning true asks for the walk to go on, so it ends at the first object that has a
            // match.
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (auto* t : go.GetComponents<T>()) result.push_back(t);
            return true;
        });
        return result;
    }
    // Starts at this object itself, then climbs to the root. Unlike the child search it does not
    // look at active flags.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent() const {
        std::vector<T*> result;
        for (const GameObject* go = this; go; go = go->ParentObject())
            for (auto* t : go->GetComponents<T>()) result.push_back(t);
        return result;
    }

    // The raw list: unlike GetComponent, it also shows components whose removal is pending.
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

private:
    friend class Engine;
    // SetParent reads mScene and calls RefreshHierarchyActive after relinking.
    friend class Transform;
    friend struct SceneData;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component, Component::Cloner cloner);
    Component* AttachCopy(std::unique_ptr<Component> component, Component::Cloner cloner);
    const GameObject* ParentObject() const;
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void RefreshHierarchyActive(bool parentActive);

    std::vector<std::unique_ptr<Component>> mComponents;
    // Non-owning, like mScene.
    Transform* mTransform = nullptr;
    SceneData* mScene = nullptr;
    std::string mTag = "Untagged";
    int mLayer = 0;
    static inline std::uint64_t sLayerChanges = 0;
    // The object's own switch; mActiveInHierarchy is kept apart from it because it also depends on
    // the parents.
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    // A destroyed object can still sit in its scene's list, so code walking that list has to test
    // this flag.
    bool mDestroyed = false;
};

template <typename T>
T* Component::GetComponent() const {
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
