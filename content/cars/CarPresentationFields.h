#pragma once

#include "content/cars/CarTemplateData.h"
#include "content/fields/FieldReader.h"

namespace vd {

// The sections of a car file that only change how the car looks and sounds: "lamps",
// "cockpit", "engineSound", "exhaust" and "interior" (the extra clip lengths of "sounds" and the
// squeal level of "wheels" are rows of their sections, read and checked with them).
struct CarPresentationFields {

    static void Parse(FieldReader& r, const Field& root, CarTemplateData& d);
    // Range checks; every fault names the file and the field.
    static void Validate(FaultList& c, const CarTemplateData& d);
};

}  // namespace vd
