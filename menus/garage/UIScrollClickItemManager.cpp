/*
 * Keeps a bar of items findable by name and ID, reports clicks to subscribers and moves one marker
 * sprite to the active item. Items add themselves in their Awake, so an item's manager must be set
 * by then. A click runs from OnClick to ItemClicked, which raises the event and moves the marker.
 * A choice made by code enters at SelectItem, which also scrolls the bar but raises no event.
 */
#include "menus/garage/UIScrollClickItemManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/tween/SpringPanel.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIScrollView.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

void UIScrollClickItemManager::Awake() { Marker(); }

// Built on first use, so a SelectItem or a click that comes before Awake finds it ready too.
FadeAnimatedEnable& UIScrollClickItemManager::Marker() {
    if (!mCurrentActiveSpriteAE) mCurrentActiveSpriteAE.emplace(CurrentActiveSprite.get(), 0.0f);
    return *mCurrentActiveSpriteAE;
}

int UIScrollClickItemManager::SubscribeItemSelected(ItemHandler handler) {
    return mOnItemSelected.Subscribe(std::move(handler));
}

void UIScrollClickItemManager::UnsubscribeItemSelected(int token) { mOnItemSelected.Unsubscribe(token); }

void UIScrollClickItemManager::Add(UIScrolClickItem* item) {
    if (!item) return;
    mScrollItemsByName[item->ItemName] = item;
    mScrollItemsByID[item->ID] = item;
    // A negative length means not measured, so the next GetTotalItemLength walks the row again.
    mItemsPixelLengths = -1.0f;
}

UIScrolClickItem* UIScrollClickItemManager::Item(std::string_view name) const {
    auto it = mScrollItemsByName.find(name);
    return it == mScrollItemsByName.end() ? nullptr : it->second.get();
}

// Items at x 0, 100 and 300 with touch boxes 80 wide give 300 + 40 + 40 = 380. The result is kept
// until the next Add, so moving an item does not refresh it; an empty row gives 0 and is not kept.
float UIScrollClickItemManager::GetTotalItemLength() {
    if (mItemsPixelLengths >= 0.0f) return mItemsPixelLengths;
    UIScrolClickItem* left = nullptr;
    UIScrolClickItem* right = nullptr;
    for (auto& [name, ref] : mScrollItemsByName) {
        UIScrolClickItem* item = ref.get();
        if (!item) continue;
        const float x = item->transform()->localPosition().x;
        if (!left || x < left->transform()->localPosition().x) left = item;
        if (!right || x > right->transform()->localPosition().x) right = item;
    }
    if (!left) return 0.0f;
    float length = right->transform()->localPosition().x - left->transform()->localPosition().x;
    if (auto* box = left->gameObject()->GetComponent<engine::ui::UIBoxCollider>()) length += box->size.x / 2.0f;
    if (auto* box = right->gameObject()->GetComponent<engine::ui::UIBoxCollider>()) length += box->size.x / 2.0f;
    mItemsPixelLengths = length;
    return length;
}

// The event is raised even for the item already active. It goes first, so if a handler selects
// this same item, the marker is not faded a second time.
void UIScrollClickItemManager::ItemClicked(UIScrolClickItem* item) {
    if (!item) return;
    mOnItemSelected.Invoke(item->ItemName);
    if (mActiveItem.get() != item) SetActiveSprite(item);
}

void UIScrollClickItemManager::PlaceMarkerOn(UIScrolClickItem* item) {
    if (engine::ui::UIWidget* marker = CurrentActiveSprite.get())
        marker->transform()->SetLocalPosition(item->transform()->localPosition());
}

void UIScrollClickItemManager::SetActiveSprite(UIScrolClickItem* item) {
    if (!item) return;
    // Recorded before the marker is touched, so ActiveItem is right during the fade and on a bar
    // with no marker.
    mActiveItem = item;
    engine::ui::UIWidget* marker = CurrentActiveSprite.get();
    if (!marker) return;
    // The callback holds refs, not bare pointers, because the item or the bar may be gone by the
    // time the fade out ends.
    engine::Ref<UIScrolClickItem> target(item);
    engine::Ref<UIScrollClickItemManager> self(this);
    if (marker->gameObject()->activeSelf()) {
        Marker().Hide(kMarkerFade, 0.0f, [self, target] {
            UIScrollClickItemManager* s = self.get();
            UIScrolClickItem* t = target.get();
            if (!s || !t) return;
            s->PlaceMarkerOn(t);
            s->Marker().Show(kMarkerFade, 0.0f);
        });
    } else {
        // A hidden marker has nothing to fade out, so it is placed at once.
        PlaceMarkerOn(item);
        Marker().Show(kMarkerFade, 0.0f);
    }
}

void UIScrollClickItemManager::SelectItem(std::string_view name, bool withAnimation) {
    UIScrolClickItem* item = Item(name);
    if (!item) return;
    item->Shift();
    if (withAnimation) {
        SetActiveSprite(item);
        return;
    }
    mActiveItem = item;
    if (CurrentActiveSprite.get()) {
        PlaceMarkerOn(item);
        // The fade is cancelled before the alpha is set, or a fade still running could change the
        // alpha again.
        Marker().Cancel(true);
        CurrentActiveSprite->SetAlpha(1.0f);
    }
}

void UIScrolClickItem::Awake() {
    if (UIScrollClickItemManager* m = mManager.get()) m->Add(this);
}

void UIScrolClickItem::Start() {
    if (UIScrollClickItemManager* m = mManager.get()) mTotalItemLength = m->GetTotalItemLength();
}

void UIScrolClickItem::OnClick() {
    engine::Log::Info(gameObject()->name());
    if (UIScrollClickItemManager* m = mManager.get()) m->ItemClicked(this);
}

void UIScrolClickItem::Shift() {
    auto* panel = gameObject()->GetComponentInParent<engine::ui::UIPanel>();
    auto* view = gameObject()->GetComponentInParent<engine::ui::UIScrollView>();
    if (!panel || !view || !panel->hasClipping()) return;
    // Asked for again because items added since Start change the length.
    if (UIScrollClickItemManager* m = mManager.get()) mTotalItemLength = m->GetTotalItemLength();
    engine::Transform* pt = panel->transform();
    const engine::Vector3 p = pt->InverseTransformPoint(transform()->position());
    const engine::Vector3 current = pt->localPosition();
    engine::Vector3 target{view->canMoveHorizontally() ? -p.x : current.x,
                           view->canMoveVertically() ? -p.y : current.y, -p.z};
    // With a panel 400 wide and a row of 1000, x stays within -600 and 0: an item at 250 gives
    // -250, one at 900 gives -600. For a row shorter than the panel this bound is above 0 and
    // wins; std::clamp would be undefined there.
    const float lower = panel->width() - mTotalItemLength;
    target.x = std::max(std::min(target.x, 0.0f), lower);
    engine::ui::SpringPanel::Begin(panel->gameObject(), target, 6.0f);
}

}  // namespace vd
