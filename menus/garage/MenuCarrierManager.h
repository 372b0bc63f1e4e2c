#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine::ui

namespace vd {

class CarrierInfo;
class IItemSelectInterface;
class IMenuSoundInterface;
class MenuCarrierItem;

// The career level list: one tile per level with its progress marks, prize, bonus and required
// rating against the current car's, and a click that makes an open level the next race's.
class MenuCarrierManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> CarrierModeSelectorObject;
    engine::Ref<engine::GameObject> SoundController;

    // (map, timeOfDay, wayType) of the level last processed.
    engine::Event<std::string, int, int> CarrierRaceInfoEvent;

    void Add(MenuCarrierItem* item);
    void SetLevelNames();
    // Repairs the current stage from the completed levels and refreshes every tile.
    void AdjustCarrierModeUI();
    void OnCarrierModeScrollClicked(std::string_view name);
    void OnCarrierModeScrollClickedProcess(std::string_view name);

    bool VehiclePerformanceRatingOK() const { return mVehiclePerformanceRatingOK; }
    bool SelectedCarrierAvailable() const { return mSelectedCarrierAvailable; }
    const CarrierInfo* SelectedCarrierInfo() const { return mSelectedCarrierInfo; }
    MenuCarrierItem* Item(int id) const;

    void Start() override;
    void OnDestroy() override;

private:
    IItemSelectInterface* Selector();
    void Process(std::string_view name);

    std::map<int, engine::Ref<MenuCarrierItem>> mItemsByID;
    engine::Ref<IItemSelectInterface> mCarrierModeSelector;
    int mSelectorToken = -1;
    const CarrierInfo* mSelectedCarrierInfo = nullptr;  // career records live for the process
    bool mVehiclePerformanceRatingOK = false;
    bool mSelectedCarrierAvailable = false;
    std::string mCurrentItemName;
    engine::Ref<IMenuSoundInterface> mSound;
};

// One tile of the career list.
class MenuCarrierItem : public engine::Behaviour {
public:
    engine::Ref<MenuCarrierManager> mManager;
    int ID = 0;
    engine::Ref<engine::ui::UILabel> LevelName;
    engine::Ref<engine::ui::UISprite> LevelSprite;
    engine::Ref<engine::ui::UILabel> PriceValueLabel, BonusValueLabel;
    engine::Ref<engine::ui::UILabel> PerformanceRatingValue, PerformanceRating;
    std::vector<engine::Ref<engine::ui::UIWidget>> EnabledMarkList, DisabledMarkList, Enabled2MarkList;

    void SetLevelName(std::string text);
    void SetLevelSprite(std::string spriteName);
    void SetPriceBonus(std::string priceText, std::string bonusText);
    void SetPerformanceRating(int required, int current, int bestScore);
    // 0 open, 1 completed, 2 completed within the bonus time, -1 locked.
    void MarkItem(int mode);
    int Mark() const { return mMark; }

    void Awake() override;

private:
    int mMark = -1;
};

}  // namespace vd
