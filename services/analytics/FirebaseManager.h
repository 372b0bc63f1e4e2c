#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/SDKSingleton.h"
#include "engine/platform/analytics/Analytics.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

// The game's face to the analytics service. Events wait in a queue, in the order logged, while
// the service is not ready or the device is offline; a check every 5 s sends them.
class FirebaseManager : public SDKSingleton<FirebaseManager> {
public:
    // Parameter names and their text values, in order.
    using Parameters = engine::AnalyticsEvent::Parameters;
    static constexpr float kFlushInterval = 5.0f;

    void Awake() override;
    void Start() override;

    // Without parameters when `parameters` is empty (an event that has none).
    void LogEvent(const std::string& eventName, std::optional<Parameters> parameters = std::nullopt);
    bool IsInternetAvailable() const;
    bool IsReady() const { return isFirebaseReady; }
    std::size_t QueuedCount() const { return eventQueue.size(); }

    // The ad show event of a unit; kinds above AppOpen have none.
    void ShowAd(AdUnitConfig::AdType kind, const std::string& name);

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

    // "True" or "False", as the events carry booleans.
    static std::string BoolText(bool value) { return value ? "True" : "False"; }

private:
    void OnDependencies(bool available);
    void Send(const std::string& eventName, const std::optional<Parameters>& parameters);
    void Flush();
    void LevelEvent(const std::string& eventName, const std::string& mode, const std::string& vehicle,
                    const std::string& automaticTransmission, const std::string& useNitro,
                    const std::string& timeOfDayType, const std::string& wayType);
    void CarrierEvent(const std::string& eventName, int levelIndex, const std::string& levelType,
                      const std::string& wayType, const std::string& timeOffDay);

    bool isFirebaseReady = false;
    std::deque<std::pair<std::string, std::optional<Parameters>>> eventQueue;
};

}  // namespace vd
