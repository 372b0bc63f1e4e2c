/*
 * Awake registers the root, and Measure caches the virtual size on the first call that has a root
 * and a screen height. Width, Height and RootCoordinates call Measure themselves, so they need not
 * wait for Start; before a successful measurement both sizes are 0.
 */
#include "core/ui/UIRootUtils.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vd {

void UIRootUtils::Awake() {
    if (auto* root = GetComponent<engine::ui::UIRoot>()) mUIRoot = root;
}

void UIRootUtils::Start() {
    Measure();
}

void UIRootUtils::Measure() {
    // A later root or resolution change does not alter the sizes until ResetMeasurement.
    if (mCalculated) return;
    engine::ui::UIRoot* root = mUIRoot.get();
    const int screenWidth = engine::Screen::width();
    const int screenHeight = engine::Screen::height();
    // Nothing to measure against yet; a later call tries again.
    if (!root || screenHeight <= 0) return;
    const float h = static_cast<float>(root->activeHeight());
    const float perPixel = h / static_cast<float>(screenHeight);
    // An active height of 640 on a 2275 by 1280 screen gives 0.5 units per pixel, so 1137.5 rounds
    // up to 1138.
    mWidth = std::ceil(perPixel * static_cast<float>(screenWidth));
    mHeight = std::ceil(perPixel * static_cast<float>(screenHeight));
    mCalculated = true;
}

float UIRootUtils::Width() {
    Measure();
    return mWidth;
}

float UIRootUtils::Height() {
    Measure();
    return mHeight;
}

engine::Vector3 UIRootUtils::RootCoordinates(const engine::Vector3& worldPoint) {
    Measure();
    engine::ui::UIRoot* root = mUIRoot.get();
    if (!root) return worldPoint;
    return root->transform()->InverseTransformPoint(worldPoint);
}

void UIRootUtils::ResetMeasurement() {
    mUIRoot.reset();
    mWidth = 0;
    mHeight = 0;
    mCalculated = false;
}

}  // namespace vd
