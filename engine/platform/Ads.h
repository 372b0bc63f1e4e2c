#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What kind of ad a unit serves, as the ad SDK knows them.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Native, NativeOverlay };

// The ad SDK's answers. They reach the game on the main thread, from Pump.
struct AdCallbacks {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, const std::string& error)> failed;
    std::function<void(const std::string& unit)> opened;
    std::function<void(const std::string& unit)> closed;
    std::function<void(const std::string& unit)> rewarded;
};

// The mobile ad SDK as the game's ad manager uses it: ad units by name, loaded, shown and
// hidden one at a time. A banner or medium rectangle counts as loaded while its view exists.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    virtual void SetCallbacks(AdCallbacks callbacks) = 0;
    // Starts the SDK; `done` runs on the main thread once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(const std::string& unit, AdFormat format) = 0;
    virtual bool IsLoaded(const std::string& unit) const = 0;
    // False when the unit has nothing loaded; nothing is shown then.
    virtual bool Show(const std::string& unit) = 0;
    // Removes a banner's or medium rectangle's view; a full-screen ad cannot be hidden.
    virtual void Hide(const std::string& unit) = 0;
    // Delivers the answers that are due at real time `now` (seconds since start-up).
    virtual void Pump(double now) = 0;
};

// The desktop stand-in: no network, no pictures, runs headless. By default every unit loads
// at once, a full-screen ad closes as soon as it opened and a rewarded ad pays its reward.
// Tests script it: a unit that loads after some seconds, one that never loads or fails, a
// rewarded ad closed before its reward.
class DesktopAds final : public IAdProvider {
public:
    static constexpr double kNever = -1.0;

    void SetCallbacks(AdCallbacks callbacks) override { mCallbacks = std::move(callbacks); }
    void Initialize(std::function<void()> done) override;
    void Load(const std::string& unit, AdFormat format) override;
    bool IsLoaded(const std::string& unit) const override;
    bool Show(const std::string& unit) override;
    void Hide(const std::string& unit) override;
    void Pump(double now) override;

    // Seconds from the load request to its answer (0 at once, kNever for no answer at all).
    void SetLoadDelay(const std::string& unit, double seconds) { mLoadDelay[unit] = seconds; }
    // The unit's loads fail with this error instead (empty: they succeed again).
    void SetLoadError(const std::string& unit, std::string error) { mLoadError[unit] = std::move(error); }
    // Whether a rewarded ad is watched to its reward before it closes.
    void SetRewardEarned(bool earned) { mRewardEarned = earned; }
    // Seconds a full-screen ad stays open.
    void SetShowSeconds(double seconds) { mShowSeconds = seconds; }
    // Start-up answers only when told (FinishInitialize).
    void SetHoldInitialize(bool hold) { mHoldInitialize = hold; }
    void FinishInitialize();

    // What the stand-in saw.
    bool IsShowing(const std::string& unit) const;
    int LoadRequests(const std::string& unit) const;
    const std::vector<std::string>& Shown() const { return mShown; }

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        bool loaded = false;
        bool showing = false;
        bool loadPending = false;
        double loadDue = 0;
        bool closePending = false;
        double closeDue = 0;
        bool reward = false;
        int loadRequests = 0;
    };
    double Delay(const std::string& unit) const;

    AdCallbacks mCallbacks;
    std::map<std::string, Unit> mUnits;
    std::map<std::string, double> mLoadDelay;
    std::map<std::string, std::string> mLoadError;
    std::vector<std::string> mShown;
    std::function<void()> mInitDone;
    bool mRewardEarned = true;
    bool mHoldInitialize = false;
    bool mInitDue = false;
    double mShowSeconds = 0;
    double mNow = 0;
};

// The ad SDK the game talks to. An empty provider restores the desktop stand-in.
class Ads {
public:
    static void SetProvider(std::shared_ptr<IAdProvider> provider);
    static IAdProvider& Provider();
};

}  // namespace engine
