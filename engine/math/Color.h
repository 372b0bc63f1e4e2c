/*
 * Defines a float colour and an 8-bit colour, with conversions, blending and arithmetic. Color
 * does the calculating and may leave 0..1; clamping happens on conversion to Color32. The
 * conversions are explicit because going to bytes loses precision. Color's operators treat alpha
 * like the other channels, whereas the colour-space functions leave it alone.
 */
#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// Declared ahead because Color32's conversions name Color before it is defined.
struct Color;

// 8-bit colour.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1] and rounded to the nearest 1/255 (ties to even); NaN gives 0.
    explicit Color32(const Color& c);
    // Divides by 255, so a byte converted to Color and back keeps its value.
    explicit operator Color() const;

    // Clamps t to 0..1, while the unclamped form extrapolates and then limits each result to a
    // byte. Both cut fractions instead of rounding.
    static Color32 Lerp(const Color32& a, const Color32& b, float t);
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);
};

// Exact on all four bytes, unlike the approximate comparison of Color.
constexpr bool operator==(const Color32& a, const Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool operator!=(const Color32& a, const Color32& b) {
    return !(a == b);
}

// Linear float colour; channels are not clamped by the arithmetic.
struct Color {
    // The default is opaque black, not transparent.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The warm engine yellow (255, 235, 4), not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    // Zero alpha as well; the other named colours are opaque.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Index 0..3 (r, g, b, a); anything else throws.
    float& operator[](int index) {
        switch (index) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Color index");
        }
    }
    // Reuses the switch above; the cast is sound because the element is merely read and returned
    // by value.
    float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    // The weights add up to 1, so a grey keeps its value: (0.5, 0.5, 0.5) gives 0.5. Alpha plays
    // no part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // sRGB <-> linear on r, g, b; alpha unchanged.
    Color linear() const;
    Color gamma() const;

    // t outside 0..1 extrapolates, with no limit on the result: from 0.25 to 0.5 at t = 2 gives
    // 0.75.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }

    // Maps r, g, b, a to x, y, z, w, the same order FromVector4 reads back.
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};

// Alpha is added too: the sum of two opaque colours has alpha 2.
constexpr Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// Component-wise.
constexpr Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// Scales alpha along with the rest: white times 0.5 is half grey at half alpha. To darken without
// fading, restore alpha afterwards.
constexpr Color operator*(const Color& a, float f) {
    return {a.r * f, a.g * f, a.b * f, a.a * f};
}
constexpr Color operator*(float f, const Color& a) {
    return {a.r * f, a.g * f, a.b * f, a.a * f};
}
// There is no test for a zero divisor; callers have to rule it out.
constexpr Color operator/(const Color& a, float f) {
    return {a.r / f, a.g / f, a.b / f, a.a / f};
}
constexpr Color& operator+=(Color& a, const Color& b) {
    return a = a + b;
}
constexpr Color& operator-=(Color& a, const Color& b) {
    return a = a - b;
}
constexpr Color& operator*=(Color& a, const Color& b) {
    return a = a * b;
}
constexpr Color& operator*=(Color& a, float f) {
    return a = a * f;
}
constexpr Color& operator/=(Color& a, float f) {
    return a = a / f;
}
// Approximate, like Vector4.
constexpr bool operator==(const Color& a, const Color& b) {
    return a.ToVector4() == b.ToVector4();
}
// The negation of the approximate ==, so two colours that differ by a tiny amount are not unequal.
constexpr bool operator!=(const Color& a, const Color& b) {
    return !(a == b);
}

// The definitions are in Format.cpp, which lets this header do with <iosfwd> instead of the full
// stream header.
std::ostream& operator<<(std::ostream& os, const Color& c);
std::ostream& operator<<(std::ostream& os, const Color32& c);

inline Color32 ToColor32(const Color& c) {
    return Color32{c};
}
inline Color ToColor(const Color32& c) {
    return static_cast<Color>(c);
}

// Parses "#rrggbb", "rrggbb" or "#rrggbbaa" (hex digits in either case; alpha 255 when absent).
// On bad input returns false and leaves `out` unchanged.
bool TryParseHtmlColor(std::string_view text, Color& out);
// "RRGGBB" and "RRGGBBAA", upper case, no "#".
std::string ToHtmlStringRGB(const Color& c);
// Both writers go through Color32, so channels outside 0..1 are clamped: a red of 2 is written as
// "FF".
std::string ToHtmlStringRGBA(const Color& c);

}  // namespace engine
