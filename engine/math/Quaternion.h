#pragma once

#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Angles are in degrees; Euler angles apply z, then x, then y.
struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Index 0..3 (x, y, z, w); anything else throws.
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
                throw std::out_of_range("Quaternion index");
        }
    }
    float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // q = qy * qx * qz: z is applied first, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // The Euler angles that Euler() turns back into this rotation, each in [0, 360).
    Vector3 eulerAngles() const;

    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    // Angle in degrees (0..360) and unit axis; identity gives 0 and the x axis.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    // Rotation whose forward (z) is `forward` and whose up is as close to `upwards` as it can be.
    // A zero forward gives identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    // Rotation that maps x, y, z onto the given orthonormal, right-handed axes.
    static Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);

    // Conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend along the shorter way; cheaper than Slerp, not constant speed.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);

    // A (nearly) zero quaternion normalises to identity.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
};

constexpr Quaternion operator*(const Quaternion& l, const Quaternion& r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
            l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
            l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

// Rotates the point by the rotation.
constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    const float x = rotation.x * 2.0f;
    const float y = rotation.y * 2.0f;
    const float z = rotation.z * 2.0f;
    const float xx = rotation.x * x;
    const float yy = rotation.y * y;
    const float zz = rotation.z * z;
    const float xy = rotation.x * y;
    const float xz = rotation.x * z;
    const float yz = rotation.y * z;
    const float wx = rotation.w * x;
    const float wy = rotation.w * y;
    const float wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

// q and -q are the same rotation and compare equal.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    const float dot = Quaternion::Dot(a, b);
    return (dot < 0.0f ? -dot : dot) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace engine
