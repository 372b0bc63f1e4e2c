/*
 * Turns one shared 128-bit state into random integers, floats, vectors and rotations. Draws go
 * through NextU32, which advances that state; floats are scaled from its result, and the shapes
 * are built from floats. A seed or a saved state therefore replays a sequence only if the same
 * calls follow in the same order, and changing how many draws a method takes shifts what later
 * calls return.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {

// Adds a fixed odd step to x and returns a scrambled copy, so successive calls give different
// words even from seed 0.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State StateFromSeed(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    Random::State s{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                    static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if ((s.s0 | s.s1 | s.s2 | s.s3) == 0) s.s0 = 1;
    return s;
}

// The state is created on the first call, so static initialisers elsewhere can already draw.
Random::State& GlobalState() {
    static Random::State sState = StateFromSeed(std::random_device{}());
    return sState;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    GlobalState() = StateFromSeed(seed);
}

Random::State Random::GetState() {
    return GlobalState();
}

void Random::SetState(const State& state) {
    GlobalState() = (state.s0 | state.s1 | state.s2 | state.s3) == 0 ? StateFromSeed(0) : state;
}

std::uint32_t Random::NextU32() {
    State& s = GlobalState();
    // Mixes the old s0 before the shift below overwrites it.
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::value() {
    // 2^23 + 1 evenly spaced values from 0 to 1, both reachable.
    const std::uint64_t step = (static_cast<std::uint64_t>(NextU32()) * 8388609u) >> 32;
    // step runs from 0 to 8388608, which a float holds exactly: a draw of 0 gives 0, and
    // 0xFFFFFFFF gives 1.
    return static_cast<float>(step) / 8388608.0f;
}

float Random::Range(float a, float b) {
    const float t = value();
    // This form cannot overflow for large opposite-signed ends and gives a at t=0, b at t=1.
    const float v = a * (1.0f - t) + b * t;
    const float lo = Mathf::Min(a, b);
    const float hi = Mathf::Max(a, b);
    // Rounding in the weighted sum could land just outside the ends.
    return Mathf::Clamp(v, lo, hi);
}

int Random::Range(int a, int b) {
    // Returns without drawing, so the state does not advance.
    if (a == b) return a;
    // 64 bits, because hi - lo can exceed the int range.
    const std::int64_t lo = a < b ? a : b;
    const std::int64_t hi = a < b ? b : a;
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo);
    // The high word of draw * span lies in 0..span-1. For Range(3, 7) span is 4, so a draw of
    // 0x80000000 gives offset 2 and result 5.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
    // Lower end included when a < b, upper end when b < a.
    if (a < b) return static_cast<int>(lo + static_cast<std::int64_t>(offset));
    return static_cast<int>(hi - static_cast<std::int64_t>(offset));
}

Vector3 Random::insideUnitSphere() {
    // Points of the cube outside the ball are rejected, which keeps the rest uniform; the number
    // of draws per call varies.
    for (;;) {
        const Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    // Uniform height and longitude give a uniform point on the sphere.
    const float z = Range(-1.0f, 1.0f);
    const float phi = Range(0.0f, 2.0f * Mathf::PI);
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return Vector3{r * std::cos(phi), r * std::sin(phi), z}.normalized();
}

Quaternion Random::rotation() {
    const float u1 = value();
    const float u2 = value() * 2.0f * Mathf::PI;
    const float u3 = value() * 2.0f * Mathf::PI;
    // a and b satisfy a*a + b*b = 1, so the four components below already have unit length up to
    // rounding.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}
        .normalized();
}

}  // namespace engine
