#pragma once

#include <memory>

#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

// Creates the one game-service object of the process and hands it out.
class NetworkUtils {
public:
    // Creates and initialises the live implementation once; later calls do nothing.
    static void Initialize();
    // The game-service object; none before Initialize.
    static RtmInterface* Rtm();
    // Tests only: drops the object, or puts another implementation in its place.
    static void ResetForTesting(std::unique_ptr<RtmInterface> rtm = nullptr);
};

}  // namespace vd
