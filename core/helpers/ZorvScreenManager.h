#pragma once

#include "core/singletons/ZorvSingletone.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace vd {

// Screen size in inches and orthographic camera sizes. The DPI is always clamped to
// [minDPI, maxDPI], so odd reports of the device do not blow up the layout.
class ZorvScreenManager : public ZorvSingletone<ZorvScreenManager> {
public:
    float minDPI = 230;
    float maxDPI = 320;
    float minOrtho = 240;
    float maxOrtho = 400;

    float GetWidth(const engine::Camera& camera) const;
    float GetHeight(const engine::Camera& camera) const;
    float GetDPI() const;
    float getScreenWidthInches() const;
    float getScreenHeightInches() const;
    engine::Vector3 GetInchesFromScreenSpace(const engine::Vector3& v) const;
    // The orthographic size at which the given pixels show as the given inches, clamped to
    // [minOrtho, maxOrtho].
    float CalcuateNeededOrthoGraphicSize(float ScreenSpacePixels, float ScreenSpaceInches) const;
    engine::Vector3 ConvertOthographicSizeToScreenPixels(const engine::Vector3& v,
                                                         const engine::Camera& camera) const;

protected:
    friend class ZorvSingletone<ZorvScreenManager>;
    ZorvScreenManager() = default;
};

}  // namespace vd
