#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {

// The kinds of ad the ad SDK serves.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Native, NativeOverlay };

// Where a banner view or an overlay sits on the screen.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

// The SDK's error of a failed load or show.
struct AdError {
    int code = 0;
    std::string message;
};

// Which network of the mediation served a loaded ad.
struct AdResponseInfo {
    std::string adSourceId;
    std::string adSourceName;
    std::string adSourceInstanceName;
};

// One load: the format, the SDK's unit identifier and, for a banner view, its place.
struct AdRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    AdPosition position = AdPosition::Bottom;
};

// What one ad object tells its owner. Each runs on the main thread from the provider's Pump,
// never inside the call that caused it and never after the ad object was destroyed (a handler
// may destroy its own ad).
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opened;
    // The ad could not be put on the screen (another one is there).
    std::function<void(const AdError&)> failedToShow;
    std::function<void()> closed;
    std::function<void()> clicked;
    std::function<void(std::int64_t valueMicros)> paid;
    // A rewarded show ran to its reward; comes before its close.
    std::function<void()> rewarded;
};

// The SDK's foreground and background notice.
enum class ApplicationState { Background = 0, Foreground = 1 };
const char* ApplicationStateName(ApplicationState state);

// The start's answer: each mediation adapter's name and state.
using AdapterStatus = std::map<std::string, std::string>;

}  // namespace engine
