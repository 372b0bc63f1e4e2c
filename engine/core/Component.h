#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

class GameObject;
class Transform;
class Component;
class Behaviour;

// Maps originals to their copies during Instantiate of a live object, so copied components can
// point their handles at the copy's own parts instead of the original's.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { mMap[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = mMap.find(original);
        return it == mMap.end() ? nullptr : it->second;
    }
    // A handle into the copied hierarchy is redirected to the copy; others stay as they are.
    template <typename T>
    void Remap(Ref<T>& ref) const {
        if (!ref) return;
        if (auto* copy = dynamic_cast<T*>(Find(ref.AsObject()))) ref = Ref<T>(copy);
    }
    template <typename T>
    void Remap(T*& ptr) const {
        if (!ptr) return;
        if (auto* copy = dynamic_cast<T*>(Find(ptr))) ptr = copy;
    }

private:
    std::unordered_map<const Object*, Object*> mMap;
};

class Component : public Object {
public:
    GameObject* gameObject() const { return mGameObject; }
    Transform* transform() const;

    // Short and full type names of the run-time class.
    const std::string& TypeName() const { return TypeNamesOf(typeid(*this)).shortName; }
    const std::string& FullTypeName() const { return TypeNamesOf(typeid(*this)).fullName; }

    template <typename T>
    T* GetComponent() const;

    // Called on the copy after a live object was instantiated, once every part of the copy exists.
    virtual void OnCloned(const CloneMap&) {}

    // In the world: alive, on an object active in the hierarchy and, for a component with its
    // own enabled flag, enabled. Servers know exactly the components that are in the world.
    bool inWorld() const { return mInWorld; }
    // The behaviour this component is, or nothing (no cast needed).
    Behaviour* AsBehaviour();

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    // Engine hooks, called once per transition: entering the world, and leaving it (deactivated,
    // disabled, removed, destroyed, its scene unloaded or the engine shut down). A component a
    // server must know registers here; game code uses OnEnable and OnDisable instead.
    virtual void OnEnterWorld() {}
    virtual void OnExitWorld() {}
    // For a component with its own enabled flag: whether it is enabled.
    virtual bool WorldEnabled() const { return true; }
    // Enters or leaves the world as the state now says; call after an enabled flag changed.
    void RefreshWorld();

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    using Cloner = Component* (*)(const Component&, GameObject&);

    void EnterWorld();
    void ExitWorld();

    GameObject* mGameObject = nullptr;
    Cloner mCloner = nullptr;
    bool mRemovePending = false;
    bool mInWorld = false;
    bool mIsBehaviour = false;
    std::uint8_t mFrameHooks = 0xFF;  // per-frame hooks the class overrides; all until known
};

}  // namespace engine
