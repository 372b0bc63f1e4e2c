/*
 * Handles the sign-in button and the two buttons that open service screens, and keeps the sign-in
 * label in step with the service. A tap plays its sound and looks up the service; without one
 * nothing more than sound happens. Sign-in and screen calls go through mDelayed, while sign-out is
 * immediate. The label changes in OnAuthenticated, reached from the service's event, from OnEnable
 * and after a sign-out.
 */
#include "menus/gameservices/MenuGameServices.h"

#include "core/sound/SoundController.h"
#include "localization/LocalizedStringBuilder.h"
#include "multiplayer/gameservice/NetworkUtils.h"

namespace vd {

RtmInterface* MenuGameServices::GameServiceInterface() const { return NetworkUtils::Rtm(); }

void MenuGameServices::Start() {
    if (RtmInterface* rtm = GameServiceInterface()) {
        engine::Ref<MenuGameServices> self(this);
        rtm->OnAuthenticatedEvent.Subscribe(this, [self](bool ok) {
            if (auto* p = self.get()) p->OnAuthenticated(ok);
        });
        rtm->ScreenRequested.Subscribe(this, [self](RtmInterface::Screen screen) {
            auto* p = self.get();
            if (!p || screen != RtmInterface::Screen::Achievements) return;
            if (auto* list = p->AchievementsList.get()) list->SetActive(true);
        });
    }
    // The menu's sound player, unless the layout names another.
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    else mSound = static_cast<IMenuSoundInterface*>(vd::SoundController::Instance());
    // Subscribing alone sets no label text, so the present state is read once here.
    OnEnable();
}

void MenuGameServices::OnEnable() {
    if (RtmInterface* rtm = GameServiceInterface()) OnAuthenticated(rtm->IsAuthenticated());
}

void MenuGameServices::OnAuthenticated(bool success) {
    if (auto* label = LogInLabel.get())
        label->SetText(success ? LocalizedStringBuilder::Instance()->SignOut() : LocalizedStringBuilder::Instance()->SignIn());
}

void MenuGameServices::PlayButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void MenuGameServices::OnLogInButtonClicked() {
    PlayButtonSound();
    RtmInterface* rtm = GameServiceInterface();
    if (!rtm) return;
    if (rtm->IsAuthenticated()) {
        rtm->SignOut();
        OnAuthenticated(false);
        return;
    }
    // The service is looked up again when the delay ends, so the lambda carries no pointer that
    // could go stale.
    mDelayed.InvokeLater(this, kActionDelay, [] {
        if (RtmInterface* r = NetworkUtils::Rtm()) r->SignIn({}, false);
    });
}

void MenuGameServices::OnLeaderboardsButtonClicked() { OpenScreen(&RtmInterface::ShowLeaderboardUI); }

void MenuGameServices::OnAchievementsButtonClicked() { OpenScreen(&RtmInterface::ShowAchievementsUI); }

// The member function to call is passed in, which lets both buttons share this path. While signed
// out the wanted screen is not remembered, so the player has to tap again after signing in.
void MenuGameServices::OpenScreen(void (RtmInterface::*show)()) {
    PlayButtonSound();
    RtmInterface* rtm = GameServiceInterface();
    if (!rtm || !rtm->IsAuthenticated()) {
        OnLogInButtonClicked();  // a sign-in first (its own sound too)
        return;
    }
    mDelayed.InvokeLater(this, kActionDelay, [show] {
        if (RtmInterface* r = NetworkUtils::Rtm()) (r->*show)();
    });
}

}  // namespace vd
