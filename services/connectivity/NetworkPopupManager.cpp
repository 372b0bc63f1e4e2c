/*
 * Polls reachability in a coroutine, compares it with the last state seen and opens or closes a
 * scaled popup when the two differ. Start must run first: it hides the panel, wires the OK button
 * and starts the coroutine. It also subscribes to app-state changes, which are only logged, and
 * OnDestroy ends that subscription by its token.
 */
#include "services/connectivity/NetworkPopupManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/network/Network.h"
#include "localization/LocalizedStringBuilder.h"
#include "services/startup/GameConfig.h"

namespace vd {

void NetworkPopupManager::Start() {
    if (auto* p = popupPanel.get()) {
        p->transform()->SetLocalScale({0, 0, 0});
        p->SetActive(false);
    }
    if (auto* button = okButton.get()) button->onClick.Add(this, [this] { OpenSystemSettings(); });
    StartRoutine(CheckNetworkRoutine());
    mAppStateToken = engine::Ads::Provider().AppStateChanged().Subscribe(
        this, [this](engine::ApplicationState state) { OnAppStateChanged(state); });
}

void NetworkPopupManager::OnDestroy() { engine::Ads::Provider().AppStateChanged().Unsubscribe(mAppStateToken); }

engine::Routine NetworkPopupManager::CheckNetworkRoutine() {
    // Read once, as the routine begins: turning the flag on later does not start the watch.
    if (!GameConfig::IsRequireInternet) co_return;
    engine::Log::Info("CheckNetworkRoutine started");
    for (;;) {
        co_await engine::WaitForSeconds{checkInterval};
        const bool connected = engine::Network::IsReachable();
        // Only a change acts. isConnected starts true, so a device that is offline at launch gets
        // the popup at the first check, 2 s in with the default interval.
        if (connected == isConnected) continue;
        isConnected = connected;
        if (connected) HidePopup();
        else ShowPopup();
    }
}

void NetworkPopupManager::ShowPopup() {
    engine::Log::Info("ShowPopup called");
    // The texts are set at each opening; without a builder the popup still opens, with its labels
    // as they were.
    if (auto* strings = LocalizedStringBuilder::Instance()) {
        if (auto* label = messageLabel.get()) label->SetText(strings->NoConnection());
        if (auto* label = okLabel.get()) label->SetText(strings->Ok());
    }
    popupTween.Show(popupPanel.get(), 0.4f);
}

void NetworkPopupManager::HidePopup() {
    engine::Log::Info("HidePopup called");
    popupTween.Hide(popupPanel.get(), 0.3f);
}

void NetworkPopupManager::OpenSystemSettings() { engine::Network::OpenNetworkSettings(); }

void NetworkPopupManager::OnAppStateChanged(engine::ApplicationState state) {
    if (GameConfig::IsRequireInternet) engine::Log::Info(std::string(">>>>>>>>>>>ApplicationState: ") + engine::ApplicationStateName(state));
}

}  // namespace vd
