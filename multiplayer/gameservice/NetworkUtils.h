#pragma once

#include <functional>
#include <memory>

#include "multiplayer/gameservice/MessageFacade.h"
#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

// The process's game-service object and its message facade: created once, reached from
// everywhere (menus, the cloud-save dialog, the race, the match manager).
class NetworkUtils {
public:
    using Factory = std::function<std::unique_ptr<RtmInterface>()>;
    // Which implementation Initialize creates (installed by the executable at start-up).
    static void SetFactory(Factory factory);
    // Creates and initialises the implementation once; later calls do nothing but make sure the
    // pump runs in this engine. Without a factory nothing is created and the game plays as a guest.
    static void Initialize();
    // The game-service object; none before Initialize.
    static RtmInterface* Rtm();
    // Its race messages (the typed sends and the events of what the opponent sent); none before.
    static MessageFacade* Messages();
    // Tests only: drops the object, or puts another implementation in its place.
    static void ResetForTesting(std::unique_ptr<RtmInterface> rtm = nullptr);

    static void SendRoomSetup(const RtmParticipantPtr& aParticipant, int randomSeed);
    static void SendReady();
    static void SendRaceAgain();
    static void SendFinishInfo(float time);
    static void SendStartInfo();
    static void SendVersionInfo(int version);
};

}  // namespace vd
