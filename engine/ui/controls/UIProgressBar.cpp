/*
 * Turns a value from 0 to 1 into a foreground fill and a thumb position, and a screen point back
 * into a value. SetValue clamps, snaps and stores the value, then redraws through ForceUpdate
 * before running onChange, so callbacks find the visuals up to date. ForceUpdate and
 * ValueAtScreenPoint both switch on fillDirection, so a new direction needs a case in each switch.
 */
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/core/GameObject.h"

#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UIBasicSprite.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/controls/UISlider.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

namespace {
UIProgressBar* sCurrentBar = nullptr;
}

UIProgressBar* UIProgressBar::current() {
    return sCurrentBar;
}

void UIProgressBar::SetValue(float value, bool notify) {
    // NaN and infinities become 0. A stored NaN would never equal itself, so the check for an
    // unchanged value below would always fail.
    float v = Mathf::IsFinite(value) ? Mathf::Clamp01(value) : 0.0f;
    if (numberOfSteps > 1) {
        // N steps have N - 1 gaps: with 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5. The test
        // above also keeps the divisor from being zero.
        const float steps = static_cast<float>(numberOfSteps - 1);
        v = Mathf::Round(v * steps) / steps;
    }
    // Compared after snapping, so a drag that stays within one step neither redraws nor notifies.
    if (v == mValue) return;
    mValue = v;
    ForceUpdate();
    if (!notify) return;
    UIProgressBar* previous = sCurrentBar;
    sCurrentBar = this;
    onChange.Execute();
    sCurrentBar = previous;
}

void UIProgressBar::ForceUpdate() {
    if (UIWidget* fg = foregroundWidget.get()) {
        auto* sprite = dynamic_cast<UIBasicSprite*>(fg);
        // A filled sprite gets only the amount; fillDirection is not applied to it.
        if (sprite && sprite->type == SpriteType::Filled) {
            sprite->SetFillAmount(mValue);
        } else {
            // The region runs from its low corner to its high corner in 0..1 units. At 0.25,
            // RightToLeft gives {0.75, 0, 1, 1}, the right-hand quarter.
            switch (fillDirection) {
                case FillDirection::LeftToRight:
                    fg->SetDrawRegion({0, 0, mValue, 1});
                    break;
                case FillDirection::RightToLeft:
                    fg->SetDrawRegion({1 - mValue, 0, 1, 1});
                    break;
                case FillDirection::BottomToTop:
                    fg->SetDrawRegion({0, 0, 1, mValue});
                    break;
                case FillDirection::TopToBottom:
                    fg->SetDrawRegion({0, 1 - mValue, 1, 1});
                    break;
            }
        }
    }
    if (Transform* t = thumb.get()) {
        UIWidget* bar = foregroundWidget ? foregroundWidget.get() : backgroundWidget.get();
        if (bar) {
            auto c = bar->worldCorners();  // bl, tl, tr, br
            Vector3 a, b;
            // Here a is the middle of the edge where the value is 0, and b the middle of the edge
            // where it is 1.
            switch (fillDirection) {
                case FillDirection::LeftToRight:
                    a = (c[0] + c[1]) * 0.5f;
                    b = (c[2] + c[3]) * 0.5f;
                    break;
                case FillDirection::RightToLeft:
                    a = (c[2] + c[3]) * 0.5f;
                    b = (c[0] + c[1]) * 0.5f;
                    break;
                case FillDirection::BottomToTop:
                    a = (c[0] + c[3]) * 0.5f;
                    b = (c[1] + c[2]) * 0.5f;
                    break;
                case FillDirection::TopToBottom:
                    a = (c[1] + c[2]) * 0.5f;
                    b = (c[0] + c[3]) * 0.5f;
                    break;
            }
            t->SetPosition(Vector3::LerpUnclamped(a, b, mValue));
        }
    }
}

bool UIProgressBar::ValueAtScreenPoint(const Vector2& screenPos, float& value) const {
    UICamera* cam = UICamera::current();
    UIWidget* bar = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
    // On failure the output value is left untouched.
    if (!cam || !bar) return false;
    Vector3 local = bar->transform()->InverseTransformPoint(cam->ScreenToWorldPoint(screenPos));
    auto c = bar->localCorners();
    const float l = c[0].x, b = c[0].y, r = c[2].x, t = c[2].y;
    float v = 0;
    // With l = -100, r = 100 and local.x = 50, LeftToRight gives 150 / 200 = 0.75 and RightToLeft
    // 0.25. A bar without extent gives 0 instead of dividing by zero.
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            v = r > l ? (local.x - l) / (r - l) : 0;
            break;
        case FillDirection::RightToLeft:
            v = r > l ? (r - local.x) / (r - l) : 0;
            break;
        case FillDirection::BottomToTop:
            v = t > b ? (local.y - b) / (t - b) : 0;
            break;
        case FillDirection::TopToBottom:
            v = t > b ? (t - local.y) / (t - b) : 0;
            break;
    }
    value = Mathf::Clamp01(v);
    return true;
}

void UIProgressBar::Start() {
    ForceUpdate();
}

void UIProgressBar::OnCloned(const CloneMap& map) {
    map.Remap(foregroundWidget);
    map.Remap(backgroundWidget);
    map.Remap(thumb);
}

}  // namespace engine::ui
