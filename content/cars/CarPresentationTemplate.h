#pragma once

namespace vd {

// Gives every car built from a car template what makes it look and sound right: tyre-mark
// points and squeal, lamps, part views, reflections, the side effect, the engine sound, the
// exhaust flames, the cockpit and the driver's hands, each from the car file's figures. Also
// registers the shared reflection asset (plain generated textures) and joins the car's
// reflection ray to the road's cube maps. Safe to call more than once.
void InstallCarPresentationBuildHook();

}  // namespace vd
