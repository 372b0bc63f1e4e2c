#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/platform/ads/AdTypes.h"

namespace engine {

// One ad object of the SDK: a banner view (it exists, and counts as loaded, from the moment its
// load starts), a full-screen ad or a native overlay. Destroying it takes it off the screen and
// silences its events.
class IAd {
public:
    virtual ~IAd() = default;
    virtual AdFormat format() const = 0;
    // Full-screen ads and overlays: the content arrived and the ad was not shown yet.
    virtual bool CanShow() const = 0;
    // A banner view displays its content; a full-screen ad opens; an overlay appears.
    virtual void Show() = 0;
    // A native overlay leaves the screen (a banner view goes by being destroyed).
    virtual void Hide() = 0;
    virtual AdResponseInfo ResponseInfo() const = 0;
};

// The mobile ad SDK with its mediation, as the ad units use it.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    // Pause the app while a full-screen ad shows (phones that need it), and deliver every ad
    // event on the main thread.
    virtual void SetOptions(bool pauseAppWhileFullScreen, bool eventsOnMainThread) = 0;
    // Starts the SDK. `done` runs on a later frame with every adapter's state, or with none
    // when the start failed.
    virtual void Initialize(std::function<void(std::optional<AdapterStatus>)> done) = 0;
    // Starts loading one ad; its answers come through `events`.
    virtual std::unique_ptr<IAd> Load(const AdRequest& request, AdEvents events) = 0;
    // Whether a show of the format reaches the player's screen at all.
    virtual bool Displays(AdFormat format) const = 0;
    // The name the attribution service knows this mediation by.
    virtual std::string MediationNetwork() const = 0;
    // Delivers what is due at real time `now` (seconds of the engine's clock).
    virtual void Pump(double now) = 0;

    // The application went to the background (paused) or came back.
    void NotifyApplicationPause(bool paused) {
        mAppState.Invoke(paused ? ApplicationState::Background : ApplicationState::Foreground);
    }
    // The SDK's foreground and background notice.
    Event<ApplicationState>& AppStateChanged() { return mAppState; }

private:
    Event<ApplicationState> mAppState;
};

}  // namespace engine
