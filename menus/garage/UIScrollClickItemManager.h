#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/events/UIEventReceiver.h"
#include "menus/garage/IItemSelectInterface.h"

namespace engine::ui {
class UIWidget;
}

namespace vd {

class UIScrolClickItem;

// A horizontal bar of clickable items on a scroll view, with a marker on the active item.
class UIScrollClickItemManager : public engine::Behaviour, public IItemSelectInterface {
public:
    static constexpr float kMarkerFade = 0.1f;

    engine::Ref<engine::ui::UIWidget> CurrentActiveSprite;

    int SubscribeItemSelected(ItemHandler handler) override;
    void UnsubscribeItemSelected(int token) override;
    void SelectItem(std::string_view name, bool withAnimation) override;

    // Files an item by name and ID (a later one replaces an earlier) and forgets the length.
    void Add(UIScrolClickItem* item);
    // From the leftmost to the rightmost item, with half of each end item's touch area.
    float GetTotalItemLength();
    void ItemClicked(UIScrolClickItem* item);
    void SetActiveSprite(UIScrolClickItem* item);

    UIScrolClickItem* ActiveItem() const { return mActiveItem.get(); }
    UIScrolClickItem* Item(std::string_view name) const;

    void Awake() override;

private:
    FadeAnimatedEnable& Marker();
    void PlaceMarkerOn(UIScrolClickItem* item);

    std::map<std::string, engine::Ref<UIScrolClickItem>, std::less<>> mScrollItemsByName;
    std::map<int, engine::Ref<UIScrolClickItem>> mScrollItemsByID;
    float mItemsPixelLengths = -1.0f;
    engine::Ref<UIScrolClickItem> mActiveItem;
    engine::Event<std::string_view> mOnItemSelected;
    std::optional<FadeAnimatedEnable> mCurrentActiveSpriteAE;
};

// One item of a bar: its name, its ID and its click.
class UIScrolClickItem : public engine::Behaviour, public engine::ui::UIEventReceiver {
public:
    engine::Ref<UIScrollClickItemManager> mManager;
    std::string ItemName;
    int ID = -1;

    // Springs the bar's panel so that this item shows, within the row's ends.
    void Shift();

    void Awake() override;
    void Start() override;
    void OnClick() override;

private:
    float mTotalItemLength = 100.0f;
};

}  // namespace vd
