/*
 * Passes collider lookups to one installed function shared by the whole program, and answers false
 * while none is installed or the collider is null.
 */
#include "vehicle/looks/RoadReflections.h"

#include <utility>

namespace vd {

RoadReflections::Lookup& RoadReflections::Slot() {
    // Made on first use, so a lookup can be installed even during static initialisation.
    static Lookup sLookup;
    return sLookup;
}

void RoadReflections::InstallLookup(Lookup lookup) { Slot() = std::move(lookup); }

bool RoadReflections::Find(const engine::BoxCollider* hit, RoadReflection& out) {
    return Slot() && hit && Slot()(hit, out);
}

}  // namespace vd
