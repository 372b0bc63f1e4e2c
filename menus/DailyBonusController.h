#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/dialogs/DialogSlide.h"

namespace vd {

// The seven-day ladder of cash and gold for a player who comes back on consecutive days. A
// period is 24 hours on a clock of whole seconds since 2015-01-01 00:00 UTC; an unclaimed bonus
// at a period's end, a skipped day or a clock set back reset the ladder to day 1. The presenter
// pays what a claim reports. The clock can be replaced (tests run it by hand).
class DailyBonusController : public engine::Behaviour {
public:
    static constexpr std::int64_t DAILYSECONDS = 86400;
    using Clock = std::function<std::int64_t()>;

    engine::Ref<engine::GameObject> SoundController;
    engine::Ref<engine::ui::UIWidget> MenuRoot;
    engine::Ref<engine::ui::UIWidget> FilterSprite;
    std::vector<engine::Ref<engine::ui::UIWidget>> DoneLabels;
    std::vector<engine::Ref<engine::ui::UILabel>> TimeLabels;
    std::vector<engine::Ref<engine::ui::UIWidget>> GetButtons;
    // Each day's tile: its number and what it pays, in day order.
    std::vector<engine::Ref<engine::ui::UILabel>> DayLabels;
    std::vector<engine::Ref<engine::ui::UILabel>> RewardLabels;
    // Cash on days 1-3, 5 and 6, gold on days 4 and 7.
    std::vector<int> dailyBonus{1000, 2000, 4000, 1, 8000, 10000, 2};

    engine::Event<bool> OnDailyBonusReadyEvent;
    engine::Event<int, bool> OnDailyBonusEvent;  // day, doubled
    engine::Event<> OnClosedEvent;

    // Seconds since 2015-01-01 00:00 UTC, from the system clock.
    static std::int64_t SystemSeconds();
    void SetClock(Clock clock) { mClock = std::move(clock); }
    std::int64_t GetTimeSeconds() const { return mClock ? mClock() : SystemSeconds(); }

    // Cash and gold a claimed day pays (days outside 1..7 pay nothing).
    struct Reward {
        int cash = 0;
        int gold = 0;
    };
    Reward RewardOf(int day, bool doubled) const;

    void Initialize();
    void Update() override;
    void OnDestroy() override;

    void FadeInUI(float time, float delay, std::function<void()> onComplete = {});
    void FadeOutUI(float time, float delay, std::function<void()> onComplete = {});
    bool IsOpen() const { return mOpened; }
    bool IsInitialized() const { return mInitialized; }
    void GetDayBonus() { CompleteGetDaily(false); }
    void GetDoubleDayBonus();
    void OnCloseButtonClicked();
    void CompleteGetDaily(bool doubled);
    void SetGetButtonsActive(bool on);
    bool GetButtonsActive() const { return mButtonsOn; }
    // Whole seconds left in the period; -1 before Initialize.
    std::int64_t GetNextDailyBonusSeconds() const;
    void SetRemainingTimeLabels();
    // Writes each tile's day number and reward (the gold word in the current language).
    void SetRewardLabels();
    static std::string IntSecondsToTime(std::int64_t seconds);

private:
    void HandleBonusDays();
    void ResetBonusDays();
    void TimerOnTick();
    void UpdateLabelTypes(std::size_t index, int type);
    void ButtonSound();

    Clock mClock;
    std::optional<DialogSlide> mSlide;
    engine::Ref<IMenuSoundInterface> mSound;
    std::int64_t mPeriodEnd = 0;  // on the clock above
    std::int64_t mLastLabelSecond = -1;
    float mTransititionTime = 0.1f;
    bool mOpened = false;
    bool mInitialized = false;
    bool mButtonsOn = false;
};

}  // namespace vd
