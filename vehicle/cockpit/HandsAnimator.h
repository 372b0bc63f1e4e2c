#pragma once

#include <functional>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "vehicle/PlayerVehicleCompanions.h"

namespace engine {
class Transform;
}

namespace vd {

// Where the driver's arms should reach in this animation frame. The engine has no humanoid
// inverse kinematics: the goals are recorded each frame for the animation pass to read.
struct HandIkGoals {
    struct Goal {
        engine::Vector3 position{0.0f, 0.0f, 0.0f};
        engine::Quaternion rotation = engine::Quaternion::identity();
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct Hint {
        engine::Vector3 position{0.0f, 0.0f, 0.0f};
        float weight = 0.0f;
    };
    Goal leftHand, rightHand;
    Hint leftElbow, rightElbow;
    int frame = -1;  // the frame they were recorded in, -1 before the first
};

// The driver's hands: both on the wheel, the right one travelling to the gear lever on a shift
// (the gear goes in only once it is there, and it returns half a second later) or to the
// handbrake.
class HandsAnimator : public engine::Behaviour, public IHandsAnimator {
public:
    enum class RightHandState {
        ON_STEERING = 0,
        GOING_TO_GEAR = 1,
        ON_GEAR = 2,
        GOING_TO_STEER = 3,
        ON_HANDBRAKE = 4,
        GOING_TO_HANDBRAKE = 5,
    };
    static constexpr float kArrivedSqr = 0.003f;      // squared local distance of arrival
    static constexpr float kReturnDelay = 0.5f;       // real seconds on the lever
    static constexpr float kHandbrakeRateFactor = 1.5f;

    HandsAnimator() = default;
    HandsAnimator(const HandsAnimator& other);

    float ikWeightLeft1 = 1.0f, ikWeightRight1 = 1.0f;
    engine::Ref<engine::Transform> leftHandSteer, rightHandSteer;
    engine::Ref<engine::Transform> rightHandGear, rightHandHandbrake;
    engine::Ref<engine::Transform> rightHandFollow;  // re-parented to the anchor it travels to
    engine::Ref<engine::Transform> leftElbow, rightElbow;
    float mHandSpeed = 2.2f;

    // --- IHandsAnimator ---
    void SetSteer(float) override {}
    bool IsHandOnGear() const override;
    void ShiftGear(int gear, std::function<void()> onReadyToShift) override;

    void Handbrake(bool brake, std::function<void()> onHandbrake);
    bool IsHandOnHandbrake() const;
    RightHandState State() const { return mRightHandState; }
    const HandIkGoals& IkGoals() const { return mGoals; }

    void Update() override;
    // The inverse-kinematics pass of the frame: records the goals.
    void LateUpdate() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct Travel {
        bool active = false;
        float t = 0.0f;
        float rate = 0.0f;
        RightHandState arrival = RightHandState::ON_STEERING;
        std::function<void()> onArrive;
        int steppedFrame = -1;
    };
    bool Active() const;
    void StopTravel();
    void TravelTo(engine::Transform* anchor, RightHandState travelling, RightHandState arrival,
                  float rate, std::function<void()> onArrive);
    void Step();
    void Arrive();
    void ScheduleReturn();
    void GoToSteering();

    RightHandState mRightHandState = RightHandState::ON_STEERING;
    int mLastGear = 0;  // kept, not used
    Travel mTravel;
    DelayedInvoke mGoToSteeringAfterShiftGearDelay;
    HandIkGoals mGoals;
};

}  // namespace vd
