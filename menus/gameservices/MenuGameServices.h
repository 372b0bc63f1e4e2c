#pragma once

#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {

class RtmInterface;

// The menu's game-services panel: signs the player in or out, and opens the service's
// leaderboards and achievements, a sign-in first while nobody is signed in. A service without
// screens of its own asks for the game's: the leaderboards screen, or this panel's own
// achievement list.
class MenuGameServices : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SoundController;
    engine::Ref<engine::ui::UILabel> LogInLabel;
    engine::Ref<engine::GameObject> AchievementsList;  // the game's own list, in this panel

    RtmInterface* GameServiceInterface() const;

    void Start() override;
    void OnEnable() override;

    void OnLogInButtonClicked();
    void OnLeaderboardsButtonClicked();
    void OnAchievementsButtonClicked();
    void OnAuthenticated(bool success);

private:
    static constexpr float kActionDelay = 0.3f;  // real seconds, after the button's sound

    void PlayButtonSound();
    // The service's screen, 0.3 s after the tap; while signed out a sign-in instead.
    void OpenScreen(void (RtmInterface::*show)());

    engine::Ref<IMenuSoundInterface> mSound;
    DelayedInvoke mDelayed;
};

}  // namespace vd
