#include "race/RaceServices.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "profile/Config.h"
#include "race/GameScenario.h"
#include "race/RaceSceneNames.h"

namespace vd {

namespace {
RaceServices sDefault;
RaceServices* sCurrent = &sDefault;
}  // namespace

void RaceServices::ShowVideo(std::function<void(bool)> onDone) {
    // No video service: the caller hears "not watched" at once, so nothing waits for ever.
    if (onDone) onDone(false);
}

void RaceServices::ReportScore(std::string_view key, long long value) {
    engine::Log::Info("Score " + std::string(key) + " " + std::to_string(value) +
                      " not reported: no game service");
}

void RaceServices::LoadMenu(bool openCareerList) {
    Config::Menu::LoadCarrierMenu = openCareerList;
    engine::SceneManager::LoadSceneAsync("Menu");
}

void RaceServices::LoadGame() {
    const GameScenario& scenario = GameScenario::Instance();
    engine::SceneManager::LoadSceneAsync(
        RaceSceneNames::SceneName(scenario.Level(), scenario.TimeOfDayType()));
}

RaceServices& RaceServices::Current() { return *sCurrent; }

void RaceServices::Install(RaceServices* services) { sCurrent = services ? services : &sDefault; }

}  // namespace vd
