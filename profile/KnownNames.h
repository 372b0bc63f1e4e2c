#pragma once

#include <string_view>

namespace vd {

// Names that come from outside (stored profile, cloud save, peer frames, record files) are
// checked here before they become a template, scene or file name. Only the compiled-in tables
// are asked, never a registry filled at start-up, so the answer does not depend on what has been
// built so far.

// A car of the catalogue (CarCatalogue).
bool IsKnownCarName(std::string_view name);
// One of the three maps: "Highway", "Desert", "City".
bool IsKnownLevelName(std::string_view name);
// A level of the career table (CareerTable): "LEVEL 1" to "LEVEL 80".
bool IsKnownCareerStage(std::string_view name);

}  // namespace vd
