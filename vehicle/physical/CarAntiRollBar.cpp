/*
 * Couples the left and right wheel of each axle on every physics step, pushing the body at both
 * wheels in proportion to the difference in their suspension travel.
 */
#include "vehicle/physical/CarAntiRollBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/physics/dynamics/WheelCollider.h"

namespace vd {

void CarAntiRollBar::OnCloned(const engine::CloneMap& map) {
    map.Remap(WheelFL);
    map.Remap(WheelFR);
    map.Remap(WheelRL);
    map.Remap(WheelRR);
}

float CarAntiRollBar::Travel(const engine::WheelCollider& wheel) {
    engine::WheelHit hit;
    // No contact or no suspension length counts as fully extended, which also avoids dividing by
    // zero.
    if (!wheel.GetGroundHit(hit) || wheel.suspensionDistance() <= 0.0f) return 1.0f;
    const float y = wheel.transform()->InverseTransformPoint(hit.point).y;
    // With radius 0.3, suspension 0.2 and contact 0.4 below the wheel's origin, travel is (0.4 -
    // 0.3) / 0.2 = 0.5.
    return (-y - wheel.radius()) / wheel.suspensionDistance();
}

void CarAntiRollBar::FixedUpdate() {
    Axle(WheelFL.get(), WheelFR.get());
    Axle(WheelRL.get(), WheelRR.get());
}

void CarAntiRollBar::Axle(engine::WheelCollider* left, engine::WheelCollider* right) {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!left || !right || !body || body->isKinematic()) return;
    // Left 1.0 and right 0.6 at the default settings give 400: the body is pushed down on the left
    // and up on the right. A wheel in the air gets no force.
    const float force = (Travel(*left) - Travel(*right)) * AntiRoll * Correction;
    if (left->isGrounded())
        body->AddForceAtPosition(left->transform()->up() * -force, left->transform()->position());
    if (right->isGrounded())
        body->AddForceAtPosition(right->transform()->up() * force, right->transform()->position());
}

}  // namespace vd
