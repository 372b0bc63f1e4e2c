/*
 * Provides a vector of four floats with arithmetic, tolerant comparison, interpolation and
 * conversions to and from the smaller vectors. The fourth component is treated like the other
 * three, so it counts in lengths, dot products and comparisons. Functions return new values, while
 * Set, Normalize() and the compound operators change the vector in place. MoveTowards goes through
 * the shared detail template, and Project is worked out at the end, where the free operators are
 * already declared.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorMath.h"

namespace engine {

struct Vector4 {
    // Length limit for Normalize and distance limit for operator==. There is no kEpsilonNormalSqrt
    // here, so detail::Angle does not compile for this type.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    // Left-out components become 0, so {x, y} leaves both z and w at 0.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f)
        : x(x_), y(y_), z(z_), w(w_) {}
    // Explicit, so a Vector3 does not silently turn into a Vector4 with w = 0; the caller has to
    // choose the conversion.
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                Mathf::NegativeInfinity};
    }

    // Index 0..3; anything else throws.
    float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Vector4 index");
        }
    }
    // The cast only reuses the checked switch; the value is returned by copy, so nothing can be
    // written through it.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // w adds to the length: (0, 3, 0, 4) has squared length 25, not 9.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors of length <= kEpsilon normalise to zero.
    Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static Vector4 Normalize(const Vector4& v) {
        const float mag = v.magnitude();
        // Divides by the length over four components, not by w: (0, 3, 0, 4) becomes (0, 0.6, 0,
        // 0.8). A NaN length gives zero.
        return mag > kEpsilon ? Vector4{v.x / mag, v.y / mag, v.z / mag, v.w / mag} : zero();
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) {
        // Written out by component because the free operator- is declared only after the struct.
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.magnitude();
    }
    // t is used as given, so values outside 0..1 run past a or b.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    // The clamp on t makes anything below 0 give a; from 1 upwards it gives b, up to rounding.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Moves in a straight line through all four components and returns target itself once it is
    // within reach. Differences in w use up part of the step.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // The part of a along b. b need not have unit length.
    static Vector4 Project(const Vector4& a, const Vector4& b);
    // Picks each component separately, so the result may equal neither input: (1, 5, 0, 0) and (2,
    // 3, 0, 0) give (1, 3, 0, 0).
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }

    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // d is passed by value, so v /= v.w divides w by its original value as well and leaves it at
    // 1. A zero d is not caught.
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator+(const Vector4& a) {
    return a;
}
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// Approximate: equal when the squared distance is below kEpsilon^2.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // The squared distance covers w too, so two vectors with the same x, y and z differ if their w
    // does. Infinite or NaN components compare unequal even to themselves.
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Vector4& v);

// Conversions: missing components are 0 (or the given w), extra ones are dropped.
constexpr Vector4 ToVector4(const Vector3& v, float w = 0.0f) {
    // Braces call the explicit constructor. Pass w = 1 for a point that a 4x4 matrix should
    // translate, and keep 0 for a direction.
    return Vector4{v, w};
}
constexpr Vector4 ToVector4(const Vector2& v) {
    return {v.x, v.y, 0.0f, 0.0f};
}
constexpr Vector3 ToVector3(const Vector4& v) {
    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6). Divide first if a homogeneous
    // point is wanted.
    return {v.x, v.y, v.z};
}
constexpr Vector2 ToVector2(const Vector4& v) {
    return {v.x, v.y};
}

inline Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                                    float maxDistanceDelta) {
    // The template needs whole-vector subtraction, addition and scaling, which the operators above
    // supply.
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

inline Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrMag = Dot(b, b);
    // A near-zero b has no direction to project on, and dividing by its squared length would blow
    // up.
    if (sqrMag < Mathf::Epsilon) return zero();
    // For a = (2, 3, 0, 0) and b = (0, 2, 0, 0) the factor is 6 / 4 = 1.5, giving (0, 3, 0, 0).
    return b * (Dot(a, b) / sqrMag);
}

}  // namespace engine
