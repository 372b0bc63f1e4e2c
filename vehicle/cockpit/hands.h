#pragma once

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
#include "vehicle/cockpit/HandsAnimator.h"

namespace engine {
class Transform;
}

namespace vd {

// The older hand animator, kept for templates that still carry it (nothing calls it): the right
// hand eases between the wheel, the gear lever and the handbrake by a smoothing factor.
class hands : public engine::Behaviour {
public:
    enum PosState { kWheel = 0, kGear = 1, kHandbrake = 2, kScripted = 3 };

    hands() = default;
    hands(const hands& other);

    float ikWeightLeft1 = 1.0f, ikWeightRight1 = 1.0f;
    engine::Ref<engine::Transform> leftIkTarget, rightIkTarget, rightIkTargetGear, rightIkTargetHandbrake;
    engine::Vector3 rightIkTargetRealPosition{0.0f, 0.0f, 0.0f};
    engine::Quaternion rightIkTargetRealRotation = engine::Quaternion::identity();
    DelayedInvoke toNormalInvoke;
    bool useGearPos = false;
    float mSmooth = 1.0f;
    int posState = kWheel;

    void ShiftGear(int gear);
    void Handbrake(float handBrake);
    void SetSteer(float) {}
    // A scripted move of the right hand between two poses.
    engine::Routine GearCoRoutine(engine::Vector3 currentPos, engine::Quaternion currentRot,
                                  engine::Vector3 targetPos, engine::Quaternion targetRot, float duration);
    const HandIkGoals& IkGoals() const { return mGoals; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    HandIkGoals mGoals;
};

}  // namespace vd
