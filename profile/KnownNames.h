#pragma once

#include <string_view>

namespace vd {

// Names that come from outside (stored profile, cloud save, peer frames, record files) are
// checked here before they become a template, scene or file name.

// A car of the catalogue. The catalogue creates one VehicleInfo record per car, so the car
// registry is the list; before it is built no name is known.
bool IsKnownCarName(std::string_view name);
// One of the three maps: "Highway", "Desert", "City".
bool IsKnownLevelName(std::string_view name);
// A level of the career table (its CarrierInfo registry); none is known before it is built.
bool IsKnownCareerStage(std::string_view name);

}  // namespace vd
