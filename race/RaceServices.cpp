/*
 * Passes the race's requests for ads, rewarded videos, score reports and scene loads on to the
 * managers that carry them out. When a manager is absent the request is dropped, logged or
 * answered with a refusal, so callers need no checks of their own. Race code reaches it through
 * Current(), which gives the built-in object until another one is installed.
 */
#include "race/RaceServices.h"

#include "engine/core/Log.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/gameservice/RtmInterface.h"
#include "engine/scene/SceneManager.h"
#include "profile/Config.h"
#include "race/GameScenario.h"
#include "race/RaceSceneNames.h"
#include "services/AdManager.h"
#include "services/AdUnitConfig.h"
#include "services/ZorvRewardedVideoManager.h"

namespace vd {

namespace {
RaceServices sDefault;
RaceServices* sCurrent = &sDefault;
}  // namespace

void RaceServices::ShowBanner() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::Banner, "");
}

void RaceServices::HideMREC() {
    if (AdManager* ads = AdManager::Instance()) ads->HideMREC();
}

bool RaceServices::IsVideoAvaliable() {
    const ZorvRewardedVideoManager* videos = ZorvRewardedVideoManager::Instance();
    return videos && videos->IsVideoAvaliable();
}

void RaceServices::LoadVideo() {
    if (ZorvRewardedVideoManager* videos = ZorvRewardedVideoManager::Instance()) videos->LoadVideo();
}

void RaceServices::ShowVideo(std::function<void(bool)> onDone) {
    if (ZorvRewardedVideoManager* videos = ZorvRewardedVideoManager::Instance()) {
        // The callback is moved away here, so the return below also keeps the fallback from using
        // it again.
        videos->ShowVideo(std::move(onDone));
        return;
    }
    // Nothing to show: the caller hears "not watched" at once, so nothing waits for ever.
    if (onDone) onDone(false);
}

void RaceServices::ReportScore(std::string_view key, long long value) {
    if (RtmInterface* rtm = NetworkUtils::Rtm())
        rtm->ReportScore(std::string(key), static_cast<std::int64_t>(value));
    else
        engine::Log::Info("Score " + std::string(key) + " not reported: no game service");
}

void RaceServices::LoadMenu(bool openCareerList) {
    // The flag is set before the load starts, so it is in place when the menu scene comes up.
    Config::Menu::LoadCarrierMenu = openCareerList;
    engine::SceneManager::LoadSceneAsync("Menu");
}

// A night race reloads correctly from the plain map name: "City" at midnight gives "CityNight"
// again.
void RaceServices::LoadGame() {
    const GameScenario& scenario = GameScenario::Instance();
    engine::SceneManager::LoadSceneAsync(
        RaceSceneNames::SceneName(scenario.Level(), scenario.TimeOfDayType()));
}

RaceServices& RaceServices::Current() { return *sCurrent; }

// The pointer is not owned, so an installed object must stay alive until it is replaced; null
// brings the default back.
void RaceServices::Install(RaceServices* services) { sCurrent = services ? services : &sDefault; }

}  // namespace vd
