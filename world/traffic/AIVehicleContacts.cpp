/*
 * Settles what happens when a traffic car touches something: it brakes, shares its speed with the
 * car in front, pushes it, or takes knocks from behind and from the side. CrashBehaivour acts on
 * the obstacle the driver last measured, so that measurement has to come first. Pushing links cars
 * into a chain: speed changes travel back through the pushers, the friction and mass sums forward
 * through the front cars. Pushes and side knocks are held by counters that EndTick runs down, so
 * they lapse soon after the last report.
 */
#include "world/traffic/AIVehicleContacts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "vehicle/IVehicleInterface.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"

namespace vd {

using engine::Mathf;

namespace {

// A push report outlives 20 EndTick calls and is cleared by the next one unless the pusher reports
// again.
constexpr int kPushReportTicks = 20;
constexpr int kSideReportTicks = 3;
constexpr float kBackCollisionHold = 1.2f;  // s
constexpr float kExternalBrakeTime = 2.5f;  // s

}  // namespace

void AIVehicleContacts::Reset() {
    mHeadToHead = false;
    mEngagedMode = false;
    mEngagedByMode = false;
    mEnagagedByModeCancelCount = 0;
    mEngagedByVehicle.reset();
}

void AIVehicleContacts::Stop() {
    mExternalBraked = false;
    mLateralCollision = false;
    mExternalLateralCollisionDistance = 100.0f;
    mLateralCollisionStickyConstant = 0.0f;
    mExternalCollisionResetCount = 0;
}

IVehicleInterface* AIVehicleContacts::Pusher() const {
    return dynamic_cast<IVehicleInterface*>(mEngagedByVehicle.get());
}

bool AIVehicleContacts::PushesSomebody(const AIVehicle& car) {
    return car.Contacts().mEngagedMode && car.Driver().FrontCar();
}

// Walks back along the pushers; a chain longer than the traffic could only be a loop.
void AIVehicleContacts::SetCurrentSpeedMs(AIVehicle& car, float speedMs) {
    AIVehicle* at = &car;
    for (int steps = std::max(1, AIVehicle::LiveCount()); steps > 0; --steps) {
        at->mCurrentSpeed = speedMs;
        const AIVehicleContacts& contacts = at->Contacts();
        if (!contacts.mEngagedByMode) return;
        IVehicleInterface* pusher = contacts.Pusher();
        if (!pusher) return;
        auto* next = dynamic_cast<AIVehicle*>(pusher);
        if (!next) {
            pusher->SetCurrentSpeedMs(speedMs);
            return;
        }
        at = next;
    }
}

// The sum starts with the car itself and goes forward: a car pushing a second that pushes a third
// gets 24.
float AIVehicleContacts::GetEngagedByFriction(const AIVehicle& car) {
    float sum = 0.0f;
    const AIVehicle* at = &car;
    for (int steps = std::max(1, AIVehicle::LiveCount()); at && steps > 0; --steps) {
        sum += 8.0f;
        at = PushesSomebody(*at) ? at->Driver().FrontCar() : nullptr;
    }
    return sum;
}

float AIVehicleContacts::GetEngagedByMass(const AIVehicle& car) {
    float sum = 0.0f;
    const AIVehicle* at = &car;
    for (int steps = std::max(1, AIVehicle::LiveCount()); at && steps > 0; --steps) {
        sum += at->mMass;
        at = PushesSomebody(*at) ? at->Driver().FrontCar() : nullptr;
    }
    return sum;
}

bool AIVehicleContacts::CrashBehaivour(AIVehicle& car, float dT) {
    const AIVehicleDriver::FrontObstacle& ahead = car.Driver().Front();
    const float d = ahead.distance;
    const float vo = ahead.speed;
    const float v = car.mCurrentSpeed;
    const float c = (v - vo) * dT;
    // The distance goes negative on overlap. When closing, the lower bound is widened by this
    // tick's approach, so one long step does not jump past the window: at 20 against 10 m/s and
    // 0.02 s, c is 0.2 and contact counts down to -0.5.
    const float lower = c < 0.0f ? -0.3f : -0.3f - std::min(c, 100.0f);
    if (!(d > lower && d < crashStartThreshold)) {
        crashStartThreshold = 0.0f;
        return false;
    }
    // Contact starts below 0 but then holds up to 0.05, so cars resting against each other do not
    // flicker in and out of it.
    crashStartThreshold = 0.05f;
    car.Controls().brake = 1.0f;
    AIVehicle* front = ahead.car.get();
    // An obstacle that stands or comes the other way stops the car dead, and mHeadToHead then
    // stays set until Reset.
    if (vo <= 0.0f) {
        car.mCurrentSpeed = 0.0f;
        mHeadToHead = true;
    } else if (mEngagedByMode && front) {
        const float mF = front->mMass;
        const float vF = front->mCurrentSpeed;
        // Shared speed after the hit, with this car's mass counted twice as it has a pusher behind
        // it: two cars of mass 1000 at 16 and 10 m/s give 14.
        float u = (mF * vF + 2.0f * car.mMass * v) / (mF + 2.0f * car.mMass);
        u = std::max(std::min(u, v), 0.0f);
        const float p = front->SetExternalBackCollision(u);
        const float delta = u - p;
        IVehicleInterface* pusher = Pusher();
        // A large jump in the front car's speed slows this car too: p of 10 and u of 14 leave it
        // at about 12.7, and the pusher is given the same speed.
        if (delta > 1.5f) {
            car.mCurrentSpeed = (p + 2.0f * u) / 3.0f;
            if (pusher) pusher->SetCurrentSpeedMs(car.mCurrentSpeed);
        } else if (delta > 0.75f) {
            car.mCurrentSpeed = u;
            if (pusher) pusher->SetCurrentSpeedMs(u);
        } else {
            // For small differences the push evens out at an overlap of 0.04, where the front car
            // is pushed at v; at a distance of 0 it gets v - 0.2, at -0.08 it gets v + 0.2.
            const float gap = d + 0.04f;
            const float r = gap >= 0.0f ? std::sqrt(gap) : -std::sqrt(-gap);
            front->SetEngagedByMode(v - r, &car);
            mEngagedMode = true;
        }
    } else if (vo <= v) {
        car.mCurrentSpeed = vo - 0.01f;
    }
    car.SetAcceleration(0.0f);
    car.mCurrentSpeed = Mathf::Clamp(car.mCurrentSpeed, 0.0f, 100.0f);
    return true;
}

bool AIVehicleContacts::HoldsBrake(AIVehicle& car, float dT) {
    if (mBackCollisionTimer > 0.0f) {
        car.SetLateralSpeed(0.0f);
        car.Controls().brake = 1.0f;
        mBackCollisionTimer -= dT;
        return true;
    }
    mBackCollisionTimer = -1.0f;
    if (!mExternalBraked) return false;
    car.BrakeAtOnce(5.0f);
    return true;
}

bool AIVehicleContacts::IsEngaged(AIVehicle& car, float dT) {
    AIVehicleControls& controls = car.Controls();
    bool engaged;
    if (mEngagedByMode) {
        // A pushed car frees itself only if it pushes nobody, is below its target speed, is off
        // the brake and has enough gas for this tick; mEngagedByMode itself stays set until its
        // count in EndTick runs out.
        const bool pullsAway = !PushesSomebody(car) && car.mCurrentSpeed < car.Driver().TargetSpeed() &&
                               controls.brake < 0.05f && (controls.gas - 0.1f) * dT >= 0.02f;
        engaged = !pullsAway;
    } else {
        engaged = PushesSomebody(car);
    }
    if (engaged) controls.brake = 0.5f;
    return engaged;
}

void AIVehicleContacts::EndTick(float dT) {
    if (mExternalCollisionResetCount > 0) {
        --mExternalCollisionResetCount;
    } else {
        mLateralCollision = false;
        mExternalLateralCollisionDistance = 100.0f;
        mBackCollisiion = false;
        mLateralCollisionStickyConstant = 0.0f;
    }
    if (mExternalBrakedResetTime > 0.0f)
        mExternalBrakedResetTime -= dT;
    else
        mExternalBraked = false;
    // The pusher reference is left in place, so it means something only while mEngagedByMode is
    // set.
    if (mEnagagedByModeCancelCount > 0)
        --mEnagagedByModeCancelCount;
    else
        mEngagedByMode = false;
}

float AIVehicleContacts::SetExternalBackCollision(AIVehicle& car, float aSpeed) {
    const float before = car.mCurrentSpeed;
    if (!car.IsMultiplayer()) {
        car.mCurrentSpeed = aSpeed;
        mBackCollisiion = true;
        mBackCollisionTimer = kBackCollisionHold;
    }
    StartHazard(car);
    return before;
}

void AIVehicleContacts::SetEngagedByMode(AIVehicle& car, float aSpeed, IVehicleInterface* aVehicle) {
    if (car.IsMultiplayer()) return;
    // A push that is more than 0.3 slower does not brake the car: at 10, 9.8 is taken and 9.5 is
    // ignored.
    if (!(aSpeed < car.mCurrentSpeed - 0.3f)) car.mCurrentSpeed = aSpeed;
    mEngagedByVehicle = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(aVehicle));
    mEngagedByMode = true;
    mEnagagedByModeCancelCount = kPushReportTicks;
}

float AIVehicleContacts::SetExternalLateralCollision(AIVehicle& car, float aLateralSpeed,
                                                     float distance, int side) {
    mExternalLateralCollisionDistance = distance;
    mExternalLateralCollisionSide = side;
    mExternalCollisionResetCount = kSideReportTicks;
    mLateralCollision = false;
    if (distance >= mLateralCollisionStickyConstant + 0.2f) return 0.0f;
    if (distance < 0.08f) {
        mLateralCollision = true;
        mLateralCollisionStickyConstant = 0.05f;
        mCollisionFlashorTimer = kHazardTime;
    }
    if (car.IsMultiplayer()) return 0.0f;
    float gap = 0.0f;
    // Side 1 is a contact on the right: the free room is measured on the left, and a positive
    // speed, which would lead back into the contact, is replaced by 0.
    if (side == 1) {
        gap = car.Driver().SideObstacleData(car, false, false);
        if (aLateralSpeed > 0.0f) {
            car.SetLateralSpeed(0.0f);
            return 0.0f;
        }
    } else if (side == -1) {
        gap = car.Driver().SideObstacleData(car, true, false);
        if (aLateralSpeed < 0.0f) {
            car.SetLateralSpeed(0.0f);
            return 0.0f;
        }
    } else {
        return 0.0f;
    }
    if (gap <= 0.15f) {
        car.SetLateralSpeed(0.0f);
        return 0.0f;
    }
    if (distance < mLateralCollisionStickyConstant + 0.08f) {
        car.SetLateralSpeed(aLateralSpeed);
        return aLateralSpeed;
    }
    return car.LateralSpeed();
}

void AIVehicleContacts::SetExtrenalBrake() {
    mExternalBraked = true;
    mExternalBrakedResetTime = kExternalBrakeTime;
}

// --- Hazard lights ---

void AIVehicleContacts::StartHazard(const AIVehicle& car) {
    mCollisionFlashorTimer = kHazardTime;
    if (AIVehicleBackLights* lamps = car.Lamps()) {
        lamps->mFlashorSwitch = true;
        if (!lamps->mBlinkerState) {
            lamps->mBlinkerState = true;
            lamps->Blink(true);
        }
    }
}

void AIVehicleContacts::FlashorBehaviour(const AIVehicle& car, float dT) {
    AIVehicleBackLights* lamps = car.Lamps();
    if (mCollisionFlashorTimer > 0.0f) {
        mCollisionFlashorTimer -= dT;
        if (lamps) {
            lamps->mFlashorSwitch = true;
            if (!lamps->mBlinkerState) {
                lamps->mBlinkerState = true;
                lamps->Blink(true);
            }
        }
        return;
    }
    mCollisionFlashorTimer = -1.0f;
    // A car that is still pushed keeps its hazard lights after the timer ends; otherwise the
    // blinker goes on only for an indicator that is switched on.
    if (!mEngagedByMode && lamps) {
        lamps->mFlashorSwitch = false;
        lamps->SetBlinkerState(lamps->mLeftSignalSwitch || lamps->mRightSignalSwitch);
    }
}

}  // namespace vd
