/*
 * Runs the reward ladder from three values in the profile: the start of the current period, the
 * day reached, and the bonus waiting to be claimed, with -1 for none. Initialize compares the
 * stored start with the clock to settle the time away, and Update ends later periods through
 * TimerOnTick. Both rely on HandleBonusDays, which either makes a bonus ready or resets the
 * ladder. A claim clears the waiting bonus and reports it through an event. The countdown labels
 * are written only while the panel is open.
 */
#include "menus/DailyBonusController.h"

#include <chrono>
#include <cstdio>

#include "core/text/DisplayCulture.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/PlayerData.h"
#include "services/ads/AdManager.h"

namespace vd {

std::int64_t DailyBonusController::SystemSeconds() {
    using namespace std::chrono;
    constexpr sys_days epoch = year{2015} / January / 1;
    return duration_cast<seconds>(system_clock::now() - epoch).count();
}

// Day n reads entry n - 1, and the day number alone decides the currency. With the default
// amounts, day 3 doubled gives 4000 * 2 = 8000 cash and day 4 doubled gives 1 * 2 = 2 gold.
DailyBonusController::Reward DailyBonusController::RewardOf(int day, bool doubled) const {
    Reward reward;
    if (day < 1 || day > static_cast<int>(dailyBonus.size())) return reward;
    const int amount = dailyBonus[static_cast<std::size_t>(day - 1)] * (doubled ? 2 : 1);
    if (day == 4 || day == 7) reward.gold = amount;
    else reward.cash = amount;
    return reward;
}

void DailyBonusController::SetRewardLabels() {
    for (std::size_t i = 0; i < DayLabels.size(); ++i)
        if (auto* label = DayLabels[i].get()) label->SetText(std::to_string(i + 1));
    for (std::size_t i = 0; i < RewardLabels.size(); ++i) {
        auto* label = RewardLabels[i].get();
        if (!label) continue;
        const Reward reward = RewardOf(static_cast<int>(i) + 1, false);
        label->SetText(reward.gold > 0 ? DisplayCulture::FormatInteger(reward.gold) + " " + LocalizedStringBuilder::Instance()->Gold()
                                       : DisplayCulture::FormatInteger(reward.cash));
    }
}

void DailyBonusController::Initialize() {
    if (mInitialized) return;
    SetRewardLabels();
    mSlide.emplace(MenuRoot.get(), FilterSprite.get());
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    mSlide->Hide(0, 0);
    mOpened = false;

    PlayerData& profile = PlayerData::Instance();
    const std::int64_t now = GetTimeSeconds();
    // A stored time of 0 counts as not yet set. 86280 is 120 seconds short of a day, so the first
    // bonus becomes ready two minutes after this call.
    if (profile.DailyBonusCurrentTime() == 0) profile.SetDailyBonusCurrentTime(now - 86280);
    const std::int64_t diff = now - profile.DailyBonusCurrentTime();
    // Two full periods mean that a day was missed; a negative difference means that the clock now
    // stands before the stored start.
    if (diff >= 2 * DAILYSECONDS || diff < 0) {
        ResetBonusDays();
    } else if (diff >= DAILYSECONDS) {
        HandleBonusDays();
    } else if (profile.DailyBonusBonusDay() != -1 && OnDailyBonusReadyEvent.Count() > 0) {
        // The bonus became ready earlier in this period and is still unclaimed, so it is announced
        // again. Listeners must subscribe before Initialize to hear it.
        OnDailyBonusReadyEvent.Invoke(true);
        SetGetButtonsActive(true);
    } else {
        SetGetButtonsActive(false);
    }
    // Keeps the period boundaries in step with the stored start. With diff 90000, r is 3600: the
    // start becomes now - 3600 and the period ends in 82800 seconds.
    const std::int64_t r = diff % DAILYSECONDS;
    profile.SetDailyBonusCurrentTime(now - r);
    mPeriodEnd = now + (DAILYSECONDS - r);
    mInitialized = true;
}

void DailyBonusController::Update() {
    if (!mInitialized) return;
    const std::int64_t now = GetTimeSeconds();
    // The tick comes first, so labels written in the same frame already count to the new period
    // end.
    if (now >= mPeriodEnd) TimerOnTick();
    // Update may run many times a second, but the labels change only with the whole second.
    if (mOpened && now != mLastLabelSecond) {
        mLastLabelSecond = now;
        SetRemainingTimeLabels();
    }
}

void DailyBonusController::OnDestroy() { mOpened = false; }

void DailyBonusController::TimerOnTick() {
    HandleBonusDays();
    const std::int64_t now = GetTimeSeconds();
    // The new period starts at the tick itself, which keeps the stored start and mPeriodEnd
    // exactly one day apart.
    PlayerData::Instance().SetDailyBonusCurrentTime(now);
    mPeriodEnd = now + DAILYSECONDS;
}

void DailyBonusController::HandleBonusDays() {
    PlayerData& profile = PlayerData::Instance();
    // A bonus still waiting here went unclaimed for its whole period. The ladder restarts, and
    // nothing can be claimed until the next period ends.
    if (profile.DailyBonusBonusDay() != -1) {
        ResetBonusDays();
        return;
    }
    const int day = profile.DailyBonusCurrentDay();
    profile.SetDailyBonusBonusDay(day);
    // The day stops at 7, so a player who keeps claiming receives day 7 again every period.
    if (day < 7) profile.SetDailyBonusCurrentDay(day + 1);
    // The claim buttons follow a bonus that becomes ready while the menu is open.
    SetGetButtonsActive(true);
    OnDailyBonusReadyEvent.Invoke(true);
}

void DailyBonusController::ResetBonusDays() {
    PlayerData& profile = PlayerData::Instance();
    profile.SetDailyBonusCurrentDay(1);
    profile.SetDailyBonusBonusDay(-1);
    SetGetButtonsActive(false);
    OnDailyBonusReadyEvent.Invoke(false);
}

void DailyBonusController::SetGetButtonsActive(bool on) {
    mButtonsOn = on;
    for (auto& button : GetButtons)
        if (auto* w = button.get()) {
            // The button's parent is switched so that whatever surrounds the button goes with it;
            // a button without a parent is switched itself.
            auto* parent = w->transform()->parent();
            (parent ? parent->gameObject() : w->gameObject())->SetActive(on);
        }
}

void DailyBonusController::ButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void DailyBonusController::CompleteGetDaily(bool doubled) {
    PlayerData& profile = PlayerData::Instance();
    const int day = profile.DailyBonusBonusDay();
    if (day == -1) return;
    // Cleared before the event goes out, so a second click or a listener calling back in finds -1
    // and cannot claim the same bonus twice.
    profile.SetDailyBonusBonusDay(-1);
    SetRemainingTimeLabels();
    OnDailyBonusEvent.Invoke(day, doubled);
    ButtonSound();
}

void DailyBonusController::GetDoubleDayBonus() {
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsAdReady(AdManager::AdType::Rewarded)) {
        // The ad can finish after this object is destroyed, so the callback checks the reference
        // first. If the bonus was reset meanwhile, CompleteGetDaily does nothing.
        engine::Ref<DailyBonusController> self(this);
        ads->ShowReward([self] {
            if (auto* bonus = self.get()) bonus->CompleteGetDaily(true);
        }, "", {}, this);
        return;
    }
    UIMessageBox::Instance()->ShowWithOneButton("", "Reward not available. Please try again!",
                                                LocalizedStringBuilder::Instance()->Ok());
}

void DailyBonusController::FadeInUI(float time, float delay, std::function<void()> onComplete) {
    // The panel can be opened before Initialize has created the slide.
    if (!mSlide) mSlide.emplace(MenuRoot.get(), FilterSprite.get());
    mTransititionTime = time;
    mOpened = true;
    engine::Ref<DailyBonusController> self(this);
    mSlide->Show(time, delay, [self, onComplete = std::move(onComplete)] {
        if (auto* bonus = self.get()) bonus->SetRemainingTimeLabels();
        if (onComplete) onComplete();
    });
}

void DailyBonusController::FadeOutUI(float time, float delay, std::function<void()> onComplete) {
    mTransititionTime = time;
    // A panel that is not open returns here without calling onComplete, so the close button then
    // raises no OnClosedEvent.
    if (!mSlide || !mOpened) return;
    engine::Ref<DailyBonusController> self(this);
    mSlide->Hide(time, delay, [self, onComplete = std::move(onComplete)] {
        // The panel counts as open until the slide has ended, so its countdown keeps running
        // during the animation.
        if (auto* bonus = self.get()) bonus->mOpened = false;
        if (onComplete) onComplete();
    });
}

void DailyBonusController::OnCloseButtonClicked() {
    engine::Ref<DailyBonusController> self(this);
    FadeOutUI(mTransititionTime, 0, [self] {
        if (auto* bonus = self.get()) bonus->OnClosedEvent.Invoke();
    });
    ButtonSound();
}

std::int64_t DailyBonusController::GetNextDailyBonusSeconds() const {
    if (!mInitialized) return -1;
    if (PlayerData::Instance().DailyBonusCurrentDay() > static_cast<int>(dailyBonus.size())) return -1;
    return std::max<std::int64_t>(0, mPeriodEnd - GetTimeSeconds());
}

// Hours are not split into days: 90061 seconds give "25:01:01".
std::string DailyBonusController::IntSecondsToTime(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Type 2 shows the countdown, 1 the done mark and 0 neither. The two lists may differ in length;
// an index past the end of one is ignored there.
void DailyBonusController::UpdateLabelTypes(std::size_t index, int type) {
    auto set = [](auto* w, bool on) {
        if (w) w->gameObject()->SetActive(on);
    };
    auto* done = index < DoneLabels.size() ? DoneLabels[index].get() : nullptr;
    auto* time = index < TimeLabels.size() ? TimeLabels[index].get() : nullptr;
    if (type == 2) {
        set(done, false);
        set(time, true);
    } else if (type == 1) {
        set(done, true);
        set(time, false);
    } else if (type == 0) {
        set(done, false);
        set(time, false);
    }
}

void DailyBonusController::SetRemainingTimeLabels() {
    if (!mOpened) return;
    const int c = PlayerData::Instance().DailyBonusCurrentDay();
    const int b = PlayerData::Instance().DailyBonusBonusDay();
    const std::size_t count = std::max(DoneLabels.size(), TimeLabels.size());
    const std::int64_t t = std::max<std::int64_t>(0, mPeriodEnd - GetTimeSeconds());
    for (std::size_t i = 0; i < count; ++i) {
        const int day = static_cast<int>(i) + 1;
        // With c = 4 and b = 3, days 1 and 2 are done, day 3 shows neither label because it waits
        // to be claimed, day 4 shows t and day 5 shows t + 86400. When the last day is waiting, c
        // equals that day too, so the second test is what stops its countdown.
        const bool past = day < c || b == static_cast<int>(count);
        if (past) {
            UpdateLabelTypes(i, day == b ? 0 : 1);
        } else {
            UpdateLabelTypes(i, 2);
            if (i < TimeLabels.size())
                if (auto* label = TimeLabels[i].get())
                    label->SetText(IntSecondsToTime(t + static_cast<std::int64_t>(day - c) * DAILYSECONDS));
        }
    }
}

}  // namespace vd
