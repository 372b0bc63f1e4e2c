#include "multiplayer/gameservice/NetworkUtils.h"

#include "multiplayer/gameservice/RtmGooglePlay.h"

namespace vd {
namespace {
std::unique_ptr<RtmInterface>& Slot() {
    static std::unique_ptr<RtmInterface> sRtm;
    return sRtm;
}
}  // namespace

void NetworkUtils::Initialize() {
    auto& rtm = Slot();
    if (rtm) return;
    rtm = std::make_unique<RtmGooglePlay>();
    rtm->Initialize();
}

RtmInterface* NetworkUtils::Rtm() { return Slot().get(); }

void NetworkUtils::ResetForTesting(std::unique_ptr<RtmInterface> rtm) {
    Slot() = std::move(rtm);
    if (Slot() && !Slot()->IsInitialized()) Slot()->Initialize();
}

}  // namespace vd
