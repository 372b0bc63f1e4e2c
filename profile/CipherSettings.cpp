/*
 * Holds the single process-wide key and alphabet of the profile cipher; a replacement is checked
 * first, then stored, and the preference read caches are emptied last.
 */
#include "profile/CipherSettings.h"

#include <bitset>

#include "engine/core/Log.h"
#include "profile/PlayerPrefsCryp.h"

namespace vd {
namespace {
// Built on the first call, so code that runs during static initialisation already gets the
// defaults.
CipherSettings& Mutable() {
    static CipherSettings sSettings;
    return sSettings;
}
}  // namespace

std::string CipherSettings::Problem() const {
    // A key unit above 127 makes some values impossible to encode, and such a write would fail.
    if (Password.empty() || Password.size() > kMaxPasswordLength)
        return "the profile key must be 1 to " + std::to_string(kMaxPasswordLength) +
               " characters long";
    for (char c : Password)
        if (static_cast<unsigned char>(c) >= 0x80)
            return "the profile key must be plain ASCII (no accented or other non-ASCII letters)";
    if (Alphabet.size() != kAlphabetSize)
        return "the profile alphabet must be exactly " + std::to_string(kAlphabetSize) + " symbols";
    std::bitset<128> seen;
    for (char c : Alphabet) {
        const auto u = static_cast<unsigned char>(c);
        // The range tests come first, so seen is indexed only with 33 to 126; the last test
        // catches a repeated symbol.
        if (u <= 0x20 || u >= 0x7F || seen[u])
            return "the profile alphabet must be distinct printable ASCII symbols";
        seen[u] = true;
    }
    return {};
}

const CipherSettings& CipherSettings::Current() {
    return Mutable();
}

bool CipherSettings::SetCurrent(const CipherSettings& settings) {
    if (std::string problem = settings.Problem(); !problem.empty()) {
        engine::Log::Warning("CipherSettings: rejected settings: " + problem);
        return false;
    }
    // Assigned in place, so references handed out by Current() stay valid and show the new values.
    Mutable() = settings;
    PlayerPrefsCryp::ClearCache();
    return true;
}

void CipherSettings::RestoreDefaults() {
    SetCurrent(CipherSettings{});
}

}  // namespace vd
