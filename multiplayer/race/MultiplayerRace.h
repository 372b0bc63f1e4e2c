#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "multiplayer/race/DuelResult.h"
#include "multiplayer/gameservice/RtmInterface.h"
#include "multiplayer/gameservice/RtmParticipant.h"
#include "race/modes/MultiplayerMode.h"

namespace vd {

class IRaceHud;
class IRaceWorld;
class IVehicleControlInterface;
class MultiplayerManager;
class MultiplayerModeManager;
class OpponentVehicleController;

// The one-against-one race on top of the match manager: both cars seated by the sorted ids,
// the road and traffic from the room's seed, the lobby, the start (stamped by the referee where
// there is one), the finish at the race distance, the opponent's finish, the win rule (the
// referee's finish order where there is one), the quit penalty, the rematch and the loss of the
// peer. The race controller asks it at the mode's hooks; it keeps the controller as its host.
class MultiplayerRace : public MultiplayerMode {
public:
    static constexpr float kCountDownSeconds = 4.0f / 1.1f;  // a start without a lobby panel
    // Real seconds before deciding alone: the link's own silence limit, since while the server
    // lives its order comes, if late (a reliable record retransmitted under loss backs off).
    static constexpr float kFinishOrderWait = 10.0f;

    MultiplayerRace();
    ~MultiplayerRace() override;

    std::string Refusal() const override;
    RaceGrid Grid() const override;
    void OnCarPlaced(engine::GameObject* playerCar) override;
    engine::Component* OpponentCar() const override;
    bool BeginRace(const RaceModeParts& parts, engine::Ref<IRaceModeHost> host) override;
    void OnRaceStarted(const RaceModeParts& parts) override;
    void Tick(const RaceModeParts& parts) override;
    void OnEndMultiplayerGame(bool quitRoom, bool penalty, bool cancelled) override;
    void OnRaceAgainButtonClicked() override;
    void OnRacePaused() override;
    void OnGameOver(const RaceModeParts& parts) override;
    void FillResults(RaceResults::Race& race, const RaceModeParts& parts) const override;

    // Who hears of each duel's result at its game over (the executable's --result-json); one
    // for the process, none by default.
    static void SetResultListener(std::function<void(const DuelResult&)> listener);

    // Turns a copy of a car template into the opponent's remote car.
    static OpponentVehicleController* OpponentVehicleSetup(engine::GameObject* car, const RtmParticipant& opponent);

    // Read-outs for tests.
    bool IsLocalLeader() const { return mLocalSeat == 1; }
    engine::GameObject* OpponentObject() const { return mOpponentCar.get(); }
    bool Counting() const { return mCounting; }
    bool AwaitingFinishOrder() const { return mAwaitingOrder; }
    const std::vector<RtmInterface::Finish>& FinishOrder() const { return mOrder; }

protected:
    bool OpponentInRoom() const override;

private:
    MultiplayerManager* Manager() const;
    RtmParticipant* Player() const;
    RtmParticipant* Opponent() const;
    bool Refereed() const;

    void OnReady();
    void StartMultiplayerRace();
    void OnOpponentReadyToRace();
    void OnOpponentFinished();
    void OnPeerDisconnected();
    void OnMultiplayerGameFinish();
    void OnFinishOrder(const std::vector<RtmInterface::Finish>& order);
    void OnOppenentRaceAgain();
    void RaceAgainMultiplayer();
    void Unsubscribe();

    int mLocalSeat = 1;  // 1: this device drives view 1 (lane index 2)
    int mSeed = 0;       // the room's seed the road was built from
    engine::Ref<engine::GameObject> mPlayerCar, mOpponentCar;
    engine::Ref<OpponentVehicleController> mOpponent;
    engine::Ref<IRaceModeHost> mHost;
    engine::Ref<engine::Behaviour> mOwner;  // the controller: delayed calls and subscriptions live on it
    engine::Ref<IRaceHud> mHud;
    engine::Ref<IRaceWorld> mWorld;
    engine::Ref<IVehicleControlInterface> mCar;
    engine::Ref<MultiplayerModeManager> mModeManager;
    DelayedInvoke mDelayed;
    std::vector<std::function<void()>> mUnsubscribe;
    std::vector<RtmInterface::Finish> mOrder;
    bool mStamped = false;
    bool mCounting = false;
    bool mAwaitingOrder = false;
};

}  // namespace vd
