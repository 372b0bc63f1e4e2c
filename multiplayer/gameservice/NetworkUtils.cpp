/*
 * Holds the one game-service object of the process and the message facade built on it. Initialize
 * asks the installed factory for the service, and Install prepares it, wraps it in the facade and
 * makes sure the pump runs. The static sends forward to the facade and do nothing while there is
 * none.
 */
#include "multiplayer/gameservice/NetworkUtils.h"

#include "multiplayer/gameservice/GameServicePump.h"

namespace vd {
namespace {

struct Process {
    // Declared before the facade because members are destroyed in reverse order: the facade refers
    // to the service and must go first.
    std::unique_ptr<RtmInterface> rtm;
    std::unique_ptr<MessageFacade> messages;
};

Process& TheProcess() {
    static Process sProcess;
    return sProcess;
}

NetworkUtils::Factory& TheFactory() {
    static NetworkUtils::Factory sFactory;
    return sFactory;
}

void Install(std::unique_ptr<RtmInterface> rtm) {
    Process& p = TheProcess();
    // The old facade is dropped while its service still exists. A null service then leaves both
    // pointers empty.
    p.messages.reset();
    p.rtm = std::move(rtm);
    if (!p.rtm) return;
    // Initialised before the facade is built on it, and skipped for an object that arrives
    // initialised.
    if (!p.rtm->IsInitialized()) p.rtm->Initialize();
    p.messages = std::make_unique<MessageFacade>(*p.rtm);
    GameServicePump::Ensure();
}

}  // namespace

void NetworkUtils::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

void NetworkUtils::Initialize() {
    if (TheProcess().rtm) {
        GameServicePump::Ensure();
        return;
    }
    // The factory must be set before this call; an empty one leaves nothing created, and a later
    // call tries again.
    if (TheFactory()) Install(TheFactory()());
}

RtmInterface* NetworkUtils::Rtm() { return TheProcess().rtm.get(); }
MessageFacade* NetworkUtils::Messages() { return TheProcess().messages.get(); }

void NetworkUtils::ResetForTesting(std::unique_ptr<RtmInterface> rtm) { Install(std::move(rtm)); }

void NetworkUtils::SendRoomSetup(const RtmParticipantPtr& aParticipant, int randomSeed) {
    if (auto* m = Messages()) m->SendRoomSetup(aParticipant, randomSeed);
}
void NetworkUtils::SendReady() {
    if (auto* m = Messages()) m->SendReady();
}
void NetworkUtils::SendRaceAgain() {
    if (auto* m = Messages()) m->SendRaceAgain();
}
void NetworkUtils::SendFinishInfo(float time) {
    if (auto* m = Messages()) m->SendFinishInfo(time);
}
void NetworkUtils::SendStartInfo() {
    if (auto* m = Messages()) m->SendStartInfo();
}
void NetworkUtils::SendVersionInfo(int version) {
    if (auto* m = Messages()) m->SendVersionInfo(version);
}

}  // namespace vd
