#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "race/recording/RecordData.h"

namespace vd::Recording {

// The record file: one value per line. The sample count, the object name, three metadata groups
// (bool, float, int, text), then nine lines a sample (position x, y, z; rotation w, x, y, z;
// steering angle; time): 14 + 9 N lines. Numbers are invariant ("." decimal point, floats the
// shortest text that reads back), booleans "True" and "False".
class RecordFile {
public:
    static constexpr const char* kLoadError = "Error on Load Record from disk";
    static constexpr std::size_t kMaxLineLength = 4096;
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    static std::vector<std::string> Lines(const RecordData& data);
    // Written whole or not at all (a temporary file renamed over the old one).
    static bool Write(const RecordData& data, const std::filesystem::path& file);
    // Nothing, without a message, for a missing file or a count that is not a whole number above
    // 0. Nothing, with "Error on Load Record from disk" logged, for any other fault: a value that
    // does not parse, a non-finite number, a rotation of length 0, a line longer than
    // kMaxLineLength, a file larger than kMaxFileBytes, or too few lines for the count. Nothing is
    // reserved from the count. Carriage returns at line ends are dropped; rotations come back
    // normalised. The recording keeps the file's path as its file name.
    static std::shared_ptr<RecordData> Read(const std::filesystem::path& file);
    // The same reading rules over text already in memory (`source` names it in the record).
    static std::shared_ptr<RecordData> Parse(const std::string& text, const std::string& source);

    // One line's value in the invariant form; false when it does not parse or is not finite.
    static bool ParseBool(std::string_view line, bool& out);
    static bool ParseFloat(std::string_view line, float& out);
    static bool ParseInt(std::string_view line, int& out);
    static std::string FormatFloat(float value);
    // Splits text into lines (CR before LF dropped); false when a line is too long.
    static bool SplitLines(const std::string& text, std::vector<std::string_view>& lines);
};

}  // namespace vd::Recording
