/*
 * Stores a recording as plain text, one value per line: the sample count, the object name, three
 * metadata groups of four lines, then nine numbers per sample. Write builds the lines and saves
 * them in one go; Read loads the bytes and passes them to Parse, which returns either a complete
 * recording or null. Lines and Parse rely on the same fixed order, so a change to one must be made
 * in the other.
 */
#include "race/recording/RecordFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "profile/NumberText.h"

namespace vd::Recording {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Folds only the letters A to Z, so the result does not depend on the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

const char* Bool(bool b) { return b ? "True" : "False"; }

}  // namespace

std::string RecordFile::FormatFloat(float value) {
    // A non-finite number never gets into a recording; should one, it is written as 0.
    return NumberText::FormatFloat(value).value_or("0");
}

bool RecordFile::ParseBool(std::string_view line, bool& out) {
    const std::string_view t = Trim(line);
    // The comma sets out first and then returns true. On any other text, out keeps its old value.
    if (EqualsNoCase(t, "true")) return out = true, true;
    if (EqualsNoCase(t, "false")) return out = false, true;
    return false;
}

bool RecordFile::ParseFloat(std::string_view line, float& out) {
    const auto v = NumberText::ParseFloat(Trim(line));
    // Text that parses to infinity or NaN is rejected too, so no such value reaches a loaded
    // recording.
    if (!v || !std::isfinite(*v)) return false;
    out = *v;
    return true;
}

bool RecordFile::ParseInt(std::string_view line, int& out) {
    const auto v = NumberText::ParseInt(Trim(line));
    if (!v) return false;
    out = *v;
    return true;
}

std::vector<std::string> RecordFile::Lines(const RecordData& d) {
    std::vector<std::string> lines;
    // 14 is the count, the name and 3 groups of 4 lines; 100 samples make 914 lines.
    lines.reserve(14 + 9 * d.RecordList.size());
    lines.push_back(NumberText::FormatInt(static_cast<int>(d.RecordList.size())));
    lines.push_back(d.mObjectName);
    const auto group = [&](bool b, float f, int i, const std::string& s) {
        lines.push_back(Bool(b));
        lines.push_back(FormatFloat(f));
        lines.push_back(NumberText::FormatInt(i));
        lines.push_back(s);
    };
    group(d.mBoolMetaData0, d.mFloatMetaData0, d.mIntMetaData0, d.mStringMetaData0);
    group(d.mBoolMetaData1, d.mFloatMetaData1, d.mIntMetaData1, d.mStringMetaData1);
    group(d.mBoolMetaData2, d.mFloatMetaData2, d.mIntMetaData2, d.mStringMetaData2);
    for (const RecordElement& e : d.RecordList) {
        // The rotation is written with w first, and Parse has to pick it up in that order.
        for (float v : {e.mPosition.x, e.mPosition.y, e.mPosition.z, e.mRotation.w, e.mRotation.x, e.mRotation.y,
                        e.mRotation.z, e.mSteerAngle, e.mTime})
            lines.push_back(FormatFloat(v));
    }
    return lines;
}

bool RecordFile::Write(const RecordData& data, const std::filesystem::path& file) {
    std::string text;
    for (const std::string& line : Lines(data)) {
        // A text value can never break the line layout.
        for (char c : line) text += c == '\n' || c == '\r' ? ' ' : c;
        text += '\n';
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return engine::AtomicFile::Write(file, std::span<const std::uint8_t>(bytes, text.size()));
}

// The views point into text, which must outlive them and stay unchanged.
bool RecordFile::SplitLines(const std::string& text, std::vector<std::string_view>& lines) {
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        // On a last line without a newline, end is npos and substr takes all that remains.
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The limit applies after the carriage return is dropped. Lines found before the overlong
        // one stay in the list.
        if (line.size() > kMaxLineLength) return false;
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return true;
}

std::shared_ptr<RecordData> RecordFile::Read(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    switch (engine::AtomicFile::Read(file, kMaxFileBytes, bytes)) {
        case engine::AtomicFile::ReadResult::Ok: break;
        // A missing file is an ordinary case and returns null without a message; other failures
        // are logged.
        case engine::AtomicFile::ReadResult::Missing: return nullptr;
        default:
            engine::Log::Error(kLoadError);
            return nullptr;
    }
    return Parse(std::string(bytes.begin(), bytes.end()), file.string());
}

std::shared_ptr<RecordData> RecordFile::Parse(const std::string& text, const std::string& source) {
    std::vector<std::string_view> lines;
    const bool fits = SplitLines(text, lines);
    int count = 0;
    // The emptiness test must come first, because lines[0] is read next. Text that broke the line
    // limit falls through to the logged failure below, so past that point count is above 0.
    if (lines.empty() || !ParseInt(lines[0], count) || count <= 0) {
        // A count that is no whole number above 0 is no recording, and no fault worth a message.
        if (fits) return nullptr;
    }
    auto fail = [] {
        engine::Log::Error(kLoadError);
        return std::shared_ptr<RecordData>();
    };
    if (!fits) return fail();
    // The count must be covered by the lines that are there; nothing is reserved from it alone.
    const std::size_t needed = 14 + 9 * static_cast<std::size_t>(count);
    // Every index used below is covered by this check. Surplus lines at the end are ignored.
    if (lines.size() < needed) return fail();

    auto data = std::make_shared<RecordData>();
    data->mObjectName = std::string(lines[1]);
    // The name comes from the caller, as the file does not contain it.
    data->mFileName = source;
    // Once one value fails, the && chain skips the remaining parses, and the half-filled data is
    // discarded at the check after the groups.
    bool ok = ParseBool(lines[2], data->mBoolMetaData0) && ParseFloat(lines[3], data->mFloatMetaData0) &&
              ParseInt(lines[4], data->mIntMetaData0);
    data->mStringMetaData0 = std::string(lines[5]);
    ok = ok && ParseBool(lines[6], data->mBoolMetaData1) && ParseFloat(lines[7], data->mFloatMetaData1) &&
         ParseInt(lines[8], data->mIntMetaData1);
    data->mStringMetaData1 = std::string(lines[9]);
    ok = ok && ParseBool(lines[10], data->mBoolMetaData2) && ParseFloat(lines[11], data->mFloatMetaData2) &&
         ParseInt(lines[12], data->mIntMetaData2);
    data->mStringMetaData2 = std::string(lines[13]);
    if (!ok) return fail();

    // By now the count is backed by real lines, so the reservation cannot exceed what the text
    // holds.
    data->RecordList.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        // Sample 0 starts at line index 14 and sample 2 at 32.
        const std::size_t at = 14 + 9 * i;
        float v[9];
        // One bad number rejects the whole recording rather than shortening it.
        for (std::size_t k = 0; k < 9; ++k)
            if (!ParseFloat(lines[at + k], v[k])) return fail();
        RecordElement e;
        e.mPosition = {v[0], v[1], v[2]};
        // The constructor takes x, y, z, w, while the file has w first, hence v[3] at the end.
        const engine::Quaternion q{v[4], v[5], v[6], v[3]};
        const float length = std::sqrt(engine::Quaternion::Dot(q, q));
        // A rotation near zero length cannot be normalised. The negated test also catches NaN, and
        // the second one catches finite parts whose squares overflow.
        if (!(length > 1e-6f) || !std::isfinite(length)) return fail();
        // Rounding in the text can leave the length slightly off 1, so the rotation is scaled back
        // to unit length.
        e.mRotation = {q.x / length, q.y / length, q.z / length, q.w / length};
        e.mSteerAngle = v[7];
        e.mTime = v[8];
        data->RecordList.push_back(e);
    }
    return data;
}

}  // namespace vd::Recording
