/*
 * Turns drags into a wheel angle and reports that angle as steering. OnDrag and Update both write
 * mAngle, and mSteerWheelReleased decides which: a drag holds the wheel, while a release lets
 * Update run it back to 0. Steering is sent from Update each frame, so a finger held still keeps
 * its last angle in force.
 */
#include "race/hud/controls/UISteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/events/UICamera.h"
#include "profile/PlayerData.h"
#include "race/hud/controls/IOManager.h"

namespace vd {

void UISteeringWheel::Start() {
    // A stored setting of 0.5 gives 0.5 * 0.7 + 0.07 = 0.42. It is read once, so a later change of
    // the setting needs another Start.
    mSensitivity = std::clamp(PlayerData::Instance().ControllerSensitivity() * 0.7f + 0.07f, 0.1f, 0.9f);
}

void UISteeringWheel::OnPress(bool pressed) { mSteerWheelReleased = !pressed; }

void UISteeringWheel::OnDrag(const engine::Vector2& delta) {
    mSteerWheelReleased = false;
    engine::ui::UIWidget* area = ColliderWidget.get();
    engine::ui::UICamera* camera = engine::ui::UICamera::current();
    if (!area || !camera) return;
    const engine::Vector2 touch = engine::ui::UICamera::lastTouchPosition();
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    const engine::Vector3 viewport{std::clamp(touch.x / w, 0.0f, 1.0f), std::clamp(touch.y / h, 0.0f, 1.0f), 0};
    const engine::Vector3 world = camera->ViewportToWorldPoint(viewport);
    // Subtracting localCenter measures the touch from the middle of the area, wherever the
    // widget's pivot lies.
    const engine::Vector3 local = area->transform()->InverseTransformPoint(world) - area->localCenter();
    const float theta = std::atan2(local.y, local.x);
    // Only the part of the drag along the circle counts. Right of the centre (theta 0), 10 up at
    // sensitivity 0.5 gives 10 * 0.5 * 50 = 250 degrees a second, while a sideways drag there
    // gives 0.
    const float speed = std::clamp((delta.y * std::cos(theta) - delta.x * std::sin(theta)) * mSensitivity * 50,
                                   -kMaxRotationSpeed, kMaxRotationSpeed);
    mAngle = std::clamp(mAngle + speed * engine::Time::deltaTime(), -MaxAngle, MaxAngle);
    Turn();
}

void UISteeringWheel::Update() {
    if (mSteerWheelReleased) {
        mAngle = engine::Mathf::MoveTowards(mAngle, 0, kMaxRotationSpeed * engine::Time::deltaTime());
        Turn();
    }
    IOManager::Instance()->SetSteer(Steering());
}

float UISteeringWheel::Steering() const { return MaxAngle > 0 ? -mAngle / MaxAngle : 0.0f; }

void UISteeringWheel::Turn() {
    if (auto* picture = SteeeringWheel.get()) picture->transform()->SetLocalEulerAngles({0, 0, mAngle});
}

void UISteeringWheel::Reset() {
    mAngle = 0;
    mSteerWheelReleased = true;
    Turn();
    // Sent here as well, so the old steering does not last until the next Update.
    IOManager::Instance()->SetSteer(0);
}

}  // namespace vd
