/*
 * Repackages a widget's drag as a single-finger gesture and raises it on the shared gesture event.
 */
#include "race/hud/controls/UIDragDetector.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/input/Gestures.h"
#include "engine/ui/events/UICamera.h"

namespace vd {

void UIDragDetector::OnDrag(const engine::Vector2& delta) {
    const engine::Vector2 touch = engine::ui::UICamera::lastTouchPosition();
    // At least 1, so a screen size of 0 cannot cause a division by zero.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    engine::DragGesture drag;
    // Position becomes a screen fraction, 960 of 1920 giving 0.5, while delta is passed on
    // unscaled.
    drag.position = {std::clamp(touch.x / w, 0.0f, 1.0f), std::clamp(touch.y / h, 0.0f, 1.0f)};
    drag.delta = delta;
    drag.fingerCount = 1;
    drag.fingerIndex = 0;
    drag.isMouse = false;
    engine::Gestures::OnSingleFingerDrag().Invoke(drag);
}

}  // namespace vd
