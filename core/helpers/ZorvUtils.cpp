/*
 * Gathers stateless helpers over the engine's physics, objects, textures and math, each reporting
 * failure through its return value instead of throwing it at the caller on purpose. The time texts
 * share one path: the input becomes an unsigned count of tenths or seconds, is split by division
 * and remainder, and gets its sign back as text. The clock numbers pass through LocalTime and
 * DateHourNumber, apart from the UTC second count. GetRotation relies on GetScale to take scale
 * and mirroring out of the basis before it builds a quaternion.
 */
#include "core/helpers/ZorvUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

#include "core/text/DisplayCulture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/text/Utf8.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

// Unicode 14 code points of the number categories (Nd, Nl, No) in the Basic Multilingual Plane.
// Characters beyond it are never numbers here, as they are two 16-bit units of which neither is.
constexpr std::pair<char32_t, char32_t> kNumberRanges[] = {
    {0x0030, 0x0039}, {0x00B2, 0x00B3}, {0x00B9, 0x00B9}, {0x00BC, 0x00BE}, {0x0660, 0x0669},
    {0x06F0, 0x06F9}, {0x07C0, 0x07C9}, {0x0966, 0x096F}, {0x09E6, 0x09EF}, {0x09F4, 0x09F9},
    {0x0A66, 0x0A6F}, {0x0AE6, 0x0AEF}, {0x0B66, 0x0B6F}, {0x0B72, 0x0B77}, {0x0BE6, 0x0BF2},
    {0x0C66, 0x0C6F}, {0x0C78, 0x0C7E}, {0x0CE6, 0x0CEF}, {0x0D58, 0x0D5E}, {0x0D66, 0x0D78},
    {0x0DE6, 0x0DEF}, {0x0E50, 0x0E59}, {0x0ED0, 0x0ED9}, {0x0F20, 0x0F33}, {0x1040, 0x1049},
    {0x1090, 0x1099}, {0x1369, 0x137C}, {0x16EE, 0x16F0}, {0x17E0, 0x17E9}, {0x17F0, 0x17F9},
    {0x1810, 0x1819}, {0x1946, 0x194F}, {0x19D0, 0x19DA}, {0x1A80, 0x1A89}, {0x1A90, 0x1A99},
    {0x1B50, 0x1B59}, {0x1BB0, 0x1BB9}, {0x1C40, 0x1C49}, {0x1C50, 0x1C59}, {0x2070, 0x2070},
    {0x2074, 0x2079}, {0x2080, 0x2089}, {0x2150, 0x2182}, {0x2185, 0x2189}, {0x2460, 0x249B},
    {0x24EA, 0x24FF}, {0x2776, 0x2793}, {0x2CFD, 0x2CFD}, {0x3007, 0x3007}, {0x3021, 0x3029},
    {0x3038, 0x303A}, {0x3192, 0x3195}, {0x3220, 0x3229}, {0x3248, 0x324F}, {0x3251, 0x325F},
    {0x3280, 0x3289}, {0x32B1, 0x32BF}, {0xA620, 0xA629}, {0xA6E6, 0xA6EF}, {0xA830, 0xA835},
    {0xA8D0, 0xA8D9}, {0xA900, 0xA909}, {0xA9D0, 0xA9D9}, {0xA9F0, 0xA9F9}, {0xAA50, 0xAA59},
    {0xABF0, 0xABF9}, {0xFF10, 0xFF19},
};

// The search finds the first range that starts after cp, so only the range before it can contain
// cp. This needs the table sorted and free of overlaps. For U+0035 the search stops at 0x00B2, and
// the range before it, 0x0030 to 0x0039, contains it. For U+002F it stops at the first range, so
// there is none before it and the answer is false.
bool IsUnicodeNumber(char32_t cp) {
    const auto* end = std::end(kNumberRanges);
    const auto* it =
        std::upper_bound(std::begin(kNumberRanges), end, cp,
                         [](char32_t c, const auto& range) { return c < range.first; });
    return it != std::begin(kNumberRanges) && cp <= std::prev(it)->second;
}

template <typename Keep>
std::string Filter(std::string_view text, Keep keep) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        // A malformed subpart reads as U+FFFD, which is not a number.
        const auto c = engine::text::DecodeUtf8(text, pos);
        // The original bytes are copied, not an encoding of the decoded character, so a malformed
        // sequence that passes the test comes out unchanged.
        if (keep(c.codePoint)) out.append(text.substr(pos, c.length));
        pos += c.length;
    }
    return out;
}

std::string Pad2(std::uint64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// The negation is done in unsigned arithmetic because the lowest int64 has no positive
// counterpart; it comes out as 2^63 without signed overflow.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Tenths of a second, truncated toward zero, of the size of the time; NaN and the infinities
// count as 0 (the zero text, never a saturated figure).
std::uint64_t Tenths(float seconds) {
    // This test must come before the conversion, which would turn an infinity into the largest
    // int.
    if (!std::isfinite(seconds)) return 0;
    return static_cast<std::uint64_t>(engine::Mathf::SaturatingToInt(std::fabs(seconds) * 10.0f));
}

// The finite test matches the one in Tenths, so negative infinity reads as a plain zero text
// without a minus. Negative zero gets no sign either, as it is not below zero.
std::string SignOf(float seconds) {
    return std::isfinite(seconds) && seconds < 0.0f ? "-" : "";
}

// Distance -1 marks an empty result: ReplacesNearest lets any hit take its place.
RaycastHit Missed() {
    RaycastHit hit;
    hit.distance = -1.0f;
    return hit;
}

// A stored hit at distance 0 or less (a ray starting on a face, or none yet) gives way to any
// hit; otherwise only a strictly nearer one replaces it, so the earlier ray wins a tie.
bool ReplacesNearest(const RaycastHit& stored, const RaycastHit& candidate) {
    // With -1 stored, a hit at 5 is taken, a later one at 3 replaces it, and another at 3 does
    // not. The negated comparison also lets a NaN distance give way.
    return !(stored.distance > 0.0f) || candidate.distance < stored.distance;
}

// Baked lighting of a hierarchy, by the place of each mesh filter among the object's active ones
// (depth first); only places whose renderer is enabled carry values.
struct BakedLightmap {
    int index = -1;
    engine::Vector4 scaleOffset;
};
using Lightmaps = std::map<std::size_t, BakedLightmap>;

// The renderer that draws a mesh filter; a filter without one is skipped.
engine::MeshRenderer* EnabledRendererOf(const engine::MeshFilter& filter) {
    auto* renderer = filter.GetComponent<engine::MeshRenderer>();
    return renderer && renderer->enabled() ? renderer : nullptr;
}

// The index counts every mesh filter, even one without an enabled renderer, so places still line
// up with those of a copy. If the second of three is disabled, the keys are 0 and 2.
Lightmaps RememberLightmaps(const GameObject& source) {
    Lightmaps lightmaps;
    const auto filters = source.GetComponentsInChildren<engine::MeshFilter>();
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (const engine::MeshRenderer* renderer = EnabledRendererOf(*filters[i]))
            lightmaps[i] = {renderer->lightmapIndex, renderer->lightmapScaleOffset};
    return lightmaps;
}

// Relies on the copy listing its filters in the same order as the source. A place that has no
// enabled renderer here or no remembered value is left as cloning made it.
void RestoreLightmaps(GameObject& copy, const Lightmaps& lightmaps) {
    const auto filters = copy.GetComponentsInChildren<engine::MeshFilter>();
    for (std::size_t i = 0; i < filters.size(); ++i) {
        engine::MeshRenderer* renderer = EnabledRendererOf(*filters[i]);
        const auto baked = lightmaps.find(i);
        if (!renderer || baked == lightmaps.end()) continue;
        renderer->lightmapIndex = baked->second.index;
        renderer->lightmapScaleOffset = baked->second.scaleOffset;
    }
}

// Both fallbacks are midnight on 1 January 2015 in the digit layout of their own result, so
// callers get a well-formed number even on failure.
constexpr std::int64_t kFallbackDateWithSeconds = 20150101000000;
constexpr std::int32_t kFallbackDate = 2015010100;

bool LocalTime(std::chrono::system_clock::time_point when, std::tm& out) {
    // Flooring takes a moment before 1970 down to the second it lies in, where truncation would
    // move it up to the next one.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(when));
    const std::tm* local = std::localtime(&seconds);  // main thread only
    if (!local) return false;
    // localtime returns a pointer to shared storage that a later call may overwrite, so the fields
    // are copied out at once.
    out = *local;
    // The year has to fit the four-digit field of the clock numbers. On a false result out may
    // already be filled in and must not be used.
    return out.tm_year + 1900 >= 1 && out.tm_year + 1900 <= 9999;
}

std::int64_t DateHourNumber(const std::tm& t) {
    // The cast comes before the multiplication because 9999 * 1000000 does not fit a 32-bit int.
    // tm_year counts from 1900 and tm_mon from 0: 7 March 2024 at 15 h gives 2024000000 + 30000 +
    // 700 + 15 = 2024030715.
    return (static_cast<std::int64_t>(t.tm_year) + 1900) * 1000000 + (t.tm_mon + 1) * 10000 +
           t.tm_mday * 100 + t.tm_hour;
}

}  // namespace

// --- ray casts ---

bool ZorvUtils::RaycastMulti(std::span<const Ray> rays, RaycastHit& hit, float maxDistance,
                             int layerMask) const {
    if (rays.empty()) return false;  // hit left as it was
    hit = Missed();
    for (const Ray& ray : rays) {
        RaycastHit candidate;
        if (engine::Physics::Raycast(ray.origin, ray.direction, candidate, maxDistance, layerMask) &&
            ReplacesNearest(hit, candidate))
            hit = candidate;
    }
    // Both -1 and 0 fail this test, so a lone hit at distance 0 is reported as false.
    return hit.distance > 0.0f;
}

int ZorvUtils::RaycastMulti(std::span<const Ray> rays, RaycastHit& hit,
                            std::span<const float> maxDistances, int layerMask) const {
    if (rays.empty()) return -1;  // hit left as it was
    int nearest = -1;
    hit = Missed();
    // The shorter list sets the limit: three rays with two distances cast two rays, and no
    // distances at all give -1 with hit cleared.
    const std::size_t count = std::min(rays.size(), maxDistances.size());
    for (std::size_t i = 0; i < count; ++i) {
        RaycastHit candidate;
        if (engine::Physics::Raycast(rays[i].origin, rays[i].direction, candidate, maxDistances[i],
                                     layerMask) &&
            ReplacesNearest(hit, candidate)) {
            // The hit and its index change together, so the index names the ray that produced hit.
            // Unlike the overload with one distance, a lone hit at distance 0 still returns its
            // index.
            hit = candidate;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

bool ZorvUtils::RaycastMulti(std::span<const Ray> rays, std::vector<RaycastHit>& hits,
                             float maxDistance, int layerMask) const {
    // Slots beyond the rays are the caller's and stay as they are.
    if (hits.size() < rays.size()) hits.resize(rays.size());
    bool any = false;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        // Clearing the slot first keeps a hit from an earlier call from surviving when this ray
        // misses.
        hits[i] = RaycastHit{};
        if (engine::Physics::Raycast(rays[i].origin, rays[i].direction, hits[i], maxDistance,
                                     layerMask))
            any = true;
    }
    return any;
}

// --- objects ---

void ZorvUtils::LoadItem(std::string_view path, GameObject*& item, const Vector3& position,
                         const Vector3& rotation) const {
    // The pointer is overwritten even when no template is found, so it becomes null then. An
    // object it pointed to before is not destroyed here.
    item = LoadItem(path, position, rotation);
}

GameObject* ZorvUtils::LoadItem(std::string_view path, const Vector3& position,
                                const Vector3& rotation) const {
    // Callers probe for optional templates; a missing one is not worth a log line.
    if (!engine::Resources::Has(path)) return nullptr;
    GameObject* item = engine::Resources::Instantiate(path, position, Quaternion::Euler(rotation));
    if (item) {
        // With "props/tree" the name becomes "tree"; a path without a slash is used whole.
        const auto slash = path.rfind('/');
        item->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
    return item;
}

GameObject* ZorvUtils::DuplicateItem(const GameObject* source, const Vector3& position,
                                     const Vector3& rotation, bool keepLightmap) const {
    if (!source || source->IsDestroyed()) return nullptr;
    // Places are recorded from the source here and matched by position once the copy exists.
    const Lightmaps lightmaps = keepLightmap ? RememberLightmaps(*source) : Lightmaps{};
    GameObject* copy = engine::Instantiate(source, position, Quaternion::Euler(rotation));
    if (!copy) return nullptr;
    // Sets the source's name whatever name the clone was given on creation.
    copy->SetName(source->name());
    if (keepLightmap) RestoreLightmaps(*copy, lightmaps);
    return copy;
}

void ZorvUtils::DeleteItem(GameObject* item) const {
    // Null and already destroyed items are ignored, so asking again for a destroyed item does
    // nothing.
    if (item && !item->IsDestroyed()) engine::Destroy(item);
}

void ZorvUtils::SetLayerRecursively(GameObject* object, int layer) const {
    if (!object || object->IsDestroyed()) return;
    object->SetLayer(layer);
    // Each child passes through the same check on entry, so a destroyed child is skipped together
    // with everything below it.
    for (engine::Transform* child : object->transform()->Children())
        SetLayerRecursively(child->gameObject(), layer);
}

// --- time texts ---

std::string ZorvUtils::FloatToTime(float seconds) const {
    const std::uint64_t t = Tenths(seconds);
    // For 75.5 seconds t is 755: 755 / 600 = 1 minute, 75 - 60 = 15 seconds and 5 tenths give
    // "1:15.5". Minutes are not wrapped into hours, so an hour reads "60:00.0".
    return SignOf(seconds) + std::to_string(t / 600) + ":" + Pad2(t / 10 - (t / 600) * 60) + "." +
           std::to_string(t % 10);
}

std::string ZorvUtils::FloatToTime_Hour(float seconds) const {
    const std::uint64_t t = Tenths(seconds);
    // 3725.5 seconds make 37255 tenths: 1 hour, 62 % 60 = 2 minutes, 3725 % 60 = 5 seconds, so
    // "1:02:05.5".
    return SignOf(seconds) + std::to_string(t / 36000) + ":" + Pad2(t / 600 % 60) + ":" +
           Pad2(t / 10 % 60) + "." + std::to_string(t % 10);
}

std::string ZorvUtils::FloatToTime_Day(float seconds) const {
    const std::uint64_t t = Tenths(seconds);
    // 93784.5 seconds make 937845 tenths: 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4
    // seconds, so "1D 02:03:04.5". The day part is written even when it is 0.
    return SignOf(seconds) + std::to_string(t / 864000) + "D " + Pad2(t / 36000 % 24) + ":" +
           Pad2(t / 600 % 60) + ":" + Pad2(t / 10 % 60) + "." + std::to_string(t % 10);
}

std::string ZorvUtils::IntSecondsToTime(std::int32_t time) const {
    // The value widens to 64 bits on the way into Magnitude, so the lowest int32 is handled too.
    // 125 reads "2:05".
    const std::uint64_t s = Magnitude(time);
    return (time < 0 ? "-" : "") + std::to_string(s / 60) + ":" + Pad2(s % 60);
}

std::string ZorvUtils::LongSecondsToTime_Hour(std::int64_t time) const {
    const std::uint64_t s = Magnitude(time);
    return (time < 0 ? "-" : "") + std::to_string(s / 3600) + ":" + Pad2(s / 60 % 60) + ":" +
           Pad2(s % 60);
}

std::string ZorvUtils::LongSecondsToTime_Day(std::int64_t time) const {
    // Negative times take this branch whatever their size, so no sign is needed below: -90000
    // reads "-25:00:00", while 90000 reads "1d 01:00:00".
    if (time < 86400) return LongSecondsToTime_Hour(time);
    const std::uint64_t s = Magnitude(time);
    return std::to_string(s / 86400) + "d " + Pad2(s / 3600 % 24) + ":" + Pad2(s / 60 % 60) + ":" +
           Pad2(s % 60);
}

// --- number texts ---

std::string ZorvUtils::GetNumerics(std::string_view text) const {
    // Separators stay in so that the culture's parser can interpret them: "$1,299.00" becomes
    // "1,299.00".
    return Filter(text, [](char32_t c) { return IsUnicodeNumber(c) || c == U'.' || c == U','; });
}

std::string ZorvUtils::GetNonNumerics(std::string_view text) const {
    // Separators count as non-numbers here and are kept by GetNumerics as well, so the two results
    // are not exact complements: "1,299.00 USD" leaves ",. USD".
    return Filter(text, [](char32_t c) { return !IsUnicodeNumber(c); });
}

float ZorvUtils::GetPriceFromString(std::string_view text) const {
    // A minus sign does not pass the filter, so "-5" reaches the parser as "5" and a result of -1
    // stands for failure.
    const auto value = DisplayCulture::ParseFloat(GetNumerics(text));
    return value ? *value : -1.0f;
}

std::string ZorvUtils::GetVersionString(std::int32_t version) const {
    const std::string digits = std::to_string(version);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) out += '.';
        out += digits[i];
    }
    return out;
}

// --- clock numbers ---

std::int64_t ZorvUtils::TimeSecondsAt(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    constexpr sys_days kEpoch = year{2015} / January / 1;
    // The cast truncates toward zero: 0.9 seconds after the epoch gives 0, and so does half a
    // second before it. Earlier moments give negative counts.
    return duration_cast<seconds>(when - kEpoch).count();
}

std::int64_t ZorvUtils::DateWithSecondsAt(std::chrono::system_clock::time_point when) {
    std::tm t{};
    if (!LocalTime(when, t)) return kFallbackDateWithSeconds;
    // Appends minutes and seconds as four more digits: 2024030715 at 9 minutes and 5 seconds
    // becomes 20240307150905.
    return DateHourNumber(t) * 10000 + t.tm_min * 100 + t.tm_sec;
}

std::int32_t ZorvUtils::DateAt(std::chrono::system_clock::time_point when) {
    std::tm t{};
    if (!LocalTime(when, t)) return kFallbackDate;
    const std::int64_t value = DateHourNumber(t);
    // The last hour that fits an int32 is 2147123123; from 2148010100 on the fallback is returned.
    return value > std::numeric_limits<std::int32_t>::max() ? kFallbackDate
                                                            : static_cast<std::int32_t>(value);
}

std::int64_t ZorvUtils::GetTimeSeconds() const {
    return TimeSecondsAt(std::chrono::system_clock::now());
}

std::int64_t ZorvUtils::GetDateWithSeconds() const {
    return DateWithSecondsAt(std::chrono::system_clock::now());
}

std::int32_t ZorvUtils::GetDate() const {
    return DateAt(std::chrono::system_clock::now());
}

// --- files ---

engine::Texture2DPtr ZorvUtils::LoadPNG(const std::filesystem::path& filePath) const {
    std::error_code error;
    // Passing an error code makes a missing or unreadable path a plain false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(filePath, error)) return nullptr;
    // The decoder refuses anything larger; do not read it into memory first.
    const auto size = std::filesystem::file_size(filePath, error);
    // A failed size query returns the largest possible value, so this check must precede the limit
    // or the failure would be logged as a file that is too large.
    if (error) return nullptr;
    if (size > engine::Texture2D::kMaxEncodedBytes) {
        engine::Log::Warning("LoadPNG: '" + filePath.filename().string() + "' is too large");
        return nullptr;
    }
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return nullptr;
    // Stream buffer iterators read raw bytes, whereas formatted extraction would skip whitespace
    // values. The extra parentheses keep the line from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) {
        // A placeholder would pass for a loaded image; the caller gets nothing instead.
        engine::Log::Warning("LoadPNG: '" + filePath.filename().string() + "' is not a PNG");
        return nullptr;
    }
    return texture;
}

// --- matrix decomposition ---

void ZorvUtils::FromMatrix4x4(engine::Transform* transform, const Matrix4x4& matrix) const {
    if (!transform) return;
    // For a mirrored matrix the negative x scale and the rotation belong together, because
    // GetRotation divides by the same signed scale.
    transform->SetLocalScale(GetScale(matrix));
    transform->SetRotation(GetRotation(matrix));
    transform->SetPosition(GetPosition(matrix));
}

Vector3 ZorvUtils::GetPosition(const Matrix4x4& m) const {
    // In a column-major TRS matrix the fourth column holds the translation.
    return {m.m03, m.m13, m.m23};
}

Vector3 ZorvUtils::GetScale(const Matrix4x4& m) const {
    const Vector3 c0{m.m00, m.m10, m.m20};
    const Vector3 c1{m.m01, m.m11, m.m21};
    const Vector3 c2{m.m02, m.m12, m.m22};
    Vector3 scale{c0.magnitude(), c1.magnitude(), c2.magnitude()};
    // Lengths lose the sign, so handedness is tested: the cross product of the first two columns
    // points along the third unless the basis is mirrored. Scales (-2, 3, 4) give a cross product
    // along -z, and x becomes -2. The flip goes to x whichever axis was mirrored: (2, -3, 4) comes
    // back as (-2, 3, 4), with a half turn about z from GetRotation making up the difference.
    if (Vector3::Cross(c0, c1).normalized() != c2.normalized()) scale.x = -scale.x;
    return scale;
}

Quaternion ZorvUtils::GetRotation(const Matrix4x4& m) const {
    // Divide the scale out of a scaled or mirrored basis first; unit columns are left untouched
    // so a plain rotation gives the trace formula's exact result.
    const Vector3 scale = GetScale(m);
    auto unit = [](Vector3 column, float length) {
        // A length of -1 is not near 1, so a mirrored unit column is still divided and flipped,
        // which makes the basis a proper rotation. Columns of almost no length are left alone to
        // avoid dividing by nearly zero.
        if (std::fabs(length - 1.0f) > 1e-5f && std::fabs(length) > Vector3::kEpsilon)
            column /= length;
        return column;
    };
    const Vector3 c0 = unit({m.m00, m.m10, m.m20}, scale.x);
    const Vector3 c1 = unit({m.m01, m.m11, m.m21}, scale.y);
    const Vector3 c2 = unit({m.m02, m.m12, m.m22}, scale.z);
    const float r00 = c0.x, r10 = c0.y, r20 = c0.z;
    const float r01 = c1.x, r11 = c1.y, r21 = c1.z;
    const float r02 = c2.x, r12 = c2.y, r22 = c2.z;

    // For a rotation this sum equals 4 * w * w. A quarter turn about z gives 2, so w is 0.7071 and
    // z is (1 - -1) / 2.8284 = 0.7071.
    const float trace1 = 1.0f + r00 + r11 + r22;
    if (trace1 > 1e-3f) {
        const float w = 0.5f * std::sqrt(trace1);
        const float w4 = 4.0f * w;
        return {(r21 - r12) / w4, (r02 - r20) / w4, (r10 - r01) / w4, w};
    }
    // Near a half turn the trace form divides by almost nothing (a half turn gives 0/0); build
    // the rotation from the largest diagonal element instead.
    Quaternion q;
    // The largest diagonal element belongs to the largest of x, y and z, which keeps the divisor s
    // well away from zero. A half turn about x has the diagonal (1, -1, -1), so s = 2 * sqrt(4) =
    // 4 and the result is (1, 0, 0, 0). Ties go to x, then y.
    if (r00 >= r11 && r00 >= r22) {
        // Here s is four times the component being solved for; the max keeps a rounding error from
        // putting a negative number under the root.
        const float s = 2.0f * std::sqrt(std::max(0.0f, 1.0f + r00 - r11 - r22));
        q = {0.25f * s, (r01 + r10) / s, (r02 + r20) / s, (r21 - r12) / s};
    } else if (r11 >= r22) {
        const float s = 2.0f * std::sqrt(std::max(0.0f, 1.0f + r11 - r00 - r22));
        q = {(r01 + r10) / s, 0.25f * s, (r12 + r21) / s, (r02 - r20) / s};
    } else {
        const float s = 2.0f * std::sqrt(std::max(0.0f, 1.0f + r22 - r00 - r11));
        q = {(r02 + r20) / s, (r12 + r21) / s, 0.25f * s, (r10 - r01) / s};
    }
    // Rounding and columns that are not quite perpendicular can leave the length slightly off 1.
    return q.normalized();
}

}  // namespace vd
