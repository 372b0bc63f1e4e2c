/*
 * Turns pixel counts into inches by dividing by the clamped DPI from GetDPI. Width, height and the
 * orthographic conversion use the camera's own pixel size instead, so the DPI does not affect
 * them.
 */
#include "core/helpers/ZorvScreenManager.h"

#include "engine/app/Application.h"

namespace vd {

namespace {

// NaN reads as the lower bound, never as a size.
float Clamp(float value, float low, float high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

}  // namespace

float ZorvScreenManager::GetWidth(const engine::Camera& camera) const {
    return static_cast<float>(camera.pixelWidth());
}

float ZorvScreenManager::GetHeight(const engine::Camera& camera) const {
    return static_cast<float>(camera.pixelHeight());
}

float ZorvScreenManager::GetDPI() const { return Clamp(engine::Screen::dpi(), minDPI, maxDPI); }

float ZorvScreenManager::getScreenWidthInches() const {
    return static_cast<float>(engine::Screen::width()) / GetDPI();
}

float ZorvScreenManager::getScreenHeightInches() const {
    return static_cast<float>(engine::Screen::height()) / GetDPI();
}

engine::Vector3 ZorvScreenManager::GetInchesFromScreenSpace(const engine::Vector3& v) const {
    const float dpi = GetDPI();
    return {v.x / dpi, v.y / dpi, v.z};
}

float ZorvScreenManager::CalcuateNeededOrthoGraphicSize(float ScreenSpacePixels,
                                                        float ScreenSpaceInches) const {
    // The ratio of actual to wanted inches scales half the screen height: 640 pixels at 320 DPI,
    // wanted as 2 inches on a screen 600 pixels high, give 1 * 0.5 * 600 = 300.
    const float size = ScreenSpacePixels / GetDPI() / ScreenSpaceInches * 0.5f *
                       static_cast<float>(engine::Screen::height());
    return Clamp(size, minOrtho, maxOrtho);
}

engine::Vector3 ZorvScreenManager::ConvertOthographicSizeToScreenPixels(
    const engine::Vector3& v, const engine::Camera& camera) const {
    const float width = GetWidth(camera);
    const float height = GetHeight(camera);
    // An orthographic view is twice its size high, and that times the aspect wide, hence the
    // divisors.
    return {v.x * width / (2.0f * camera.orthographicSize * camera.aspect()),
            v.y * height / (2.0f * camera.orthographicSize), v.z};
}

}  // namespace vd
