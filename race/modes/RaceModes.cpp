/*
 * Turns a mode value into a newly built rules object that the caller owns. The duel comes from a
 * factory held in one shared slot, so it has to be installed before Make is asked for a duel.
 */
#include "race/modes/RaceModes.h"

#include "race/modes/CareerMode.h"
#include "race/modes/EndlessMode.h"
#include "race/modes/FreeRideMode.h"
#include "race/modes/MultiplayerMode.h"
#include "race/modes/TimeMode.h"

namespace vd {
namespace {

std::function<std::unique_ptr<IRaceMode>()>& MultiplayerFactory() {
    // Built at the first call, so the slot exists however early the setter runs.
    static std::function<std::unique_ptr<IRaceMode>()> sFactory;
    return sFactory;
}

}  // namespace

void RaceModes::SetMultiplayerFactory(std::function<std::unique_ptr<IRaceMode>()> factory) {
    MultiplayerFactory() = std::move(factory);
}

std::unique_ptr<IRaceMode> RaceModes::Make(GameScenario::EModeType mode) {
    using Mode = GameScenario::EModeType;
    switch (mode) {
        case Mode::eINFINITE:
            return std::make_unique<EndlessMode>();
        case Mode::eTIME:
            return std::make_unique<TimeMode>();
        case Mode::eFREE:
            return std::make_unique<FreeRideMode>();
        case Mode::eMULTIPLAYER:
            // An unset factory and one that returns null both end in the plain rules below.
            if (MultiplayerFactory())
                if (auto duel = MultiplayerFactory()()) return duel;
            return std::make_unique<MultiplayerMode>();
        case Mode::eCARRIER:
            break;
    }
    return std::make_unique<CareerMode>();
}

}  // namespace vd
