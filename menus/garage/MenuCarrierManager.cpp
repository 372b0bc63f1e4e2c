/*
 * Keeps the career tiles in step with the player's progress and turns a click into the selected
 * stage. Tiles register by ID in Awake, and ID k has to equal the career index k, since refreshes
 * look tiles up that way. AdjustCarrierModeUI settles the current stage first and then marks the
 * tiles against it; Process compares a clicked level with that same stage. A tile's mark has to be
 * set before its rating, because the mark decides what the rating labels show.
 */
#include "menus/garage/MenuCarrierManager.h"

#include "core/text/DisplayCulture.h"
#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/garage/IItemSelectInterface.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"

namespace vd {

// A second tile with the same ID replaces the first, which then gets no more updates.
void MenuCarrierManager::Add(MenuCarrierItem* item) {
    if (item) mItemsByID[item->ID] = item;
}

MenuCarrierItem* MenuCarrierManager::Item(int id) const {
    auto it = mItemsByID.find(id);
    return it == mItemsByID.end() ? nullptr : it->second.get();
}

// The lookup repeats until a selector is found and is cached from then on, so Start can be
// followed by later calls that still find it.
IItemSelectInterface* MenuCarrierManager::Selector() {
    if (!mCarrierModeSelector)
        if (engine::GameObject* go = CarrierModeSelectorObject.get())
            if (auto* s = go->GetComponent<IItemSelectInterface>()) mCarrierModeSelector = engine::Ref<IItemSelectInterface>(s);
    return mCarrierModeSelector.get();
}

void MenuCarrierManager::Start() {
    if (engine::GameObject* go = SoundController.get())
        if (auto* sound = go->GetComponent<IMenuSoundInterface>()) mSound = engine::Ref<IMenuSoundInterface>(sound);
    if (IItemSelectInterface* selector = Selector()) {
        engine::Ref<MenuCarrierManager> self(this);
        mSelectorToken = selector->SubscribeItemSelected([self](std::string_view name) {
            if (MenuCarrierManager* m = self.get()) m->OnCarrierModeScrollClicked(name);
        });
    }
}

void MenuCarrierManager::OnDestroy() {
    if (IItemSelectInterface* selector = mCarrierModeSelector.get(); selector && mSelectorToken >= 0)
        selector->UnsubscribeItemSelected(mSelectorToken);
}

// Levels count from 1, so the loop includes InfoCount itself. Levels without a tile are skipped.
void MenuCarrierManager::SetLevelNames() {
    const std::string level = LocalizedStringBuilder::Instance()->Level();
    for (int k = 1; k <= CarrierInfo::InfoCount(); ++k)
        if (MenuCarrierItem* item = Item(k)) item->SetLevelName(level + " " + std::to_string(k));
}

void MenuCarrierManager::AdjustCarrierModeUI() {
    PlayerData& player = PlayerData::Instance();
    const int count = CarrierInfo::InfoCount();
    // Searches down for the highest completed level and makes the one after it current. With 10
    // levels and 1 to 4 done, k falls from 9 to 4 and the stage becomes level 5. The search starts
    // at count - 1 because the last level has no successor; if nothing is done the stage stays as
    // stored.
    for (int k = count - 1; k >= 1; --k) {
        const CarrierInfo* info = CarrierInfo::GetCarrierInfoByIndex(k);
        if (info && info->Done()) {
            if (const CarrierInfo* next = CarrierInfo::GetCarrierInfoByIndex(k + 1)) player.SetCurrentCarrierStage(next->Name());
            break;
        }
    }
    const CarrierInfo* stage = CarrierInfo::FindCarrierInfo(player.CurrentCarrierStage());
    // A stored stage that matches no record counts as the first level.
    int a = stage ? stage->Index() : 1;
    const int current = Config::Game::PlayerVehiclePerformancedata.PerformanceRating;
    for (int k = 1; k <= count; ++k) {
        const CarrierInfo* info = CarrierInfo::GetCarrierInfoByIndex(k);
        MenuCarrierItem* item = Item(k);
        if (!info) continue;
        int mark = -1;
        if (k < a) {
            // A level before the current stage is never locked: if it is not completed it is
            // marked open.
            mark = info->DoneWithBonus() ? 2 : info->Done() ? 1 : 0;
        } else if (k == a) {
            if (info->Done()) {
                mark = info->DoneWithBonus() ? 2 : 1;
                if (k != count)
                    if (const CarrierInfo* next = CarrierInfo::GetCarrierInfoByIndex(k + 1)) {
                        player.SetCurrentCarrierStage(next->Name());
                        // Moving a on makes the next level meet k == a in the following pass. With
                        // a at 4 and level 4 done, a becomes 5, and level 5 then gets 0 if it is
                        // not done. The last level keeps the stage where it is.
                        a = next->Index();
                    }
            } else {
                mark = 0;
            }
        }
        // Tested only now, so that a missing tile does not stop the stage from moving on above.
        if (!item) continue;
        item->MarkItem(mark);
        item->SetPriceBonus(DisplayCulture::FormatInteger(info->Price()), DisplayCulture::FormatInteger(info->Bonus()));
        item->SetPerformanceRating(info->PerformanceRating(), current, info->Score());
    }
}

void MenuCarrierManager::OnCarrierModeScrollClicked(std::string_view name) {
    // A repeated click on the level last processed makes no sound and raises no event.
    if (name == mCurrentItemName) return;
    if (IMenuSoundInterface* s = mSound.get()) s->PlayButtonSound();
    Process(name);
}

// Skips the repeat check and the sound, so the flags are worked out afresh even for the same
// level. The bar is placed on the player's current stage, which may differ from the name being
// processed.
void MenuCarrierManager::OnCarrierModeScrollClickedProcess(std::string_view name) {
    if (IItemSelectInterface* selector = Selector())
        selector->SelectItem(PlayerData::Instance().CurrentCarrierStage(), false);
    Process(name);
}

void MenuCarrierManager::Process(std::string_view name) {
    PlayerData& player = PlayerData::Instance();
    const CarrierInfo* selected = CarrierInfo::FindCarrierInfo(name);
    const CarrierInfo* current = CarrierInfo::FindCarrierInfo(player.CurrentCarrierStage());
    // With either record missing, the name is still remembered, but the selected level and both
    // flags keep their values and no event is raised.
    if (!selected || !current) {
        mCurrentItemName = std::string(name);
        return;
    }
    mSelectedCarrierInfo = selected;
    // A completed level passes whatever the car: with 50 required, a car rated 45 fails on a new
    // level and passes on a finished one.
    mVehiclePerformanceRatingOK =
        Config::Game::PlayerVehiclePerformancedata.PerformanceRating >= selected->PerformanceRating() || selected->Done();
    // A level past the current stage can be looked at, but the profile's selected stage is not
    // changed for it.
    if (selected->Index() > current->Index()) {
        mSelectedCarrierAvailable = false;
    } else {
        mSelectedCarrierAvailable = true;
        player.SetSelectedCarrierStage(selected->Name());
    }
    // Raised for locked levels too, after both flags are set, so a listener that reads them gets
    // this level's values.
    CarrierRaceInfoEvent.Invoke(selected->LevelType(), selected->TimeOfDayType(), selected->WayType());
    mCurrentItemName = std::string(name);
}

void MenuCarrierItem::Awake() {
    if (MenuCarrierManager* m = mManager.get()) m->Add(this);
}

void MenuCarrierItem::SetLevelName(std::string text) {
    if (engine::ui::UILabel* l = LevelName.get()) l->SetText(std::move(text));
}

void MenuCarrierItem::SetLevelSprite(std::string spriteName) {
    if (engine::ui::UISprite* s = LevelSprite.get()) s->SetSpriteName(std::move(spriteName));
}

void MenuCarrierItem::SetPriceBonus(std::string priceText, std::string bonusText) {
    if (engine::ui::UILabel* l = PriceValueLabel.get()) l->SetText(std::move(priceText));
    if (engine::ui::UILabel* l = BonusValueLabel.get()) l->SetText(std::move(bonusText));
}

namespace {

// Only stores the offsets; SetPerformanceRating calls UpdateAnchors once at its end. A null label
// is ignored.
void SetAnchors(engine::ui::UILabel* label, int top, int bottom) {
    if (!label) return;
    label->topAnchor.absolute = top;
    label->bottomAnchor.absolute = bottom;
}

}  // namespace

// An open or locked tile shows the required rating, a completed one the best score. Each branch
// sets offsets, colours and texts again, so a tile can change from one form to the other.
void MenuCarrierItem::SetPerformanceRating(int required, int current, int bestScore) {
    engine::ui::UILabel* value = PerformanceRatingValue.get();
    engine::ui::UILabel* caption = PerformanceRating.get();
    const LocalizedStringBuilder& texts = *LocalizedStringBuilder::Instance();
    if (mMark == 0 || mMark == -1) {
        SetAnchors(value, 83, 51);
        SetAnchors(caption, 50, 0);
        // With 100 required, a car rated 110 or more gives green, 100 to 109 yellow, and 99 or
        // less red.
        const engine::Color color = current >= required + 10 ? Config::Menu::GreenColor
                                    : current >= required    ? Config::Menu::YellowColor
                                                             : Config::Menu::RedColor;
        if (value) {
            value->SetColor(color);
            value->SetText(DisplayCulture::FormatInteger(required));
        }
        if (caption) {
            caption->SetColor(color);
            caption->SetText(texts.PerformanceRatingRequierd());
        }
    } else if (mMark == 1 || mMark == 2) {
        SetAnchors(value, 43, 11);
        SetAnchors(caption, 96, 46);
        if (value) {
            value->SetColor(Config::Menu::WhitColor);
            // A score of zero or below counts as no score and shows a dash.
            value->SetText(bestScore <= 0 ? std::string("-") : DisplayCulture::FormatInteger(bestScore));
        }
        if (caption) {
            caption->SetColor(Config::Menu::GreenColor);
            caption->SetText("\n" + texts.HighScore());
        }
    }
    if (value) value->UpdateAnchors();
    if (caption) caption->UpdateAnchors();
}

void MenuCarrierItem::MarkItem(int mode) {
    mMark = mode;
    auto setAll = [](const std::vector<engine::Ref<engine::ui::UIWidget>>& list, bool on) {
        for (const auto& ref : list)
            if (engine::ui::UIWidget* w = ref.get()) w->gameObject()->SetActive(on);
    };
    // Each case sets all three lists, because the tile may come from any other mark. Mark 2 adds
    // the second list to the first instead of replacing it. Another mode is stored but leaves the
    // widgets alone.
    switch (mode) {
        case 0: setAll(EnabledMarkList, false); setAll(Enabled2MarkList, false); setAll(DisabledMarkList, false); break;
        case 1: setAll(EnabledMarkList, true); setAll(Enabled2MarkList, false); setAll(DisabledMarkList, false); break;
        case 2: setAll(EnabledMarkList, true); setAll(Enabled2MarkList, true); setAll(DisabledMarkList, false); break;
        case -1: setAll(EnabledMarkList, false); setAll(Enabled2MarkList, false); setAll(DisabledMarkList, true); break;
        default: break;
    }
}

}  // namespace vd
