#pragma once

#include "content/cars/CarTemplateData.h"
#include "content/fields/FaultList.h"
#include "content/meshes/BodyFigures.h"

namespace vd {

// The "body" section of a car file as the mesh generator reads it: the style, the figures
// (the wheel radius is the set-up's, the one the wheels spin with) and the paint.
struct CarBodyFields {
    // Faults of a body the generator cannot make, each naming the file and the field.
    static void Validate(FaultList& c, const CarTemplateData& d);
    static BodyFigures Figures(const CarTemplateData& d);
};

}  // namespace vd
