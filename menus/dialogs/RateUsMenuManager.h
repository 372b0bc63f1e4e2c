#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/dialogs/MenuDialog.h"
#include "race/startup/IBackKeyDialog.h"

namespace vd {

// Asks the player to rate the game: rate, later, never and close. The answer is kept in the
// profile's rate-us status (0 never asked, 1 ask again later, -1 never again).
class RateUsMenuManager : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIWidget> MenuRoot;
    engine::Ref<engine::ui::UIWidget> FilterSprite;
    engine::Ref<engine::GameObject> SoundController;
    engine::Event<> OnClosedEvent;

    void Start() override;

    // Status not "never", more than 10 games played and the remote switch on.
    static bool IsRateUsEnabled();
    // Whether the dialog should appear on its own now.
    static bool ShouldWarn();
    void WarnForRateUs();
    void FadeInUI(float time, float delay, std::function<void()> onComplete = {});
    void FadeOutUI(float time, float delay, std::function<void()> onComplete = {});
    bool IsOpen() const { return mDialog.IsOpen(); }
    void OnRateButtonClicked();
    void OnLaterButtonClicked();
    void OnNeverButtonClicked();
    void OnCloseButtonClicked();

private:
    void EnsureReady();

    MenuDialog mDialog;
};

// The start-up scene's consent dialog: accept, read the policy, quit.
class PrivacyDialog : public engine::Behaviour, public IBackKeyDialog {
public:
    engine::Ref<engine::ui::UIWidget> MenuRoot;
    engine::Ref<engine::ui::UIWidget> FilterSprite;
    engine::Ref<engine::GameObject> SoundController;

    void Start() override;
    void FadeInUI(float time, float delay, std::function<void()> onComplete = {},
                  std::function<void()> onAccept = {}, std::function<void()> onReadPrivacy = {});
    void FadeOutUI(float time, float delay, std::function<void()> onComplete = {});
    bool IsOpen() const { return mDialog.IsOpen(); }
    void OnAcceptButtonClicked();
    void OnPrivacyPolicyButtonClicked();
    void OnQuitButtonClicked();
    bool IsBackKeyOpen() const override { return IsOpen(); }
    void OnBackKey() override { OnQuitButtonClicked(); }

private:
    void EnsureReady();

    MenuDialog mDialog;
    std::function<void()> mAcceptAction;
    std::function<void()> mReadPrivacy;
};

}  // namespace vd
