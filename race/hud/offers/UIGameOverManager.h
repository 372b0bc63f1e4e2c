#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/DelayedInvoke.h"
#include "core/ui/PointsCounter.h"
#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "core/ui/enablers/ScaleAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/tween/TypewriterEffect.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "race/hud/IHudServices.h"

namespace vd {

// The end of a race: the title (typed out with the effect), the money rows counted up together,
// then the bonus rows and the doubled cash 0.6 s apart, the duel's result panel, and the
// buttons of the race kind. Every value comes from the results record at the moment of Show.
class UIGameOverManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using Widget = engine::Ref<engine::ui::UIWidget>;
    using Label = engine::Ref<engine::ui::UILabel>;

    Widget MoneyGroup, MainButtonGroup, ScoreLevelGroup, GameOverWatchVideoButton;
    Widget HomeButton, CarrierContinueButton, RestartButton, ShareButton;
    engine::Ref<engine::ui::UIButton> RaceAgainButton;
    Label GameOverLabel;
    engine::Ref<engine::ui::TypewriterEffect> GameOverTypeWriterEffect;
    Label CarrierModeBonusLabel;
    Widget MultiplayerWidget;
    Label PlayerNameLabel, PlayerWinnerLabel, PlayerStatus;
    engine::Ref<engine::ui::UISprite> PlayerVehicleSprite;
    Widget PlayerGlowSprite;
    Label OpponentNameLabel, OpponentWinnerLabel, OpponentStatus;
    engine::Ref<engine::ui::UISprite> OpponentVehicleSprite;
    Widget OpponentGlowSprite;
    Label DistanceMeterLabel, SpeedingMeterLabel, CloseOvertakeLabel, OppositeLineLabel, OppositeLineLabelPF;
    Label MissionCompletedLabel, MissionCompletedLabelText;
    Label DistanceMeterMoneyLabel, SpeedingMeterMoneyLabel, CloseOvertakeMoneyLabel, OppositeLineMoneyLabel,
        MissionCompletedMoneyLabel;
    Label TotalMoneyEarnedLabel;
    Label BonusLabel1, BonusLabel2, CashDoublerLabel;
    // Shown in place of the bonus rows when the race's results could not be stored.
    Label ResultsNotSavedLabel;

    void Start() override;

    void Show(float duration, float delay, bool showWatchVideo, bool withEffect, Action onComplete);
    void Hide(float duration, float delay, Action onComplete);
    void CountMoney(float duration, float delay, float countTime, Action onComplete);
    void DuplicateEarning(float duration);
    void HideWatchVideoButton(float duration);
    void ShowCarrierModeBonusMenu(std::string_view bonus, float duration, float delay);
    void SetRaceAgainState(bool enabled);
    void SetPlayerStatus(std::string_view text);
    void SetOpponentStatus(std::string_view text);

    void SetSoundInterface(engine::Ref<IMenuSoundInterface> sound) { mSound = std::move(sound); }
    IMenuSoundInterface* SoundInterface() const { return mSound.get(); }
    void SetServices(engine::Ref<IHudServices> services) { mServices = std::move(services); }
    void PlayCashSound(float time);
    void PlayTypingSound(float time);
    void PlayAchievementSound();

private:
    enum Group { kButtons, kWatchVideo, kScoreLevel, kTitle, kMultiplayer, kMoney, kBonus1, kBonus2, kDoubler, kGroups };

    void EnsureStarted();
    PositionAnimatedEnable& G(Group g) { return mGroups[static_cast<std::size_t>(g)]; }
    void ShowButtons(float duration, bool showWatchVideo, Action onComplete);
    void FillMultiplayer(float duration);
    void SendAnalytics(bool won);
    void Count(const Label& label, PointsCounter::EPointsCounterFormat format, float from, float to, float time,
               Action onComplete = {});
    // The bonus stages after the total, each 0.6 s after the previous count.
    void BonusStage(int stage, float last, float duration, float delay, float countTime, Action onComplete);

    std::vector<PositionAnimatedEnable> mGroups;
    std::optional<ScaleAnimatedEnable> mCarrierBonusScale;
    std::vector<PointsCounter> mCounters;
    engine::ui::EventDelegateList::Token mTypewriterToken = 0;
    bool mTypewriterHooked = false;
    DelayedInvoke mDelays;
    engine::Ref<IMenuSoundInterface> mSound;
    engine::Ref<IHudServices> mServices;
};

}  // namespace vd
