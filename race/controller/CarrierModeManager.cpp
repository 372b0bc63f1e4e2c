/*
 * Follows a career level's goal while the race runs and reports once when it is met. Init sets the
 * clock and the gauge, Tick then checks distance, checkpoint and score goals frame by frame, and
 * overtake goals are decided by the car's overtake event instead. Both ways lead to GoalMet, which
 * works out the gold bonus, stops further checks and raises OnCompletedEvent. The race controller
 * answers that event by ending the race.
 */
#include "race/controller/CarrierModeManager.h"

#include <string>

#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"

namespace vd {

void CarrierModeManager::Init(ICarrierGauge* gauge, CarrierInfo* level, IRaceClock* raceClock,
                              IVehicleControlInterface* vehicle,
                              IGameManagerInterface* gameManager) {
    mGauge = engine::Ref<ICarrierGauge>(gauge);
    mSelectedCarrierInfo = level;
    mRaceTimer = engine::Ref<IRaceClock>(raceClock);
    mVehicle = engine::Ref<IVehicleControlInterface>(vehicle);
    mGameManager = engine::Ref<IGameManagerInterface>(gameManager);
    mPassedCheckPoints = 0;
    mCompleted = mCompletedWithBonus = mBonusCancelled = false;
    mPausedState = false;
    mMilageUnits = PlayerData::Instance().Units() != 0;
    // Without a level or a clock there is nothing to watch. Resume may lift this pause, but Tick
    // also checks the level and the clock and still does nothing.
    if (!level || !raceClock) {
        mPausedState = true;
        return;
    }

    std::string raceInfo, priceText, price, bonusText, bonus;
    Config::GameUtils::GetCarrierModeStrings(*level, raceInfo, priceText, price, bonusText, bonus);

    const auto type = level->Type();
    // A checkpoint race starts with 30 seconds more than the level's time: a level of 40 starts at
    // 70, and each checkpoint passed before the last adds another 40.
    raceClock->SetRaceClockInterval(static_cast<float>(
        type == CarrierInfo::ECarrierInfoType::eCheckPoint ? level->Time() + 30 : level->Time()));
    if (auto* g = mGauge.get())
        g->SetGaugeMode(false, static_cast<int>(type), raceInfo, GameScenario::Instance().Vehicle(),
                        level->Distance(), level->Time(), level->Count());

    if (type == CarrierInfo::ECarrierInfoType::eOvertake) {
        if (auto* g = mGauge.get())
            g->UpdateOvertakeRace(level->Count(), raceClock->RaceClockValue());
        // Before the controller's own handler: the overtake that meets the goal ends the race
        // before it is scored.
        if (vehicle)
            mOvertakeToken = vehicle->OnOverTakeEvent().Subscribe(
                this, [this](bool right) { OnOvertake(right); });
    }
}

void CarrierModeManager::Tick() {
    if (mPausedState || !mSelectedCarrierInfo) return;
    IVehicleControlInterface* car = mVehicle.get();
    IRaceClock* clock = mRaceTimer.get();
    if (!car || !clock) return;
    const CarrierInfo& level = *mSelectedCarrierInfo;
    ICarrierGauge* gauge = mGauge.get();
    const int d = car->GetDistanceMeters();
    switch (level.Type()) {
        case CarrierInfo::ECarrierInfoType::eCheckPoint: {
            // The next checkpoint's distance from the start. With 500 m between checkpoints and
            // one passed, it is 500 * 2 = 1000 m.
            const int next = level.Distance() * (mPassedCheckPoints + 1);
            if (gauge) gauge->UpdateCheckpointRace(d, next - d, clock->RaceClockValue());
            // The car must be beyond the line: at exactly 1000 m the checkpoint is not passed yet.
            // One checkpoint at most is counted per call, so a jump over two is settled in two
            // frames.
            if (d > next) {
                // The last checkpoint meets the goal without being counted. With a count of 3, the
                // third line is crossed while mPassedCheckPoints is 2, and it stays 2.
                if (mPassedCheckPoints >= level.Count() - 1) {
                    GoalMet();
                } else {
                    ++mPassedCheckPoints;
                    clock->SetRaceClockValue(clock->RaceClockValue() +
                                             static_cast<float>(level.Time()));
                    if (gauge) gauge->AddTime(0.3f, 2.0f, level.Time());
                    OnCheckPointEvent.Invoke();
                }
            }
            break;
        }
        case CarrierInfo::ECarrierInfoType::eTime: {
            const int remaining = level.Distance() - d;
            if (gauge) gauge->UpdateTimeRace(remaining, clock->RaceClockValue());
            if (remaining <= 0) GoalMet();
            break;
        }
        // This only refreshes the gauge. OnOvertake decides the goal at the moment of the
        // overtake.
        case CarrierInfo::ECarrierInfoType::eOvertake:
            if (gauge)
                gauge->UpdateOvertakeRace(level.Count() - car->GetTotalOvertake(),
                                          clock->RaceClockValue());
            break;
        case CarrierInfo::ECarrierInfoType::ePointBased: {
            const IGameManagerInterface* gm = mGameManager.get();
            // Without a game manager the score counts as 0, so a level with a positive count
            // cannot be met.
            const int remaining = level.Count() - (gm ? gm->Score() : 0);
            if (gauge) gauge->UpdatePointBasedRace(remaining, clock->RaceClockValue());
            if (remaining <= 0) GoalMet();
            break;
        }
    }
}

void CarrierModeManager::OnOvertake(bool) {
    if (mPausedState || !mSelectedCarrierInfo) return;
    const IVehicleControlInterface* car = mVehicle.get();
    if (car && mSelectedCarrierInfo->Count() - car->GetTotalOvertake() <= 0) GoalMet();
}

void CarrierModeManager::GoalMet() {
    mCompleted = true;
    const IRaceClock* clock = mRaceTimer.get();
    CarrierInfo& level = *mSelectedCarrierInfo;
    // The bonus needs enough time left, and exactly enough will do: with a bonus time of 20, 20.0
    // seconds earn it and 19.9 do not. A level already done with its bonus gives no second one,
    // and a continue that restarted the clock cancels it through CancelBonus.
    mCompletedWithBonus = clock &&
                          clock->RaceClockValue() >= static_cast<float>(level.BonusTime()) &&
                          !level.DoneWithBonus() && !mBonusCancelled;
    // The level's bonus mark is stored with the rest of the race's results, in the game over's
    // one transaction: a crash in between must not keep the mark and lose the gold.
    mPausedState = true;
    // The result fields and the pause are set before the event because subscribers run inside this
    // call and may read them. The pause stops Tick from reporting again, and Resume leaves it in
    // place once the goal is completed.
    OnCompletedEvent.Invoke(mCompletedWithBonus);
}

void CarrierModeManager::OnDestroy() {
    // The token stays 0 unless Init subscribed, which it does just for overtake levels with a car.
    if (auto* car = mVehicle.get(); car && mOvertakeToken)
        car->OnOverTakeEvent().Unsubscribe(mOvertakeToken);
}

}  // namespace vd
