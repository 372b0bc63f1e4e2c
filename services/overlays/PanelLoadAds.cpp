/*
 * Shows a break panel whose close button unlocks after a count-down. ShowPanel sets TimeRemain,
 * and a routine begun in Start steps it down, independent of when the panel opens. The ad
 * manager's load event is used to hide rectangles that arrive while the panel is closed.
 */
#include "services/overlays/PanelLoadAds.h"

#include <string>

#include "engine/core/Lifetime.h"
#include "services/ads/AdManager.h"
#include "services/startup/GameConfig.h"

namespace vd {

using AdType = AdUnitConfig::AdType;

void PanelLoadAds::Awake() {
    if (sInstance && sInstance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    sInstance = this;
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    if (auto* ads = AdManager::Instance()) {
        mLoadedToken = ads->OnAdLoaded.Subscribe(this, [this](AdType kind) { OnAdLoaded(kind); });
        // Records that the token is real. A duplicate returns above without subscribing, so its
        // OnDestroy has nothing to undo.
        mListening = true;
    }
}

void PanelLoadAds::Start() {
    StartRoutine(Repeat());
    if (auto* p = panel.get()) p->SetActive(false);
    if (auto* button = btnCountDown.get()) button->onClick.Add(this, [this] { ClosePanel(); });
}

void PanelLoadAds::OnDestroy() {
    if (!mListening || AdManager::IsDestroyed()) return;
    if (auto* ads = AdManager::Instance()) ads->OnAdLoaded.Unsubscribe(mLoadedToken);
}

engine::Routine PanelLoadAds::Repeat() {
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        CountDownTime();
    }
}

bool PanelLoadAds::IsShown() const {
    const engine::GameObject* p = panel.get();
    return p && p->activeSelf();
}

void PanelLoadAds::OnAdLoaded(AdType kind) {
    // A loaded rectangle displays itself; away with it while the panel is hidden.
    if (kind != AdType::MREC || IsShown()) return;
    if (auto* ads = AdManager::Instance()) ads->HideMREC();
}

void PanelLoadAds::CountDownTime() {
    auto* button = btnCountDown.get();
    auto* label = txtCountDown.get();
    // With TimeRemain at 3, successive steps show 3, 2 and 1, and the fourth unlocks the button.
    // The steps are not aligned with ShowPanel, so that takes between 3 and 4 s.
    if (TimeRemain <= 0) {
        if (button) button->SetIsEnabled(true);
        if (label) label->SetText("Close");
        return;
    }
    if (button) button->SetIsEnabled(false);
    if (label) label->SetText(std::to_string(TimeRemain));
    --TimeRemain;
}

void PanelLoadAds::ShowPanel() {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsDurationPanelBreak()) return;
    // The panel must be active before the rectangle is requested, because OnAdLoaded hides one
    // that loads while IsShown is false.
    if (auto* p = panel.get()) p->SetActive(true);
    // The last count left the button enabled, and the next step may be up to a second away.
    if (auto* button = btnCountDown.get()) button->SetIsEnabled(false);
    TimeRemain = GameConfig::CountDownTime;
    if (auto* label = txtCountDown.get()) label->SetText(std::to_string(TimeRemain));
    ads->ShowAd(AdType::MREC, "");
    // "loadads": no full-screen native panel after this interstitial.
    ads->ShowAd(AdType::Interstitial, "loadads");
}

void PanelLoadAds::ClosePanel() {
    if (auto* p = panel.get()) p->SetActive(false);
    if (auto* ads = AdManager::Instance()) {
        ads->UpdateTimeShow();
        ads->HideMREC();
    }
}

}  // namespace vd
