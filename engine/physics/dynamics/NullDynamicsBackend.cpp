/*
 * Stands in for a physics engine by remembering what it is told about each object and simulating
 * nothing. Create hands out an id, the pose and velocity calls read and write the record under
 * that id, and Destroy drops it; forces, mass settings, gravity and steps leave the records
 * untouched.
 */
#include <unordered_map>

#include "engine/physics/dynamics/DynamicsBackend.h"

namespace engine {
namespace {

// Keeps poses and velocities as they are set; nothing moves, nothing touches, rays hit nothing.
class NullDynamicsBackend final : public DynamicsBackend {
public:
    bool Simulates() const override { return false; }
    ObjectId Create(const BodyDesc& desc) override {
        // The object starts at rest. Ids count up from 0 and are not reused after Destroy, so a
        // stale id finds no record instead of another object's.
        mObjects[mNext] = {desc.position, desc.rotation, {0, 0, 0}, {0, 0, 0}};
        return mNext++;
    }
    void Destroy(ObjectId id) override { mObjects.erase(id); }
    void SetPose(ObjectId id, const Vector3& p, const Quaternion& q) override {
        if (auto* o = Find(id)) o->position = p, o->rotation = q;
    }
    void GetPose(ObjectId id, Vector3& p, Quaternion& q) const override {
        // An unknown id leaves p and q as the caller had them.
        if (auto it = mObjects.find(id); it != mObjects.end()) p = it->second.position, q = it->second.rotation;
    }
    void SetVelocity(ObjectId id, const Vector3& l, const Vector3& a) override {
        if (auto* o = Find(id)) o->linear = l, o->angular = a;
    }
    void GetVelocity(ObjectId id, Vector3& l, Vector3& a) const override {
        if (auto it = mObjects.find(id); it != mObjects.end()) l = it->second.linear, a = it->second.angular;
    }
    void SetMassProps(ObjectId, float, const Vector3&) override {}
    void SetKinematic(ObjectId, bool) override {}
    void SetUseGravity(ObjectId, bool) override {}
    void ApplyForce(ObjectId, const Vector3&, const Vector3&) override {}
    void SetGravity(const Vector3&) override {}
    void Step(float) override {}
    bool Raycast(const Vector3&, const Vector3&, float, int, ObjectId, BackendRayHit&) const override { return false; }
    // Cleared so that contacts from an earlier call do not linger in a reused vector.
    void CollectContacts(std::vector<BackendContact>& out) const override { out.clear(); }

private:
    struct State {
        Vector3 position;
        Quaternion rotation;
        Vector3 linear, angular;
    };
    State* Find(ObjectId id) {
        auto it = mObjects.find(id);
        return it == mObjects.end() ? nullptr : &it->second;
    }
    std::unordered_map<ObjectId, State> mObjects;
    ObjectId mNext = 0;
};

}  // namespace

std::unique_ptr<DynamicsBackend> CreateNullDynamicsBackend() { return std::make_unique<NullDynamicsBackend>(); }

}  // namespace engine
