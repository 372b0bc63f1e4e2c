#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/scene/SceneManager.h"
#include "localization/SceneTextTable.h"
#include "localization/UILocalizationRegistry.h"

namespace vd {

class UILocalizationElement;

// The scene's writer of tagged labels. Elements of the scene "Menu" use the menu table, those
// of every other scene the GUI table. Once its scene has loaded it writes the player's language
// into every registered element; later writes come only from the Apply calls (the menu asks
// again after its start, a language change and a cloud load). Lives and dies with its scene.
class UILocalizationManager : public ZorvSingleManager<UILocalizationManager> {
public:
    void Awake() override;

    // Registers the element in the registry of the active scene's kind, building that table
    // first.
    void Add(UILocalizationElement* aItem);

    // Writes the profile's language into every element of the kind's registry. Before the
    // table is built (no element of that kind registered) only "Any Error" is logged. A
    // language outside 0-7 changes nothing and logs one line.
    void ApplyMenuLocalization();
    void ApplyGUILocalization();
    void ApplyMenuLocalization(int language);
    void ApplyGUILocalization(int language);

    // The menu table's row in the profile's language; empty when the row or language is not in
    // it. For labels whose row changes with what they show.
    std::string MenuText(int row);

    // Build a table (from the registered text-table asset) and its empty registry, once.
    void InitMenu();
    void InitGUI();

    // Build index of the loaded scene named "Menu", -1 while none is loaded.
    int MenuSceneIndex();

    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

private:
    struct Kind {
        std::optional<UILocalizationRegistry> elementsByID;
        std::shared_ptr<const SceneTextTable> textList;
        bool initiated = false;
    };
    static void Init(Kind& kind, std::string_view asset, std::string_view name);
    static void Apply(const Kind& kind, int language, std::string_view name);
    bool IsMenuScene(int buildIndex);

    Kind mMenu;  // mMenuElementsByID, mMenuTextList, mMenuInitiated
    Kind mGUI;   // mGUIElementsByID, mGUITextList, mGUIInitiated
    int mMenuSceneIndex = -1;
    std::optional<engine::Event<engine::Scene, engine::LoadSceneMode>::Token> mSceneLoadedToken;
};

}  // namespace vd
