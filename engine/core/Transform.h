#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Pose in the hierarchy. The world matrix and rotation are cached and marked stale, with every
// descendant, on any local change or reparent; a read recomputes from the parent chain, so a
// query always sees the transforms as they are at that moment.
class Transform final : public Component {
public:
    Transform();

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
    void SetLocalPosition(const Vector3& p) {
        mLocalPosition = p;
        MarkPoseStale();
    }
    const Quaternion& localRotation() const { return mLocalRotation; }
    void SetLocalRotation(const Quaternion& q) {
        mLocalRotation = q;
        MarkPoseStale();
    }
    const Vector3& localScale() const { return mLocalScale; }
    void SetLocalScale(const Vector3& s) {
        mLocalScale = s;
        MarkPoseStale();
    }
    Vector3 localEulerAngles() const { return mLocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    const Quaternion& rotation() const {
        if (mPoseStale) RefreshWorldPose();
        return mWorldRotation;
    }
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

    const Matrix4x4& localToWorldMatrix() const {
        if (mPoseStale) RefreshWorldPose();
        return mLocalToWorld;
    }
    const Matrix4x4& worldToLocalMatrix() const;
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

    // Changes whenever this transform's world pose may have changed (its own or a parent's
    // change, a reparent); never repeats, across transforms too.
    std::uint64_t version() const { return mVersion; }
    // Changes whenever any transform's world pose may have changed.
    static std::uint64_t ChangeCount();

    // A watched transform notes each new version in a shared journal, so a reader of a few
    // watched transforms among many (the physics world) need not look at all of them. Sticky;
    // the tag (the watcher's own index for it) goes into the journal with each move and can be
    // set again.
    void WatchMoves(std::uint32_t tag = 0) {
        mWatched = true;
        mWatchTag = tag;
    }
    struct Move {
        const Transform* transform;  // possibly destroyed since: compare, never dereference
        std::uint32_t tag;           // its tag at the move
    };
    // Watched transforms that took a new version since the journal was last reset, possibly
    // repeated.
    static const std::vector<Move>& MovedWatched();
    // Changes at every reset; a reader that saw another one has missed entries.
    static std::uint64_t MovedWatchedEpoch();
    static void ResetMovedWatched();

private:
    friend class GameObject;
    friend class Engine;
    Vector3 mLocalPosition{0, 0, 0};
    Quaternion mLocalRotation = Quaternion::identity();
    Vector3 mLocalScale{1, 1, 1};
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;

    // A stale transform has only stale descendants, so marking stops at one already stale.
    void MarkPoseStale() {
        if (!mPoseStale) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    void RefreshWorldPose() const;

    mutable Matrix4x4 mLocalToWorld;
    mutable Matrix4x4 mWorldToLocal;
    mutable Quaternion mWorldRotation;
    mutable bool mPoseStale = true;
    mutable bool mInverseStale = true;
    bool mWatched = false;
    std::uint32_t mWatchTag = 0;
    std::uint64_t mVersion;
};

}  // namespace engine
