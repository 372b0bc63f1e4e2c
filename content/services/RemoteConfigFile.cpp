/*
 * Reads the optional local configuration into a map of key to value. ReaderOf wraps Read in a
 * callable, and Read passes the text to Parse. The outcome is an empty FileResult for a file that
 * is not there, or one marked present with either values or an error text.
 */
#include "content/services/RemoteConfigFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/fields/FieldReader.h"

namespace vd {

engine::DesktopRemoteConfig::FileResult RemoteConfigFile::Parse(std::string_view text, std::string_view fileName) {
    engine::DesktopRemoteConfig::FileResult result;
    result.present = true;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    r.OnlyKnown(root, {"InReview", "GameTrialTime", "MaxRetryLoadAd", "CountDownTime"});
    if (root && r.Has(root, "InReview")) {
        bool review = false;
        if (r.Bool(root, "InReview", review)) result.values["InReview"] = review;
    }
    for (const char* key : {"GameTrialTime", "MaxRetryLoadAd", "CountDownTime"}) {
        if (!root || !r.Has(root, key)) continue;
        double v = 0;
        if (!r.Number(root, key, v)) continue;
        // Whole numbers only; their size is clamped when the game applies them.
        if (!std::isfinite(v) || v != std::trunc(v)) {
            r.Fault(FaultList::Join(root.path, key), "must be a whole number");
            continue;
        }
        // Clamped before the cast, since converting a double beyond the range of int64_t is
        // undefined. 9.0e15 lies below 2^53, so whole numbers inside the limits convert exactly:
        // 180.0 becomes 180, and 1e300 becomes 9000000000000000.
        result.values[key] = static_cast<std::int64_t>(std::clamp(v, -9.0e15, 9.0e15));
    }
    std::vector<std::string> faults = r.TakeFaults();
    if (!faults.empty()) {
        // One bad key drops the good ones too, so the file counts as a whole or not at all.
        result.values.clear();
        for (const auto& f : faults) result.error += (result.error.empty() ? "" : "; ") + f;
    }
    return result;
}

engine::DesktopRemoteConfig::FileResult RemoteConfigFile::Read(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code form does not throw; when the check itself fails it returns false, and the
    // file counts as absent.
    if (!std::filesystem::exists(file, ec)) return {};
    std::string text;
    std::vector<std::string> errors;
    if (!ReadDataFile(file, text, errors)) {
        engine::DesktopRemoteConfig::FileResult result;
        result.present = true;
        result.error = errors.empty() ? file.filename().string() + ": cannot be read" : errors.front();
        return result;
    }
    return Parse(text, file.filename().string());
}

engine::DesktopRemoteConfig::Reader RemoteConfigFile::ReaderOf(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / std::string(kFile);
    // The path is captured by value, so the callable can outlive this call; the file is read anew
    // each time it runs.
    return [file] { return Read(file); };
}

}  // namespace vd
