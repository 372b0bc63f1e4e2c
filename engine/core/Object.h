#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and every weak handle to it; cleared when the object is destroyed.
struct ObjectControl {
    Object* object = nullptr;
};

// Base of everything that lives in a scene. Identity is not copied: a copy is a new object.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    std::uint64_t InstanceId() const { return mId; }
    bool IsAlive() const { return mControl->object != nullptr; }

    const std::shared_ptr<ObjectControl>& Control() const { return mControl; }

protected:
    // Marks the object dead for every handle; memory stays until the owner frees it.
    void MarkDestroyed() { mControl->object = nullptr; }

private:
    std::string mName;
    std::uint64_t mId;
    std::shared_ptr<ObjectControl> mControl;
};

// Weak handle to a scene object. Empty once the object is destroyed, wherever it is kept.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mControl(object ? object->Control() : nullptr), mPtr(object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : mControl(other.ControlBlock()), mPtr(other.RawUnchecked()) {}

    T* get() const { return mControl && mControl->object ? mPtr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        mControl.reset();
        mPtr = nullptr;
    }

    // Identity: two handles are equal when they were made from the same object (the hash
    // agrees, so a handle stays a usable map key after its object dies).
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return mControl == other.ControlBlock();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    const std::shared_ptr<ObjectControl>& ControlBlock() const { return mControl; }
    T* RawUnchecked() const { return mPtr; }
    const Object* AsObject() const { return mControl ? mControl->object : nullptr; }

private:
    std::shared_ptr<ObjectControl> mControl;
    T* mPtr = nullptr;
};

template <typename T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const {
        return std::hash<const void*>()(ref.ControlBlock().get());
    }
};
