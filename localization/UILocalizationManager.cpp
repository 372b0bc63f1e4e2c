/*
 * Keeps two independent sets of text table and element registry, one for the menu scene and one
 * for the rest. Elements register through Add, which builds the set on first use; the scene-loaded
 * event then writes the current language into the set that fits the loaded scene. Later Apply
 * calls repeat that write with the same registry, so a language change needs no new registration.
 */
#include "localization/UILocalizationManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "localization/LanguageSource.h"
#include "localization/LocalizedTexts.h"
#include "localization/UILocalizationElement.h"

namespace vd {

void UILocalizationManager::Awake() {
    mSceneLoadedToken = engine::SceneManager::sceneLoaded().Subscribe(
        this, [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void UILocalizationManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    // Each manager applies its own scene once by itself; later writes are asked for.
    if (mSceneLoadedToken) {
        // The token is dropped together with the subscription, so scenes loaded afterwards do not
        // trigger another write from this manager.
        engine::SceneManager::sceneLoaded().Unsubscribe(*mSceneLoadedToken);
        mSceneLoadedToken.reset();
    }
    if (IsMenuScene(scene.buildIndex()))
        ApplyMenuLocalization();
    else
        ApplyGUILocalization();
}

int UILocalizationManager::MenuSceneIndex() {
    if (mMenuSceneIndex == -1) {
        const engine::Scene menu = engine::SceneManager::GetSceneByName("Menu");
        // Only a found index is cached. While the menu is not loaded the value stays -1 and the
        // next call searches again.
        if (menu.isLoaded()) mMenuSceneIndex = menu.buildIndex();
    }
    return mMenuSceneIndex;
}

// The untitled scene has no build index either: -1 never counts as the menu.
bool UILocalizationManager::IsMenuScene(int buildIndex) {
    const int menu = MenuSceneIndex();
    return menu >= 0 && buildIndex == menu;
}

void UILocalizationManager::Add(UILocalizationElement* aItem) {
    if (!aItem) return;
    // The active scene at the time of registration picks the set, not the scene the element itself
    // belongs to.
    if (IsMenuScene(engine::SceneManager::GetActiveScene().buildIndex())) {
        InitMenu();
        mMenu.elementsByID->Add(aItem);
    } else {
        InitGUI();
        mGUI.elementsByID->Add(aItem);
    }
}

void UILocalizationManager::Init(Kind& kind, std::string_view asset, std::string_view name) {
    if (kind.initiated) return;
    // The registry and table are both filled before initiated is set, so code that sees the flag
    // can dereference either one. A missing table is replaced by an empty one to keep that true,
    // and the error is logged once because later calls return early.
    kind.elementsByID.emplace();
    kind.textList = engine::Resources::LoadData<SceneTextTable>(asset);
    if (!kind.textList) {
        // Start-up refuses to run without the tables, so this is a set-up fault: every element
        // is then skipped as out of range.
        engine::Log::Error("The " + std::string(name) + " text table is not loaded");
        kind.textList = std::make_shared<const SceneTextTable>();
    }
    kind.initiated = true;
}

std::string UILocalizationManager::MenuText(int row) {
    // Builds the menu set on demand, so a row can be read before any element has registered.
    InitMenu();
    const std::string* text = mMenu.textList->Find(row, LanguageSource::Current());
    return text ? *text : std::string();
}

void UILocalizationManager::InitMenu() {
    Init(mMenu, SceneTextTable::kMenuAsset, "menu");
}

void UILocalizationManager::InitGUI() {
    Init(mGUI, SceneTextTable::kGUIAsset, "GUI");
}

void UILocalizationManager::Apply(const Kind& kind, int language, std::string_view name) {
    if (!kind.initiated) {
        engine::Log::Warning("Any Error");
        return;
    }
    if (language < 0 || language >= LocalizedTexts::LanguageCount) {
        engine::Log::Warning("Language " + std::to_string(language) + " is outside 0-7; the " +
                             std::string(name) + " table is not applied");
        return;
    }
    kind.elementsByID->Apply(*kind.textList, language, name);
}

void UILocalizationManager::ApplyMenuLocalization() {
    ApplyMenuLocalization(LanguageSource::Current());
}

void UILocalizationManager::ApplyGUILocalization() {
    ApplyGUILocalization(LanguageSource::Current());
}

void UILocalizationManager::ApplyMenuLocalization(int language) {
    Apply(mMenu, language, "menu");
}

void UILocalizationManager::ApplyGUILocalization(int language) {
    Apply(mGUI, language, "GUI");
}

}  // namespace vd
