/*
 * Eases the right hand's goal between its wheel, gear and handbrake anchors and records the goals
 * of both hands. Gear and handbrake calls only set posState and restart the blend; Update then
 * pulls the stored pose towards the chosen anchor, and LateUpdate publishes that pose, so it has
 * to run after Update. The left hand has no blend and takes its target's pose directly.
 */
#include "vehicle/cockpit/hands.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace vd {

// Runtime state is not copied: the new object starts on the wheel with a finished blend, no
// pending timer and unrecorded goals.
hands::hands(const hands& other)
    : engine::Behaviour(other),
      ikWeightLeft1(other.ikWeightLeft1),
      ikWeightRight1(other.ikWeightRight1),
      leftIkTarget(other.leftIkTarget),
      rightIkTarget(other.rightIkTarget),
      rightIkTargetGear(other.rightIkTargetGear),
      rightIkTargetHandbrake(other.rightIkTargetHandbrake),
      useGearPos(other.useGearPos) {}

void hands::Start() {
    if (const engine::Transform* gear = rightIkTargetGear.get()) {
        rightIkTargetRealPosition = gear->position();
        rightIkTargetRealRotation = gear->rotation();
    }
}

// A repeated shift renews the one-second stay on the lever but not the blend, since the hand is
// already heading there.
void hands::ShiftGear(int) {
    if (!gameObject()->activeInHierarchy()) return;
    if (posState != kGear) mSmooth = 0.4f;
    posState = kGear;
    toNormalInvoke.Cancel();
    toNormalInvoke.InvokeLater(this, 1.0f, [this] {
        posState = kWheel;
        mSmooth = 0.4f;
    });
}

void hands::Handbrake(float handBrake) {
    if (handBrake > 0.1f) {
        if (posState != kHandbrake) mSmooth = 0.4f;
        // Releasing the handbrake moves the hand only if it was there, so a gear shift in progress
        // is left alone.
        posState = kHandbrake;
    } else if (posState == kHandbrake) {
        posState = kWheel;
        mSmooth = 0.4f;
    }
}

engine::Routine hands::GearCoRoutine(engine::Vector3 currentPos, engine::Quaternion currentRot,
                                     engine::Vector3 targetPos, engine::Quaternion targetRot, float duration) {
    // Update picks no target in this state, so it does not overwrite the scripted pose.
    posState = kScripted;
    float t = 0.0f;
    for (;;) {
        // A duration of zero or less finishes the move in one step and avoids the division.
        t += duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
        rightIkTargetRealPosition = engine::Vector3::Lerp(currentPos, targetPos, t);
        rightIkTargetRealRotation = engine::Quaternion::Slerp(currentRot, targetRot, t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    posState = duration >= 0.3f ? kGear : kWheel;
    co_await engine::NextFrame{};
}

void hands::Update() {
    // Each blend starts from the pose of the frame before, so the hand closes in faster than the
    // factor alone suggests. With 0.02 s frames a restart at 0.4 gives 0.6, 0.8, then 1.0, where
    // the hand sits on the anchor.
    if (mSmooth < 1.0f) mSmooth += engine::Time::deltaTime() / 0.1f;
    // The car has no rigid body, so the hand carries no inertia offset.
    const engine::Transform* target = nullptr;
    if (posState == kWheel) target = rightIkTarget.get();
    if (posState == kGear) target = rightIkTargetGear.get();
    if (posState == kHandbrake) target = rightIkTargetHandbrake.get();
    if (!target) return;
    rightIkTargetRealPosition =
        engine::Vector3::Lerp(rightIkTargetRealPosition, target->position(), std::clamp(mSmooth, 0.0f, 1.0f));
    rightIkTargetRealRotation = engine::Quaternion::Slerp(rightIkTargetRealRotation, target->rotation(), mSmooth);
}

void hands::LateUpdate() {
    if (const engine::Transform* left = leftIkTarget.get())
        mGoals.leftHand = {left->position(), left->rotation(), ikWeightLeft1, ikWeightLeft1};
    mGoals.rightHand = {rightIkTargetRealPosition, rightIkTargetRealRotation, ikWeightRight1, ikWeightRight1};
    mGoals.frame = engine::Time::frameCount();
}

// The pending callback uses this object, so it must not outlive the enabled state.
void hands::OnDisable() { toNormalInvoke.Cancel(); }

void hands::OnCloned(const engine::CloneMap& map) {
    map.Remap(leftIkTarget);
    map.Remap(rightIkTarget);
    map.Remap(rightIkTargetGear);
    map.Remap(rightIkTargetHandbrake);
}

}  // namespace vd
