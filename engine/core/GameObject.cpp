/*
 * Creates objects in a scene, finds and walks them, and carries their active state down the
 * hierarchy. The scene's list owns each object and the object owns its components, the transform
 * being the first. SetActive changes an object's own flag; RefreshHierarchyActive combines it with
 * the parent's state, runs the component hooks and recurses into the children.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    mTransform = transform.get();
    mTransform->mGameObject = this;
    mComponents.push_back(std::move(transform));
}

GameObject::~GameObject() {
    MarkDestroyed();
    // Components are destroyed after this body, so their destructors find no object instead of one
    // half torn down.
    for (auto& c : mComponents) c->mGameObject = nullptr;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    SceneData& scene = parent && parent->gameObject()->mScene ? *parent->gameObject()->mScene
                                                              : engine.CreationScene();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->mScene = &scene;
    scene.objects.push_back(std::move(object));
    // The constructor adds the transform without Attach, so its world state is first worked out
    // here, once the object has its scene.
    raw->mTransform->RefreshWorld();
    if (parent) raw->mTransform->SetParent(parent, false);
    return raw;
}

// Searches scene by scene in list order; among objects of the same name the first active one wins.
GameObject* GameObject::Find(std::string_view name) {
    for (auto& scene : Engine::Current().SceneList())
        for (auto& go : scene->objects)
            if (!go->mDestroyed && go->mActiveInHierarchy && go->name() == name) return go.get();
    return nullptr;
}

Scene GameObject::scene() const { return Scene(mScene ? mScene->handle : 0); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be between 0 and 31, not " + std::to_string(layer));
        return;
    }
    // Counts real changes only; setting the same layer again leaves the counter alone.
    if (layer != mLayer) ++sLayerChanges;
    mLayer = layer;
}

void GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Engine::Current().OnComponentAttached(AttachCopy(std::move(component), cloner));
}

// Only wires the component in, without telling the engine, which Attach does on top. The raw
// pointer stays valid when mComponents grows, since only the unique_ptrs move.
Component* GameObject::AttachCopy(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component* raw = component.get();
    raw->mGameObject = this;
    raw->mCloner = cloner;
    mComponents.push_back(std::move(component));
    return raw;
}

const GameObject* GameObject::ParentObject() const {
    return mTransform->parent() ? mTransform->parent()->gameObject() : nullptr;
}

void GameObject::VisitTree(bool includeInactive,
                           const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !mActiveInHierarchy) return;
    // Depth first, this object first; stop when the visitor says so.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        // A false result ends the whole walk, not just this branch.
        if (!visit(*go)) return;
        auto& children = go->mTransform->Children();
        // Pushed in reverse so they pop in order: children A, B, C go on as C, B, A, and A with
        // its subtree comes next.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const GameObject* child = (*it)->gameObject();
            if (includeInactive || child->mActiveInHierarchy) stack.push_back(child);
        }
    }
}

void GameObject::SetActive(bool active) {
    if (mDestroyed || mActiveSelf == active) return;
    mActiveSelf = active;
    const GameObject* parent = ParentObject();
    // A root counts as having an active parent.
    RefreshHierarchyActive(parent ? parent->mActiveInHierarchy : true);
}

void GameObject::RefreshHierarchyActive(bool parentActive) {
    const bool now = parentActive && mActiveSelf;
    // No change here means none below, so the subtree is skipped. A child switched off by its own
    // flag stays off when its parent comes back: true && false is still false.
    if (now == mActiveInHierarchy) return;
    mActiveInHierarchy = now;
    Engine& engine = Engine::Current();
    // Into the world before OnEnable, out of it after OnDisable.
    if (now) {
        // Walks by index and reads the size each time, because a hook may add components and
        // reallocate the list.
        for (std::size_t i = 0; i < mComponents.size(); ++i) {
            // A hook may have switched off or destroyed this object; the remaining components and
            // the children must then not be activated.
            if (!mActiveInHierarchy || mDestroyed) return;
            Component* c = mComponents[i].get();
            c->RefreshWorld();
            if (Behaviour* b = c->AsBehaviour()) engine.Activate(b);
        }
    } else {
        for (std::size_t i = 0; i < mComponents.size(); ++i) {
            Component* c = mComponents[i].get();
            if (Behaviour* b = c->AsBehaviour()) engine.Deactivate(b);
            c->RefreshWorld();
        }
    }
    // The hooks may reparent or destroy children: walk the list as it was, on the stack when it
    // is short (as nearly every list is), so switching an object allocates nothing.
    const std::vector<Transform*>& live = mTransform->Children();
    constexpr std::size_t kOnStack = 32;
    std::array<Transform*, kOnStack> stackCopy;
    std::vector<Transform*> heapCopy;
    std::span<Transform* const> children;
    // Up to 32 children are copied to the stack; with 33 the heap copy is used.
    if (live.size() <= kOnStack) {
        std::copy(live.begin(), live.end(), stackCopy.begin());
        children = std::span<Transform* const>(stackCopy.data(), live.size());
    } else {
        heapCopy = live;
        children = heapCopy;
    }
    for (auto* child : children) {
        if (mDestroyed) return;
        // Passes the current state, not now, so if a child's hook switches this object, the
        // remaining children get the newer value.
        child->gameObject()->RefreshHierarchyActive(mActiveInHierarchy);
    }
}

}  // namespace engine
