#pragma once

namespace vd {

// Process-wide ad and service settings; remote configuration may overwrite some of them.
struct GameConfig {
    // While set, every ad show is refused.
    static inline bool InReview = false;
    // Seconds an interstitial waits after the last ad.
    static inline int AdDuration = 30;
};

}  // namespace vd
