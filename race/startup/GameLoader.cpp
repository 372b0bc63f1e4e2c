/*
 * Keeps one loader object alive across scenes and starts the asynchronous loads of the menu and
 * the races. Both entry points refuse while an earlier load is unfinished. A race load first
 * settles the scenario, from the career level if there is one, then derives the scene name from
 * it, reports the start and hands over to StartLoading. That stores the operation, which IsLoading
 * reads, and runs a routine that passes progress to the caller.
 */
#include "race/startup/GameLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "profile/CarrierInfo.h"
#include "profile/CipherSettings.h"
#include "profile/KnownNames.h"
#include "profile/PlayerPrefsCryp.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"

namespace vd {
namespace {

// The profile already reads an unknown stored name as its default; the race says so once.
void ReportFallback(std::string_view key, bool (*known)(std::string_view), std::string_view what,
                    std::string_view fallback) {
    // The raw stored text is read here because the profile's own getters would already give the
    // default. An empty value is not reported.
    const std::string stored = PlayerPrefsCryp::GetString(key, "", CipherSettings::Current().Password);
    if (stored.empty() || known(stored)) return;
    engine::Log::Warning("[GameLoader] Unknown " + std::string(what) + " '" + stored + "' in the profile; using '" +
                         std::string(fallback) + "'");
}

}  // namespace

void GameLoader::Awake() {
    if (thisRef && thisRef.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    thisRef = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GameLoader::OnDestroy() {
    // A duplicate that is being destroyed must not clear the reference to the loader that stays.
    if (thisRef.get() == this) thisRef = nullptr;
}

int GameLoader::CarrierTrafficDensity(const CarrierInfo& level) {
    // The overtake type wins over the number: level 60 gets 13 as an overtake level, but 11
    // otherwise. The upper bounds below are inclusive, so 11 still gives 15 and 12 gives 14.
    if (level.Type() == CarrierInfo::ECarrierInfoType::eOvertake) return 13;
    const int n = level.Index();
    if (n <= 11) return 15;
    if (n <= 24) return 14;
    if (n <= 37) return 13;
    if (n <= 50) return 12;
    if (n <= 66) return 11;
    if (n <= 75) return 10;
    return 9;
}

// The result has to match a registered scene name, as in "City" at midnight giving "CityNight".
std::string GameLoader::SceneName(const std::string& level, GameScenario::ETimeOfDayType timeOfDay) {
    return timeOfDay == GameScenario::ETimeOfDayType::eMIDNIGHT ? level + "Night" : level;
}

bool GameLoader::LoadMenu(ProgressCallback aOnProgress, bool aLoadCarrierMenu) {
    if (IsLoading()) {
        engine::Log::Warning("[GameLoader] Menu load refused: a scene is still loading");
        return false;
    }
    Config::Menu::LoadCarrierMenu = aLoadCarrierMenu;
    return StartLoading("Menu", std::move(aOnProgress));
}

bool GameLoader::LoadGame(ProgressCallback aOnProgress) {
    // Refused before anything changes: the pending load finishes as asked.
    if (IsLoading()) {
        engine::Log::Warning("[GameLoader] Race load refused: a scene is still loading");
        return false;
    }
    auto& scenario = GameScenario::Instance();
    auto* analytics = FirebaseManager::Instance();
    ReportFallback(PlayerData::SELECTED_VEHICLE_NAME, IsKnownCarName, "car", "MiniCooper");
    if (scenario.ModeType() == GameScenario::EModeType::eCARRIER) {
        ReportFallback(PlayerData::SELECTED_CARRIER_STAGE, IsKnownCareerStage, "career stage", "LEVEL 1");
        // The profile reads an unknown stage as the first level; a table without it is refused.
        const std::string stage = PlayerData::Instance().SelectedCarrierStage();
        CarrierInfo* level = scenario.FindCarrierInfo(stage);
        if (!level) {
            engine::Log::Error("[GameLoader] Career level '" + stage + "' does not exist; race not loaded");
            return false;
        }
        // These four settings overwrite whatever the scenario held, and must be in place before
        // the scene name is derived from level and time of day below. In other modes the scenario
        // is used as it stands.
        scenario.SetTrafficDensity(static_cast<float>(CarrierTrafficDensity(*level)));
        // Way and time of day are carried over by number, so the values on both sides must stay in
        // step.
        scenario.SetWayType(static_cast<GameScenario::EWayType>(level->WayType()));
        scenario.SetTimeOfDayType(static_cast<GameScenario::ETimeOfDayType>(level->TimeOfDayType()));
        scenario.SetLevel(level->LevelType());
        if (analytics)
            analytics->LevelCarrierStart(level->Index(), level->LevelType(), GameScenario::ToString(scenario.WayType()),
                                         GameScenario::ToString(scenario.TimeOfDayType()));
    } else {
        ReportFallback(PlayerData::LAST_LEVEL, IsKnownLevelName, "level", "Highway");
    }
    const std::string sceneName = SceneName(scenario.Level(), scenario.TimeOfDayType());
    if (analytics)
        analytics->LevelStart(GameScenario::ToString(scenario.ModeType()), scenario.Vehicle(),
                              FirebaseManager::BoolText(scenario.AutomaticTransmission()),
                              FirebaseManager::BoolText(scenario.UseNitro()),
                              GameScenario::ToString(scenario.TimeOfDayType()), GameScenario::ToString(scenario.WayType()));
    // The ads are hidden after the load has started, so a load that fails leaves them on screen.
    if (!StartLoading(sceneName, std::move(aOnProgress))) return false;
    if (auto* ads = AdManager::Instance()) {
        ads->HideMREC();
        ads->HideBanner();
    }
    return true;
}

bool GameLoader::StartLoading(const std::string& sceneName, ProgressCallback aOnProgress) {
    auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) {
        engine::Log::Error("[GameLoader] Scene '" + sceneName + "' could not be loaded");
        return false;
    }
    // Stored before the move in the next line, which empties the local pointer; the other way
    // round IsLoading would see no load at all.
    mPending = operation;
    StartRoutine(Loading(std::move(operation), std::move(aOnProgress)));
    return true;
}

// The parameters are taken by value so that the routine owns them across its waits, after
// StartLoading has returned.
engine::Routine GameLoader::Loading(std::shared_ptr<engine::AsyncOperation> operation, ProgressCallback aOnProgress) {
    while (!operation->isDone()) {
        // Raw progress of 0.45 is reported as 0.5, and 0.9 as 1. No call follows once the
        // operation is done, so the callback is no completion signal.
        if (aOnProgress) aOnProgress(operation->progress() / 0.9f);
        co_await engine::NextFrame{};
    }
}

}  // namespace vd
