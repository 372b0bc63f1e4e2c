/*
 * Fills and animates the results screen from the static values in GameOverInfo, which have to be
 * set before Show. Show opens the title and the money panel, and CountMoney runs the counters;
 * when the total is reached, BonusStage adds the bonuses and the doubling one after another. The
 * buttons come last, after the typewriter when the effect is on, otherwise after the money chain.
 * A duel then fills the two-player panel, while a career result sets its own buttons and sends the
 * analytics events. Hide closes every group and withdraws the MREC shown by Show.
 */
#include "race/hud/offers/UIGameOverManager.h"

#include <cmath>
#include <string>

#include "core/ui/transitions/TweenedFadeTransition.h"

#include "engine/core/Log.h"
#include "engine/ui/widgets/Markup.h"
#include "localization/LocalizedTexts.h"
#include "profile/CareerTable.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"

namespace vd {

namespace {
using Info = Config::Game::GameOverInfo;
using Format = PointsCounter::EPointsCounterFormat;

// A reference that yields null is skipped, so a layout may leave widgets out.
void SetOn(const engine::Ref<engine::ui::UIWidget>& w, bool on) {
    if (auto* widget = w.get()) widget->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<engine::ui::UILabel>& l, std::string_view text) {
    if (auto* label = l.get()) label->SetText(std::string(text));
}
}  // namespace

void UIGameOverManager::Start() { EnsureStarted(); }

void UIGameOverManager::EnsureStarted() {
    // A filled mGroups doubles as the started flag, so Start and the public calls can come in
    // either order without building the groups twice.
    if (!mGroups.empty()) return;
    // Both tables are indexed by Group, and each slot is filled in exactly one of them. A slot
    // that is null in both would be dereferenced in the loop below, and a changed order would
    // animate the wrong group.
    const Widget* widgets[kGroups] = {&MainButtonGroup, &GameOverWatchVideoButton, &ScoreLevelGroup, nullptr,
                                      &MultiplayerWidget, &MoneyGroup, nullptr, nullptr, nullptr};
    const Label* labels[kGroups] = {nullptr, nullptr, nullptr, &GameOverLabel, nullptr, nullptr,
                                    &BonusLabel1, &BonusLabel2, &CashDoublerLabel};
    for (int i = 0; i < kGroups; ++i) {
        engine::ui::UIRect* rect = widgets[i] ? static_cast<engine::ui::UIRect*>(widgets[i]->get())
                                              : static_cast<engine::ui::UIRect*>(labels[i]->get());
        mGroups.emplace_back(rect, engine::Vector3{0, 0, 0});
    }
    mCarrierBonusScale.emplace(CarrierModeBonusLabel.get());
    if (auto* b = RaceAgainButton.get()) b->SetIsEnabled(true);
}

// With no label the count is treated as finished at once, so that the steps chained on onComplete
// still run.
void UIGameOverManager::Count(const Label& label, Format format, float from, float to, float time,
                              Action onComplete) {
    if (!label) {
        if (onComplete) onComplete();
        return;
    }
    mCounters.emplace_back("GameOver", label.get(), format, from, to, time, std::move(onComplete));
}

void UIGameOverManager::Show(float duration, float delay, bool showWatchVideo, bool withEffect,
                             Action onComplete) {
    EnsureStarted();
    // Drops the counters of an earlier show before new ones are added for the same labels.
    mCounters.clear();
    // Nothing was paid when the results could not be stored: no doubling to offer either.
    const bool saved = Info::ResultsSaved;
    if (!saved) showWatchVideo = false;
    engine::Log::Info("Calling ShowMREC gameover menu........");
    if (mServices) mServices->ShowMREC();
    engine::Ref<engine::Behaviour> self(this);

    if (withEffect) {
        // The title is made transparent now and its text emptied later, so nothing shows before
        // the typewriter is ready to write it.
        if (auto* title = GameOverLabel.get()) title->SetAlpha(0);
        // The title waits four times the delay, while the money panel below opens at once. With
        // delay = 0.5 the title starts at 2 s and the counters run for 6 * 0.5 = 3 s.
        mDelays.InvokeLater(this, delay * 4, [self, this, duration, showWatchVideo, onComplete] {
            if (!self) return;
            SetText(GameOverLabel, "");
            G(kTitle).Show(duration, 0.0f, [self, this, duration, showWatchVideo, onComplete] {
                if (!self) return;
                auto* typewriter = GameOverTypeWriterEffect.get();
                if (typewriter) typewriter->SetEnabled(true);
                SetText(GameOverLabel, Info::GameOverType);
                if (auto* title = GameOverLabel.get())
                    TweenedFadeTransition(title, 0.0f, 1.0f, duration * 0.5f, 0.0f, {});
                PlayTypingSound(0.8f);
                // With the effect on, this is the one place that opens the buttons; the money
                // chain below leaves them alone.
                auto shown = [self, this, duration, showWatchVideo, onComplete] {
                    if (self) ShowButtons(duration, showWatchVideo, onComplete);
                };
                // One handler per screen, replaced by each show.
                if (typewriter) {
                    if (mTypewriterHooked) typewriter->onFinished.Remove(mTypewriterToken);
                    mTypewriterToken = typewriter->onFinished.Add(this, shown);
                    mTypewriterHooked = true;
                } else {
                    // Without a typewriter no finish event will come, so the buttons are opened
                    // directly.
                    shown();
                }
            }, {}, 1);
        });
    } else {
        G(kTitle).Show(duration, 0.0f, {}, {}, 1);
        SetText(GameOverLabel, Info::GameOverType);
    }

    G(kMoney).Show(duration, 0.0f, {}, {}, 1);
    // Only the text is set here. The label's object is switched on when the total has been
    // counted, and an empty text clears what an earlier show left.
    SetText(ResultsNotSavedLabel, saved ? std::string() : LocalizedTexts::ResultsNotSaved(PlayerData::Instance().Language()));
    // The buttons wait for the whole money chain, bonuses included, but only without the effect;
    // otherwise they would be opened twice.
    CountMoney(duration, delay, delay * 6, [self, this, duration, showWatchVideo, withEffect, onComplete] {
        if (self && !withEffect) ShowButtons(duration, showWatchVideo, onComplete);
    });

    SetText(MissionCompletedLabel, Info::MissionCompleted);
    if (Info::TotalMoneyBonus1 > 0) SetText(BonusLabel1, Info::Bonus1String);
    if (Info::TotalMoneyBonus2 > 0) SetText(BonusLabel2, Info::Bonus2String);

    const int language = PlayerData::Instance().Language();
    if (Info::isMultiplayerRace) {
        // A negative mission amount marks the quit penalty: -500, for example, shows the penalty
        // caption and an asterisk, while zero or more shows the race-won caption.
        if (Info::MissionCompletedMoney < 0) {
            SetText(MissionCompletedLabelText, LocalizedTexts::QuitPenalty(language));
            SetText(MissionCompletedLabel, "*");
        } else {
            SetText(MissionCompletedLabelText, LocalizedTexts::RaceWon(language));
        }
        FillMultiplayer(duration);
        // A duel stops here, so neither the career buttons nor the analytics events below apply to
        // it.
        return;
    }
    SetText(MissionCompletedLabelText, LocalizedTexts::MissionCompleted(language));
    if (auto* b = RaceAgainButton.get()) b->gameObject()->SetActive(false);
    SetOn(ShareButton, false);
    SetOn(RestartButton, true);
    // A career level counts as won when it paid mission money. A win offers Continue, a loss
    // offers Home, and Restart is there for both.
    const bool won = Info::MissionCompletedMoney > 0;
    SetOn(HomeButton, !won);
    SetOn(CarrierContinueButton, won);
    // The video offer needs a win and stored results.
    SetOn(GameOverWatchVideoButton, won && saved);
    SendAnalytics(won);
}

void UIGameOverManager::ShowButtons(float duration, bool showWatchVideo, Action onComplete) {
    // onComplete belongs to the main button group, which is always opened; the video button is
    // optional and reports nothing.
    G(kButtons).Show(duration, 0.0f, std::move(onComplete), {}, 1);
    if (showWatchVideo) G(kWatchVideo).Show(duration, 0.0f, {}, {}, 1);
}

void UIGameOverManager::FillMultiplayer(float duration) {
    const int language = PlayerData::Instance().Language();
    // Names come from the room: shown as written, never as colour markup.
    SetText(PlayerNameLabel, engine::ui::EscapeMarkup(Info::PlayerName));
    SetText(OpponentNameLabel, engine::ui::EscapeMarkup(Info::OpponentName));
    if (auto* s = PlayerVehicleSprite.get()) s->SetSpriteName(Info::PlayerVehicleName);
    if (auto* s = OpponentVehicleSprite.get()) s->SetSpriteName(Info::OpponentVehicleName);
    // A cancelled duel has no winner, so both sides get the same caption and neither glows.
    // Otherwise the two sides are always opposites.
    if (Info::MultiplayerCancelled) {
        SetText(PlayerWinnerLabel, LocalizedTexts::Cancelled(language));
        SetText(OpponentWinnerLabel, LocalizedTexts::Cancelled(language));
        SetOn(PlayerGlowSprite, false);
        SetOn(OpponentGlowSprite, false);
    } else {
        const bool win = Info::MultiplayerWin;
        SetText(PlayerWinnerLabel, win ? LocalizedTexts::Winner(language) : LocalizedTexts::Loser(language));
        SetText(OpponentWinnerLabel, win ? LocalizedTexts::Loser(language) : LocalizedTexts::Winner(language));
        SetOn(PlayerGlowSprite, win);
        SetOn(OpponentGlowSprite, !win);
    }
    G(kMultiplayer).Show(duration, 0.0f, {}, {}, 1);
    // Race again belongs to duels; the career path in Show switches the same button off.
    if (auto* b = RaceAgainButton.get()) b->gameObject()->SetActive(true);
    SetOn(HomeButton, true);
    SetOn(CarrierContinueButton, false);
    SetOn(ShareButton, false);
    SetOn(RestartButton, false);
}

// A career race sends two events, the level's own and the general one. If the selected stage has
// no row in the table, only the general event goes out.
void UIGameOverManager::SendAnalytics(bool won) {
    if (!mServices) return;
    auto& scenario = GameScenario::Instance();
    const std::string way = GameScenario::ToString(scenario.WayType());
    const std::string timeOfDay = GameScenario::ToString(scenario.TimeOfDayType());
    if (scenario.ModeType() == GameScenario::EModeType::eCARRIER) {
        const std::string stage = PlayerData::Instance().SelectedCarrierStage();
        if (const CareerLevelRow* row = CareerTable::FindRow(stage))
            mServices->LogEvent(won ? "level_carrier_win" : "level_carrier_lose",
                                {{"levelIndex", std::to_string(CareerTable::LevelNumberOf(stage))},
                                 {"levelType", std::string(row->levelType)},
                                 {"wayType", way},
                                 {"timeOffDay", timeOfDay}});
    }
    mServices->LogEvent(won ? "level_win" : "level_lose",
                        {{"mode", GameScenario::ToString(scenario.ModeType())},
                         {"vehicle", PlayerData::Instance().SelectedVehicleName()},
                         {"automaticTransmission", scenario.AutomaticTransmission() ? "True" : "False"},
                         {"useNitro", scenario.UseNitro() ? "True" : "False"},
                         {"timeOfDayType", timeOfDay},
                         {"wayType", way}});
}

void UIGameOverManager::CountMoney(float duration, float delay, float countTime, Action onComplete) {
    EnsureStarted();
    engine::Ref<engine::Behaviour> self(this);
    mDelays.InvokeLater(this, delay, [self, this, countTime] {
        if (self) PlayCashSound(countTime);
    });
    float distance = Info::DistanceTraveled;
    // The distance is held in kilometres and converted for display only: 8 km is shown as 5.00
    // miles. The money amounts do not depend on the unit.
    if (PlayerData::Instance().Units() == 1) distance /= 1.6f;
    Count(DistanceMeterLabel, Format::TWO_DECIMAL_DIGIT, 0, distance, countTime);
    Count(SpeedingMeterLabel, Format::ONE_DECIMAL_DIGIT, 0, Info::SpeedingSeconds, countTime);
    Count(CloseOvertakeLabel, Format::INTEGER, 0, static_cast<float>(Info::CloseOvertakes), countTime);
    SetText(OppositeLineLabelPF, "S");
    if (auto* l = OppositeLineLabel.get()) {
        // Only x is replaced, so the label keeps its own height and depth in the layout.
        auto p = l->transform()->localPosition();
        l->transform()->SetLocalPosition({-9, p.y, p.z});
    }
    Count(OppositeLineLabel, Format::ONE_DECIMAL_DIGIT, 0, Info::OppositeLineSeconds, countTime);
    Count(OppositeLineMoneyLabel, Format::INTEGER, 0, static_cast<float>(Info::OppositeLineMoney), countTime);
    Count(DistanceMeterMoneyLabel, Format::INTEGER, 0, static_cast<float>(Info::DistanceTravelledMoney), countTime);
    Count(SpeedingMeterMoneyLabel, Format::INTEGER, 0, static_cast<float>(Info::SpeedingMoney), countTime);
    Count(CloseOvertakeMoneyLabel, Format::INTEGER, 0, static_cast<float>(Info::CloseOvertakeMoney), countTime);
    Count(MissionCompletedMoneyLabel, Format::INTEGER, 0, static_cast<float>(Info::MissionCompletedMoney), countTime);
    const float total = static_cast<float>(Info::TotalMoney);
    // All counters share countTime, but only the total carries a completion; the bonuses, the
    // doubling and the caller's onComplete hang on this one.
    Count(TotalMoneyEarnedLabel, Format::INTEGER, 0, total, countTime,
          [self, this, total, duration, delay, countTime, onComplete] {
              if (!self) return;
              if (Info::ResultsSaved) {
                  BonusStage(1, total, duration, delay, countTime, onComplete);
                  return;
              }
              // Not stored: the bonuses and the doubling were not paid; the failure says so.
              if (auto* label = ResultsNotSavedLabel.get()) label->gameObject()->SetActive(true);
              if (onComplete) onComplete();
          });
}

// Runs one step of the chain and schedules the next. With a total of 1000, a first bonus total of
// 1200, no second bonus and the doubler on, stage 1 counts 1000 to 1200, stage 2 passes straight
// to stage 3, and that counts 1200 to 2400 and calls onComplete. With no bonus and no doubler,
// onComplete is called at once.
void UIGameOverManager::BonusStage(int stage, float last, float duration, float delay, float countTime,
                                   Action onComplete) {
    float to = 0;
    Group row = kDoubler;
    if (stage == 1 && Info::TotalMoneyBonus1 > 0) {
        // The bonus fields hold the new total, not the amount to add, so they are counted to
        // directly.
        to = static_cast<float>(Info::TotalMoneyBonus1);
        row = kBonus1;
    } else if (stage == 2 && Info::TotalMoneyBonus2 > 0) {
        to = static_cast<float>(Info::TotalMoneyBonus2);
        row = kBonus2;
    } else if (stage <= 2) {
        // No first bonus means no second one either.
        BonusStage(3, last, duration, delay, countTime, std::move(onComplete));
        return;
    } else if (stage == 3 && Info::CashDoubler) {
        // Doubles whatever total the chain has reached, bonuses included.
        to = last * 2;
    } else {
        if (onComplete) onComplete();
        return;
    }
    const int next = row == kBonus1 ? 2 : 3;
    engine::Ref<engine::Behaviour> self(this);
    // Each stage waits 0.6 s before its row appears, which keeps the steps apart. The panel may be
    // gone by then, so the reference is tested again in each nested call.
    DelayedInvoke::GetNewInstance().InvokeLater(this, 0.6f, [=, this] {
        if (!self) return;
        G(row).Show(duration, delay, {}, {}, 1);
        DelayedInvoke::GetNewInstance().InvokeLater(this, delay, [self, this, countTime] {
            if (self) PlayCashSound(countTime * 0.5f);
        });
        Count(TotalMoneyEarnedLabel, Format::INTEGER, last, to, countTime * 0.5f, [=, this] {
            if (!self) return;
            // After the second bonus next is also 3, so the row has to be tested too. Without the
            // test for the doubler, stage 3 would start again and double 2400 to 4800.
            if (next == 3 && row == kDoubler) {
                if (onComplete) onComplete();
            } else {
                BonusStage(next, to, duration, delay, countTime, onComplete);
            }
        });
    });
}

void UIGameOverManager::Hide(float duration, float delay, Action onComplete) {
    EnsureStarted();
    for (Group g : {kButtons, kWatchVideo, kScoreLevel, kTitle, kMoney, kDoubler, kBonus1})
        G(g).Hide(duration, delay, {}, {}, -1);
    // The last bonus group alone carries onComplete, so closing many groups reports once.
    G(kBonus2).Hide(duration, delay, std::move(onComplete), {}, -1);
    mCarrierBonusScale->Hide(duration, delay, true);
    G(kMultiplayer).Hide(duration, delay, {}, {}, -1);
    // Switched off again, so that the next show with the effect can enable it afresh.
    if (auto* t = GameOverTypeWriterEffect.get()) t->SetEnabled(false);
    // CountMoney switches this label on after unsaved results; hiding it here keeps it from
    // staying into the next show.
    if (auto* label = ResultsNotSavedLabel.get()) label->gameObject()->SetActive(false);
    if (mServices) mServices->HideMREC();
}

// Replays the doubling after the fact, so TotalMoneyEarned has to hold the doubled sum already:
// with 3000 stored, the label counts from 1500 to 3000. The wait, the sound and the count each
// last twice the duration.
void UIGameOverManager::DuplicateEarning(float duration) {
    engine::Ref<engine::Behaviour> self(this);
    DelayedInvoke::GetNewInstance().InvokeLater(this, 2 * duration, [self, this, duration] {
        if (!self) return;
        PlayCashSound(2 * duration);
        Count(TotalMoneyEarnedLabel, Format::INTEGER, static_cast<float>(Info::TotalMoneyEarned / 2),
              static_cast<float>(Info::TotalMoneyEarned), 2 * duration);
    });
}

void UIGameOverManager::HideWatchVideoButton(float duration) {
    // Builds the groups if nothing has yet, so this may be called before Show.
    EnsureStarted();
    G(kWatchVideo).Hide(duration, 0.0f, {}, {}, -1);
}

void UIGameOverManager::ShowCarrierModeBonusMenu(std::string_view bonus, float duration, float delay) {
    EnsureStarted();
    // The helper makes its own string from the view, so the caller's text need not outlive this
    // call.
    SetText(CarrierModeBonusLabel, bonus);
    mCarrierBonusScale->Show(duration, delay, std::function<void()>{});
    engine::Ref<engine::Behaviour> self(this);
    // Waits for the same delay as the scale animation, so that sound and label start together.
    DelayedInvoke::GetNewInstance().InvokeLater(this, delay, [self, this] {
        if (self) PlayAchievementSound();
    });
}

void UIGameOverManager::SetRaceAgainState(bool enabled) {
    if (auto* b = RaceAgainButton.get()) b->SetIsEnabled(enabled);
}
void UIGameOverManager::SetPlayerStatus(std::string_view text) { SetText(PlayerStatus, text); }
void UIGameOverManager::SetOpponentStatus(std::string_view text) { SetText(OpponentStatus, text); }

// The sound interface is optional here and in the two methods below; without one the screen stays
// silent.
void UIGameOverManager::PlayCashSound(float time) {
    if (mSound) mSound->PlayCashSound(time);
}
void UIGameOverManager::PlayTypingSound(float time) {
    if (mSound) mSound->PlayTypingSound(time);
}
void UIGameOverManager::PlayAchievementSound() {
    if (mSound) mSound->PlayAchievementSound();
}

}  // namespace vd
