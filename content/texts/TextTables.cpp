/*
 * Loads the menu and GUI text tables and registers them as data assets, both or neither.
 */
#include "content/texts/TextTables.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/texts/TextTableLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace vd {

bool TextTables::RegisterAll(const std::filesystem::path& folder) {
    TextTableLoader::Result menu =
        TextTableLoader::LoadFile(folder / TextTableLoader::kMenuFile, SceneTextTable::kMenuRowCount);
    TextTableLoader::Result gui =
        TextTableLoader::LoadFile(folder / TextTableLoader::kGUIFile, SceneTextTable::kGUIRowCount);
    // Both files are loaded before either result is tested, so the faults of both reach the log in
    // one run, followed by a line with their number.
    if (!menu.ok() || !gui.ok()) {
        std::vector<std::string> errors = std::move(menu.errors);
        errors.insert(errors.end(), gui.errors.begin(), gui.errors.end());
        for (const std::string& error : errors) engine::Log::Error("Text tables: " + error);
        engine::Log::Error("Text tables: " + std::to_string(errors.size()) +
                           " fault(s); no text table was registered");
        return false;
    }
    // Reached only when both tables are set, which makes the dereferences valid. The tables are
    // moved out, so menu and gui must not be used after this.
    engine::Resources::RegisterData(std::string(SceneTextTable::kMenuAsset),
                                    std::make_shared<SceneTextTable>(std::move(*menu.table)));
    engine::Resources::RegisterData(std::string(SceneTextTable::kGUIAsset),
                                    std::make_shared<SceneTextTable>(std::move(*gui.table)));
    return true;
}

bool TextTables::RegisterAll() {
    return RegisterAll(TextTableLoader::DefaultFolder());
}

}  // namespace vd
