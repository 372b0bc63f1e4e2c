#pragma once

#include <functional>
#include <memory>

#include "core/ui/enablers/AnimatedEnable.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/UIRect.h"

namespace vd {

// Shows a widget by activating its object and sliding it in from its start position plus
// HideOffset, and hides it by sliding it back out and deactivating the object, on real time.
// Show on an active widget (also while it hides) and Hide on an inactive one only report
// completion; a second Hide while hiding is ignored and its completion never runs; a Hide of
// 0.03 s or more stops a running show, whose completion is lost. Easing type: -1 cubic in, 1
// cubic out, 2 linear, anything else cubic in-out. With no widget every call does nothing.
//
// A plain object kept by the screen that owns the widget. A copy is a new idle enabler on the
// same widget with the same settings; an animation outlives the enabler that started it.
struct PositionEnableFigures {
    engine::Vector3 startPosition;
};

class PositionAnimatedEnable : public AnimatedEnable<PositionEnableFigures> {
public:
    explicit PositionAnimatedEnable(engine::ui::UIRect* widget);
    PositionAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay);
    PositionAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay,
                           const engine::Vector3& hideOffset);
    PositionAnimatedEnable(engine::ui::UIRect* widget, const engine::Vector3& hideOffset);
    PositionAnimatedEnable(const PositionAnimatedEnable& other);
    PositionAnimatedEnable& operator=(const PositionAnimatedEnable& other);
    PositionAnimatedEnable(PositionAnimatedEnable&&) noexcept = default;
    PositionAnimatedEnable& operator=(PositionAnimatedEnable&&) noexcept = default;
    ~PositionAnimatedEnable() = default;

    void Show(float duration, float delay, std::function<void()> onComplete,
              std::function<void()> onStart = {}, int type = 0, bool isLocal = true);
    // With the stored Duration and Delay (unset: 0.1 s and 0 s, stored), cubic in-out, local.
    void Show(std::function<void()> onComplete = {});
    // onStart is not used by a hide.
    void Hide(float duration, float delay, std::function<void()> onComplete,
              std::function<void()> onStart = {}, int type = 0, bool isLocal = true);
    void Hide(std::function<void()> onComplete = {});

    // Moves the resting place by the offset.
    void SetExtraOffset(const engine::Vector3& offset);

    using AnimatedEnable::Hiding;
    using AnimatedEnable::Showing;
    // The shown local position: the widget's when the enabler was made, plus extra offsets.
    engine::Vector3 StartPosition() const {
        return mCore ? mCore->startPosition : engine::Vector3{};
    }

    // Where the hidden widget sits, relative to its start position.
    engine::Vector3 HideOffset{-2000.0f, 0.0f, 0.0f};
};

}  // namespace vd
