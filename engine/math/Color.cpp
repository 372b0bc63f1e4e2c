/*
 * Converts colours between float and 8-bit channels, between sRGB and linear, and to and from hex
 * text. Float channels pass through ToByte on their way to bytes, so the hex writers clamp and
 * round just as Color32 does. Parsing goes the other way, through bytes and then Color32 to Color.
 */
#include "engine/math/Color.h"

#include <array>
#include <optional>

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // NaN passes through the clamp and rounding and becomes 0 in SaturatingToInt. A channel of 0.5
    // gives 127.5, which rounds to the even 128.
    const int v = Mathf::SaturatingToInt(Mathf::RoundHalfEven(Mathf::Clamp01(channel) * 255.0f));
    return static_cast<std::uint8_t>(Mathf::Clamp(v, 0, 255));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // b - a is computed as int, so a falling blend works: 200 to 100 at 0.25 gives 175. The
    // fraction is then cut, not rounded: 0 to 255 at 0.5 gives 127.
    const float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
    // Unclamped blends can leave 0..255; keep the byte in range.
    return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::SaturatingToInt(v), 0, 255));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint8_t> HexByte(std::string_view two) {
    // Reads two characters unchecked; the caller's length test guarantees full pairs.
    const int hi = HexDigit(two[0]);
    const int lo = HexDigit(two[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return static_cast<std::uint8_t>(hi * 16 + lo);
}

void AppendHex(std::string& s, std::uint8_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    s.push_back(kDigits[v >> 4]);
    s.push_back(kDigits[v & 0xF]);
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t),
            LerpByte(x.a, y.a, t)};
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g),
            Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g),
            Mathf::LinearToGammaSpace(b), a};
}

bool TryParseHtmlColor(std::string_view text, Color& out) {
    const bool hasHash = !text.empty() && text.front() == '#';
    if (hasHash) text.remove_prefix(1);
    // Alpha only with the leading "#".
    const bool valid = text.size() == 6 || (hasHash && text.size() == 8);
    if (!valid) return false;
    // Alpha starts at 255 and is overwritten when a fourth pair is present. "#FF8000" gives 255,
    // 128, 0, 255.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 < text.size(); ++i) {
        const auto byte = HexByte(text.substr(i * 2, 2));
        if (!byte) return false;
        bytes[i] = *byte;
    }
    // Written after every pair has parsed, which keeps the output untouched on failure.
    out = static_cast<Color>(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
    return true;
}

std::string ToHtmlStringRGB(const Color& c) {
    const Color32 c32{c};
    std::string s;
    AppendHex(s, c32.r);
    AppendHex(s, c32.g);
    AppendHex(s, c32.b);
    return s;
}

std::string ToHtmlStringRGBA(const Color& c) {
    std::string s = ToHtmlStringRGB(c);
    AppendHex(s, Color32{c}.a);
    return s;
}

}  // namespace engine
