/*
 * Moves the right hand between steering wheel, gear lever and handbrake, and publishes hand and
 * elbow goals each frame. A trip reparents the follow node to the target anchor and shrinks its
 * local offset to zero; arrival sets the new state and runs the trip's callback. Only one trip
 * exists at a time, so starting another discards the old one with its callback. After a gear shift
 * a delayed call brings the hand back to the wheel.
 */
#include "vehicle/cockpit/HandsAnimator.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace vd {

// The current trip, hand state and pending return are not copied: their callbacks capture the
// source object.
HandsAnimator::HandsAnimator(const HandsAnimator& other)
    : engine::Behaviour(other),
      ikWeightLeft1(other.ikWeightLeft1),
      ikWeightRight1(other.ikWeightRight1),
      leftHandSteer(other.leftHandSteer),
      rightHandSteer(other.rightHandSteer),
      rightHandGear(other.rightHandGear),
      rightHandHandbrake(other.rightHandHandbrake),
      rightHandFollow(other.rightHandFollow),
      leftElbow(other.leftElbow),
      rightElbow(other.rightElbow),
      mHandSpeed(other.mHandSpeed) {}

bool HandsAnimator::Active() const { return gameObject()->activeInHierarchy(); }

// Inactive hands count as being on the gear, and likewise on the handbrake, so a caller waiting
// for them is not held up.
bool HandsAnimator::IsHandOnGear() const {
    return !Active() || mRightHandState == RightHandState::ON_GEAR;
}

bool HandsAnimator::IsHandOnHandbrake() const {
    return !Active() || mRightHandState == RightHandState::ON_HANDBRAKE;
}

void HandsAnimator::StopTravel() { mTravel = Travel{}; }

void HandsAnimator::TravelTo(engine::Transform* anchor, RightHandState travelling,
                             RightHandState arrival, float rate, std::function<void()> onArrive) {
    engine::Transform* follow = rightHandFollow.get();
    // The world pose is kept, so the hand does not jump and its local pose becomes the distance
    // left to travel.
    if (follow && anchor) follow->SetParent(anchor, true);
    mRightHandState = travelling;
    // State and trip are stored before the first step, because that step may already arrive and
    // replace both.
    mTravel = Travel{true, 0.0f, rate, arrival, std::move(onArrive)};
    // The first step runs at once, as a routine's does.
    Step();
}

void HandsAnimator::Arrive() {
    // The trip is taken out before its callback runs. Clearing it afterwards would wipe out a new
    // trip started by that callback.
    Travel done = std::exchange(mTravel, Travel{});
    if (engine::Transform* follow = rightHandFollow.get()) {
        follow->SetLocalRotation(engine::Quaternion::identity());
        follow->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    mRightHandState = done.arrival;
    if (done.onArrive) done.onArrive();
}

void HandsAnimator::Update() {
    // A trip started in this frame has made its step already.
    if (mTravel.active && mTravel.steppedFrame != engine::Time::frameCount()) Step();
}

void HandsAnimator::Step() {
    engine::Transform* follow = rightHandFollow.get();
    // With no follow node the trip ends at once, so its callback still runs. The squared length
    // avoids a square root.
    if (!follow || follow->localPosition().sqrMagnitude() <= kArrivedSqr) {
        Arrive();
        return;
    }
    // Each step starts from the current pose while t grows: the hand eases out and lands by
    // t = 1 at the latest.
    mTravel.steppedFrame = engine::Time::frameCount();
    // At a rate of 4 and 0.05 s frames, t is 0.2, 0.4, 0.6 and the remaining offset shrinks to
    // 0.8, 0.48, 0.192 of the start.
    mTravel.t += engine::Time::deltaTime() * mTravel.rate;
    follow->SetLocalRotation(
        engine::Quaternion::Slerp(follow->localRotation(), engine::Quaternion::identity(), mTravel.t));
    follow->SetLocalPosition(
        engine::Vector3::Lerp(follow->localPosition(), {0.0f, 0.0f, 0.0f}, mTravel.t));
}

void HandsAnimator::ScheduleReturn() {
    mGoToSteeringAfterShiftGearDelay.InvokeLater(this, kReturnDelay, [this] { GoToSteering(); });
}

void HandsAnimator::GoToSteering() {
    StopTravel();
    TravelTo(rightHandSteer.get(), RightHandState::GOING_TO_STEER, RightHandState::ON_STEERING,
             mHandSpeed, {});
}

// The callback runs once the hand is on the lever. It is dropped without a call when the hands are
// inactive, when a trip to the gear is already under way, or when another trip replaces this one.
void HandsAnimator::ShiftGear(int gear, std::function<void()> onReadyToShift) {
    if (!Active()) return;
    // The hand on its way already carries the earlier request.
    if (mRightHandState == RightHandState::GOING_TO_GEAR) return;
    mLastGear = gear;
    StopTravel();
    // A return left over from the previous shift would pull the hand off the lever in the middle
    // of this one.
    mGoToSteeringAfterShiftGearDelay.Cancel();
    if (mRightHandState == RightHandState::ON_GEAR) {
        // The hand is already there, so the shift happens at once and the return delay starts
        // afresh.
        if (onReadyToShift) onReadyToShift();
        ScheduleReturn();
        return;
    }
    TravelTo(rightHandGear.get(), RightHandState::GOING_TO_GEAR, RightHandState::ON_GEAR, mHandSpeed,
             [this, ready = std::move(onReadyToShift)] {
                 if (ready) ready();
                 ScheduleReturn();
             });
}

void HandsAnimator::Handbrake(bool brake, std::function<void()> onHandbrake) {
    if (!Active()) return;
    // Being on the way counts as being there, so repeating the same brake value does not restart
    // the trip.
    const bool atHandbrake = mRightHandState == RightHandState::ON_HANDBRAKE ||
                             mRightHandState == RightHandState::GOING_TO_HANDBRAKE;
    if (brake && !atHandbrake) {
        StopTravel();
        mGoToSteeringAfterShiftGearDelay.Cancel();
        TravelTo(rightHandHandbrake.get(), RightHandState::GOING_TO_HANDBRAKE,
                 RightHandState::ON_HANDBRAKE, mHandSpeed * kHandbrakeRateFactor,
                 std::move(onHandbrake));
    } else if (!brake && atHandbrake) {
        mGoToSteeringAfterShiftGearDelay.Cancel();
        // Releasing early drops the unfinished trip, and its onHandbrake is not called.
        GoToSteering();
    }
}

// Runs after Update has moved the follow node, so the goals hold this frame's pose. A missing node
// leaves its goal at the default values.
void HandsAnimator::LateUpdate() {
    auto goal = [](const engine::Transform* t, float weight) {
        HandIkGoals::Goal g;
        if (t) {
            g.position = t->position();
            g.rotation = t->rotation();
            g.positionWeight = g.rotationWeight = weight;
        }
        return g;
    };
    auto hint = [](const engine::Transform* t, float weight) {
        HandIkGoals::Hint h;
        if (t) {
            h.position = t->position();
            h.weight = weight;
        }
        return h;
    };
    mGoals.leftElbow = hint(leftElbow.get(), ikWeightLeft1);
    mGoals.rightElbow = hint(rightElbow.get(), ikWeightRight1);
    mGoals.leftHand = goal(leftHandSteer.get(), ikWeightLeft1);
    mGoals.rightHand = goal(rightHandFollow.get(), ikWeightRight1);
    mGoals.frame = engine::Time::frameCount();
}

// Ends the trip without running its callback and places the hand directly on the steering anchor,
// so that enabling starts from a known state. Cancelling the delay keeps a return from firing
// while disabled.
void HandsAnimator::OnDisable() {
    StopTravel();
    mGoToSteeringAfterShiftGearDelay.Cancel();
    if (engine::Transform* follow = rightHandFollow.get()) {
        if (engine::Transform* steer = rightHandSteer.get()) follow->SetParent(steer, false);
        follow->SetLocalRotation(engine::Quaternion::identity());
        follow->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    mRightHandState = RightHandState::ON_STEERING;
}

// References to the hand and elbow nodes are remapped for the clone; a new node reference needs a
// line here too.
void HandsAnimator::OnCloned(const engine::CloneMap& map) {
    map.Remap(leftHandSteer);
    map.Remap(rightHandSteer);
    map.Remap(rightHandGear);
    map.Remap(rightHandHandbrake);
    map.Remap(rightHandFollow);
    map.Remap(leftElbow);
    map.Remap(rightElbow);
}

}  // namespace vd
