#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

// A box dimension that tells the physics world whenever it is written, as a whole or one
// component at a time (size.x = 3), so the next query sees it. It reads as a Vector3.
class ColliderVector {
public:
    // One component: reads as a float; every write is announced.
    class Axis {
    public:
        constexpr Axis(float value = 0.0f) : mValue(value) {}
        constexpr Axis(const Axis&) = default;
        Axis& operator=(const Axis& other) { return *this = other.mValue; }
        Axis& operator=(float value) {
            mValue = value;
            ++sWrites;
            return *this;
        }
        Axis& operator+=(float d) { return *this = mValue + d; }
        Axis& operator-=(float d) { return *this = mValue - d; }
        Axis& operator*=(float d) { return *this = mValue * d; }
        Axis& operator/=(float d) { return *this = mValue / d; }
        constexpr operator float() const { return mValue; }

    private:
        float mValue;
    };

    Axis x, y, z;

    constexpr ColliderVector() = default;
    constexpr ColliderVector(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}
    constexpr ColliderVector(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr ColliderVector(const ColliderVector&) = default;
    // One announcement for the whole vector.
    ColliderVector& operator=(const ColliderVector& v) {
        Set(v.x, v.y, v.z);
        return *this;
    }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    ColliderVector& operator+=(const Vector3& o) { return *this = vector() + o; }
    ColliderVector& operator-=(const Vector3& o) { return *this = vector() - o; }
    ColliderVector& operator*=(float d) { return *this = vector() * d; }
    ColliderVector& operator/=(float d) { return *this = vector() / d; }

    constexpr Vector3 vector() const { return {x, y, z}; }
    constexpr operator Vector3() const { return vector(); }
    float operator[](int index) const { return vector()[index]; }

    // Changes whenever any collider vector is written.
    static std::uint64_t WriteCount() { return sWrites; }

private:
    static inline std::uint64_t sWrites = 0;
};

}  // namespace engine
