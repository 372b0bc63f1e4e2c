#pragma once

#include <string>

#include "app/Options.h"

namespace vd::app {

// Opens the test drive in place of the game's scenes: Bullet's rigid bodies, the test ground and
// the wheel-collider car named by --test-drive (the first there is when none is named), with the
// recording of --replay as a ghost beside it. False, with why in `error`, for an unknown car, car
// data that is not usable, or a recording that cannot be read.
bool StartTestDrive(const Options& options, std::string& error);

}  // namespace vd::app
