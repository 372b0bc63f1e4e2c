// Contacts of a traffic car: the crash step, push chains, the operations the player's car calls,
// hazard lights and the horn.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "vehicle/CarSoundPort.h"
#include "world/environment/EnvManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

using engine::Mathf;

namespace {

constexpr int kPushReportTicks = 20;
constexpr int kSideReportTicks = 3;
constexpr float kBackCollisionHold = 1.2f;  // s
constexpr float kExternalBrakeTime = 2.5f;  // s
constexpr float kHornOffDelay = 0.8f;       // s after a headlight flash
constexpr float kHornFade = 0.4f;           // s from full volume to silence

// Horn types 0 to 4: the stretches of the blast that are silent (s since it started).
bool InHornGap(int type, float t) {
    switch (type) {
        case 0:
            return t >= 0.3f && t < 0.4f;
        case 1:
            return t >= 0.3f && t < 0.5f;
        case 2:
            return (t >= 0.35f && t < 0.45f) || (t >= 0.6f && t < 0.75f);
        default:
            return false;
    }
}

}  // namespace

IVehicleInterface* AIVehicle::Pusher() const {
    return dynamic_cast<IVehicleInterface*>(mEngagedByVehicle.get());
}

bool AIVehicle::PushesSomebody() const {
    return mEngagedMode && mFrontAIVehicle;
}

// Walks back along the pushers; a chain longer than the traffic could only be a loop.
void AIVehicle::SetCurrentSpeedMs(float speedMs) {
    AIVehicle* car = this;
    for (int steps = std::max(1, sLiveCount); steps > 0; --steps) {
        car->mCurrentSpeed = speedMs;
        if (!car->mEngagedByMode) return;
        IVehicleInterface* pusher = car->Pusher();
        if (!pusher) return;
        auto* next = dynamic_cast<AIVehicle*>(pusher);
        if (!next) {
            pusher->SetCurrentSpeedMs(speedMs);
            return;
        }
        car = next;
    }
}

float AIVehicle::GetEngagedByFriction() const {
    float sum = 0.0f;
    const AIVehicle* car = this;
    for (int steps = std::max(1, sLiveCount); car && steps > 0; --steps) {
        sum += 8.0f;
        car = car->PushesSomebody() ? car->mFrontAIVehicle.get() : nullptr;
    }
    return sum;
}

float AIVehicle::GetEngagedByMass() const {
    float sum = 0.0f;
    const AIVehicle* car = this;
    for (int steps = std::max(1, sLiveCount); car && steps > 0; --steps) {
        sum += car->mMass;
        car = car->PushesSomebody() ? car->mFrontAIVehicle.get() : nullptr;
    }
    return sum;
}

bool AIVehicle::CrashBehaivour(float dT) {
    const float d = mFrontObsticleDistance;
    const float vo = mFrontObsticleSpeed;
    const float v = mCurrentSpeed;
    const float c = (v - vo) * dT;
    const float lower = c < 0.0f ? -0.3f : -0.3f - std::min(c, 100.0f);
    if (!(d > lower && d < crashStartThreshold)) {
        crashStartThreshold = 0.0f;
        return false;
    }
    crashStartThreshold = 0.05f;
    mBrake = 1.0f;
    AIVehicle* front = mFrontAIVehicle.get();
    if (vo <= 0.0f) {
        mCurrentSpeed = 0.0f;
        mHeadToHead = true;
    } else if (mEngagedByMode && front) {
        const float mF = front->mMass;
        const float vF = front->mCurrentSpeed;
        float u = (mF * vF + 2.0f * mMass * v) / (mF + 2.0f * mMass);
        u = std::max(std::min(u, v), 0.0f);
        const float p = front->SetExternalBackCollision(u);
        const float delta = u - p;
        IVehicleInterface* pusher = Pusher();
        if (delta > 1.5f) {
            mCurrentSpeed = (p + 2.0f * u) / 3.0f;
            if (pusher) pusher->SetCurrentSpeedMs(mCurrentSpeed);
        } else if (delta > 0.75f) {
            mCurrentSpeed = u;
            if (pusher) pusher->SetCurrentSpeedMs(u);
        } else {
            const float gap = d + 0.04f;
            const float r = gap >= 0.0f ? std::sqrt(gap) : -std::sqrt(-gap);
            front->SetEngagedByMode(v - r, this);
            mEngagedMode = true;
        }
    } else if (vo <= v) {
        mCurrentSpeed = vo - 0.01f;
    }
    mCurrentAcceleration = 0.0f;
    mCurrentSpeed = Mathf::Clamp(mCurrentSpeed, 0.0f, 100.0f);
    return true;
}

bool AIVehicle::IsEngaged(float dT) {
    bool engaged;
    if (mEngagedByMode) {
        const bool pullsAway = !PushesSomebody() && mCurrentSpeed < mTargetSpeed &&
                               mBrake < 0.05f && (mGas - 0.1f) * dT >= 0.02f;
        engaged = !pullsAway;
    } else {
        engaged = PushesSomebody();
    }
    if (engaged) mBrake = 0.5f;
    return engaged;
}

float AIVehicle::SetExternalBackCollision(float aSpeed) {
    const float before = mCurrentSpeed;
    if (!mIsMultiplayer) {
        mCurrentSpeed = aSpeed;
        mBackCollisiion = true;
        mBackCollisionTimer = kBackCollisionHold;
    }
    StartHazard();
    return before;
}

void AIVehicle::SetEngagedByMode(float aSpeed, IVehicleInterface* aVehicle) {
    if (mIsMultiplayer) return;
    if (!(aSpeed < mCurrentSpeed - 0.3f)) mCurrentSpeed = aSpeed;
    mEngagedByVehicle = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(aVehicle));
    mEngagedByMode = true;
    mEnagagedByModeCancelCount = kPushReportTicks;
}

float AIVehicle::SetExternalLateralCollision(float aLateralSpeed, float distance, int side,
                                             bool /*engaged*/) {
    mExternalLateralCollisionDistance = distance;
    mExternalLateralCollisionSide = side;
    mExternalCollisionResetCount = kSideReportTicks;
    mLateralCollision = false;
    if (distance >= mLateralCollisionStickyConstant + 0.2f) return 0.0f;
    if (distance < 0.08f) {
        mLateralCollision = true;
        mLateralCollisionStickyConstant = 0.05f;
        mCollisionFlashorTimer = mCollisionFlashorTimerStartValue;
    }
    if (mIsMultiplayer) return 0.0f;
    float gap = 0.0f;
    if (side == 1) {
        gap = SideObstacleData(false, false);
        if (aLateralSpeed > 0.0f) {
            mCurrentLateralSpeed = 0.0f;
            return 0.0f;
        }
    } else if (side == -1) {
        gap = SideObstacleData(true, false);
        if (aLateralSpeed < 0.0f) {
            mCurrentLateralSpeed = 0.0f;
            return 0.0f;
        }
    } else {
        return 0.0f;
    }
    if (gap <= 0.15f) {
        mCurrentLateralSpeed = 0.0f;
        return 0.0f;
    }
    if (distance < mLateralCollisionStickyConstant + 0.08f) {
        mCurrentLateralSpeed = aLateralSpeed;
        return aLateralSpeed;
    }
    return mCurrentLateralSpeed;
}

void AIVehicle::SetExtrenalBrake() {
    mExternalBraked = true;
    mExternalBrakedResetTime = kExternalBrakeTime;
}

void AIVehicle::ForceChangeLine() {
    if (!mChangingLine) mForceChangeLine = true;
    UpdateTargetSpeedImmediate(true);
}

float AIVehicle::GetRotationAngle() const {
    engine::Transform* body = RotationTransform.get();
    if (!body) return 0.0f;
    float yaw = body->localEulerAngles().y;
    yaw = std::fmod(yaw, 360.0f);
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

void AIVehicle::StartHazard() {
    mCollisionFlashorTimer = mCollisionFlashorTimerStartValue;
    if (AIVehicleBackLights* lamps = Lamps()) {
        lamps->mFlashorSwitch = true;
        if (!lamps->mBlinkerState) {
            lamps->mBlinkerState = true;
            lamps->Blink(true);
        }
    }
}

void AIVehicle::FlashorBehaviour(float dT) {
    AIVehicleBackLights* lamps = Lamps();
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
    if (!mEngagedByMode && lamps) {
        lamps->mFlashorSwitch = false;
        lamps->SetBlinkerState(lamps->mLeftSignalSwitch || lamps->mRightSignalSwitch);
    }
}

void AIVehicle::Horna(float dT) {
    if (!mHornDelay) mHornDelay = std::make_unique<ZorvOffDelayTimer>(kHornOffDelay);
    const bool flash = mHornDelay->Run(mDoingSelector2, dT);
    const bool trigger =
        flash || (mCollisionFlashorTimer > 1.0f &&
                  mCollisionFlashorTimer < mCollisionFlashorTimerStartValue - 0.3f);
    VehicleManager* manager = Manager();
    bool silent = !(trigger && mCloseToPlayerVehicle);
    if (!silent && manager && manager->PlayerVehicleCrahsed()) silent = true;
    engine::AudioSource* horn = mHornDropped ? nullptr : HornaSound.get();
    if (!horn) return;
    if (manager) {
        horn->maxDistance = manager->HornMaxDistance;
        horn->minDistance = manager->HornMinDistance;
        horn->spread = manager->HornSpread;
        horn->SetPitch(manager->HornPitch);
        horn->spatialBlend = manager->HornSpitialBlend;
    }
    if (silent) {
        mHornDashedTimer = 0.0f;
        if (horn->isPlaying()) {
            if (horn->volume() <= 0.01f)
                horn->Stop();
            else
                horn->SetVolume(Mathf::MoveTowards(horn->volume(), 0.0f, dT / kHornFade));
        }
        return;
    }
    horn->dopplerLevel = flash && manager ? manager->HornDopplerLevel : 0.0f;
    if (!horn->isPlaying()) {
        mHornDashedTimer = 0.0f;
        horn->SetVolume(0.0f);
        horn->Play();
        return;
    }
    if (mHornDashedTimer == 0.0f)
        mHornType = flash ? engine::Random::Range(1, 5) : engine::Random::Range(0, 5);
    mHornDashedTimer += dT;
    const float t = mHornDashedTimer;
    const float target =
        !TruckHorn && InHornGap(mHornType, t) ? 0.0f : HornaSoundVolume * mSoundEffectVolume;
    horn->SetVolume(Mathf::MoveTowards(horn->volume(), target, dT / 0.02f) *
                    EnvManager::CurrentSoundLevel());
}

}  // namespace vd
