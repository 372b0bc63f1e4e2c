#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Pose in the hierarchy. World values are derived from the parent chain when read, so a query
// always sees the transforms as they are at that moment.
class Transform final : public Component {
public:
    Transform() = default;

    Transform* parent() const { return mParent; }
    // Keeps the world pose by default, like moving an object in an editor's hierarchy.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return mChildren; }
    // Finds a descendant by name or by a "/"-separated path of names ("Vehicle/Body").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void DetachChildren();

    const Vector3& localPosition() const { return mLocalPosition; }
    void SetLocalPosition(const Vector3& p) { mLocalPosition = p; }
    const Quaternion& localRotation() const { return mLocalRotation; }
    void SetLocalRotation(const Quaternion& q) { mLocalRotation = q; }
    const Vector3& localScale() const { return mLocalScale; }
    void SetLocalScale(const Vector3& s) { mLocalScale = s; }
    Vector3 localEulerAngles() const { return mLocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { mLocalRotation = Quaternion::Euler(e); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const {
        return worldToLocalMatrix().MultiplyPoint3x4(p);
    }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const {
        return worldToLocalMatrix().MultiplyVector(v);
    }

    enum class Space { Self, World };
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

private:
    friend class GameObject;
    friend class Engine;
    Vector3 mLocalPosition{0, 0, 0};
    Quaternion mLocalRotation = Quaternion::identity();
    Vector3 mLocalScale{1, 1, 1};
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
};

}  // namespace engine
