/*
 * Sends game events to the analytics service and brings remote settings into GameConfig. Awake
 * checks the dependencies; once they are available, the remote config fetch and messaging begin
 * and the waiting events go out. Events logged before that, or while offline, wait in eventQueue,
 * which a routine begun in Start empties when it can. Service answers pass through OnMainThread,
 * so the manager's state and GameConfig are changed on the main thread while an engine is running.
 * The named event methods at the end only build parameters and end in LogEvent.
 */
#include "services/analytics/FirebaseManager.h"

#include <algorithm>
#include <variant>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/network/Network.h"
#include "engine/time/Routine.h"
#include "services/ads/AdManager.h"
#include "services/startup/GameConfig.h"

namespace vd {
namespace {

// Wraps a service callback that may arrive on a worker thread: the work runs on the main thread
// at the start of a later frame, and only while the manager lives.
template <typename... Args, typename F>
std::function<void(Args...)> OnMainThread(FirebaseManager* manager, F work) {
    // Looked up when the wrapper is made, not when the callback arrives on some other thread. If
    // there was no engine then, the work runs directly on the calling thread.
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    engine::Ref<FirebaseManager> self(manager);
    return [engine, self, work = std::move(work)](Args... args) {
        auto run = [self, work, args...] {
            // The manager is checked when the work runs, not when it is posted, because it may be
            // destroyed in between. The arguments were copied into the closure, as the service's
            // callback has returned by then.
            if (auto* m = self.get()) work(*m, args...);
        };
        if (engine) engine->PostToMainThread(std::move(run));
        else run();
    };
}

std::string TextOf(const engine::RemoteValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    return std::get<std::string>(value);
}

// Reads a whole number from whichever type the value arrived in. Text must be a number to its last
// character: "30" gives 30, while for "30s" stoll stops after 2 of 3 characters and the result is
// nullopt. Text that is empty, not numeric or too large makes stoll throw, which also ends as
// nullopt.
std::optional<std::int64_t> IntOf(const engine::RemoteValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    const std::string& text = std::get<std::string>(value);
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used == text.size()) return v;
    } catch (...) {
    }
    return std::nullopt;
}

// Any number but 0 counts as true. Text is matched against these spellings only, so "TRUE" or
// "yes" gives nullopt and the caller can keep the value it has.
std::optional<bool> BoolOf(const engine::RemoteValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i != 0;
    const std::string& text = std::get<std::string>(value);
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

}  // namespace

// Clamps in 64 bits and narrows afterwards; cast first, a value such as 5000000000 would not fit
// and could land inside the range by accident. The range itself must fit an int, with lo not above
// hi.
int FirebaseManager::Clamp(std::int64_t value, Range range) {
    return static_cast<int>(std::clamp(value, range.lo, range.hi));
}

void FirebaseManager::Awake() {
    engine::Log::Info("[FirebaseManager] Checking the analytics service's dependencies...");
    engine::Analytics::Service().CheckDependencies(
        OnMainThread<bool>(this, [](FirebaseManager& m, bool available) { m.OnDependencies(available); }));
}

void FirebaseManager::Start() {
    // The manager is passed as a parameter and not captured: a coroutine copies its parameters
    // into its own frame, while captures stay in the lambda object, which is a temporary here and
    // gone by the first resume.
    StartRoutine([](FirebaseManager* self) -> engine::Routine {
        for (;;) {
            co_await engine::WaitForSeconds{kFlushInterval};
            // Both conditions are looked at anew after each wait, so events queued offline go out
            // at the first tick that finds the network back.
            if (self->isFirebaseReady && self->IsInternetAvailable()) self->Flush();
        }
    }(this));
}

void FirebaseManager::OnDependencies(bool available) {
    // While this stays false, LogEvent queues and the routine does not flush. The early return
    // below also means that no remote config is fetched and messaging is not started.
    isFirebaseReady = available;
    engine::Analytics::Service().SetCollectionEnabled(true);
    if (!available) {
        engine::Log::Error("[FirebaseManager] The analytics service failed to initialise: its dependencies are not available");
        return;
    }
    engine::Log::Info("[FirebaseManager] The analytics service is ready");
    FetchRemoteConfig();
    StartMessaging();
    Flush();
}

bool FirebaseManager::IsInternetAvailable() const { return engine::Network::IsReachable(); }

void FirebaseManager::LogEvent(const std::string& eventName, std::optional<Parameters> parameters) {
    // An event sent directly does not wait for the queue, so it can overtake older events that are
    // still waiting for the next flush.
    if (isFirebaseReady && IsInternetAvailable()) {
        Send(eventName, parameters);
        return;
    }
    engine::Log::Warning("Analytics event '" + eventName + "' queued until the service is reachable");
    // A copy of the caller's values: a caller that reuses its map changes nothing queued.
    eventQueue.emplace_back(eventName, std::move(parameters));
}

void FirebaseManager::Send(const std::string& eventName, const std::optional<Parameters>& parameters) {
    engine::AnalyticsEvent event;
    event.name = eventName;
    // The flag keeps "no parameters given" apart from a map that is given but empty.
    if (parameters) {
        event.parameters = *parameters;
        event.hasParameters = true;
    }
    engine::Analytics::Service().LogEvent(event);
    engine::Log::Info("✅ Event Sent: " + eventName);
}

void FirebaseManager::Flush() {
    // Oldest first. Each event is taken off before it is sent, so nothing is sent twice if the
    // queue is touched during Send.
    while (!eventQueue.empty()) {
        auto next = std::move(eventQueue.front());
        eventQueue.pop_front();
        Send(next.first, next.second);
    }
}

void FirebaseManager::FetchRemoteConfig() {
    // First step of a chain in which each callback starts the next: defaults, fetch, activate,
    // apply. The defaults are the values GameConfig holds now, so a key the server does not set
    // reads back as the present setting.
    const engine::RemoteValues defaults{{"GameTrialTime", std::int64_t{GameConfig::GameTrialTime}},
                                        {"MaxRetryLoadAd", std::int64_t{GameConfig::MaxRetryLoadAd}},
                                        {"CountDownTime", std::int64_t{GameConfig::CountDownTime}},
                                        {"InReview", GameConfig::InReview}};
    engine::Analytics::RemoteConfig().SetDefaults(defaults,
                                                  OnMainThread<>(this, [](FirebaseManager& m) { m.OnDefaultsSet(); }));
}

void FirebaseManager::OnDefaultsSet() {
    // A cache expiry of 0: always ask the server.
    engine::Analytics::RemoteConfig().Fetch(
        0, OnMainThread<engine::RemoteFetchStatus>(this, [](FirebaseManager& m, engine::RemoteFetchStatus status) {
            m.OnFetched(status);
        }));
}

void FirebaseManager::OnFetched(engine::RemoteFetchStatus status) {
    // A failed fetch ends the chain: GameConfig keeps its values, isRemoteConfigFetched stays as
    // it was and the ad manager's Init is not called from here.
    if (status != engine::RemoteFetchStatus::Success) {
        engine::Log::Error("❌ Failed to fetch remote config.");
        return;
    }
    // The bool handed to the callback is ignored, so the values are applied whichever way the
    // activation answers.
    engine::Analytics::RemoteConfig().Activate(
        OnMainThread<bool>(this, [](FirebaseManager& m, bool) { m.ApplyRemoteConfig(); }));
}

void FirebaseManager::ApplyRemoteConfig() {
    // From here on the GetRemoteConfig methods answer from the service.
    isRemoteConfigFetched = true;
    engine::Log::Info("✅ Remote Config Fetched and Activated.");
    const auto& config = engine::Analytics::RemoteConfig();
    if (auto v = config.Get("InReview"))
        if (auto b = BoolOf(*v)) GameConfig::InReview = *b;
    // Copies one number into its setting. A key that is absent or does not read as a whole number
    // leaves the field alone; one outside its range is pulled to the nearer end, with a warning
    // that names both numbers.
    auto apply = [&config](const char* key, int& field, Range range) {
        auto v = config.Get(key);
        auto i = v ? IntOf(*v) : std::nullopt;
        if (!i) return;
        const int clamped = Clamp(*i, range);
        if (clamped != *i)
            engine::Log::Warning(std::string("[FirebaseManager] Remote ") + key + " " + std::to_string(*i) +
                                 " is out of range; using " + std::to_string(clamped));
        field = clamped;
    };
    apply("GameTrialTime", GameConfig::GameTrialTime, kGameTrialTimeRange);
    apply("MaxRetryLoadAd", GameConfig::MaxRetryLoadAd, kMaxRetryLoadAdRange);
    apply("CountDownTime", GameConfig::CountDownTime, kCountDownTimeRange);
    // Comes last so that the settings above are already in place when the ad manager's Init runs.
    if (auto* ads = AdManager::Instance()) ads->Init();
}

void FirebaseManager::StartMessaging() {
    auto& messaging = engine::Analytics::Messaging();
    mTokenSubscription = messaging.TokenReceived().Subscribe(this, [](const std::string&) {
        // The token itself stays out of the log.
        engine::Log::Info("[FirebaseManager] Received a registration token");
    });
    mMessageSubscription = messaging.MessageReceived().Subscribe(this, [](const engine::PushMessage& message) {
        std::string data;
        // The separator goes in front of every pair but the first: a=1 and b=2 become "a=1, b=2".
        for (const auto& [key, value] : message.data) data += (data.empty() ? "" : ", ") + key + "=" + value;
        engine::Log::Info("[FirebaseManager] Received a message: {" + data + "}");
        if (message.hasNotification)
            engine::Log::Info("[FirebaseManager] Notification: " + message.title + ": " + message.body);
    });
    messaging.SubscribeTopic(kTopic, OnMainThread<engine::TopicStatus>(this, [](FirebaseManager&, engine::TopicStatus status) {
        if (status == engine::TopicStatus::Subscribed)
            engine::Log::Info(std::string("[FirebaseManager] Subscribed to ") + kTopic);
        else
            engine::Log::Error(std::string("[FirebaseManager] Subscribing to ") + kTopic +
                               (status == engine::TopicStatus::Cancelled ? " was cancelled" : " failed"));
    }));
}

// The kinds left to the default have no event, and for them ShowAd and ShowAdFail log nothing.
std::optional<std::string> FirebaseManager::ShowEventName(AdUnitConfig::AdType kind) {
    switch (kind) {
        case AdUnitConfig::AdType::Banner: return "ad_banner_show";
        case AdUnitConfig::AdType::MREC: return "ad_mrec_show";
        case AdUnitConfig::AdType::Interstitial: return "ad_inter_show";
        case AdUnitConfig::AdType::InterstitialOpen: return "ad_inter_open_show";
        case AdUnitConfig::AdType::Rewarded: return "ad_reward_show";
        case AdUnitConfig::AdType::AppOpen: return "ad_open_show";
        default: return std::nullopt;
    }
}

void FirebaseManager::ShowAd(AdUnitConfig::AdType kind, const std::string& name) {
    if (auto event = ShowEventName(kind)) LogEvent(*event, Parameters{{"name", name}});
}

void FirebaseManager::ShowAdFail(AdUnitConfig::AdType kind) {
    // The failure event is the show event's name with a suffix: "ad_inter_show" becomes
    // "ad_inter_show_fail". It carries no parameters, not even the ad's name.
    if (auto event = ShowEventName(kind)) LogEvent(*event + "_fail");
}

// Numbers travel as text: a rate of 5 is sent as "5".
void FirebaseManager::RateGame(int rate) { LogEvent("rate_game", Parameters{{"rate", std::to_string(rate)}}); }

void FirebaseManager::PlayGame(int roomId) {
    // The service's standard content-selection event.
    LogEvent("select_content", Parameters{{"content_type", "gameplay"}, {"item_id", std::to_string(roomId)}});
}

// The result has three cases: nullopt before the remote values were applied, an empty string for a
// key the config does not have, and otherwise the value as text, with a bool written as "true" or
// "false".
std::optional<std::string> FirebaseManager::GetRemoteConfigString(const std::string& key) const {
    if (!isRemoteConfigFetched) return std::nullopt;
    auto v = engine::Analytics::RemoteConfig().Get(key);
    return v ? std::optional<std::string>(TextOf(*v)) : std::optional<std::string>("");
}

// A 0 may be the real value, or mean not fetched yet, no such key, or text that is no number;
// GetRemoteConfigString can tell these apart. Values beyond int are held at its limits, so
// 3000000000 returns 2147483647.
int FirebaseManager::GetRemoteConfigInt(const std::string& key) const {
    if (!isRemoteConfigFetched) return 0;
    auto v = engine::Analytics::RemoteConfig().Get(key);
    auto i = v ? IntOf(*v) : std::nullopt;
    return i ? static_cast<int>(std::clamp<std::int64_t>(*i, INT32_MIN, INT32_MAX)) : 0;
}

// Shared body of the start, win and lose events, which keeps their parameter keys the same so that
// the three can be compared.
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

// Same role for the carrier levels. The key here is "timeOffDay", not the "timeOfDayType" of
// LevelEvent; the keys are what the service receives, so respelling one splits its data.
void FirebaseManager::CarrierEvent(const std::string& eventName, int levelIndex, const std::string& levelType,
                                   const std::string& wayType, const std::string& timeOffDay) {
    LogEvent(eventName, Parameters{{"levelIndex", std::to_string(levelIndex)},
                                   {"levelType", levelType},
                                   {"wayType", wayType},
                                   {"timeOffDay", timeOffDay}});
}

// The three level methods differ only in the event name. Their six arguments are all strings, so
// two swapped at a call still compile and end up under the wrong keys.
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
// The carrier trio works the same way, with the level given as a number that CarrierEvent turns
// into text.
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
// Both car events use the key "carname", so purchases and upgrades of one car can be matched.
void FirebaseManager::BuyCar(const std::string& carname) { LogEvent("car_buy", Parameters{{"carname", carname}}); }
void FirebaseManager::UpgradeCar(const std::string& carname, const std::string& upgradeType) {
    LogEvent("car_upgrade", Parameters{{"carname", carname}, {"upgradeType", upgradeType}});
}

}  // namespace vd
