#pragma once

#include <cstdint>

namespace engine {

// A collider's on-off setting (whether it is a trigger) that tells the physics world whenever
// it is written, so the next query or trigger pass sees it. It reads as a bool.
class ColliderFlag {
public:
    constexpr ColliderFlag(bool value = false) : mValue(value) {}
    constexpr ColliderFlag(const ColliderFlag&) = default;
    ColliderFlag& operator=(const ColliderFlag& other) { return *this = other.mValue; }
    ColliderFlag& operator=(bool value) {
        mValue = value;
        ++sWrites;
        return *this;
    }
    constexpr operator bool() const { return mValue; }

    // Changes whenever any collider flag is written.
    static std::uint64_t WriteCount() { return sWrites; }

private:
    bool mValue;
    static inline std::uint64_t sWrites = 0;
};

}  // namespace engine
