#pragma once

#include <filesystem>
#include <string_view>

#include "content/ui/LayoutLoader.h"

namespace vd {

// The screens' layout files under content/ui and the names they may use.
class ScreenLayouts {
public:
    static constexpr std::string_view kRaceHud = "RaceHud.json";
    static constexpr std::string_view kGarage = "Garage.json";
    static constexpr std::string_view kCareerList = "CareerList.json";
    static constexpr std::string_view kCloudSave = "CloudSave.json";
    static constexpr std::string_view kLeaderboards = "Leaderboards.json";
    static constexpr std::string_view kMenu = "Menu.json";
    // The ad overlays of the whole run, and the menu's app-open overlay and connectivity popup.
    static constexpr std::string_view kAdOverlays = "AdOverlays.json";
    static constexpr std::string_view kMenuOverlays = "MenuOverlays.json";
    // How many rows of its text table a file's labels may name.
    static int TextRowsOf(std::string_view fileName);
    // A file's load options: its text table (the menu's or the GUI's) and that table's rows.
    static LayoutLoader::Options OptionsFor(std::string_view fileName);

    // Fills the process's binding registry: the widget kit's types, then the race HUD's and the
    // garage's (with the career list and the cloud save dialog).
    // Idempotent.
    static void RegisterBindings();

    // Builds every layout of the folder once, inactive, and throws it away: a fault in any file
    // is logged naming file and node, and false is returned (start-up stops on it).
    static bool CheckAll(const std::filesystem::path& folder);
    static bool CheckAll() { return CheckAll(LayoutLoader::DefaultFolder()); }

    // Builds the race HUD into the current scene (active), or nothing with its faults logged.
    static LayoutLoader::Result LoadRaceHud();
    // Builds one layout file of the folder into the current scene (active), or nothing with its
    // faults logged.
    static LayoutLoader::Result Load(std::string_view fileName);
    // Builds the main menu into the current scene (active), or nothing with its faults logged.
    static LayoutLoader::Result LoadMenu();
};

}  // namespace vd
