#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Event.h"
#include "multiplayer/gameservice/MessageFacade.h"
#include "multiplayer/gameservice/RtmParticipant.h"

namespace engine {
class Texture;
}

namespace vd {

// The one-against-one match around the race: opens a room by quick match or invitation, picks
// the opponent, exchanges the room set-up with the shared seed, and turns the opponent's ready,
// finish and rematch messages and the room's end into events for the menu and the race. Lives
// for the rest of the process once created.
class MultiplayerManager : public ZorvSingleManager<MultiplayerManager> {
public:
    // Where the opponent's car goes (the race parameters); installed by the game at start-up.
    static void SetOpponentCarWriter(std::function<void(const std::string&)> writer);

    // Binds to the process's game service (NetworkUtils) when it wakes.
    void Awake() override;
    // Works over this game service and its facade instead (two players in one test process).
    // Both outlive the manager.
    void Bind(RtmInterface& rtm, MessageFacade& messages);
    void OnDestroy() override;

    // 0: a random opponent; 1: a friend by invitation; anything else only sets the variant.
    void CreateRoom(int type);
    void LeaveRoom();
    void AcceptInvitation();
    void SendRoomSetup();
    void SendReady();
    void SendStartInfo();
    void SendFinishInfo(float time);
    void SendRaceAgain();

    const RtmParticipantPtr& Player() const { return mPlayer; }
    const RtmParticipantPtr& Opponent() const { return mOpponent; }
    // Tests: the leader's seed draw (0 to 20 by default).
    void SetSeedSource(std::function<int()> source) { mSeedSource = std::move(source); }

    std::shared_ptr<engine::Texture> AvatarGuestTexture;
    int ObviousRandomSeed = 1;

    engine::Event<> OnLoadGameEvent;
    engine::Event<> OnOppenentReadyEvent;
    engine::Event<> OnOppenentFinishedEvent;
    engine::Event<> OnOppenentRaceAgainEvent;
    engine::Event<> OnLeftRoomEvent;
    engine::Event<> OnPeerDisconntectedEvent;
    engine::Event<const std::string&, bool> OnInvitationReceivedEvent;

    void Rtm_RoomConnectedEvent(bool success);
    void Rtm_LeftRoomEvent() { OnLeftRoomEvent.Invoke(); }
    void Rtm_PeersDisconnectedEvent(const std::vector<std::string>&) { OnPeerDisconntectedEvent.Invoke(); }
    void Rtm_InvitationReceivedEvent(const std::string& name, bool shouldAutoAccept) {
        OnInvitationReceivedEvent.Invoke(name, shouldAutoAccept);
    }
    void NetworkUtils_RoomSetupArrived(int randomSeed);
    void NetworkUtils_OpponentReady() { OnOppenentReadyEvent.Invoke(); }
    void NetworkUtils_OpponentRaceAgain() { OnOppenentRaceAgainEvent.Invoke(); }
    void NetworkUtils_FinishInfoArrived(float) { OnOppenentFinishedEvent.Invoke(); }
    void NetworkUtils_StartInfoArrived() {}
    void NetworkUtils_VersionInfoArrived(int version);

private:
    bool IsLeader() const;

    bool mMultiplayerIsEnabled = false;
    RtmInterface* mRtm = nullptr;  // process-wide, never destroyed while the manager lives
    MessageFacade* mMessages = nullptr;
    std::vector<std::function<void()>> mUnbind;
    RtmParticipantPtr mPlayer, mOpponent;
    DelayedInvoke mDelayed;
    std::function<int()> mSeedSource;
};

}  // namespace vd
