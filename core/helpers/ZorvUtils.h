#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/ZorvSingletone.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vd {

// Helpers the whole game calls: templates and clones, multi-ray casts, layers, time and number
// texts, clock numbers and matrix decomposition. Holds no state.
class ZorvUtils : public ZorvSingletone<ZorvUtils> {
public:
    // --- ray casts over several rays ---
    // True when any ray hit; hit is the nearest of all (the first ray wins a tie). A hit at
    // distance 0 counts as none and gives way to any later hit. On a miss hit is cleared with
    // distance -1; without rays it is left as it was.
    bool RaycastMulti(std::span<const engine::Ray> rays, engine::RaycastHit& hit, float maxDistance,
                      int layerMask) const;
    // One maximum distance per ray (rays without one are not cast). The index of the ray with
    // the nearest hit (a hit at distance 0 gives way to any later hit), or -1 with hit cleared
    // and its distance -1 (left as it was without rays).
    int RaycastMulti(std::span<const engine::Ray> rays, engine::RaycastHit& hit,
                     std::span<const float> maxDistances, int layerMask) const;
    // Slot i receives ray i's hit, or a cleared hit when it missed; hits grows to the number of
    // rays when it is shorter, and further slots are left alone.
    bool RaycastMulti(std::span<const engine::Ray> rays, std::vector<engine::RaycastHit>& hits,
                      float maxDistance, int layerMask) const;

    // --- objects ---
    // A copy of the template at the resource path, named after the path's last "/" segment, or
    // nothing (silently) when there is no such template. Rotation in Euler degrees.
    void LoadItem(std::string_view path, engine::GameObject*& item, const engine::Vector3& position,
                  const engine::Vector3& rotation) const;
    engine::GameObject* LoadItem(std::string_view path, const engine::Vector3& position,
                                 const engine::Vector3& rotation) const;
    // A copy of a live object carrying the source's own name, or nothing when it is missing.
    engine::GameObject* DuplicateItem(const engine::GameObject* source,
                                      const engine::Vector3& position,
                                      const engine::Vector3& rotation, bool keepLightmap) const;
    void DeleteItem(engine::GameObject* item) const;
    // The object and all its descendants, inactive ones included.
    void SetLayerRecursively(engine::GameObject* object, int layer) const;

    // --- time texts (a negative time shows as "-" and the text of its size) ---
    std::string FloatToTime(float seconds) const;                 // m:ss.t
    std::string FloatToTime_Hour(float seconds) const;            // h:mm:ss.t
    std::string FloatToTime_Day(float seconds) const;             // dD hh:mm:ss.t
    std::string IntSecondsToTime(std::int32_t time) const;        // m:ss
    std::string LongSecondsToTime_Hour(std::int64_t time) const;  // h:mm:ss
    std::string LongSecondsToTime_Day(std::int64_t time) const;   // dd hh:mm:ss from one day on

    // --- number texts (UTF-8) ---
    // The characters that are Unicode numbers, "." or ",".
    std::string GetNumerics(std::string_view text) const;
    // The characters that are not Unicode numbers.
    std::string GetNonNumerics(std::string_view text) const;
    // The number in the text read with the display culture's separators; -1 when there is none
    // or it does not fit a finite float.
    float GetPriceFromString(std::string_view text) const;
    // 105 -> "1.0.5".
    std::string GetVersionString(std::int32_t version) const;

    // --- clock numbers ---
    // Whole seconds since 2015-01-01 00:00:00 UTC.
    std::int64_t GetTimeSeconds() const;
    // Local time as yyyyMMddHHmmss; 20150101000000 when the local time is not available.
    std::int64_t GetDateWithSeconds() const;
    // Local time as yyyyMMddHH; 2015010100 when it is not available or does not fit.
    std::int32_t GetDate() const;
    static std::int64_t TimeSecondsAt(std::chrono::system_clock::time_point when);
    static std::int64_t DateWithSecondsAt(std::chrono::system_clock::time_point when);
    static std::int32_t DateAt(std::chrono::system_clock::time_point when);

    // --- matrix decomposition (column-major TRS matrices) ---
    void FromMatrix4x4(engine::Transform* transform, const engine::Matrix4x4& matrix) const;
    engine::Quaternion GetRotation(const engine::Matrix4x4& matrix) const;
    engine::Vector3 GetPosition(const engine::Matrix4x4& matrix) const;
    // Column lengths; x is negative for a mirrored basis.
    engine::Vector3 GetScale(const engine::Matrix4x4& matrix) const;

    // --- files ---
    // A texture decoded from the PNG file at the path, sized as the image. Nothing when the file
    // does not exist, cannot be read or does not decode (a failed decode is logged).
    engine::Texture2DPtr LoadPNG(const std::filesystem::path& filePath) const;

    // Hooks many components call; they do nothing.
    template <typename... T>
    void WriteToFile(const T&...) const {}
    template <typename... T>
    void Log(const T&...) const {}

protected:
    friend class ZorvSingletone<ZorvUtils>;
    ZorvUtils() = default;
};

}  // namespace vd
