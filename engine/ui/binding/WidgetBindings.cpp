/*
 * Registers the UI component types that layouts and the output bus may name, each with the setters
 * it exposes. Every Type call opens or extends an entry in the registry, and the chained Property
 * calls add a kind, a setter and, for some numbers, a range. The setters run later, when a
 * resolved binding is called with a value.
 */
#include "engine/ui/binding/WidgetBindings.h"

#include <cmath>
#include <string>

#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIDragScrollView.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIScrollView.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/binding/BindingRegistry.h"

namespace engine::ui {

// Run this before resolving any of these names. Running it again replaces the setters under the
// same names and adds no duplicates.
void RegisterWidgetBindings(BindingRegistry& registry) {
    // With no range given, ranged stays false, and the binding's min and max of 0 are not limits.
    registry.Type<UIWidget>("UIWidget")
        .Property<float>("alpha", [](UIWidget& w, float a) { w.SetAlpha(a); });
    // Entries don't inherit from each other, so alpha is registered again for each type that
    // offers it. Text is copied into a string, so the caller's buffer need only last for the call.
    registry.Type<UILabel>("UILabel")
        .Property<std::string_view>("text", [](UILabel& l, std::string_view t) { l.SetText(std::string(t)); })
        // Inside the target, both its top and bottom measured from the target's bottom edge: code
        // that moves the label sets those two offsets and applies them.
        .Property<GameObject*>("anchorBottomOf",
                               [](UILabel& l, GameObject* target) {
                                   // Until then it stays where the layout put it.
                                   const auto* box = target->GetComponent<UIWidget>();
                                   // Shifts y from the target's centre to its bottom edge, which
                                   // holds when the label's local origin is that centre. A target
                                   // without a UIWidget gives no shift.
                                   const float base = box ? box->height() / 2.0f : 0.0f;
                                   const float y = l.transform()->localPosition().y + base;
                                   // Worked through: a target 200 high gives base 100; a label at
                                   // y -60 and 30 high then has y 40, bottom 25 and top 55.
                                   // Dividing by 2.0f keeps the half unit of an odd height until
                                   // the rounding.
                                   const int bottom = static_cast<int>(std::lround(y - l.height() / 2.0f));
                                   const int top = static_cast<int>(std::lround(y + l.height() / 2.0f));
                                   l.updateAnchors = UIRect::AnchorUpdate::OnStart;
                                   // Left and right hang on opposite edges, 5 units inside each,
                                   // so the label's width follows the target's; a target 300 wide
                                   // leaves 290.
                                   l.leftAnchor.Set(target->transform(), 0, 5);
                                   l.rightAnchor.Set(target->transform(), 1, -5);
                                   l.bottomAnchor.Set(target->transform(), 0, bottom);
                                   l.topAnchor.Set(target->transform(), 0, top);
                               })
        .Property<float>("alpha", [](UILabel& l, float a) { l.SetAlpha(a); })
        .Property<int>("fontSize", 6, 400, [](UILabel& l, int size) { l.fontSize = size; });
    // Setting pivotLeft to false selects the centre pivot, not whichever pivot the sprite had
    // before.
    registry.Type<UISprite>("UISprite")
        // Keeps the left edge in place while the width changes (a bar's mark).
        .Property<bool>("pivotLeft", [](UISprite& s, bool left) { s.SetPivot(left ? Pivot::Left : Pivot::Center); })
        .Property<std::string_view>("spriteName",
                                    [](UISprite& s, std::string_view n) { s.SetSpriteName(std::string(n)); })
        .Property<float>("fillAmount", [](UISprite& s, float f) { s.SetFillAmount(f); })
        .Property<float>("alpha", [](UISprite& s, float a) { s.SetAlpha(a); });
    // A panel that clips shows its children only inside its window (centre and size in the
    // panel's own space): the window a scroll view drags the content under.
    registry.Type<UIPanel>("UIPanel")
        .Property<float>("alpha", [](UIPanel& p, float a) { p.SetAlpha(a); })
        .Property<bool>("clip", [](UIPanel& p, bool on) { p.clipping = on ? Clipping::SoftClip : Clipping::None; })
        .Property<float>("clipX", -8192, 8192, [](UIPanel& p, float v) { p.baseClipRegion.x = v; })
        .Property<float>("clipY", -8192, 8192, [](UIPanel& p, float v) { p.baseClipRegion.y = v; })
        .Property<float>("clipWidth", 1, 8192, [](UIPanel& p, float v) { p.baseClipRegion.z = v; })
        .Property<float>("clipHeight", 1, 8192, [](UIPanel& p, float v) { p.baseClipRegion.w = v; })
        .Property<float>("softness", 0, 64, [](UIPanel& p, float v) { p.clipSoftness = {v, v}; });
    // The flag chooses between two movements, so false means horizontal and not "no scrolling".
    registry.Type<UIScrollView>("UIScrollView")
        .Property<bool>("vertical", [](UIScrollView& v, bool on) {
            v.movement = on ? UIScrollView::Movement::Vertical : UIScrollView::Movement::Horizontal;
        })
        .Property<float>("momentumAmount", 0, 200, [](UIScrollView& v, float m) { v.momentumAmount = m; });
    // Registered without members: a layout can create or find the component by this name, but
    // resolving a property or method on it gives an error. The same holds for UIBoxCollider and
    // UIButton below.
    registry.Type<UIDragScrollView>("UIDragScrollView");
    registry.Type<UIProgressBar>("UIProgressBar")
        .Property<float>("value", [](UIProgressBar& p, float v) { p.SetValue(v); });
    registry.Type<UIBoxCollider>("UIBoxCollider");
    registry.Type<UIButton>("UIButton");
}

}  // namespace engine::ui
