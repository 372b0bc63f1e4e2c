/*
 * Turns linear tween progress into eased progress, and maps curve names to enum values and back.
 * Evaluate settles both ends before it picks a curve, so the formulas run only for t strictly
 * between 0 and 1 and need not hit their end values exactly. The bounce curves share one helper,
 * and one table serves both name lookups. Nothing here keeps state between calls.
 */
#include "engine/ui/tween/Easing.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Sets how far the back curves overshoot: with this value OutBack peaks at about 1.10 near t =
// 0.58, then settles on 1.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// One row per Ease value, searched in both directions. A new curve needs a row here, a larger
// array size and a case in Evaluate; without the row, Name would report it as linear.
constexpr std::array<std::pair<Ease, std::string_view>, 22> kNames{{
    {Ease::Linear, "linear"},
    {Ease::InQuad, "easeInQuad"},
    {Ease::OutQuad, "easeOutQuad"},
    {Ease::InOutQuad, "easeInOutQuad"},
    {Ease::InCubic, "easeInCubic"},
    {Ease::OutCubic, "easeOutCubic"},
    {Ease::InOutCubic, "easeInOutCubic"},
    {Ease::InSine, "easeInSine"},
    {Ease::OutSine, "easeOutSine"},
    {Ease::InOutSine, "easeInOutSine"},
    {Ease::InExpo, "easeInExpo"},
    {Ease::OutExpo, "easeOutExpo"},
    {Ease::InOutExpo, "easeInOutExpo"},
    {Ease::InBack, "easeInBack"},
    {Ease::OutBack, "easeOutBack"},
    {Ease::InOutBack, "easeInOutBack"},
    {Ease::InElastic, "easeInElastic"},
    {Ease::OutElastic, "easeOutElastic"},
    {Ease::InOutElastic, "easeInOutElastic"},
    {Ease::InBounce, "easeInBounce"},
    {Ease::OutBounce, "easeOutBounce"},
    {Ease::InOutBounce, "easeInOutBounce"},
}};

float Exp2(float x) {
    return std::exp2(x);
}

// Four parabolas of equal steepness, each shifted so that it touches 1 where it meets the next. n
// is d squared, so the first reaches 1 at t = 1 / 2.75. For t = 0.5 the second applies: t becomes
// about -0.045 and the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // NaN progress reads as the start rather than poisoning the target.
    if (!(t > 0.0f)) return 0.0f;
    // Pins the end value: OutExpo, for one, would give 1 - 2^-10, about 0.999, at t = 1.
    if (t >= 1.0f) return 1.0f;
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        // Both halves give 0.5 at t = 0.5, so the join does not jump; at t = 0.75, u is 0.5 and
        // the result 0.875.
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u / 2.0f;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InExpo:
            return Exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - Exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? Exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - Exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
        }
        // The phase offset of 10.75 makes the sine -1 at t = 1, so the curve arrives at 1.
        case Ease::InElastic: {
            constexpr float c = 2.0f * pi / 3.0f;
            return -Exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2.0f * pi / 3.0f;
            return Exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2.0f * pi / 4.5f;
            const float s = std::sin((20.0f * t - 11.125f) * c);
            return t < 0.5f ? -(Exp2(20.0f * t - 10.0f) * s) / 2.0f
                            : Exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs the bounce at double speed and half height: t = 0.25 gives (1 -
            // 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then eases linearly.
    return t;
}

float Easing::Punch(float t) {
    // The explicit 0 from t = 1 on matters, as the damped sine would still be about 0.0008 there.
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    constexpr float period = 0.3f;
    return Exp2(-10.0f * t) * std::sin(t * (2.0f * Mathf::PI) / period);
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (const auto& [ease, text] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [e, text] : kNames)
        if (e == ease) return text;
    return "linear";
}

}  // namespace engine
