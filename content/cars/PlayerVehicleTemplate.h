#pragma once

namespace vd {

// Makes every car built from a car template drivable: adds the wheels (drive axles from the
// car's figures) and the car controller, wired to the template's pivots, collider and anchors.
// Safe to call more than once.
void InstallPlayerVehicleBuildHook();

}  // namespace vd
