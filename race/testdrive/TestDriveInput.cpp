/*
 * Turns held keys into the car's controls each frame, easing the steering through mSteer while
 * throttle, brake and handbrake jump between 0 and 1, and on R puts the car back at its start pose
 * at rest.
 */
#include "race/testdrive/TestDriveInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/time/Time.h"
#include "vehicle/physical/CarController.h"

namespace vd {

using engine::Input;
using engine::KeyCode;

void TestDriveInput::Update() {
    CarController* c = car.get();
    if (!c) return;
    const float dt = engine::Time::unscaledDeltaTime();
    // Both arrows held give 1 - 1 = 0, which counts as released: full lock takes 1 / 2.5 = 0.4 s
    // to reach and 1 / 4 = 0.25 s to leave.
    const float target = (Input::GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    // The wheel turns toward the held side and springs back a little faster.
    mSteer = engine::Mathf::MoveTowards(mSteer, target, dt * (target == 0.0f ? 4.0f : 2.5f));
    c->SetSteer(mSteer);
    c->SetThrottle(Input::GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f);
    c->SetBrake(Input::GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f);
    c->SetHandBrake(Input::GetKey(KeyCode::Space) || Input::GetKey(KeyCode::F) ? 1.0f : 0.0f);
    c->SetIncrementGear(Input::GetKey(KeyCode::E));
    c->SetDecrementGear(Input::GetKey(KeyCode::Q));
    if (Input::GetKeyDown(KeyCode::R)) Reset();
}

void TestDriveInput::Reset() {
    CarController* c = car.get();
    c->transform()->SetPositionAndRotation(startPosition, startRotation);
    // Without zeroing both velocities the body would carry its old motion into the start pose.
    if (auto* rb = c->GetComponent<engine::Rigidbody>()) {
        rb->SetVelocity(engine::Vector3::zero());
        rb->SetAngularVelocity(engine::Vector3::zero());
    }
}

}  // namespace vd
