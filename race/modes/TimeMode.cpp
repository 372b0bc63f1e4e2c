#include "race/modes/TimeMode.h"

#include "race/modes/OvertakeText.h"

namespace vd {

std::string TimeMode::OnOvertake(const RaceModeParts& parts, int, float) {
    AddOvertakeSeconds(parts);
    return OvertakeText::Seconds(kOvertakeSeconds);
}

IRaceMode::EEnding TimeMode::WhenRaceCannotGoOn(bool offerPossible) const {
    // The camera's last flight only while a continue would still have been on sale.
    return offerPossible ? EEnding::eFlyThenGameOver : EEnding::eGameOver;
}

}  // namespace vd
