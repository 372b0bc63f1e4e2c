/*
 * Formats a car's distance-test times as text and writes that text to a file. One table pairs
 * every distance with a pointer to its float member, so a single loop produces all the lines, and
 * the file writer saves exactly what that loop returns. No state is kept between calls.
 */
#include "vehicle/VehiclePerformanceDump.h"

#include <array>
#include <charconv>
#include <fstream>
#include <system_error>

#include "engine/storage/DataFolder.h"

namespace vd {

using D = VehiclePerformanceData;
// The order here is the order of the printed lines. The array size is fixed at 40: an extra entry
// does not compile, but a missing one would leave a null member pointer at the end, which the loop
// below would dereference.
const std::array<DistanceMark, 40> kDistanceMarks{{
    {800, &D::_800MeterSeconds},     {1000, &D::_1000MeterSeconds},
    {1600, &D::_1600MeterSeconds},   {2000, &D::_2000MeterSeconds},
    {2400, &D::_2400MeterSeconds},   {3000, &D::_3000MeterSeconds},
    {3200, &D::_3200MeterSeconds},   {4000, &D::_4000MeterSeconds},
    {4800, &D::_4800MeterSeconds},   {5000, &D::_5000MeterSeconds},
    {5600, &D::_5600MeterSeconds},   {6000, &D::_6000MeterSeconds},
    {6400, &D::_6400MeterSeconds},   {7000, &D::_7000MeterSeconds},
    {7200, &D::_7200MeterSeconds},   {8000, &D::_8000MeterSeconds},
    {8800, &D::_8800MeterSeconds},   {9000, &D::_9000MeterSeconds},
    {9600, &D::_9600MeterSeconds},   {10000, &D::_10000MeterSeconds},
    {10400, &D::_10400MeterSeconds}, {11000, &D::_11000MeterSeconds},
    {11200, &D::_11200MeterSeconds}, {12000, &D::_12000MeterSeconds},
    {12800, &D::_12800MeterSeconds}, {13000, &D::_13000MeterSeconds},
    {13600, &D::_13600MeterSeconds}, {14000, &D::_14000MeterSeconds},
    {14400, &D::_14400MeterSeconds}, {15000, &D::_15000MeterSeconds},
    {15200, &D::_15200MeterSeconds}, {16000, &D::_16000MeterSeconds},
    {16800, &D::_16800MeterSeconds}, {17000, &D::_17000MeterSeconds},
    {17600, &D::_17600MeterSeconds}, {18000, &D::_18000MeterSeconds},
    {18400, &D::_18400MeterSeconds}, {19000, &D::_19000MeterSeconds},
    {19200, &D::_19200MeterSeconds}, {20000, &D::_20000MeterSeconds},
}};

namespace {


std::string TwoDecimals(float value) {
    char buffer[64];
    // Unlike printf or a stream, to_chars ignores the locale, so 7.5 is "7.50" everywhere. The
    // longest finite float needs 43 characters here, well within the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, 2);
    if (result.ec != std::errc()) return "0.00";
    // to_chars adds no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string PerformanceDataDistanceText(const VehiclePerformanceData& data) {
    std::string text;
    for (const DistanceMark& line : kDistanceMarks) {
        text += std::to_string(line.metres);
        text += " METER : \t";
        text += TwoDecimals(data.*line.field);
        text += '\n';
    }
    return text;
}

bool SerializeToFile(const VehiclePerformanceData& data, std::string_view fileName) {
    // The name is resolved before anything is opened, so a refused name touches no file.
    const auto path = engine::DataFolder::FileIn(fileName);
    if (!path) return false;
    // Truncation replaces an earlier dump, and binary mode keeps '\n' a single byte on Windows.
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << PerformanceDataDistanceText(data);
    return static_cast<bool>(out);
}

}  // namespace vd
