#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderFlag.h"
#include "engine/physics/ColliderVector.h"

namespace engine {

// A box in its object's space, oriented and scaled by the object's transform.
class BoxCollider final : public Component {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    // However they are written (whole, with Set, or one component), the next query sees them.
    ColliderVector center{0, 0, 0};
    ColliderVector size{1, 1, 1};
    ColliderFlag isTrigger = false;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy: only then do queries see it.
    bool IsQueryable() const;

    // World-space axis-aligned bounds of the oriented box.
    Bounds bounds() const { return worldBox().bounds; }
    Vector3 ClosestPoint(const Vector3& point) const;

    // The box in world space: kept until its transform (or a parent) changes or center or size
    // is written, then computed again on the next read.
    struct WorldBox {
        Vector3 center;
        std::array<Vector3, 3> axis;  // unit axes
        Vector3 half;                 // half sizes along them
        Bounds bounds;
        // The same laid out for the ray test, four floats a row (the last 0): the axes' x, y and
        // z components (a vector's three dot products are then three products and two sums),
        // the centre and the half sizes.
        typedef float Row __attribute__((vector_size(16)));
        Row axisX, axisY, axisZ, centerRow, halfRow;
        bool aligned;  // the axes are the world's and no half size is 0
    };
    const WorldBox& worldBox() const {
        if (!WorldBoxCurrent()) RefreshWorldBox();
        return mWorldBox;
    }
    // The transform version the world box was last computed at.
    std::uint64_t WorldBoxVersion() const { return mSource.version; }

    // Changes whenever any collider's center, size or trigger setting is written.
    static std::uint64_t ShapeChangeCount() { return ColliderVector::WriteCount() + ColliderFlag::WriteCount(); }

protected:
    // Queries see the box while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;
    bool WorldEnabled() const override { return mEnabled; }

private:
    // What the world box was computed from. A copy starts empty: it has a transform of its own.
    struct Source {
        const Transform* transform = nullptr;
        std::uint64_t version = 0;
        std::uint64_t shapes = ~0ull;  // ShapeChangeCount() when center and size were last seen
        Vector3 center, size;
        Source() = default;
        Source(const Source&) {}
        Source& operator=(const Source&) {
            transform = nullptr;
            return *this;
        }
    };
    static_assert(sizeof(ColliderVector) == sizeof(Vector3), "a collider vector is three floats");
    // The same transform at the same version, and center and size bit for bit as they were:
    // certainly so while no collider's shape was written since they were last compared.
    bool WorldBoxCurrent() const {
        return mSource.transform && mSource.transform->version() == mSource.version &&
               (mSource.shapes == ShapeChangeCount() || ShapeAsSeen());
    }
    bool ShapeAsSeen() const;
    void RefreshWorldBox() const;

    bool mEnabled = true;
    mutable WorldBox mWorldBox;
    mutable Source mSource;
};

}  // namespace engine
