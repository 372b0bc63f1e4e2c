#pragma once

#include "core/timers/ZorvTimer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace vd {

class IRaceHud;
class IVehicleControlInterface;
class OpponentVehicleController;

// The duel's progress: both cars' distance and lane to the HUD's gauge each race frame, and the
// finish once the player has covered the race distance (raised once).
class MultiplayerModeManager : public engine::Behaviour {
public:
    void Init(engine::Ref<IRaceHud> gauge, ZorvTimer* raceTimer, engine::Ref<IVehicleControlInterface> vehicle,
              engine::Ref<OpponentVehicleController> opponent);
    void Tick();
    void Pause() { mPausedState = true; }
    void Resume() { mPausedState = false; }
    bool Paused() const { return mPausedState; }

    engine::Event<> OnCompletedEvent;

private:
    engine::Ref<IRaceHud> mGauge;
    engine::Ref<IVehicleControlInterface> mVehicle;
    engine::Ref<OpponentVehicleController> mOpponentVehicle;
    bool mPausedState = false;
};

}  // namespace vd
