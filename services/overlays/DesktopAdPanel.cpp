/*
 * Mirrors the state of the desktop ad provider in plain scene objects, polled once a frame. Start
 * hides all the boxes, and LateUpdate then decides from the provider's current lists what is shown
 * and where. Input goes the other way only through the close button, which asks the provider to
 * end the ad.
 */
#include "services/overlays/DesktopAdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/ads/DesktopAds.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {
namespace {

// Null when the active provider is of another type; both callers test for that.
engine::DesktopAds* Desktop() { return dynamic_cast<engine::DesktopAds*>(&engine::Ads::Provider()); }

// LateUpdate calls this every frame, so SetActive runs only when the state really changes.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

// A box of the virtual 1280 x 720 screen at one of the SDK's places.
void Place(engine::GameObject* go, engine::AdPosition position) {
    auto* widget = go->GetComponent<engine::ui::UIWidget>();
    const float w = widget ? static_cast<float>(widget->width()) : 0.0f;
    const float h = widget ? static_cast<float>(widget->height()) : 0.0f;
    // The origin is the screen's centre, and half the box is taken off so that it stays inside the
    // edge. A 320 x 50 box gets right = 480 and top = 335, so BottomRight is (480, -335).
    const float right = 640.0f - w / 2, top = 360.0f - h / 2;
    float x = 0, y = 0;
    switch (position) {
        case engine::AdPosition::Top: y = top; break;
        case engine::AdPosition::Bottom: y = -top; break;
        case engine::AdPosition::TopLeft: x = -right; y = top; break;
        case engine::AdPosition::TopRight: x = right; y = top; break;
        case engine::AdPosition::BottomLeft: x = -right; y = -top; break;
        case engine::AdPosition::BottomRight: x = right; y = -top; break;
        case engine::AdPosition::Center: break;
    }
    go->transform()->SetLocalPosition({x, y, 0});
}

}  // namespace

void DesktopAdPanel::Awake() { engine::DontDestroyOnLoad(transform()->root()->gameObject()); }

void DesktopAdPanel::Start() {
    if (auto* button = closeButton.get()) button->onClick.Add(this, [this] { CloseFullScreen(); });
    SetShown(fullScreen, false);
    SetShown(banner, false);
    SetShown(mrec, false);
    SetShown(nativeOverlay, false);
    for (auto& label : adLabels)
        if (auto* l = label.get()) l->SetText("AD");
}

void DesktopAdPanel::CloseFullScreen() {
    // The panel is not hidden here: LateUpdate does that once the provider reports no full-screen
    // ad.
    if (auto* ads = Desktop()) ads->CloseFullScreen();
}

void DesktopAdPanel::LateUpdate() {
    engine::DesktopAds* ads = Desktop();
    const auto screen = ads ? ads->FullScreenOnScreen() : std::nullopt;
    SetShown(fullScreen, screen.has_value());
    if (screen) {
        const bool rewarded = screen->format == engine::AdFormat::Rewarded ||
                              screen->format == engine::AdFormat::RewardedInterstitial;
        if (auto* label = title.get()) label->SetText(rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT");
        const int left = static_cast<int>(std::ceil(screen->secondsLeft));
        // The text is rebuilt only when the whole second changes. The reset to -1 below makes the
        // next ad write its first number even if it equals the last one shown.
        if (left != mShownSeconds)
            if (auto* label = seconds.get()) label->SetText(std::to_string(left));
        mShownSeconds = left;
    } else {
        mShownSeconds = -1;
    }
    // There is one box per format, so the first view of a format takes it and later ones are
    // skipped.
    bool bannerShown = false, mrecShown = false, nativeShown = false;
    if (ads)
        for (const auto& view : ads->ViewsOnScreen()) {
            engine::Ref<engine::GameObject>* target = nullptr;
            if (view.format == engine::AdFormat::Banner && !bannerShown) {
                target = &banner;
                bannerShown = true;
            } else if (view.format == engine::AdFormat::MediumRectangle && !mrecShown) {
                target = &mrec;
                mrecShown = true;
            } else if (view.format == engine::AdFormat::NativeOverlay && !nativeShown) {
                target = &nativeOverlay;
                nativeShown = true;
            }
            if (target && target->get()) Place(target->get(), view.position);
        }
    // Boxes are switched after the loop, so each is in place before it appears. Without a desktop
    // provider the flags stay false and all three are hidden.
    SetShown(banner, bannerShown);
    SetShown(mrec, mrecShown);
    SetShown(nativeOverlay, nativeShown);
}

}  // namespace vd
