#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/SDKSingleton.h"
#include "engine/platform/analytics/Analytics.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

// The game's face to the cloud analytics, remote-configuration and push-messaging service.
// Events are copied into an in-memory queue, in the order logged, while the service is not
// ready or the device is offline; readiness and a check every 5 s of game time (while online)
// send them. Once ready it fetches remote configuration into GameConfig (clamped to sane
// ranges), starts the ad manager again with it, and subscribes to the push topic.
class FirebaseManager : public SDKSingleton<FirebaseManager> {
public:
    // Parameter names and their text values, in order.
    using Parameters = engine::AnalyticsEvent::Parameters;
    static constexpr float kFlushInterval = 5.0f;
    static constexpr const char* kTopic = "/topics/all";

    // The ranges remote integers are clamped to.
    struct Range {
        std::int64_t lo, hi;
    };
    static constexpr Range kGameTrialTimeRange{0, 86400};
    static constexpr Range kMaxRetryLoadAdRange{0, 10};
    static constexpr Range kCountDownTimeRange{0, 60};

    void Awake() override;
    void Start() override;

    // The one entry point for analytics events; without parameters when `parameters` is empty.
    void LogEvent(const std::string& eventName, std::optional<Parameters> parameters = std::nullopt);
    // The device reports a carrier-data or local-area connection.
    bool IsInternetAvailable() const;
    bool IsReady() const { return isFirebaseReady; }
    bool IsRemoteConfigFetched() const { return isRemoteConfigFetched; }
    std::size_t QueuedCount() const { return eventQueue.size(); }

    // The ad show event of a unit; kinds above AppOpen have none.
    void ShowAd(AdUnitConfig::AdType kind, const std::string& name);
    static std::optional<std::string> ShowEventName(AdUnitConfig::AdType kind);
    // The events without parameters named by ad kind 0 to 5 (no flow sends them).
    void ShowAdFail(AdUnitConfig::AdType kind);
    void RateGame(int rate);
    void PlayGame(int roomId);
    // Nothing before the fetch has completed; else the value as text, or as a whole number.
    std::optional<std::string> GetRemoteConfigString(const std::string& key) const;
    int GetRemoteConfigInt(const std::string& key) const;

    // "level_start", "level_win", "level_lose": mode, car, gearbox and nitro ("True"/"False"),
    // time of day and way, each the enumerator's name.
    void LevelStart(const std::string& mode, const std::string& vehicle, const std::string& automaticTransmission,
                    const std::string& useNitro, const std::string& timeOfDayType, const std::string& wayType);
    void LevelWin(const std::string& mode, const std::string& vehicle, const std::string& automaticTransmission,
                  const std::string& useNitro, const std::string& timeOfDayType, const std::string& wayType);
    void LevelLose(const std::string& mode, const std::string& vehicle, const std::string& automaticTransmission,
                   const std::string& useNitro, const std::string& timeOfDayType, const std::string& wayType);
    // "level_carrier_start", "..._win", "..._lose": the career level's number, map, way and
    // time of day.
    void LevelCarrierStart(int levelIndex, const std::string& levelType, const std::string& wayType,
                           const std::string& timeOffDay);
    void LevelCarrierWin(int levelIndex, const std::string& levelType, const std::string& wayType,
                         const std::string& timeOffDay);
    void LevelCarrierLose(int levelIndex, const std::string& levelType, const std::string& wayType,
                          const std::string& timeOffDay);
    void BuyCar(const std::string& carname);
    void UpgradeCar(const std::string& carname, const std::string& upgradeType);

    // "True" or "False", as the events carry booleans.
    static std::string BoolText(bool value) { return value ? "True" : "False"; }
    // A remote whole number narrowed into its range.
    static int Clamp(std::int64_t value, Range range);

private:
    void OnDependencies(bool available);
    void FetchRemoteConfig();
    void OnDefaultsSet();
    void OnFetched(engine::RemoteFetchStatus status);
    void ApplyRemoteConfig();
    void StartMessaging();
    void Send(const std::string& eventName, const std::optional<Parameters>& parameters);
    void Flush();
    void LevelEvent(const std::string& eventName, const std::string& mode, const std::string& vehicle,
                    const std::string& automaticTransmission, const std::string& useNitro,
                    const std::string& timeOfDayType, const std::string& wayType);
    void CarrierEvent(const std::string& eventName, int levelIndex, const std::string& levelType,
                      const std::string& wayType, const std::string& timeOffDay);

    bool isFirebaseReady = false;
    bool isRemoteConfigFetched = false;
    std::deque<std::pair<std::string, std::optional<Parameters>>> eventQueue;
    int mTokenSubscription = 0;
    int mMessageSubscription = 0;
};

}  // namespace vd
