#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's global random source (xorshift128). Seeded from the system at start-up; call
// InitState for a repeatable sequence. Main thread only.
class Random {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    };

    static void InitState(std::uint32_t seed);
    static State GetState();
    // An all-zero state would stick at zero; it is replaced by the state of seed 0.
    static void SetState(const State& state);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform between a and b, both included, in either order.
    static float Range(float a, float b);
    // [a, b) when a < b; (b, a] when b < a; a when they are equal.
    static int Range(int a, int b);

    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    static Quaternion rotation();

private:
    static std::uint32_t NextU32();
};

}  // namespace engine
