#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

// The race's messages over one game-service object: each send is one call that also marks the
// local participant, and each frame addressed to no view becomes one event per kind, applied to
// the participant who sent it. The game has one (NetworkUtils::Messages); a test may have two.
class MessageFacade {
public:
    explicit MessageFacade(RtmInterface& rtm);
    ~MessageFacade();
    MessageFacade(const MessageFacade&) = delete;
    MessageFacade& operator=(const MessageFacade&) = delete;

    RtmInterface& Rtm() const { return mRtm; }

    // Nothing at all outside a room: neither sent nor marked.
    void SendRoomSetup(const RtmParticipantPtr& aParticipant, int randomSeed);
    void SendReady();
    void SendRaceAgain();
    void SendFinishInfo(float time);
    void SendStartInfo();
    void SendVersionInfo(int version);

    engine::Event<int> RoomSetupArrived;
    engine::Event<> OpponentReady;
    engine::Event<> OpponentRaceAgain;
    engine::Event<float, int> CheckPointTimeInfoArrived;  // never raised
    engine::Event<float> FinishInfoArrived;
    engine::Event<> StartInfoArrived;
    engine::Event<int> VersionInfoArrived;

private:
    void OnNoViewMessage(const std::string& senderId, const netproto::Message& message);

    RtmInterface& mRtm;
    int mToken = 0;
};

}  // namespace vd
