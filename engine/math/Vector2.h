/*
 * Provides a 2D vector as a plain value of two floats, with arithmetic, tolerant comparison and
 * geometry helpers. Static functions leave their inputs alone, apart from SmoothDamp, which
 * updates the caller's velocity; Set, Normalize() and the compound operators change the vector in
 * place. Short formulas sit inside the struct, while stepping, angles, length clamping and
 * smoothing pass to the detail templates at the end. Vector3.h is included for the conversions, so
 * it must not include this header in turn.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorMath.h"

namespace engine {

struct Vector2 {
    // Shared by Normalize, as a shortest length, and by operator==, as a distance, so changing it
    // moves both limits.
    static constexpr float kEpsilon = 0.00001f;
    // Limit on the product of two lengths, used by detail::Angle before it divides by that
    // product.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Index 0..1; anything else throws.
    float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw std::out_of_range("Vector2 index");
        }
    }
    // Reuses the switch above by casting const away. It only reads, and it returns a copy, so a
    // const vector cannot be changed through it.
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Enough for comparing lengths without a square root. Components beyond about 1.8e19 overflow
    // the square to infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors of length <= kEpsilon normalise to zero.
    Vector2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static Vector2 Normalize(const Vector2& v) {
        const float mag = v.magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison and also
        // gives zero.
        return mag > kEpsilon ? Vector2{v.x / mag, v.y / mag} : zero();
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) {
        // Subtracts by component because the free operator- is declared after the struct and is
        // not visible here.
        return Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
    // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Returns target itself once it is within maxDistanceDelta, so repeated steps settle on it
    // without overshooting. A negative step moves away from it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    // inNormal must have unit length, as the formula does not divide by it. (1, -1) against (0, 1)
    // has dot -1 and factor 2, giving (1, 1).
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when the turn from -> to is counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // This is the z part of the 3D cross product: from (1, 0) to (0, 1) it is 1, so the angle
        // is +90. For parallel or opposite vectors it is 0, and the result then rests on
        // Mathf::Sign(0).
        const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }
    // Shortens a longer vector but keeps its direction; a shorter one comes back unchanged.
    // maxLength must not be negative, since the test compares squares.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Call once per step and pass the same currentVelocity back each time, because it carries the
    // motion from one call to the next. target is taken by value since the calculation overwrites
    // its copy.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target,
                              Vector2& currentVelocity, float smoothTime, float deltaTime) {
        // An infinite limit makes the clamp on the change a no-op, so speed is uncapped.
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    // d is a copy, so v /= v.x divides both components by the original x. Zero is not checked and
    // gives infinities or NaN.
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator+(const Vector2& a) {
    return a;
}
// Component-wise.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
// Approximate: equal when the squared distance is below kEpsilon^2.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // A gap of 0.000005 counts as equal, one of 0.00002 does not. The tolerance makes equality
    // non-transitive, so it does not suit hashing or keys. Infinite vectors do not equal
    // themselves, because infinity minus infinity is NaN.
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Vector2& v);

// Conversions between the 2D and 3D forms: z is dropped, or set (0 by default).
constexpr Vector2 ToVector2(const Vector3& v) {
    return {v.x, v.y};
}
constexpr Vector3 ToVector3(const Vector2& v, float z = 0.0f) {
    return {v.x, v.y, z};
}

inline Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                                    float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

inline float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // (1, 0) and (0, 1) have dot 0, and acos gives 90 degrees. The cosine is clamped first, since
    // rounding past 1 would make acos return NaN.
    return detail::Angle(from, to);
}

inline Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    return detail::ClampMagnitude(vector, maxLength);
}

inline Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
