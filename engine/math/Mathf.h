/*
 * Scalar helpers for clamping, interpolation, angles, damped motion, rounding, integer conversion,
 * powers of two and the sRGB curve. They are static and keep no state; the velocity of a damped
 * motion lives with the caller and is passed by reference. Higher-level functions build on a few
 * basics: angle functions on Repeat, float-to-int rounding on SaturatingToInt, blends on Clamp01.
 * Angle helpers work in degrees, the trigonometric wrappers in radians.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

// Scalar maths in 32-bit float. Conversions to integers saturate instead of being undefined.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), not machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    // INT_MIN has no positive counterpart; it saturates to INT_MAX.
    static constexpr int Abs(int v) {
        return v < 0 ? (v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v)
                     : v;
    }

    // Comparisons with NaN are false, so the second argument comes back: Min(NaN, 3) is 3, but
    // Min(3, NaN) is NaN.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Mixed int/float arguments compute in float, as a float engine would.
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
             !(std::is_integral_v<A> && std::is_integral_v<B>)) static constexpr float Min(A a,
                                                                                           B b) {
        // The casts select the plain float overload; without them the call would come back to this
        // template. Doubles are narrowed to float as well.
        return Min(static_cast<float>(a), static_cast<float>(b));
    }
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
             !(std::is_integral_v<A> && std::is_integral_v<B>)) static constexpr float Max(A a,
                                                                                           B b) {
        return Max(static_cast<float>(a), static_cast<float>(b));
    }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) {
        return Reduce(values, false);
    }
    static constexpr float Max(std::initializer_list<float> values) { return Reduce(values, true); }
    static constexpr int Min(std::initializer_list<int> values) { return Reduce(values, false); }
    static constexpr int Max(std::initializer_list<int> values) { return Reduce(values, true); }

    // Zero counts as positive.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Expects min <= max. NaN fails both tests and is returned unchanged, so callers that need a
    // number must handle it.
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    template <typename V, typename A, typename B>
    requires(std::is_arithmetic_v<V>&& std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
             !(std::is_integral_v<V> && std::is_integral_v<A> &&
               std::is_integral_v<B>)) static constexpr float Clamp(V value, A min, B max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // Clamping t keeps the result between the ends: Lerp(10, 20, 1.5) gives 20, the unclamped form
    // 25.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float value) {
        // Equal ends would divide by zero, so they give 0. Reversed ends work: InverseLerp(10, 0,
        // 2.5) is -7.5 / -10 = 0.75.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    static float Repeat(float t, float length) {
        // floor, unlike truncation, wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330.
        // The clamp catches rounding that lands just outside the range. length must be positive.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        // Wraps over a full there-and-back trip, then folds it: PingPong(5, 3) wraps to 5 within 6
        // and gives 3 - 2 = 1.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest signed difference in degrees, in (-180, 180]; exactly 180 stays positive.
    static float DeltaAngle(float current, float target) {
        // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is over 180 and becomes -20.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning the target itself avoids overshoot and ends the motion on the exact value. A
        // negative maxDelta moves away from the target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        // Aims at the equivalent angle nearest to current, so the step takes the short way: from
        // 350 towards 10 by 5 gives 355.
        return MoveTowards(current, current + delta, maxDelta);
    }

    static bool Approximately(float a, float b) {
        // The tolerance is a millionth of the larger magnitude, so 100 and 100.00005 match. The
        // Epsilon term is the floor near zero; without it 0 would not match 0, as the test is
        // strict.
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t^2 - 2t^3 has zero slope at both ends. At t = 0.25 it gives 0.15625, so from
        // 0 to 10 the result is 1.5625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring toward target; never passes it. currentVelocity carries over
    // between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        // Keeps omega finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        const float originalTo = target;
        const float maxChange = maxSpeed * smoothTime;
        // Limits speed by limiting the distance the spring sees: maxSpeed 10 with smoothTime 0.5
        // allows 5 units. An infinite maxSpeed leaves the distance as it is.
        change = Clamp(change, -maxChange, maxChange);
        // The working target moves with the limited distance; originalTo keeps the real one for
        // the overshoot test.
        target = current - change;
        const float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * decay;
        float output = target + (change + temp) * decay;
        // True when the output has reached or crossed the real target. Rising from 0 to 10, both
        // sides are true once output exceeds 10; falling, both are false once output is at or
        // below the target.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            // Landed on the target: at rest. Dividing by deltaTime here would make 0/0 on a
            // zero-length frame.
            currentVelocity = 0.0f;
        }
        return output;
    }
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime) {
        // Moves the target to within half a turn of current, so 350 to 10 runs towards 370. The
        // returned angle isn't wrapped either.
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float deltaTime) {
        return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }

    // These wrappers follow <cmath> outside the valid domain: Sqrt(-1) is NaN, for example.
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }

    // Ties go to the even neighbour, whatever the current rounding mode.
    static float RoundHalfEven(float f) {
        const float r = std::round(f);  // ties away from zero
        // Halving, rounding and doubling always lands on an even number: 2.5 gives 2 * round(1.25)
        // = 2, and 3.5 gives 2 * round(1.75) = 4.
        if (std::fabs(r - f) == 0.5f) return 2.0f * std::round(f * 0.5f);
        return r;
    }
    static double RoundHalfEven(double d) {
        const double r = std::round(d);
        if (std::fabs(r - d) == 0.5) return 2.0 * std::round(d * 0.5);
        return r;
    }
    static float Round(float f) { return RoundHalfEven(f); }

    static bool IsFinite(float f) { return std::isfinite(f); }

    // Truncates toward zero; NaN gives 0, out-of-range values give the nearest limit.
    static constexpr int SaturatingToInt(float f) {
        // NaN is the one value that differs from itself. It has to be caught first, since it would
        // pass both range tests and reach a cast that is undefined for it.
        if (f != f) return 0;
        // The bound is 2^31 because a float can't hold INT_MAX exactly. The lower test is strict,
        // as -2^31 itself fits an int.
        if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (f < -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
    static constexpr int SaturatingToInt(double d) {
        if (d != d) return 0;
        if (d >= 2147483648.0) return std::numeric_limits<int>::max();
        // A double can hold fractions below -2^31: -2147483648.5 still truncates to INT_MIN, so
        // the limit sits one whole number lower than in the float version.
        if (d <= -2147483649.0) return std::numeric_limits<int>::min();
        return static_cast<int>(d);
    }
    static constexpr std::int64_t SaturatingToInt64(double d) {
        if (d != d) return 0;
        if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
        // Doubles of this size have no fractions, so the plain limit is enough here.
        if (d < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    static constexpr int TruncToInt(float f) { return SaturatingToInt(f); }
    // The variants differ on fractions: 2.5 rounds to 2 and 3.5 to 4, while -1.5 floors to -2,
    // ceils to -1 and truncates to -1.
    static int RoundToInt(float f) { return SaturatingToInt(RoundHalfEven(f)); }
    static int FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
    static int CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }

    static constexpr bool IsPowerOfTwo(int value) {
        // value & (value - 1) clears the lowest set bit, leaving 0 for a single bit: 8 & 7 is 0, 6
        // & 5 is 4. Testing value > 0 first also keeps INT_MIN - 1 from being computed.
        return value > 0 && (value & (value - 1)) == 0;
    }
    // 0 for values <= 0; values above 2^30 give 2^30, the largest power of two an int holds.
    static constexpr int NextPowerOfTwo(int value) {
        if (value <= 0) return 0;
        // The cap comes before the loop, whose shift would otherwise overflow int past 2^30.
        if (value > kMaxIntPowerOfTwo) return kMaxIntPowerOfTwo;
        int p = 1;
        while (p < value) p <<= 1;
        return p;
    }
    // Halfway values go up (6 gives 8).
    static constexpr int ClosestPowerOfTwo(int value) {
        if (value <= 0) return 0;
        if (value >= kMaxIntPowerOfTwo) return kMaxIntPowerOfTwo;
        const int next = NextPowerOfTwo(value);
        const int prev = next >> 1;
        // For 5 the neighbours are 4 and 8, and 1 < 3 picks 4. An exact power equals next, so it
        // is returned unchanged.
        return (value - prev < next - value) ? prev : next;
    }

    // sRGB transfer curve; values above 1 use a plain power curve.
    static float GammaToLinearSpace(float value) {
        // Negative values take this linear branch and stay negative, whereas LinearToGammaSpace
        // turns them into 0.
        if (value <= 0.04045f) return value / 12.92f;
        if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
        // Both curves give 1 at an input of 1, so the switch causes no jump there.
        return std::pow(value, 2.2f);
    }
    static float LinearToGammaSpace(float value) {
        if (value <= 0.0f) return 0.0f;
        if (value <= 0.0031308f) return 12.92f * value;
        if (value < 1.0f) return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
        return std::pow(value, 1.0f / 2.2f);
    }

private:
    static constexpr int kMaxIntPowerOfTwo = 1 << 30;

    template <typename T>
    static constexpr T Reduce(std::initializer_list<T> values, bool takeMax) {
        if (values.size() == 0) return T{0};
        // Starting from the first element rather than 0 keeps lists of all-negative or
        // all-positive values right. A leading NaN stays the result, while a later one is skipped.
        T result = *values.begin();
        for (T v : values) {
            if (takeMax ? v > result : v < result) result = v;
        }
        return result;
    }
};

}  // namespace engine
