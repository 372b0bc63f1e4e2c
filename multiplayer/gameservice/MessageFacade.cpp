/*
 * Translates between race events and network messages. Each send first checks that there is a
 * local participant, and most also mark the matching state on it before the message goes out.
 * Incoming messages arrive through one subscription at OnNoViewMessage, which finds the sender,
 * updates that participant and then raises the event for the message's kind.
 */
#include "multiplayer/gameservice/MessageFacade.h"

#include "netproto/FrameRules.h"
#include "profile/RemoteConfig.h"

namespace vd {
namespace {

// Colours travel as one byte a channel and without alpha, so ColorOf fills in an alpha of 1 on the
// other side.
netproto::RoomSetup MakeRoomSetup(const RtmParticipant& p, int seed, std::string carName) {
    netproto::RoomSetup m;
    m.MultiplayerRaceWins = p.MultiplayerRaceWins;
    m.VehiclePerformanceIndex = p.VehiclePerformanceIndex;
    m.DriverScore = p.DriverScore;
    m.RandomSeed = seed;
    m.BodyColorRed = netproto::FrameRules::ColorByte(p.BodyColor.r);
    m.BodyColorGreen = netproto::FrameRules::ColorByte(p.BodyColor.g);
    m.BodyColorBlue = netproto::FrameRules::ColorByte(p.BodyColor.b);
    m.RimColorRed = netproto::FrameRules::ColorByte(p.RimColor.r);
    m.RimColorGreen = netproto::FrameRules::ColorByte(p.RimColor.g);
    m.RimColorBlue = netproto::FrameRules::ColorByte(p.RimColor.b);
    m.CarSelection = std::move(carName);
    return m;
}

engine::Color ColorOf(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Divides by a float, so 51 becomes 0.2 and not a whole-number 0.
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

}  // namespace

// The handler captures this, so the destructor must unsubscribe. The service is held by reference
// and has to outlive the facade.
MessageFacade::MessageFacade(RtmInterface& rtm) : mRtm(rtm) {
    mToken = mRtm.NoViewMessageReceivedEvent.Subscribe(
        [this](bool, const std::string& sender, const netproto::Message& message) { OnNoViewMessage(sender, message); });
}

MessageFacade::~MessageFacade() { mRtm.NoViewMessageReceivedEvent.Unsubscribe(mToken); }

void MessageFacade::SendRoomSetup(const RtmParticipantPtr& aParticipant, int randomSeed) {
    if (!mRtm.ParticipantSelf() || !aParticipant) return;
    // Set before the send, so the room's own participant is the one described in the message.
    mRtm.SetParticipantSelf(aParticipant);
    // A copy, so that the swap below changes only what is sent and not the participant's own car.
    std::string car = aParticipant->VehicleName;
    // The local race keeps the real car; a peer that may not have it sees the default one.
    if (car == "ToyotaGT86" && !RemoteConfig::Instance()->ToyotaGT86EnabledInMultiplayer()) car = "bmw_1";
    mRtm.SendToAll(true, MakeRoomSetup(*aParticipant, randomSeed, std::move(car)), netproto::kNoViews);
}

void MessageFacade::SendReady() {
    auto self = mRtm.ParticipantSelf();
    if (!self) return;
    self->IsReady = true;
    // The receiver goes by the kind of message alone and does not read the 1.
    mRtm.SendToAll(true, netproto::ReadyInfo{1}, netproto::kNoViews);
}

void MessageFacade::SendRaceAgain() {
    auto self = mRtm.ParticipantSelf();
    if (!self) return;
    self->RaceAgain = true;
    mRtm.SendToAll(true, netproto::RaceAgain{}, netproto::kNoViews);
}

void MessageFacade::SendFinishInfo(float time) {
    auto self = mRtm.ParticipantSelf();
    if (!self) return;
    self->FinishTime = time;
    mRtm.SendToAll(true, netproto::FinishInfo{time}, netproto::kNoViews);
}

void MessageFacade::SendStartInfo() {
    auto self = mRtm.ParticipantSelf();
    if (!self) return;
    self->StartedToRace = true;
    mRtm.SendToAll(true, netproto::StartInfo{}, netproto::kNoViews);
}

// Unlike the other sends, this one marks nothing on the local participant.
void MessageFacade::SendVersionInfo(int version) {
    if (!mRtm.ParticipantSelf()) return;
    mRtm.SendToAll(true, netproto::VersionInfo{version}, netproto::kNoViews);
}

void MessageFacade::OnNoViewMessage(const std::string& senderId, const netproto::Message& message) {
    // The room's driver already dropped strangers and ourselves; look the sender up anyway, so a
    // stranger's frame changes nothing whoever hands it in.
    const RtmParticipantPtr sender = mRtm.GetParticipant(senderId);
    if (!sender) return;
    if (const auto* setup = message.As<netproto::RoomSetup>()) {
        // Reset comes before the fields are filled, since after them it could wipe what has just
        // arrived.
        sender->Reset();
        sender->VehicleName = setup->CarSelection;
        sender->MultiplayerRaceWins = setup->MultiplayerRaceWins;
        sender->VehiclePerformanceIndex = setup->VehiclePerformanceIndex;
        sender->DriverScore = setup->DriverScore;
        sender->BodyColor = ColorOf(setup->BodyColorRed, setup->BodyColorGreen, setup->BodyColorBlue);
        sender->RimColor = ColorOf(setup->RimColorRed, setup->RimColorGreen, setup->RimColorBlue);
        // Raised last, so a handler already finds the sender's car, scores and colours in place.
        // Only the seed is passed along; it is not stored on the participant.
        RoomSetupArrived.Invoke(setup->RandomSeed);
    } else if (message.As<netproto::ReadyInfo>()) {
        sender->IsReady = true;
        OpponentReady.Invoke();
    } else if (const auto* finish = message.As<netproto::FinishInfo>()) {
        sender->FinishTime = finish->Time;
        FinishInfoArrived.Invoke(finish->Time);
    } else if (message.As<netproto::StartInfo>()) {
        sender->StartedToRace = true;
        StartInfoArrived.Invoke();
    } else if (message.As<netproto::RaceAgain>()) {
        sender->RaceAgain = true;
        OpponentRaceAgain.Invoke();
    } else if (const auto* version = message.As<netproto::VersionInfo>()) {
        // The version goes to subscribers only and is not kept on the sender. A message of any
        // other kind falls through and changes nothing.
        VersionInfoArrived.Invoke(version->Version);
    }
}

}  // namespace vd
