#include "services/analytics/FirebaseManager.h"

#include "engine/core/Log.h"
#include "engine/time/Routine.h"

namespace vd {

void FirebaseManager::Awake() {
    engine::Ref<FirebaseManager> self(this);
    engine::Analytics::Service().CheckDependencies([self](bool available) {
        if (auto* manager = self.get()) manager->OnDependencies(available);
    });
}

void FirebaseManager::Start() {
    StartRoutine([](FirebaseManager* self) -> engine::Routine {
        for (;;) {
            co_await engine::WaitForSeconds{kFlushInterval};
            if (self->isFirebaseReady && self->IsInternetAvailable()) self->Flush();
        }
    }(this));
}

void FirebaseManager::OnDependencies(bool available) {
    isFirebaseReady = available;
    if (!available) {
        engine::Log::Error("Firebase failed to initialise: its dependencies are not available");
        return;
    }
    engine::Log::Info("Firebase initialised");
    Flush();
}

bool FirebaseManager::IsInternetAvailable() const { return engine::Analytics::Service().IsOnline(); }

void FirebaseManager::LogEvent(const std::string& eventName, std::optional<Parameters> parameters) {
    if (isFirebaseReady && IsInternetAvailable()) {
        Send(eventName, parameters);
        return;
    }
    engine::Log::Warning("Analytics event '" + eventName + "' queued until the service is reachable");
    eventQueue.emplace_back(eventName, std::move(parameters));
}

void FirebaseManager::Send(const std::string& eventName, const std::optional<Parameters>& parameters) {
    engine::AnalyticsEvent event;
    event.name = eventName;
    if (parameters) {
        event.parameters = *parameters;
        event.hasParameters = true;
    }
    engine::Analytics::Service().LogEvent(event);
    engine::Log::Info("✅ Event Sent: " + eventName);
}

void FirebaseManager::Flush() {
    while (!eventQueue.empty()) {
        auto next = std::move(eventQueue.front());
        eventQueue.pop_front();
        Send(next.first, next.second);
    }
}

void FirebaseManager::ShowAd(AdUnitConfig::AdType kind, const std::string& name) {
    const char* event = nullptr;
    switch (kind) {
        case AdUnitConfig::AdType::Banner: event = "ad_banner_show"; break;
        case AdUnitConfig::AdType::MREC: event = "ad_mrec_show"; break;
        case AdUnitConfig::AdType::Interstitial: event = "ad_inter_show"; break;
        case AdUnitConfig::AdType::InterstitialOpen: event = "ad_inter_open_show"; break;
        case AdUnitConfig::AdType::Rewarded: event = "ad_reward_show"; break;
        case AdUnitConfig::AdType::AppOpen: event = "ad_open_show"; break;
        default: return;
    }
    LogEvent(event, Parameters{{"name", name}});
}

void FirebaseManager::LevelEvent(const std::string& eventName, const std::string& mode, const std::string& vehicle,
                                 const std::string& automaticTransmission, const std::string& useNitro,
                                 const std::string& timeOfDayType, const std::string& wayType) {
    LogEvent(eventName, Parameters{{"mode", mode},
                                   {"vehicle", vehicle},
                                   {"automaticTransmission", automaticTransmission},
                                   {"useNitro", useNitro},
                                   {"timeOfDayType", timeOfDayType},
                                   {"wayType", wayType}});
}

void FirebaseManager::CarrierEvent(const std::string& eventName, int levelIndex, const std::string& levelType,
                                   const std::string& wayType, const std::string& timeOffDay) {
    LogEvent(eventName, Parameters{{"levelIndex", std::to_string(levelIndex)},
                                   {"levelType", levelType},
                                   {"wayType", wayType},
                                   {"timeOffDay", timeOffDay}});
}

void FirebaseManager::LevelStart(const std::string& mode, const std::string& vehicle,
                                 const std::string& automaticTransmission, const std::string& useNitro,
                                 const std::string& timeOfDayType, const std::string& wayType) {
    LevelEvent("level_start", mode, vehicle, automaticTransmission, useNitro, timeOfDayType, wayType);
}
void FirebaseManager::LevelWin(const std::string& mode, const std::string& vehicle,
                               const std::string& automaticTransmission, const std::string& useNitro,
                               const std::string& timeOfDayType, const std::string& wayType) {
    LevelEvent("level_win", mode, vehicle, automaticTransmission, useNitro, timeOfDayType, wayType);
}
void FirebaseManager::LevelLose(const std::string& mode, const std::string& vehicle,
                                const std::string& automaticTransmission, const std::string& useNitro,
                                const std::string& timeOfDayType, const std::string& wayType) {
    LevelEvent("level_lose", mode, vehicle, automaticTransmission, useNitro, timeOfDayType, wayType);
}
void FirebaseManager::LevelCarrierStart(int levelIndex, const std::string& levelType, const std::string& wayType,
                                        const std::string& timeOffDay) {
    CarrierEvent("level_carrier_start", levelIndex, levelType, wayType, timeOffDay);
}
void FirebaseManager::LevelCarrierWin(int levelIndex, const std::string& levelType, const std::string& wayType,
                                      const std::string& timeOffDay) {
    CarrierEvent("level_carrier_win", levelIndex, levelType, wayType, timeOffDay);
}
void FirebaseManager::LevelCarrierLose(int levelIndex, const std::string& levelType, const std::string& wayType,
                                       const std::string& timeOffDay) {
    CarrierEvent("level_carrier_lose", levelIndex, levelType, wayType, timeOffDay);
}

}  // namespace vd
