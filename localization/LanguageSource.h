#pragma once

namespace vd {

// Where the run-time texts read the player's language (0 to 7). The game's start-up installs the
// profile's (localization includes no profile header); without it every text is English (0).
class LanguageSource {
public:
    using Reader = int (*)();
    static void Install(Reader current) { sCurrent = current; }
    static int Current() { return sCurrent ? sCurrent() : 0; }
    static bool Installed() { return sCurrent != nullptr; }

private:
    static inline Reader sCurrent = nullptr;
};

}  // namespace vd
