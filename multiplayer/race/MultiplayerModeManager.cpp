/*
 * Feeds the HUD's gauge with both cars' positions and raises the completion event when the player
 * passes the race distance. Init hands over the cars and the HUD, and Tick then reads them on each
 * call. The pause flag stops the gauge and the finish test alike.
 */
#include "multiplayer/race/MultiplayerModeManager.h"

#include "core/timers/ZorvTimer.h"
#include "engine/core/Transform.h"
#include "localization/LocalizedTexts.h"
#include "multiplayer/sync/OpponentVehicleController.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "race/controller/IRaceHud.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

void MultiplayerModeManager::Init(engine::Ref<IRaceHud> gauge, ZorvTimer*, engine::Ref<IVehicleControlInterface> vehicle,
                                  engine::Ref<OpponentVehicleController> opponent) {
    mGauge = std::move(gauge);
    mVehicle = std::move(vehicle);
    mOpponentVehicle = std::move(opponent);
    if (IRaceHud* hud = mGauge.get())
        if (ICarrierGauge* g = hud->CarrierMultiGauge())
            g->SetGaugeMode(true, static_cast<int>(CarrierInfo::ECarrierInfoType::eCheckPoint),
                            LocalizedTexts::WinTheRace(PlayerData::Instance().Language()),
                            GameScenario::Instance().RaceVehicle(), Config::Game::Multiplayer::RaceDistance, 100, 10);
}

void MultiplayerModeManager::Tick() {
    if (mPausedState) return;
    IVehicleControlInterface* car = mVehicle.get();
    if (!car) return;
    const int player = car->GetDistanceMeters();
    const float playerX = car->GetTrasnform() ? car->GetTrasnform()->position().x : 0.0f;
    const OpponentVehicleController* opponent = mOpponentVehicle.get();
    // Without an opponent's car the gauge gets distance 0 and x 0 for it, and the race goes on.
    const int other = opponent ? opponent->GetDistanceMeters() : 0;
    const float otherX = opponent ? opponent->GetTransform()->position().x : 0.0f;
    if (IRaceHud* hud = mGauge.get())
        if (ICarrierGauge* gauge = hud->CarrierMultiGauge())
            gauge->UpdateMultiplayerRace(static_cast<float>(player), playerX, static_cast<float>(other), otherX);
    // Exactly at the race distance the difference is 0 and the race still runs; one metre further
    // completes it.
    if (Config::Game::Multiplayer::RaceDistance - player < 0) {
        // Paused before the event, so that further ticks cannot raise it again unless somebody
        // resumes.
        Pause();
        OnCompletedEvent.Invoke();
    }
}

}  // namespace vd
