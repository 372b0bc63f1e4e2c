#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"

namespace vd {

// Starts the ad SDK once per process after gathering the user's consent. Each ad-manager Init
// makes one; onInitDone is raised only on the one whose call started the SDK. The start state
// is shared by all: none (never started, or the last start failed), false (running), true
// (started).
class GoogleAdmobMediation : public std::enable_shared_from_this<GoogleAdmobMediation> {
public:
    engine::Event<> onInitDone;

    // The SDK's options, then the start at once when consent was given in an earlier run, then
    // the consent gathering (which starts the SDK when it allows ads).
    void Init();
    void InitializeGoogleMobileAds();
    void InitializeGoogleMobileAdsConsent();
    // The shared start state; false when it has none.
    static bool IsInitialized() { return _isInitialized.value_or(false); }
    static std::optional<bool> StartState() { return _isInitialized; }

    static void ResetForTesting() { _isInitialized.reset(); }

private:
    static inline std::optional<bool> _isInitialized;
};

}  // namespace vd
