/*
 * Decides whether the car may slide sideways, then slides it or eases it back. CheckStep changes
 * nothing and tests the front corners of the body box against the road edges and blocking cars;
 * MoveStep acts on the hold it is given. A free step stores the lateral speed that the next check
 * turns into its scrape magnitude.
 */
#include "vehicle/lanes/PlayerLaneModel.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace vd {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

PlayerLaneModel::Check PlayerLaneModel::CheckStep(const Frame& frame) const {
    const float t = frame.steer;
    const float w = frame.width / 2.0f, l = frame.length / 2.0f;
    const float xL = frame.box->TransformPoint(Vector3(-w, 0.0f, l)).x;
    const float xR = frame.box->TransformPoint(Vector3(w, 0.0f, l)).x;
    Check check;
    check.scrapeMagnitude = Mathf::Abs(mLateralSpeed / 11.0f);
    // Edges are tested before blockers, so an edge wins when both apply. Near-straight steering
    // still counts as held at an edge, while steering away by 0.01 or more lifts that hold; a
    // blocker holds only when steered towards, from 0.2 m before contact.
    if (xL < -kRoadEdge && t < 0.01f)
        check.hold = Hold::LeftEdge;
    else if (xR > kRoadEdge && t > -0.01f)
        check.hold = Hold::RightEdge;
    else if (t < 0.0f && xL < frame.leftBlockerX + 0.2f && frame.blocked)
        check.hold = Hold::LeftBlocker;
    else if (t > 0.0f && xR > frame.rightBlockerX - 0.2f && frame.blocked)
        check.hold = Hold::RightBlocker;
    return check;
}

void PlayerLaneModel::MoveStep(const Frame& frame, Hold hold) {
    const float t = frame.steer;
    // A 1.8 m wide car is held at 6.13, its side at 7.03: 0.08 past the edge, so a straight car
    // still trips the next edge test and stays held until steered away.
    const float e = kRoadEdge - frame.width / 2.0f + 0.08f;
    switch (hold) {
        case Hold::LeftEdge:
        case Hold::RightEdge:
            mMoveSteer = 0.0f;
            mLateralSpeed = 0.0f;
            MoveTowardsX(frame.car, hold == Hold::LeftEdge ? -e : e, 0.2f);
            TurnYawTowards(frame.yawPivot, 0.0f, 3.0f);
            mScraping = true;
            return;
        case Hold::LeftBlocker:
            // Unlike at an edge, the lateral speed and the scraping flag keep their last values.
            mMoveSteer = 0.0f;
            MoveTowardsX(frame.car, frame.leftBlockerX + frame.width / 2.0f + 0.0005f, 0.2f);
            TurnYawTowards(frame.yawPivot, frame.blockerYaw, 2.0f);
            return;
        case Hold::RightBlocker:
            mMoveSteer = 0.0f;
            MoveTowardsX(frame.car, frame.rightBlockerX - frame.width / 2.0f - 0.0005f, 0.2f);
            TurnYawTowards(frame.yawPivot, frame.blockerYaw, 1.5f);
            return;
        case Hold::Free: break;
    }

    mScraping = false;
    const float s = frame.smoothing;
    // The easing time is 1/s, so the smoothing must be above zero.
    mMoveSteer = mDamperSoftSteer.SmoothDamp(mMoveSteer, t, 1.0f / s,
                                             frame.maxHandlingDamp * s / 6.0f, frame.dT);
    mLateralSpeed = mMoveSteer * frame.handlingConstant;
    const Vector3 p = frame.car->position();
    frame.car->SetPosition(Vector3::MoveTowards(
        p, Vector3(p.x + frame.dtl * mLateralSpeed, p.y, p.z), kMaxMovePerFrame));

    // The lane-change yaw shrinks with speed and vanishes at (H + 8.5) x 100 km/h.
    const float handling = frame.handling;
    const float v = frame.speedKmh;
    // Handling 1.5 at full steering gives 10 - 2 = 8 degrees at 200 km/h, and 0 from 1000 km/h up.
    const float yawTarget = Mathf::Clamp(
        t * ((handling + 8.5f) - Mathf::Min(handling + 8.5f, v * 0.01f)), -kYawLimit, kYawLimit);
    if (engine::Transform* pivot = frame.yawPivot) {
        const float yaw = mDamperSteerRotation.SmoothDampAngle(
            pivot->localEulerAngles().y, yawTarget, 1.0f / (0.8f * s),
            frame.maxRotationDamp * s / 6.0f, frame.dT);
        pivot->SetLocalRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    }
}

void PlayerLaneModel::MoveTowardsX(engine::Transform* car, float targetX, float maxDelta) {
    const Vector3 p = car->position();
    car->SetPosition(Vector3::MoveTowards(p, Vector3(targetX, p.y, p.z), maxDelta));
}

void PlayerLaneModel::TurnYawTowards(engine::Transform* pivot, float targetYaw, float maxDegrees) {
    if (!pivot) return;
    pivot->SetLocalRotation(Quaternion::RotateTowards(
        pivot->localRotation(), Quaternion::Euler(0.0f, targetYaw, 0.0f), maxDegrees));
}

}  // namespace vd
