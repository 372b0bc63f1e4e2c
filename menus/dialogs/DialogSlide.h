#pragma once

#include <functional>
#include <optional>

#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// The slide-and-dim pair every menu dialog uses: the panel slides in from just off the top (or
// bottom) edge of the UI root, and its dimming filter fades with it, on real time. Either widget
// may be missing; a hide without a panel completes at once, so a dialog never waits forever.
class DialogSlide {
public:
    enum class From { kAbove, kBelow };

    DialogSlide() = default;
    DialogSlide(engine::ui::UIWidget* panel, engine::ui::UIWidget* filter, From from = From::kAbove);

    // Ease-out cubic in, ease-in cubic out.
    void Show(float time, float delay, std::function<void()> onComplete = {});
    void Hide(float time, float delay, std::function<void()> onComplete = {});
    bool HasPanel() const { return mPanel.has_value() && mPanel->Rect() != nullptr; }

    // Where the panel waits while hidden, from its resting place: its vertical position y in
    // root units, the root's height H and its own height h (whole units): y + H/2 + h/2 + 20
    // above, 20 - (y + H/2 + h/2) below.
    static float HideOffsetY(float y, float rootHeight, int panelHeight, From from);

private:
    std::optional<PositionAnimatedEnable> mPanel;
    std::optional<FadeAnimatedEnable> mFilter;
};

}  // namespace vd
