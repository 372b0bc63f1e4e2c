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

    // Moves on whenever an object dies, so a list of objects need only be looked over for dead
    // ones after it moved.
    static std::uint64_t DeathCount() { return sDeaths; }

protected:
    // Marks the object dead for every handle; memory stays until the owner frees it.
    void MarkDestroyed() {
        mControl->object = nullptr;
        ++sDeaths;
    }

private:
    std::string mName;
    std::uint64_t mId;
    std::shared_ptr<ObjectControl> mControl;
    static inline std::uint64_t sDeaths = 0;
};

namespace detail {
// The scene object behind a pointer: the object itself, or the one implementing an interface.
template <typename T>
const Object* OwnerOf(T* pointer) {
    if (!pointer) return nullptr;
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
        return pointer;
    } else {
        static_assert(std::is_polymorphic_v<T>, "a Ref to an interface needs a virtual destructor");
        return dynamic_cast<const Object*>(pointer);
    }
}
}  // namespace detail

// Weak handle to a scene object, or to an interface a scene object implements: it shares the
// object's control block, so it is empty once that object is destroyed, wherever it is kept.
// An interface pointer that no scene object stands behind makes an empty handle.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Bind(object, detail::OwnerOf(object)); }
    // Through an interface the object's class is not known to implement: a checked cast, once.
    template <typename U, typename = std::enable_if_t<!std::is_convertible_v<U*, T*> &&
                                                      std::is_base_of_v<Object, std::remove_cv_t<U>>>>
    explicit Ref(U* object) {
        Bind(object ? dynamic_cast<T*>(object) : nullptr, object);
    }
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
    // agrees, so a handle stays a usable map key after its object dies). A handle to an
    // interface equals one to the object that implements it.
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
    template <typename A, typename B>
    friend Ref<A> RefCast(const Ref<B>& ref);
    template <typename A>
    friend Ref<A> RefToPart(A* part, const Object* owner);

    Ref(T* pointer, std::shared_ptr<ObjectControl> control)
        : mControl(pointer ? std::move(control) : nullptr), mPtr(pointer) {}

    void Bind(T* pointer, const Object* owner) {
        if (!pointer || !owner) return;
        mControl = owner->Control();
        mPtr = pointer;
    }

    std::shared_ptr<ObjectControl> mControl;
    T* mPtr = nullptr;
};

// The same object seen as another of its classes or interfaces (a checked cast, once); empty
// when the object is gone or is not one.
template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& ref) {
    U* object = ref.get();
    T* cast = object ? dynamic_cast<T*>(object) : nullptr;
    return Ref<T>(cast, ref.ControlBlock());
}

template <typename T, typename U>
Ref<T> RefCast(U* object) {
    return RefCast<T>(Ref<U>(object));
}

template <typename T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

// MakeRef<IFoo>(component): the interface of an object, checked once when it cannot be seen
// from the object's class.
template <typename T, typename U, typename = std::enable_if_t<!std::is_same_v<T, U>>>
Ref<T> MakeRef(U* object) {
    if constexpr (std::is_convertible_v<U*, T*>)
        return Ref<T>(static_cast<T*>(object));
    else
        return RefCast<T>(object);
}

// A handle to something an object holds that is not a scene object itself (a timer member): it
// lives and dies with `owner`.
template <typename T>
Ref<T> RefToPart(T* part, const Object* owner) {
    return Ref<T>(owner ? part : nullptr, owner ? owner->Control() : nullptr);
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const {
        return std::hash<const void*>()(ref.ControlBlock().get());
    }
};
