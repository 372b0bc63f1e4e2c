#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

void RtmInterface::Initialize() {
    mLeaderBoardIDs.clear();
    OnInitialize();
    mInitialized = true;
}

}  // namespace vd
