#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "core/ui/enablers/AnimatedEnable.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/UIRect.h"

namespace vd {

// Shows a widget by activating its object and scaling it from HideScale up to (1, 1, 1), and
// hides it by scaling it down to HideScale and deactivating the object, linearly on real time.
// Show does nothing at all on an active widget (also while it hides) or while a show is marked
// running, and Hide nothing on an inactive widget or while a hide is marked running, unless told
// to ignore that mark. A Hide stops a running show, whose completion is lost and whose mark
// stays set: the next Show then has to ignore it. With no widget every call does nothing.
//
// A plain object kept by the screen that owns the widget. A copy is a new idle enabler on the
// same widget with the same settings; an animation outlives the enabler that started it.
struct ScaleEnableFigures {};

class ScaleAnimatedEnable : public AnimatedEnable<ScaleEnableFigures> {
public:
    explicit ScaleAnimatedEnable(engine::ui::UIRect* widget);
    ScaleAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay);
    ScaleAnimatedEnable(engine::ui::UIRect* widget, const engine::Vector3& hideScale);
    ScaleAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay,
                        const engine::Vector3& hideScale);
    ScaleAnimatedEnable(const ScaleAnimatedEnable& other);
    ScaleAnimatedEnable& operator=(const ScaleAnimatedEnable& other);
    ScaleAnimatedEnable(ScaleAnimatedEnable&&) noexcept = default;
    ScaleAnimatedEnable& operator=(ScaleAnimatedEnable&&) noexcept = default;
    ~ScaleAnimatedEnable() = default;

    // type and isLocal are accepted for symmetry with the position enabler and not used.
    void Show(float duration, float delay, std::function<void()> onComplete,
              std::function<void()> onStart = {}, int type = 0, bool isLocal = true,
              bool ignorePreviosShowState = false);
    // With the stored Duration and Delay (unset: 0.1 s and 0 s, stored).
    void Show(std::function<void()> onComplete = {}, bool ignorePreviosShowState = false);
    void Show(float duration, float delay) { Show(duration, delay, false); }
    // Only a real bool picks this form, so a callback in third place never reads as the flag.
    template <std::same_as<bool> B>
    void Show(float duration, float delay, B ignorePreviosShowState) {
        Show(duration, delay, std::function<void()>{}, {}, 0, true, ignorePreviosShowState);
    }

    void Hide(float duration, float delay, std::function<void()> onComplete,
              std::function<void()> onStart = {}, int type = 0, bool isLocal = true,
              bool ignorePreviosHideState = false);
    void Hide(std::function<void()> onComplete = {}, bool ignorePreviosHideState = false);
    void Hide(float duration, float delay) { Hide(duration, delay, false); }
    template <std::same_as<bool> B>
    void Hide(float duration, float delay, B ignorePreviosHideState) {
        Hide(duration, delay, std::function<void()>{}, {}, 0, true, ignorePreviosHideState);
    }

    using AnimatedEnable::Hiding;
    using AnimatedEnable::Showing;
    // The local scale of the hidden widget (shown is always (1, 1, 1)); the forms without one
    // shrink it to nothing.
    engine::Vector3 HideScale{0.0f, 0.0f, 0.0f};
};

}  // namespace vd
