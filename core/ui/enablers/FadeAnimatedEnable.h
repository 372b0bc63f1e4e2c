#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/ui/enablers/AnimatedEnable.h"
#include "core/ui/transitions/TweenedFadeTransition.h"
#include "engine/ui/widgets/UIRect.h"

namespace vd {

// Shows a widget by activating its object and fading it in, and hides it by fading it out and
// deactivating the object, on real time. Show on a widget that is already active (also while
// it hides) and Hide on an inactive one only report completion; a second Hide while hiding is
// ignored and its completion never runs; Hide during a show drops the show's completion. With
// no widget every call does nothing, completion included.
//
// A plain object kept by the screen that owns the widget. A copy is a new idle enabler on the
// same widget with the same settings; an animation outlives the enabler that started it.
struct FadeEnableFigures {
    float startAlpha = 1;
    // Kept for cancelling; their completions hold the core.
    std::optional<TweenedFadeTransition> showAnimation;
    std::optional<TweenedFadeTransition> hideAnimation;
};

class FadeAnimatedEnable : public AnimatedEnable<FadeEnableFigures> {
public:
    explicit FadeAnimatedEnable(engine::ui::UIRect* widget);
    FadeAnimatedEnable(engine::ui::UIRect* widget, float disabledAlpha);
    FadeAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay);
    FadeAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay,
                       float disabledAlpha);
    FadeAnimatedEnable(const FadeAnimatedEnable& other);
    FadeAnimatedEnable& operator=(const FadeAnimatedEnable& other);
    FadeAnimatedEnable(FadeAnimatedEnable&&) noexcept = default;
    FadeAnimatedEnable& operator=(FadeAnimatedEnable&& other) noexcept;
    ~FadeAnimatedEnable();

    void Show(float duration, float delay, std::function<void()> onComplete = {});
    // With the stored Duration and Delay (unset: 0.1 s and 0 s, stored).
    void Show(std::function<void()> onComplete = {});
    void Hide(float duration, float delay, std::function<void()> onComplete = {});
    void Hide(std::function<void()> onComplete = {});
    // Stops both fades without their completions, back to idle, and sets the widget object's
    // active flag. The alpha stays where it was.
    void Cancel(bool aOnEnabledState);

    bool IsRunning() const { return Showing() || Hiding(); }
    bool IsShowing() const { return Showing(); }
    bool IsHiding() const { return Hiding(); }

    // The alpha of the shown widget: the widget's alpha when the enabler was made.
    float StartAlpha() const { return mCore ? mCore->startAlpha : 1.0f; }

    // The alpha of the hidden widget.
    float DisabledAlpha = 0;

private:
    void Release();
};

}  // namespace vd
