/*
 * Runs the native overlay ad inside its own panel, from the readiness checks to the close.
 * ShowFullScreenAd shows the ad and the panel and starts AutoClose, and both the button and that
 * routine end in CloseAd. The panel's active state, not isShow, tells the routine whether there is
 * still something to close.
 */
#include "services/overlays/FullScreenNativeAd.h"

#include <ctime>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"

namespace vd {
namespace {
std::string LocalMinutesSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%M:%S", &local);
    return text;
}
}  // namespace

void FullScreenNativeAd::Awake() {
    // A duplicate leaves before it takes over sInstance or marks its root to outlive the scene.
    if (sInstance && sInstance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    sInstance = this;
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
}

void FullScreenNativeAd::Start() {
    if (auto* p = panel.get()) p->SetActive(false);
    if (auto* button = closeButton.get()) button->onClick.Add(this, [this] { CloseAd(); });
}

void FullScreenNativeAd::ShowFullScreenAd() {
    engine::Log::Info("ShowFullScreenAd called");
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    if (!ads->Shows(AdUnitConfig::AdType::NativeOverlay)) return;  // turned off: no panel around nothing
    if (!ads->IsAdReady(AdUnitConfig::AdType::NativeOverlay)) {
        engine::Log::Error("NativeOverlayAd is not loaded yet.");
        return;
    }
    ads->ShowAd(AdUnitConfig::AdType::NativeOverlay, "");
    // The banner is away while the panel is up; CloseAd requests a new one.
    ads->HideBanner();
    if (auto* p = panel.get()) p->SetActive(true);
    if (auto* button = closeButton.get()) button->gameObject()->SetActive(false);
    isShow = true;
    StartRoutine(AutoClose());
}

engine::Routine FullScreenNativeAd::AutoClose() {
    engine::Log::Info("ShowCloseAds called:" + LocalMinutesSeconds());
    co_await engine::WaitForSecondsRealtime{kAutoCloseSeconds};
    // The panel is looked up after the wait, since it may have been destroyed in those 15 s.
    engine::GameObject* p = panel.get();
    if (!p) co_return;
    // A panel closed in the meantime gets only a log line, so the analytics event counts automatic
    // closes alone.
    if (p->activeSelf()) {
        engine::Log::Info("Auto closing the native panel at " + LocalMinutesSeconds());
        CloseAd();
        if (auto* analytics = FirebaseManager::Instance()) analytics->LogEvent("ad_native_auto_hide");
    } else {
        engine::Log::Info("The native panel is already closed at " + LocalMinutesSeconds());
    }
}

void FullScreenNativeAd::CloseAd() {
    AdManager* ads = AdManager::Instance();
    if (ads) ads->HideNativeOverlay();
    // The panel closes even without an ad manager; only the ad steps are skipped.
    if (auto* p = panel.get()) p->SetActive(false);
    if (auto* button = closeButton.get()) button->gameObject()->SetActive(false);
    isShow = false;
    if (ads) ads->LoadAdSequentially(AdUnitConfig::AdType::Banner);
}

}  // namespace vd
