#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "race/controller/IGameManagerInterface.h"
#include "race/controller/IRaceClock.h"
#include "race/controller/IRaceHud.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

class CarrierInfo;

// Watches a career level's goal during the race: sets the race clock for the level, feeds the
// HUD's career gauge, and tells the race controller once the goal is met, early enough for the
// gold bonus or not.
class CarrierModeManager : public engine::Behaviour {
public:
    // After the controller has subscribed to OnCompletedEvent. A level of none leaves the
    // manager idle.
    void Init(ICarrierGauge* gauge, CarrierInfo* level, IRaceClock* raceClock,
              IVehicleControlInterface* vehicle, IGameManagerInterface* gameManager);
    // Every frame of a career race.
    void Tick();
    void Pause() { mPausedState = true; }
    void Resume() {
        if (!mCompleted) mPausedState = false;
    }
    void CancelBonus() { mBonusCancelled = true; }
    void OnOvertake(bool isRight);

    bool Completed() const { return mCompleted; }
    bool CompletedWithBonus() const { return mCompletedWithBonus; }
    int PassedCheckPoints() const { return mPassedCheckPoints; }

    engine::Event<bool> OnCompletedEvent;  // with the bonus
    engine::Event<> OnCheckPointEvent;

    void OnDestroy() override;

private:
    void GoalMet();

    engine::Ref<ICarrierGauge> mGauge;
    CarrierInfo* mSelectedCarrierInfo = nullptr;  // a career table record: lives for the process
    engine::Ref<IRaceClock> mRaceTimer;
    engine::Ref<IVehicleControlInterface> mVehicle;
    engine::Ref<IGameManagerInterface> mGameManager;
    engine::Event<bool>::Token mOvertakeToken = 0;
    int mPassedCheckPoints = 0;
    bool mPausedState = false;
    bool mCompleted = false;
    bool mCompletedWithBonus = false;
    bool mBonusCancelled = false;
    bool mMilageUnits = false;
};

}  // namespace vd
