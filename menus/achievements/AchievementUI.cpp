/*
 * Builds the achievements list and keeps it in step with the manager. Start() makes sure the
 * manager's list is loaded, clones a row per entry, puts the ads item last and calls Refresh().
 * Update() refreshes again only when the manager's change count or the language differs from what
 * was last shown. A claim runs the other way: the row stores its ID in the manager and hands over
 * to the main menu. Rows and entries are paired by index, so both must keep the same order.
 */
#include "menus/achievements/AchievementUI.h"

#include "core/text/DisplayCulture.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/UIEventListener.h"
#include "localization/LanguageSource.h"
#include "localization/SceneTextTable.h"
#include "localization/UILocalizationManager.h"
#include "menus/MenuManager.h"

namespace vd {

namespace {

const char* TypeSprite(EACHIEVEMENTTYPE type) {
    switch (type) {
        case EACHIEVEMENTTYPE::eSPEED: return "eSPEED";
        case EACHIEVEMENTTYPE::eOVERTAKE: return "eOVERTAKE";
        case EACHIEVEMENTTYPE::eMETERS: return "eMETERS";
        case EACHIEVEMENTTYPE::eSPECIAL: return "eSPECIAL";
    }
    return "eSPECIAL";
}

// A missing table or text gives an empty string, so the row is still filled.
std::string RowText(const SceneTextTable* table, int row, int language) {
    const std::string* text = table ? table->Find(row, language) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

void AchievementLayout::Init(const std::string& title, int cash, bool unlock, bool claimed, const std::string& ID,
                             const std::string& desc, EACHIEVEMENTTYPE type) {
    id = ID;
    if (auto* l = name.get()) l->SetText(title);
    if (auto* l = reward.get()) l->SetText(DisplayCulture::FormatInteger(cash));
    if (auto* l = description.get()) l->SetText(desc);
    if (auto* s = iconSprite.get()) s->SetSpriteName(TypeSprite(type));
    // The button is off while the goal is open, on once it is reached, and off again after the
    // reward is paid.
    if (auto* b = button.get()) b->gameObject()->SetActive(unlock && !claimed);
    if (auto* s = bg.get()) {
        // The sprite's own colour is read once, before the first repaint. Reading it on each
        // Init() would pick up kReachedColor from an earlier call and lose the original.
        if (!mColorTaken) {
            mOpenColor = s->color();
            mColorTaken = true;
        }
        s->SetColor(unlock ? kReachedColor : mOpenColor);
    }
}

void AchievementLayout::ClickToClaim() {
    // Must be set before the menu is called, because the manager's Pay() finds the entry by
    // claimID.
    ZorvAchievementManager::Instance()->claimID = id;
    if (auto* menu = engine::FindObjectOfType<MenuManager>()) menu->OnClaimButtonClicked();
    else engine::Log::Warning("Achievement claim without a main menu: " + id);
}

void AchievementLayout::OnCloned(const engine::CloneMap& map) {
    map.Remap(name);
    map.Remap(description);
    map.Remap(reward);
    map.Remap(button);
    map.Remap(iconSprite);
    map.Remap(bg);
}

void AchievementUI::Start() {
    ZorvAchievementManager* manager = ZorvAchievementManager::Instance();
    // The manager's own Start() may not have run yet. Init() does nothing when the list is already
    // loaded, so calling it here as well is harmless.
    manager->Init();
    engine::GameObject* prefab = itemPrefab.get();
    engine::ui::UIGrid* grid = iGrid.get();
    if (!prefab || !grid) {
        engine::Log::Error("The achievements list has no row template or grid");
        return;
    }
    for (const ZorvAchievement& a : manager->GetAllAchievement()) {
        engine::GameObject* go = engine::Instantiate(prefab);
        go->SetName(a.ID);
        grid->AddChild(go->transform(), false);
        go->SetActive(true);  // the template is kept switched off
        auto* row = go->GetComponent<AchievementLayout>();
        if (!row) {
            engine::Log::Error("The achievements row template has no AchievementLayout");
            engine::Destroy(go);
            return;
        }
        // The listener was copied with the template's call: the copy claims for itself.
        if (auto* b = row->button.get()) {
            engine::Ref<AchievementLayout> self(row);
            engine::ui::UIEventListener::Get(b->gameObject())->onClick = [self] {
                if (auto* r = self.get()) r->ClickToClaim();
            };
        }
        mRows.emplace_back(row);
        engine::Log::Info(a.ID + "   " + (a.CheckForUnlock() ? "True" : "False"));
    }
    if (auto* ads = adsItem.get()) {
        // Has to come after the rows are added and before Reposition(), so that the grid lays this
        // item out behind them.
        ads->transform()->SetParent(grid->transform(), false);
        ads->transform()->SetAsLastSibling();
    }
    grid->Reposition();
    // The rows' own tagged labels (the claim button's) were made after the scene's texts were written.
    UILocalizationManager::Instance()->ApplyMenuLocalization();
    Refresh();
}

void AchievementUI::Update() {
    ZorvAchievementManager* manager = ZorvAchievementManager::Instance();
    if (manager->Changes() != mShownChanges || LanguageSource::Current() != mShownLanguage) Refresh();
}

void AchievementUI::Refresh() {
    ZorvAchievementManager* manager = ZorvAchievementManager::Instance();
    // Recording the count and language shown here keeps Update() quiet until one of them changes.
    mShownChanges = manager->Changes();
    mShownLanguage = LanguageSource::Current();
    auto table = engine::Resources::LoadData<SceneTextTable>(SceneTextTable::kMenuAsset);
    auto& list = manager->GetAllAchievement();
    // Bounded by both sizes because Start() can return before it has made a row for each entry.
    for (std::size_t i = 0; i < list.size() && i < mRows.size(); ++i) {
        ZorvAchievement& a = list[i];
        a.Name = RowText(table.get(), a.NameRow, mShownLanguage);
        a.Description = RowText(table.get(), a.DescriptionRow, mShownLanguage);
        // CheckForUnlock() is true while the goal is still open, so it is negated for Init(),
        // whose unlock means reached.
        if (auto* row = mRows[i].get())
            row->Init(a.Name, a.Reward, !a.CheckForUnlock(), a.IsClaimed(), a.ID, a.Description, a.AchievementType);
    }
}

}  // namespace vd
