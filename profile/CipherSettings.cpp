#include "profile/CipherSettings.h"

#include <bitset>

#include "core/helpers/Utf16.h"
#include "engine/core/Log.h"
#include "profile/PlayerPrefsCryp.h"

namespace vd {
namespace {
CipherSettings& Mutable() {
    static CipherSettings settings;
    return settings;
}
}  // namespace

bool CipherSettings::IsValid() const {
    if (Password.empty()) return false;
    auto key = Utf8ToUtf16(Password);
    if (!key || key->empty()) return false;
    if (Alphabet.size() != kAlphabetSize) return false;
    std::bitset<128> seen;
    for (char c : Alphabet) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || seen[u]) return false;
        seen[u] = true;
    }
    return true;
}

const CipherSettings& CipherSettings::Current() {
    return Mutable();
}

bool CipherSettings::SetCurrent(const CipherSettings& settings) {
    if (!settings.IsValid()) {
        engine::Log::Warning(
            "CipherSettings: rejected settings (the key must be non-empty UTF-8, the alphabet 65 "
            "distinct printable ASCII symbols)");
        return false;
    }
    Mutable() = settings;
    PlayerPrefsCryp::ClearCache();
    return true;
}

void CipherSettings::RestoreDefaults() {
    SetCurrent(CipherSettings{});
}

}  // namespace vd
