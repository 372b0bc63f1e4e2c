/*
 * Provides a 3D vector as a plain value of three floats, with named directions, arithmetic,
 * tolerant comparison and geometry helpers. Short formulas are inline, some of them defined after
 * the struct; the longer operations are only declared here and compiled separately. Static
 * functions return results without touching their inputs, apart from SmoothDamp, which updates the
 * caller's velocity. Set, Normalize() and the compound operators work in place.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector3 {
    // Used both as the shortest length Normalize accepts and as the distance within which
    // operator== calls two vectors equal.
    static constexpr float kEpsilon = 0.00001f;
    // Lower limit for the product of two lengths in detail::Angle; below it the angle is reported
    // as 0.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // z may be left out, so {x, y} makes a vector in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    // The named directions fix the axes: right is +x, up is +y and forward is +z. Cross(right, up)
    // gives forward.
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Index 0..2; anything else throws rather than reading past the struct.
    float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw std::out_of_range("Vector3 index");
        }
    }
    // Borrows the mutable overload for its range check; returning by value keeps the const object
    // unchanged.
    float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Prefer this to magnitude() when comparing lengths, against a squared limit. Very large
    // components overflow to infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors of length <= kEpsilon normalise to zero.
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static Vector3 Normalize(const Vector3& v);
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }

    // Equals the product of the lengths and the cosine of the angle, so it is positive below 90
    // degrees, 0 at a right angle and negative beyond.
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Perpendicular to both inputs, and zero when they are parallel. Swapping a and b flips the
    // sign, which SignedAngle relies on.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Defined after the free operators, because its body subtracts whole vectors and needs
    // operator- declared first.
    static float Distance(const Vector3& a, const Vector3& b);
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Stops exactly on target when the remaining distance is within maxDistanceDelta; a negative
    // step moves away.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    // This is the way to multiply by component, as no operator* here takes two vectors.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // The part of vector along onNormal, which may have any length; a near-zero onNormal gives
    // zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // What is left after removing the part along planeNormal; a near-zero normal returns vector
    // unchanged.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Expects a unit inNormal, since its length is not divided out. (1, -1, 0) against up gives
    // (1, 1, 0).
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, negative when the turn from -> to is clockwise seen along axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Limits the length and keeps the direction. maxLength must be zero or more, as only its
    // square is compared.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // currentVelocity is both input and output: keep one per moving value and hand it back on the
    // next call. smoothTime is raised to at least 0.0001, which avoids dividing by zero.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime, float deltaTime) {
        // maxSpeed infinite means the distance covered is not capped.
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    // The divisor is a copy, so dividing a vector by one of its own components is well defined.
    // Zero is not checked.
    constexpr Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator+(const Vector3& a) {
    return a;
}
constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
// Approximate: equal when the squared distance is below kEpsilon^2.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // Meant for computed positions, not exact identity: a gap of 0.000005 passes. NaN or infinite
    // components make the result false, even against the same vector.
    return (a - b).sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Vector3& v);

constexpr Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    // Clamping keeps the result between the ends, so t = 2 gives the same as t = 1.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    // At t = 1 this computes a + (b - a), which can differ from b by rounding when the two sizes
    // are far apart.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
inline Vector3 Vector3::Normalize(const Vector3& v) {
    const float mag = v.magnitude();
    // The test prevents a division by zero and sends a NaN length to zero too. (0, 3, 4) has
    // length 5 and becomes (0, 0.6, 0.8).
    return mag > kEpsilon ? v / mag : zero();
}
inline float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

}  // namespace engine
