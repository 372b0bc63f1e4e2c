/*
 * Fills the binding registry, test-builds a folder of layouts and loads single screens with the
 * text table that suits them. RegisterBindings has to run before the rest, because layouts look up
 * their components and members in that registry. The load functions log each fault and still
 * return the result, so callers must check ok() before using the root.
 */
#include "content/ui/ScreenLayouts.h"

#include <algorithm>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "engine/ui/binding/WidgetBindings.h"
#include "localization/SceneTextTable.h"
#include "menus/garage/GarageBindings.h"
#include "menus/MenuBindings.h"
#include "menus/SidePanelBindings.h"
#include "menus/gameservices/GameServicesBindings.h"
#include "race/hud/HudBindings.h"
#include "services/overlays/OverlayBindings.h"

namespace vd {

// A new family of components needs its own call here; otherwise layouts that name its types fail
// as not registered.
void ScreenLayouts::RegisterBindings() {
    auto& registry = engine::ui::BindingRegistry::Instance();
    engine::ui::RegisterWidgetBindings(registry);
    RegisterRaceHudBindings(registry);
    RegisterGarageBindings(registry);
    RegisterMenuBindings(registry);
    RegisterSidePanelBindings(registry);
    RegisterGameServicesBindings(registry);
    RegisterOverlayBindings(registry);
}

// Goes on after a bad file so that one run logs the faults of all of them, and returns true only
// if each one built.
bool ScreenLayouts::CheckAll(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    // Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A folder without layouts counts as a failure, so a wrong path cannot pass as a successful
    // check.
    if (ec || files.empty()) {
        engine::Log::Error("No screen layouts in " + folder.string());
        return false;
    }
    // Directory order is unspecified; sorting keeps the log in the same order from run to run.
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const auto& file : files) {
        LayoutLoader::Options options = OptionsFor(file.filename().string());
        // The trees exist only to be checked, so none of their components should wake before the
        // tree is destroyed below.
        options.activate = false;
        LayoutLoader::Result result = LayoutLoader::LoadFile(file, options);
        for (const auto& fault : result.errors) engine::Log::Error(fault);
        if (result.ok()) engine::Destroy(result.root);
        else ok = false;
    }
    return ok;
}

int ScreenLayouts::TextRowsOf(std::string_view fileName) {
    // The menu scene's screens name rows of the menu table; every other screen's the GUI table's.
    const bool menuScene = fileName == kMenu || fileName == kGarage || fileName == kCareerList || fileName == kCloudSave ||
                           fileName == kLeaderboards;
    return menuScene ? SceneTextTable::kMenuRowCount : SceneTextTable::kGUIRowCount;
}

LayoutLoader::Options ScreenLayouts::OptionsFor(std::string_view fileName) {
    LayoutLoader::Options options;
    options.textRowCount = TextRowsOf(fileName);
    // The table is recognised by its row count, which works only while the two counts differ. If
    // they became equal, every screen would take its texts from the menu table.
    options.textTable = options.textRowCount == SceneTextTable::kMenuRowCount ? SceneTextTable::kMenuAsset
                                                                              : SceneTextTable::kGUIAsset;
    return options;
}

LayoutLoader::Result ScreenLayouts::LoadMenu() {
    LayoutLoader::Result result = LayoutLoader::LoadFile(LayoutLoader::DefaultFolder() / kMenu, OptionsFor(kMenu));
    for (const auto& fault : result.errors) engine::Log::Error(fault);
    return result;
}

LayoutLoader::Result ScreenLayouts::LoadRaceHud() {
    LayoutLoader::Result result = LayoutLoader::LoadFile(LayoutLoader::DefaultFolder() / kRaceHud, OptionsFor(kRaceHud));
    for (const auto& fault : result.errors) engine::Log::Error(fault);
    return result;
}

// A name TextRowsOf does not list gets the GUI table, so a new menu-scene screen must be added
// there first.
LayoutLoader::Result ScreenLayouts::Load(std::string_view fileName) {
    LayoutLoader::Result result = LayoutLoader::LoadFile(LayoutLoader::DefaultFolder() / std::string(fileName), OptionsFor(fileName));
    for (const auto& fault : result.errors) engine::Log::Error(fault);
    return result;
}

}  // namespace vd
