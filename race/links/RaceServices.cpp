/*
 * Race code reaches the virtual methods through Current, and their plain forms pass the call to
 * the singleton that does the work. Where that singleton does not exist, the call does nothing,
 * answers false or writes a log line, so a race can run without ads, a game service or a loader.
 * sCurrent starts at sDefault and is never null.
 */
#include "race/links/RaceServices.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/gameservice/RtmInterface.h"
#include "race/startup/GameLoader.h"
#include "race/startup/UILoadingScene.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdUnitConfig.h"
#include "services/ads/facades/ZorvRewardedVideoManager.h"

namespace vd {

namespace {
RaceServices sDefault;
RaceServices* sCurrent = &sDefault;
// Kept apart from sCurrent because installing Plain() counts as installed, though the pointer is
// the same as before.
bool sInstalled = false;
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
    if (ZorvRewardedVideoManager* videos = ZorvRewardedVideoManager::Instance())
        videos->LoadVideo();
}

void RaceServices::ShowVideo(std::function<void(bool)> onDone) {
    if (ZorvRewardedVideoManager* videos = ZorvRewardedVideoManager::Instance()) {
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

namespace {
// The scene's loading overlay shows the progress, when it has one.
GameLoader::ProgressCallback OverlayProgress() {
    // Looked up at each load, because the overlay belongs to the scene; without one the loader
    // gets an empty callback.
    if (UILoadingScene* overlay = engine::FindObjectOfType<UILoadingScene>())
        return overlay->LoadingAction();
    return nullptr;
}
}  // namespace

void RaceServices::LoadMenu(bool openCareerList) {
    if (GameLoader* loader = GameLoader::Instance())
        loader->LoadMenu(OverlayProgress(), openCareerList);
}

void RaceServices::LoadGame() {
    if (GameLoader* loader = GameLoader::Instance()) loader->LoadGame(OverlayProgress());
}

RaceServices& RaceServices::Current() {
    return *sCurrent;
}

void RaceServices::Install(RaceServices* services) {
    // The caller must keep the object alive until something else is installed. A reference taken
    // earlier from Current still leads to the old one.
    sCurrent = services ? services : &sDefault;
    sInstalled = services != nullptr;
}

bool RaceServices::Installed() {
    return sInstalled;
}

RaceServices& RaceServices::Plain() {
    return sDefault;
}

}  // namespace vd
