#include "profile/KnownNames.h"

#include "profile/CarrierInfo.h"
#include "profile/VehicleInfo.h"

namespace vd {

bool IsKnownCarName(std::string_view name) {
    return VehicleInfo::FindVehicleInfo(name) != nullptr;
}

bool IsKnownLevelName(std::string_view name) {
    return name == "Highway" || name == "Desert" || name == "City";
}

bool IsKnownCareerStage(std::string_view name) {
    return CarrierInfo::FindCarrierInfo(name) != nullptr;
}

}  // namespace vd
