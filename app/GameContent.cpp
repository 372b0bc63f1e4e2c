#include "app/GameContent.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/StartupScenes.h"
#include "content/achievements/AchievementList.h"
#include "content/services/AdConfigListLoader.h"
#include "content/services/NotificationDataLoader.h"
#include "content/cars/CarTemplates.h"
#include "content/lighting/LightingTemplates.h"
#include "content/roads/RoadTemplates.h"
#include "content/sounds/InterfaceSounds.h"
#include "content/ui/ScreenLayouts.h"
#include "content/ui/UiArt.h"
#include "content/texts/TextTables.h"
#include "content/traffic/TrafficTemplates.h"
#include "core/sound/SoundLevelStore.h"
#include "engine/core/GameObject.h"
#include "localization/LanguageSource.h"
#include "menus/achievements/ZorvAchievementManager.h"
#include "profile/PlayerData.h"
#include "race/links/RaceServices.h"
#include "race/scenes/RaceScenes.h"

namespace vd::app {

void InstallProcessWide() {
    SoundLevelStore::Install([]() -> SoundLevelStore& { return PlayerData::Instance(); });
    LanguageSource::Install([] { return PlayerData::Instance().Language(); });
    RaceServices::Install(&RaceServices::Plain());
}

bool CheckProcessWide(std::string& error) {
    const std::pair<bool, const char*> slots[] = {
        {SoundLevelStore::Current() != nullptr, "the sound levels' store"},
        {LanguageSource::Installed(), "the player's language"},
        {RaceServices::Installed(), "the race's services"},
    };
    for (const auto& [installed, name] : slots) {
        if (installed) continue;
        error = std::string(name) + " is not installed";
        return false;
    }
    return true;
}

bool RegisterGame(std::string& error) {
    InstallProcessWide();
    if (!CheckProcessWide(error)) return false;
    // Every car's figures are checked before anything runs; a bad file names itself in the log.
    if (!CarTemplates::RegisterAll()) {
        error = "the car data is not usable (see the log above)";
        return false;
    }
    if (!TrafficTemplates::RegisterAll()) {
        error = "the traffic data is not usable (see the log above)";
        return false;
    }
    if (!RoadTemplates::RegisterAll()) {
        error = "the road data is not usable (see the log above)";
        return false;
    }
    // The same for the text tables of the menus and the HUD.
    if (!TextTables::RegisterAll()) {
        error = "the text tables are not usable (see the log above)";
        return false;
    }
    // The achievements, whose names and descriptions are rows of the menu table.
    if (!AchievementList::RegisterAll()) {
        error = "the achievement list is not usable (see the log above)";
        return false;
    }
    // The ad units and the local notifications of the services.
    if (!AdConfigListLoader::RegisterAll()) {
        error = "the ad-unit list is not usable (see the log above)";
        return false;
    }
    if (!NotificationDataLoader::RegisterAll()) {
        error = "the notification list is not usable (see the log above)";
        return false;
    }
    // The interface's sounds, which the menu's and the races' sound players play.
    if (!InterfaceSounds::RegisterAll()) {
        error = "the interface sounds are not usable (see the log above)";
        return false;
    }
    // The lighting presets of every race scene.
    if (!LightingTemplates::RegisterAll()) {
        error = "the lighting data is not usable (see the log above)";
        return false;
    }
    // The screens' pictures, packed into atlases before any screen is built.
    if (!UiArt::Load()) {
        error = "the screens' art is not usable (see the log above)";
        return false;
    }
    // The screens' layouts, with every name they bind looked up in the registry.
    ScreenLayouts::RegisterBindings();
    if (!ScreenLayouts::CheckAll()) {
        error = "the screen layouts are not usable (see the log above)";
        return false;
    }

    // Loading, then the splash, then the menu; every asynchronous load is followed.
    RegisterStartupScenes();
    RegisterStartupHooks();
    RaceScenes::Register([](std::string_view scene) { RoadTemplates::PlaceScenePieces(scene); },
                         [] { return ScreenLayouts::LoadRaceHud().ok(); },
                         [](engine::GameObject& controller) { controller.AddComponent<ZorvAchievementManager>(); },
                         [] { return InterfaceSounds::Build(); });
    return true;
}

}  // namespace vd::app
