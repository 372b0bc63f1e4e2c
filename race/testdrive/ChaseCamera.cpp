/*
 * Keeps the camera behind and above its target, easing its position and turning it towards a point
 * above the target. The first LateUpdate with a target places it through Snap, unless Snap has
 * already done so; later ones smooth from the current position.
 */
#include "race/testdrive/ChaseCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace vd {
namespace {
engine::Vector3 Behind(const engine::Transform& t, float distance, float height) {
    engine::Vector3 back = t.forward();
    // Without the vertical part, a pitching target does not change the camera's distance or
    // height. A target facing straight up or down leaves no direction, so world forward stands in.
    back.y = 0;
    back = back.normalized();
    if (back.sqrMagnitude() == 0) back = engine::Vector3::forward();
    return t.position() - back * distance + engine::Vector3::up() * height;
}
}  // namespace

void ChaseCamera::Snap() {
    const engine::Transform* t = target.get();
    if (!t) return;
    transform()->SetPosition(Behind(*t, distance, height));
    transform()->LookAt(t->position() + engine::Vector3::up() * lookHeight);
    // Speed left from before the jump would otherwise carry into the next SmoothDamp.
    mVelocity = engine::Vector3::zero();
    mPlaced = true;
}

void ChaseCamera::LateUpdate() {
    const engine::Transform* t = target.get();
    if (!t) return;
    if (!mPlaced) return Snap();
    const engine::Vector3 wanted = Behind(*t, distance, height);
    // Unscaled time keeps the camera following at the same rate when the game's time scale
    // changes.
    transform()->SetPosition(engine::Vector3::SmoothDamp(transform()->position(), wanted, mVelocity, 0.06f,
                                                         engine::Time::unscaledDeltaTime()));
    transform()->LookAt(t->position() + engine::Vector3::up() * lookHeight);
}

}  // namespace vd
