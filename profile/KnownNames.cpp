/*
 * Looks up cars and career levels in their tables and compares maps with three exact names, so
 * "highway" is refused.
 */
#include "profile/KnownNames.h"

#include "profile/CarCatalogue.h"
#include "profile/CareerTable.h"

namespace vd {

bool IsKnownCarName(std::string_view name) {
    return CarCatalogue::IsKnownVehicle(name);
}

bool IsKnownLevelName(std::string_view name) {
    return name == "Highway" || name == "Desert" || name == "City";
}

bool IsKnownCareerStage(std::string_view name) {
    return CareerTable::IsKnownStage(name);
}

}  // namespace vd
