#pragma once

#include <functional>
#include <optional>

#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/dialogs/DialogSlide.h"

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
    bool IsOpen() const { return mOpened; }
    void OnRateButtonClicked();
    void OnLaterButtonClicked();
    void OnNeverButtonClicked();
    void OnCloseButtonClicked();

private:
    void EnsureReady();
    void ButtonSound();

    std::optional<DialogSlide> mRootWidgetAnimEn;
    engine::Ref<IMenuSoundInterface> mSound;
    DelayedInvoke mDelayed;
    float mTransititionTime = 0.1f;
    bool mOpened = false;
    bool mReady = false;
};

// The start-up scene's consent dialog: accept, read the policy, quit.
class PrivacyDialog : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIWidget> MenuRoot;
    engine::Ref<engine::ui::UIWidget> FilterSprite;
    engine::Ref<engine::GameObject> SoundController;

    void Start() override;
    void FadeInUI(float time, float delay, std::function<void()> onComplete = {},
                  std::function<void()> onAccept = {}, std::function<void()> onReadPrivacy = {});
    void FadeOutUI(float time, float delay, std::function<void()> onComplete = {});
    bool IsOpen() const { return mOpened; }
    void OnAcceptButtonClicked();
    void OnPrivacyPolicyButtonClicked();
    void OnQuitButtonClicked();

private:
    void EnsureReady();

    std::optional<DialogSlide> mRootWidgetAnimEn;
    engine::Ref<IMenuSoundInterface> mSound;
    DelayedInvoke mDelayed;
    std::function<void()> mAcceptAction;
    std::function<void()> mReadPrivacy;
    float mTransititionTime = 0.1f;
    bool mOpened = false;
    bool mQuitting = false;
    bool mReady = false;
};

}  // namespace vd
