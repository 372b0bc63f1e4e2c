#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"

namespace engine {

class BoxCollider;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
    Vector3 point;
    Vector3 normal;
    Transform* transform() const;
};

// Ray queries against the box colliders of the loaded scenes. Trigger boxes are hit; a box that
// contains the ray's origin is not; a zero direction hits nothing.
class Physics {
public:
    static constexpr float kInfinity = 3.402823466e+38f;

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kDefaultRaycastLayers);
    // Ray against one box; false when the origin is inside it or the box is missed.
    static bool RaycastBox(const BoxCollider& box, const Vector3& origin, const Vector3& unitDirection,
                           float maxDistance, RaycastHit& hit);
};

}  // namespace engine
