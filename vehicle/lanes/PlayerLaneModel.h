#pragma once

#include "core/smoothing/ZorvSmoothDamp.h"
#include "core/smoothing/ZorvSmoothDampAngle.h"

namespace engine {
class Transform;
}  // namespace engine

namespace vd {

// The player's sideways motion, owned by the car's controller: the steering eases into a
// lateral speed that slides the car across the lanes and turns its yaw pivot, until a road edge
// or a blocking car holds it. Each step is checked first and moved second, so that the
// controller's small crash comes before the car is pushed back.
class PlayerLaneModel {
public:
    // What the step knows of the car this frame (pointers for the call only).
    struct Frame {
        engine::Transform* car = nullptr;             // slid along x
        const engine::Transform* box = nullptr;       // the body box's frame
        engine::Transform* yawPivot = nullptr;        // may be absent
        float width = 0.0f, length = 0.0f;
        float steer = 0.0f;            // -1..1, already reduced while pushing
        bool blocked = false;          // a side contact holds the car
        float leftBlockerX = 0.0f, rightBlockerX = 0.0f, blockerYaw = 180.0f;
        float smoothing = 0.0f;        // steer smoothing speed
        float handlingConstant = 0.0f; // lateral speed at full steering (m/s)
        float handling = 0.0f;         // the set-up's handling
        float speedKmh = 0.0f;
        float maxHandlingDamp = 0.0f, maxRotationDamp = 0.0f;
        float dT = 0.0f, dtl = 0.0f;   // frame time, real frame time
    };

    enum class Hold { Free, LeftEdge, RightEdge, LeftBlocker, RightBlocker };

    struct Check {
        Hold hold = Hold::Free;
        float scrapeMagnitude = 0.0f;
    };

    static constexpr float kRoadEdge = 6.95f;          // x of both road edges
    static constexpr float kMaxMovePerFrame = 100.0f;  // m
    static constexpr float kYawLimit = 13.0f;          // degrees

    // What holds the car this step, from the lateral speed of the last one.
    Check CheckStep(const Frame& frame) const;
    // Moves the car (and its yaw pivot) as the check found.
    void MoveStep(const Frame& frame, Hold hold);

    float LateralSpeed() const { return mLateralSpeed; }
    float MoveSteer() const { return mMoveSteer; }
    bool Scraping() const { return mScraping; }
    // Crashed: the steering no longer moves the car.
    void ReleaseSteer() { mMoveSteer = 0.0f; }
    // A big crash ends the slide.
    void StopSlide() { mLateralSpeed = 0.0f; }

private:
    static void MoveTowardsX(engine::Transform* car, float targetX, float maxDelta);
    static void TurnYawTowards(engine::Transform* pivot, float targetYaw, float maxDegrees);

    float mMoveSteer = 0.0f;
    float mLateralSpeed = 0.0f;  // m/s, positive to the right
    bool mScraping = false;
    ZorvSmoothDamp mDamperSoftSteer;
    ZorvSmoothDampAngle mDamperSteerRotation;
};

}  // namespace vd
