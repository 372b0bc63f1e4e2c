/*
 * Axis-aligned box stored as centre and half-size, with min and max computed on demand. Growing
 * the box goes through SetMinMax, which converts corners back to the stored form.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box by centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size)
        : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& lo, const Vector3& hi) {
        // Expects lo <= hi on each axis; otherwise extents turn negative. The centre is derived
        // from extents, so this line comes first.
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    // A default box is the point at the origin, and the origin stays inside: adding (4, 0, 0)
    // gives centre (2, 0, 0) and extents (2, 0, 0).
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        // Boxes that merely touch count as intersecting.
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
               a1.z >= b0.z;
    }
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y &&
               p.z <= hi.z;
    }
};

}  // namespace engine
