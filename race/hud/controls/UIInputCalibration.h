#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

// Marks the calibration area of a layout; it does nothing of its own.
class UIInputCalibration : public engine::Behaviour {};

}  // namespace vd
