/*
 * Maintains the parent and child links and turns local poses into world poses on demand. Setters
 * write local values and mark the subtree stale; a later read recomputes through the parents and
 * caches the result. Each marking also takes a new version from one global counter and, for
 * watched transforms, adds a journal entry. Reparenting additionally brings the object's scene and
 * active state in line with the new parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::uint64_t gChangeCount = 0;
std::vector<Transform::Move> gMovedWatched;
std::uint64_t gMovedWatchedEpoch = 0;
// Nobody reading the journal must not grow it without end: past this, readers start over.
constexpr std::size_t kMovedWatchedLimit = 1 << 14;
}  // namespace

Transform::Transform() : mVersion(++gChangeCount) {}

std::uint64_t Transform::ChangeCount() { return gChangeCount; }

const std::vector<Transform::Move>& Transform::MovedWatched() { return gMovedWatched; }

std::uint64_t Transform::MovedWatchedEpoch() { return gMovedWatchedEpoch; }

void Transform::ResetMovedWatched() {
    gMovedWatched.clear();
    ++gMovedWatchedEpoch;
}

// Reached only for a transform that was not stale, so several moves without a read in between give
// one version and one journal entry.
void Transform::MarkSubtreeStale() {
    mPoseStale = true;
    mInverseStale = true;
    mVersion = ++gChangeCount;
    if (mWatched) {
        // At 16384 entries the journal is emptied and its epoch raised before this move is added,
        // so the new entry belongs to the new epoch.
        if (gMovedWatched.size() >= kMovedWatchedLimit) ResetMovedWatched();
        gMovedWatched.push_back(Move{this, mWatchTag});
    }
    for (Transform* child : mChildren) child->MarkPoseStale();
}

// Reading the parent refreshes it first, so a fresh transform has only fresh ancestors.
// MarkPoseStale depends on this when it stops at a stale node.
void Transform::RefreshWorldPose() const {
    const Matrix4x4 local = Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
    if (mParent) {
        mLocalToWorld = mParent->localToWorldMatrix() * local;
        mWorldRotation = mParent->rotation() * mLocalRotation;
    } else {
        mLocalToWorld = local;
        mWorldRotation = mLocalRotation;
    }
    mPoseStale = false;
    // The inverse is left for worldToLocalMatrix to compute, since many reads never need it.
    mInverseStale = true;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    const Matrix4x4& world = localToWorldMatrix();
    if (mInverseStale) {
        mWorldToLocal = world.inverse();
        mInverseStale = false;
    }
    return mWorldToLocal;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == mParent) return;
    // Walks up from the new parent; meeting this transform would mean a cycle, and the upward
    // loops in this file would never end.
    for (Transform* p = parent; p; p = p->mParent) {
        if (p == this) {
            Log::Error("A transform cannot become a child of itself or of its own children");
            return;
        }
    }
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // The world pose has to be read before the links change, while the old parent still defines
    // it.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    if (mParent) std::erase(mParent->mChildren, this);
    mParent = parent;
    if (parent) parent->mChildren.push_back(this);
    // Needed even when the local values stay as they are, because the cached pose was computed
    // under the old parent.
    MarkPoseStale();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives local 3. A zero parent scale cannot be
        // divided out, so the world value is used as it is.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale(Vector3{safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z)});
    }
    GameObject* go = gameObject();
    if (!go) return;
    Engine& engine = Engine::Current();
    // Without a parent the target is null, so a detached object stays in its current scene.
    SceneData* target = parent ? parent->gameObject()->mScene : nullptr;
    if (target && target != go->mScene) engine.MoveToScene(go, *target);
    go->RefreshHierarchyActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->mParent) t = t->mParent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return mChildren[static_cast<std::size_t>(index)];
}

// Takes one name per round and looks only among direct children: "Vehicle/Body" finds the child
// "Vehicle", then its child "Body". Among equal names the first sibling wins. An empty path gives
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* child : current->mChildren) {
            if (child->gameObject() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->mParent)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!mParent) return 0;
    auto& siblings = mParent->mChildren;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    std::erase(siblings, this);
    // Clamped after the removal, so the index counts the remaining siblings: of three children two
    // remain, and index 2 or more puts this one last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (mParent) SetSiblingIndex(mParent->childCount());
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call erases the child from mChildren.
    auto children = mChildren;
    for (auto* child : children) child->SetParent(nullptr, true);
}

Vector3 Transform::position() const {
    // Needs only the parent's matrix, so this transform's own cache may stay stale.
    return mParent ? mParent->localToWorldMatrix().MultiplyPoint3x4(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(mParent ? mParent->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(mParent ? Quaternion::Inverse(mParent->rotation()) * q : q);
}

// Multiplies scales axis by axis up the chain and ignores rotations between the levels.
Vector3 Transform::lossyScale() const {
    Vector3 s = mLocalScale;
    for (const Transform* p = mParent; p; p = p->mParent)
        s = Vector3::Scale(s, p->mLocalScale);
    return s;
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::World)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the transform's own axes, on the left about the world
    // axes.
    if (space == Space::Self)
        SetLocalRotation(mLocalRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target closer than about 0.00001 units gives no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
