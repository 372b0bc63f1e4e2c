#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ads/AdTypes.h"
#include "engine/time/Routine.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "services/overlays/PopupScale.h"

namespace vd {

// Watches the device's connectivity every checkInterval seconds of game time while
// GameConfig::IsRequireInternet is set, and shows a popup while it is offline; the popup hides
// by itself when the connection returns. Its OK button asks for the system's network settings.
// The popup is a small panel that covers nothing else, so play goes on under it.
class NetworkPopupManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::ui::UIButton> okButton;
    engine::Ref<engine::ui::UISprite> wifiIcon;
    // The popup's texts, in the player's language.
    engine::Ref<engine::ui::UILabel> messageLabel;
    engine::Ref<engine::ui::UILabel> okLabel;
    float checkInterval = 2.0f;
    bool isConnected = true;

    void Start() override;
    void OnDestroy() override;

    void ShowPopup();
    void HidePopup();
    void OpenSystemSettings();
    void OnAppStateChanged(engine::ApplicationState state);
    engine::Routine CheckNetworkRoutine();

private:
    PopupScale popupTween;
    int mAppStateToken = 0;
};

}  // namespace vd
