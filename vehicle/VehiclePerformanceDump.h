#pragma once

#include <array>
#include <string>
#include <string_view>

#include "profile/VehiclePerformanceData.h"

namespace vd {

// The distances of the distance test, ascending, each with its field; the last is 20,000 m.
struct DistanceMark {
    int metres;
    float VehiclePerformanceData::*field;
};
extern const std::array<DistanceMark, 40> kDistanceMarks;

// A debugging dump of the distance test: one line per distance, ascending, as
// "800 METER : \t" and the seconds with two decimals ("." always).
std::string PerformanceDataDistanceText(const VehiclePerformanceData& data);
// Writes that text to a file of the given plain name in the data folder. False, and nothing
// written, when the name is not a plain file name or the file cannot be created.
bool SerializeToFile(const VehiclePerformanceData& data, std::string_view fileName);

}  // namespace vd
