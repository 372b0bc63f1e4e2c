#pragma once

#include <memory>

#include "race/modes/IRaceMode.h"

namespace vd {

// The rules of each race mode.
class RaceModes {
public:
    // A value outside the enumeration gets the career's rules, as the profile reads it.
    static std::unique_ptr<IRaceMode> Make(GameScenario::EModeType mode);
};

}  // namespace vd
