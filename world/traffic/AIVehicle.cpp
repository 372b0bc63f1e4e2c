// Driving of a traffic car: speed band, probes, braking and following, the move, wheels.
#include "world/traffic/AIVehicle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/helpers/ZorvUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadManager.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

using engine::Mathf;
using engine::Ray;
using engine::Vector3;

AIVehicle::AIVehicle() = default;

// A copy is a car of its own: it is counted by its own Awake and starts with no pending flash.
AIVehicle::AIVehicle(const AIVehicle& other)
    : engine::Behaviour(other),
      IVehicleInterface(other),
      mMaxSpeed(other.mMaxSpeed),
      mMinSpeed(other.mMinSpeed),
      mMultiplayerSpeed(other.mMultiplayerSpeed),
      mBackLightController(other.mBackLightController),
      ForwardWheels(other.ForwardWheels),
      BackwardWheels(other.BackwardWheels),
      OtherWheels(other.OtherWheels),
      ColliderTransform(other.ColliderTransform),
      FrontOvertakeColliderTransform(other.FrontOvertakeColliderTransform),
      BackOvertakeColliderTransform(other.BackOvertakeColliderTransform),
      RotationTransform(other.RotationTransform),
      ShadowPlane(other.ShadowPlane),
      HornaSound(other.HornaSound),
      HornaSoundVolume(other.HornaSoundVolume),
      TruckHorn(other.TruckHorn),
      mLength(other.mLength),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mMass(other.mMass) {}

AIVehicle::~AIVehicle() {
    if (mCounted) --sLiveCount;
}

void AIVehicle::OnCloned(const engine::CloneMap& map) {
    map.Remap(mBackLightController);
    for (auto* ref :
         {&ForwardWheels, &BackwardWheels, &ColliderTransform, &FrontOvertakeColliderTransform,
          &BackOvertakeColliderTransform, &RotationTransform})
        map.Remap(*ref);
    for (auto& wheel : OtherWheels) map.Remap(wheel);
    map.Remap(ShadowPlane);
    map.Remap(HornaSound);
}

void AIVehicle::SetManager(VehicleManager* manager) {
    mManager = manager;
    // A car made straight into the pool was enabled before it knew its traffic: its band waits
    // for the traffic's race.
    if (!mSpeedBandFixed && manager && isActiveAndEnabled()) {
        FixSpeedBand();
        InitSpeed();
    }
}
VehicleManager* AIVehicle::Manager() const {
    return mManager.get();
}
const RaceContext& AIVehicle::Race() const {
    static const RaceContext kNoRace;
    const VehicleManager* manager = mManager.get();
    return manager ? manager->Race() : kNoRace;
}
AIVehicleBackLights* AIVehicle::Lamps() const {
    return mBackLightController.get();
}

engine::Transform* AIVehicle::SensingFrame() const {
    engine::Transform* frame = ColliderTransform.get();
    return frame ? frame : transform();
}

// --- Life cycle ---

void AIVehicle::Awake() {
    if (!mCounted) {
        mCounted = true;
        ++sLiveCount;
    }
    mEnabledTime = engine::Time::realtimeSinceStartup();
    if (engine::Transform* frame = ColliderTransform.get()) {
        if (auto* box = frame->gameObject()->GetComponent<engine::BoxCollider>()) {
            const Vector3 scale = frame->localScale();
            mWidth = box->size.x * scale.x;
            mLength = box->size.z * scale.z;
            mHeight = box->size.y * scale.y;
            mMass = mHeight * mLength * mWidth * 35.0f;
        }
    }
    SetIsInverse(false);
    mDoubleTicked = false;
    if (engine::Camera* camera = engine::Camera::main()) mMainCameraTransform = camera->transform();
}

void AIVehicle::OnDestroy() {
    if (mCounted) {
        mCounted = false;
        --sLiveCount;
    }
}

// The speed band is fixed before the car first drives, so a car never leaves the pool at 0.
void AIVehicle::FixSpeedBand() {
    mSpeedBandFixed = true;
    const float soundLevel = PlayerData::Instance().SoundLevel();
    mHornDropped = soundLevel < 0.05f;
    mSoundEffectVolume = mHornDropped ? 0.0f : soundLevel;
    mIsMultiplayer = Race().IsMultiplayer();
    if (mIsMultiplayer) {
        mTargetAverageSpeed = mMaxSpeed = mMinSpeed = mMultiplayerSpeed;
    } else {
        const float average = VehicleManager::AverageSpeedKmh(Race()) / 3.6f;
        const float shift = average - (mMinSpeed + mMaxSpeed) / 2.0f;
        // Below the floor of the move a target is never reached: the car would hold 40 km/h
        // with its brake lamps lit.
        mMinSpeed = std::max(mMinSpeed + shift, mLimitMinSpeed);
        mMaxSpeed = std::max(mMaxSpeed + shift, mMinSpeed);
        mTargetAverageSpeed = average;
    }
}

void AIVehicle::OnEnable() {
    mEnabledTime = engine::Time::realtimeSinceStartup();
    if (!mSpeedBandFixed && mManager) FixSpeedBand();
    if (!mMainCameraTransform)
        if (engine::Camera* camera = engine::Camera::main())
            mMainCameraTransform = camera->transform();
    Init();
}

void AIVehicle::Init() {
    InitSpeed();
    mCurrentLateralSpeed = 0.0f;
    mCurrentAcceleration = 0.0f;
    mTargetLineIndex = mLineIndex;
    mTargetLinePosition = LaneX(mLineIndex) + engine::Random::Range(-0.3f, 0.3f);
    mHeadToHead = false;
    mEngagedMode = false;
    mEngagedByMode = false;
    mEnagagedByModeCancelCount = 0;
    mEngagedByVehicle.reset();
    mFrontAIVehicle.reset();
    mFrontObsticleDistance = kFreeDistance;
    mFrontObsticleSpeed = 0.0f;
    mCurrentPosition = transform()->position();
}

void AIVehicle::InitSpeed() {
    if (mIsInverse && !mIsMultiplayer)
        mCurrentSpeed = engine::Random::Range(0.9f * mMinSpeed, 0.7f * mMaxSpeed);
    else
        mCurrentSpeed = mTargetAverageSpeed;
    mTargetSpeed = mCurrentSpeed;
}

void AIVehicle::OnDisable() {
    LeaveRoad();
    mDoingSelector = mDoingSelector2 = false;
    mSelectorSteps.Cancel();
    mExternalBraked = false;
    mLateralCollision = false;
    mHornDashedTimer = 0.0f;
    mExternalLateralCollisionDistance = 100.0f;
    mLateralCollisionStickyConstant = 0.0f;
    mExternalCollisionResetCount = 0;
}

void AIVehicle::SetLineIndex(int lane) {
    mLineIndex = std::clamp(lane, 0, static_cast<int>(Config::Game::Lines.size()) - 1);
    mTargetLineIndex = mLineIndex;
    mTargetLinePosition = LaneX(mLineIndex) + engine::Random::Range(-0.3f, 0.3f);
}

float AIVehicle::LaneX(int lane) const {
    return Config::Game::Lines[static_cast<std::size_t>(
        std::clamp(lane, 0, static_cast<int>(Config::Game::Lines.size()) - 1))];
}

void AIVehicle::SetIsInverse(bool inverse) {
    mIsInverse = inverse;
    if (engine::Transform* back = BackOvertakeColliderTransform.get())
        back->gameObject()->SetActive(inverse);
    if (engine::Transform* front = FrontOvertakeColliderTransform.get())
        front->gameObject()->SetActive(!inverse);
    // The blob shadow falls on the same side of the road whichever way the car faces.
    if (engine::GameObject* shadow = ShadowPlane.get()) {
        engine::Transform* t = shadow->transform();
        Vector3 p = t->localPosition();
        const bool wantPositive = !inverse;
        if ((p.x > 0.0f) != wantPositive && p.x != 0.0f) {
            p.x = -p.x;
            Vector3 s = t->localScale();
            s.x = -s.x;
            t->SetLocalPosition(p);
            t->SetLocalScale(s);
        }
    }
    InitSpeed();
}

Vector3 AIVehicle::CurrentPosition() const {
    return transform()->position();
}

// --- Lamps ---

void AIVehicle::OpenLamps(bool open) {
    if (AIVehicleBackLights* lamps = Lamps()) lamps->OpenLamps(open);
}

bool AIVehicle::LampState() const {
    AIVehicleBackLights* lamps = Lamps();
    return lamps && lamps->LampState();
}

bool AIVehicle::BehindOfPlayerVehicle() const {
    VehicleManager* manager = Manager();
    engine::Transform* player = manager ? manager->PlayerVehicle() : nullptr;
    return player && transform()->position().z < player->position().z + 2.0f;
}

bool AIVehicle::FrontOfPlayerVehicle() const {
    VehicleManager* manager = Manager();
    engine::Transform* player = manager ? manager->PlayerVehicle() : nullptr;
    return player && transform()->position().z > player->position().z - 2.0f;
}

// --- Steps ---

void AIVehicle::Tick(float dT) {
    mDt = dT;
    mCurrentPosition = CurrentPosition();
    CloseToPlayerVehicle_();
    FrontObsticleData(kFrontProbeDistance, dT);
    mEngagedMode = false;
    if (!CrashBehaivour(dT)) {
        if (mBackCollisionTimer > 0.0f) {
            mCurrentLateralSpeed = 0.0f;
            mBrake = 1.0f;
            mBackCollisionTimer -= dT;
        } else {
            mBackCollisionTimer = -1.0f;
            if (mExternalBraked) {
                mBrake = 5.0f;
                mBrakeUnflickered = 5.0f;
            } else if (!ObstacleBehaivour(dT)) {
                FollowBehaivour();
                if (!mChangingLine && !mIsMultiplayer) {
                    mChangeTargetSpeedTimer += dT;
                    if (mChangeTargetSpeedTimer > 8.0f) {
                        mChangeTargetSpeedTimer = 0.0f;
                        UpdateTargetSpeedImmediate(false);
                    }
                }
            }
        }
    }
    if (!mLateralCollision && !mIsMultiplayer) SteerControl(dT);
    const bool engaged = IsEngaged(dT);
    if (mBrake > mBrakeUnflickered)
        mBrakeUnflickered = mBrake;
    else
        mBrakeUnflickered += (mBrake - mBrakeUnflickered) * Mathf::Clamp(4.0f * dT, 0.0f, 1.0f);
    Move(dT, engaged);
    UpdateWheelTransforms(dT);
    FlashorBehaviour(dT);
    Horna(dT);
    if (AIVehicleBackLights* lamps = Lamps()) lamps->SetBrakeLights(mBrakeUnflickered > 0.03f);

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
    if (mEnagagedByModeCancelCount > 0)
        --mEnagagedByModeCancelCount;
    else
        mEngagedByMode = false;
}

void AIVehicle::PauseTick(float dT) {
    mCurrentPosition = CurrentPosition();
    CloseToPlayerVehicle_();
    Horna(dT);
}

void AIVehicle::Advance(float dT) {
    engine::Transform* t = transform();
    Vector3 p = t->position();
    p.z += (mIsInverse ? -1.0f : 1.0f) * mCurrentSpeed * dT;
    t->SetPosition(p);
    mCurrentPosition = p;
}

void AIVehicle::CloseToPlayerVehicle_() {
    VehicleManager* manager = Manager();
    engine::Transform* camera = mMainCameraTransform.get();
    bool near = true;
    if (manager && camera) {
        const float z = mCurrentPosition.z;
        const float cameraZ = camera->position().z;
        near = !(cameraZ < z - manager->ClosePlayerVehicleFront_() ||
                 cameraZ > z + manager->ClosePlayerVehicleBack_());
    }
    engine::Transform* front = ForwardWheels.get();
    if (front) {
        const bool shown = front->gameObject()->activeSelf();
        if (!near && shown) SetWheelsActive(false);
        if (near && !shown) SetWheelsActive(true);
    }
    mCloseToPlayerVehicle = near;
}

void AIVehicle::SetWheelsActive(bool active) {
    for (auto* pair : {&ForwardWheels, &BackwardWheels})
        if (engine::Transform* t = pair->get()) t->gameObject()->SetActive(active);
    for (auto& wheel : OtherWheels)
        if (engine::Transform* t = wheel.get()) t->gameObject()->SetActive(active);
    if (engine::GameObject* shadow = ShadowPlane.get()) shadow->SetActive(active);
}

void AIVehicle::FrontObsticleData(float maxDistance, float dT) {
    engine::Transform* frame = SensingFrame();
    const int mask = Config::Layers::AIVehicleLayerMask() |
                     Config::Layers::PlayerVehicleLayerMask() |
                     Config::Layers::OpponentVehicleLayerMask();
    const Vector3 forward = frame->forward().normalized();
    const float z = mLength / 2.0f - 3.5f + mCurrentSpeed * dT;
    engine::RaycastHit hit;
    bool found = false;
    if (mCloseToPlayerVehicle) {
        const float x = mCurrentLateralSpeed * dT;
        const float y = -mHeight / 2.0f + 0.4f;
        const std::array<Ray, 3> rays{
            Ray(frame->TransformPoint({x - mWidth / 2.0f, y, z}), forward),
            Ray(frame->TransformPoint({x, y, z}), forward),
            Ray(frame->TransformPoint({x + mWidth / 2.0f, y, z}), forward)};
        const std::array<float, 3> lengths{maxDistance / 3.0f, maxDistance, maxDistance / 3.0f};
        found = ZorvUtils::Instance().RaycastMulti(rays, hit, lengths, mask) >= 0;
    } else {
        const Ray ray(frame->TransformPoint({0.0f, -mHeight / 2.0f + 0.7f, z}), forward);
        found = engine::Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, mask);
    }
    mFrontObsticleDistance = kFreeDistance;
    mFrontObsticleSpeed = 0.0f;
    if (!found || !(hit.distance > 0.0f && hit.distance < maxDistance)) return;
    mFrontObsticleDistance = hit.distance - 3.5f;
    AIVehicle* front = VehicleManager::GetAIVehicleByCollider(hit.collider);
    mFrontAIVehicle = front;
    if (front) {
        mFrontObsticleSpeed = front->mCurrentSpeed;
        if (front->mIsInverse && !mIsInverse) mFrontObsticleSpeed = -mFrontObsticleSpeed;
    } else {
        mFrontObsticleSpeed = VehicleManager::GetVehicleSpeedByCollider(hit.collider);
        if (mIsInverse) mFrontObsticleSpeed = -mFrontObsticleSpeed;
    }
}

float AIVehicle::SideObstacleData(bool isRight, bool forLineChange) const {
    engine::Transform* frame = SensingFrame();
    const float s = isRight ? -1.0f : 1.0f;
    const float a = forLineChange ? 2.5f : 0.9f;
    static constexpr std::array<float, 5> kLaneChangeZ{5.0f, 2.25f, 0.0f, -2.25f, -5.0f};
    static constexpr std::array<float, 5> kCloseZ{0.36f, 0.18f, 0.0f, -0.135f, -0.36f};
    const std::array<float, 5>& dz = forLineChange ? kLaneChangeZ : kCloseZ;
    const std::array<float, 5> oz{mLength / 2.0f, mLength / 4.0f, 0.0f, -mLength / 4.0f,
                                  -mLength / 2.0f};
    std::array<Ray, 5> rays;
    std::array<float, 5> lengths{};
    std::array<float, 5> lateral{};
    for (std::size_t k = 0; k < 5; ++k) {
        const Vector3 local{-s * a, 0.0f, dz[k]};
        const Vector3 origin{s * (-mWidth / 2.0f + 0.3f), -mHeight / 2.0f + 0.7f, oz[k]};
        rays[k] = Ray(frame->TransformPoint(origin), frame->TransformDirection(local));
        lengths[k] = local.magnitude();
        lateral[k] = local.normalized().x;
    }
    const int mask = Config::Layers::AIVehicleLayerMask() |
                     Config::Layers::PlayerVehicleLayerMask() |
                     Config::Layers::RoadBarrierLayerMask();
    engine::RaycastHit hit;
    const int k = ZorvUtils::Instance().RaycastMulti(rays, hit, lengths, mask);
    if (k < 0) return a;
    return std::fabs(lateral[static_cast<std::size_t>(k)] * hit.distance) - 0.3f;
}

float AIVehicle::ClampedSide(bool isRight, bool forLineChange) const {
    return Mathf::Clamp(SideObstacleData(isRight, forLineChange), 0.01f, 100.0f);
}

bool AIVehicle::ObstacleBehaivour(float dT) {
    const float d = mFrontObsticleDistance;
    const float vo = mFrontObsticleSpeed;
    const float v = mCurrentSpeed;
    if (d > 20.0f && d < 170.0f && vo < 0.0f && !mChangingLine) {
        mSelectorTimer += dT;
        if (mSelectorTimer > 0.4f) DoSelector();
        return false;
    }
    if (v <= 0.0f) return false;
    mSelectorTimer = 0.0f;
    mDoingSelector = false;
    const float headway = d / v;
    if ((v - vo > 0.1f && headway > 0.01f && headway < v / 10.0f + oldError) ||
        d < oldError2 + 1.5f) {
        mGas = 0.0f;
        oldError = 1.0f;
        const float t = v - vo > 0.01f ? d / (v - vo) : 100.0f;
        float b = Mathf::Clamp(v / t / 10.0f - d * d / 3000.0f, 0.0f, 1.0f);
        if (d < 0.7f) {
            b = 1.0f;
        } else if (d < oldError2 + 1.5f) {
            oldError2 = 0.3f;
            b += 0.1f;
        }
        mBrake = Mathf::Clamp(b, 0.0f, 1.0f);
        return true;
    }
    oldError = oldError2 = 0.0f;
    mBrake = Mathf::Clamp(mBrake, 0.0f, 1.0f);
    return false;
}

void AIVehicle::FollowBehaivour() {
    const float v = mCurrentSpeed;
    const float target = mTargetSpeed;
    if (std::fabs(target - v) < 0.0001f) {
        mGas = 0.1f;
        mBrake = 0.0f;
    } else if (v > target) {
        mGas = 0.0f;
        mBrake = v - target < 1.0f ? 0.0f : Mathf::Clamp(0.2f * (v - target), 0.0f, 1.0f);
    } else {
        const float g = 0.8f * (target - v);
        mGas = g < 0.025f ? 0.125f : std::min(g, 0.9f) + 0.1f;
        mBrake = 0.0f;
    }
}

void AIVehicle::UpdateTargetSpeedImmediate(bool increase) {
    const float top = mIsInverse ? 0.7f * mMaxSpeed : mMaxSpeed;
    const float low = increase ? mCurrentSpeed : (mIsInverse ? 0.9f * mMinSpeed : mMinSpeed);
    // The current speed may lie above the band's top: the draw takes the bounds either way.
    const float r = engine::Random::Range(std::min(low, top), std::max(low, top));
    // A whole even number, and none the move could never reach (an oncoming band reaches below).
    const float lowestTarget = 2.0f * std::ceil(mLimitMinSpeed / 2.0f);
    mTargetSpeed = std::max(2.0f * std::floor(r / 2.0f), lowestTarget);
}

void AIVehicle::Move(float dT, bool engaged) {
    if (!mHeadToHead && !mExternalBraked)
        mCurrentSpeed = Mathf::Clamp(mCurrentSpeed, mLimitMinSpeed, 100.0f);
    float advance = 0.0f;
    if (engaged) {
        advance = mCurrentSpeed * dT;
    } else {
        float acceleration = mCurrentAcceleration;
        if (mBrake > 0.0f && mCurrentSpeed > 0.0f)
            acceleration = -10.0f * mBrakeUnflickered;
        else if (mBrake <= 0.0f)
            acceleration = (mGas - 0.1f) / 1.5f;
        const float timeScale = engine::Time::timeScale();
        if (timeScale > 0.0f) acceleration /= timeScale;
        mCurrentAcceleration = acceleration;
        const float oldSpeed = mCurrentSpeed;
        mCurrentSpeed += acceleration * dT;
        advance = oldSpeed * dT + acceleration * dT * dT / 2.0f;
    }
    engine::Transform* t = transform();
    mCurrentVelocity = t->rotation() * Vector3{mCurrentLateralSpeed, 0.0f, mCurrentSpeed};
    const float sign = mIsInverse ? -1.0f : 1.0f;
    Vector3 p = mCurrentPosition;
    p.x += sign * mCurrentLateralSpeed * dT;
    p.z += sign * advance;
    t->SetPosition(p);
    if (engine::Transform* body = RotationTransform.get()) {
        const float yaw = Mathf::Clamp(2.0f * mCurrentLateralSpeed, -4.5f, 4.5f);
        body->SetLocalRotation(engine::Quaternion::Slerp(
            body->localRotation(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), 2.0f * dT));
    }
}

void AIVehicle::UpdateWheelTransforms(float dT) {
    if (!mCloseToPlayerVehicle) return;
    mFrontWheelRotation += mCurrentSpeed * 50.0f * dT;
    const engine::Quaternion spin = engine::Quaternion::Euler(mFrontWheelRotation, 0.0f, 0.0f);
    for (auto* pair : {&ForwardWheels, &BackwardWheels})
        if (engine::Transform* t = pair->get()) t->SetLocalRotation(spin);
    for (auto& wheel : OtherWheels)
        if (engine::Transform* t = wheel.get()) t->SetLocalRotation(spin);
}

// --- Road registration ---

RoadInfo* AIVehicle::CurrentRoad() const {
    return mCurrentRoad.get();
}
void AIVehicle::SetCurrentRoad(RoadInfo* road) {
    mCurrentRoad = road;
}

void AIVehicle::LeaveRoad() {
    if (RoadInfo* road = mCurrentRoad.get())
        road->VehiclesOnThisByID()[static_cast<std::size_t>(mMajorLineIndex == 0 ? 0 : 1)].erase(
            mID);
    mCurrentRoad.reset();
}

void AIVehicle::RaycastOperations() {
    if (engine::Time::realtimeSinceStartup() - mEnabledTime <= 1.0) return;
    if (CheckOnRoad()) return;
    LeaveRoad();
    if (VehicleManager* manager = Manager()) manager->DeleteVehicle(this);
}

bool AIVehicle::CheckOnRoad() {
    engine::RaycastHit hit;
    const Vector3 down = -transform()->up();
    RoadInfo* piece = nullptr;
    if (engine::Physics::Raycast(mCurrentPosition + Vector3{0.0f, 1.0f, 0.0f}, down, hit, 20.0f,
                                 Config::Layers::RoadLayerMask()))
        piece = RoadManager::RoadByCollider(hit.collider);
    if (!piece) {
        if (!mCheckOnRoadVal) return false;
        mCheckOnRoadVal = false;
        return true;
    }
    const std::size_t half = mMajorLineIndex == 0 ? 0 : 1;
    piece->VehiclesOnThisByID()[half].emplace(mID, mID);
    RoadInfo* before = mCurrentRoad.get();
    if (before && before != piece) before->VehiclesOnThisByID()[half].erase(mID);
    // Single player: a half of the piece just left that has run low on cars gets topped up.
    VehicleManager* manager = Manager();
    if (before && manager && !mIsMultiplayer) {
        const int wanted = manager->VehicleCreationCount();
        const int quota = wanted < 4 ? 1 : wanted / 4;
        if (static_cast<int>(before->VehiclesOnThisByID()[half].size()) < quota)
            manager->CreateVehicle(*before, quota, false, static_cast<int>(half) + 1, mDt);
    }
    mCurrentRoad = piece;
    mCheckOnRoadVal = true;
    return true;
}

}  // namespace vd
