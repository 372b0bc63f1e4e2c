#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

class GameObject;
class Transform;
class Component;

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
        if (auto* copy = dynamic_cast<T*>(Find(ref.get()))) ref = Ref<T>(copy);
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

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class Engine;
    using Cloner = Component* (*)(const Component&, GameObject&);

    GameObject* mGameObject = nullptr;
    Cloner mCloner = nullptr;
    bool mRemovePending = false;
};

}  // namespace engine
