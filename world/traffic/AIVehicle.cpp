/*
 * Runs one traffic car from its time in the pool to its removal from the road. Enabling it fixes
 * its speed band if its manager is known, then resets its speed, driver and contacts. Tick then
 * senses, lets the contacts or the driver set the controls, turns those into movement and updates
 * wheels, lamps and horn. Separately, RaycastOperations finds the road piece below, keeps the
 * car's id registered there and gives the car back to its manager when no road is found.
 */
#include "world/traffic/AIVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "world/environment/EnvManager.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadManager.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kHornOffDelay = 0.8f;  // s after a headlight flash
constexpr float kHornFade = 0.4f;      // s from full volume to silence

// Horn types 0 to 4: the stretches of the blast that are silent (s since it started).
bool InHornGap(int type, float t) {
    // Type 2 has two gaps, so it sounds up to 0.35 s, from 0.45 to 0.6 s and again from 0.75 s.
    // Types 3 and 4 fall to the default and sound without a break.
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
    // OnDestroy clears the flag when it has already taken the car off the count, so a car is not
    // subtracted twice.
    if (mCounted) --sLiveCount;
}

// The copy constructor takes these references as they stand, so each must pass through the map. A
// new reference to a part of the car needs an entry both there and here.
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
        // OnEnable has already set a speed without the band, so it is chosen again from the values
        // just fixed.
        InitSpeed();
    }
}
VehicleManager* AIVehicle::Manager() const {
    return mManager.get();
}
const RaceContext& AIVehicle::Race() const {
    // A static object, so the returned reference stays valid for a car without a manager.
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
    // The flag keeps the count right if this runs again on a car already counted.
    if (!mCounted) {
        mCounted = true;
        ++sLiveCount;
    }
    mEnabledTime = engine::Time::realtimeSinceStartup();
    if (engine::Transform* frame = ColliderTransform.get()) {
        if (auto* box = frame->gameObject()->GetComponent<engine::BoxCollider>()) {
            // The size is the box times the frame's own scale, and the mass is the volume times
            // 35: a box 2 wide, 1.5 high and 4 long at scale 1 gives 420. Without a frame or a box
            // the four values stay as they were.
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
    // Below this level Horna treats the car as having no horn and leaves its audio source alone.
    mHornDropped = soundLevel < 0.05f;
    mSoundEffectVolume = mHornDropped ? 0.0f : soundLevel;
    mIsMultiplayer = Race().IsMultiplayer();
    if (mIsMultiplayer) {
        // All three are made equal, so a multiplayer car has no spread and no random start speed.
        mTargetAverageSpeed = mMaxSpeed = mMinSpeed = mMultiplayerSpeed;
    } else {
        // Moves the band so its middle sits on the race's average while its width stays the same,
        // working in m/s. With a band of 10 to 20 and an average of 72 km/h, which is 20 m/s, the
        // shift is 5 and the band becomes 15 to 25, before the floor is applied.
        const float average = VehicleManager::AverageSpeedKmh(Race()) / 3.6f;
        const float shift = average - (mMinSpeed + mMaxSpeed) / 2.0f;
        // Below the floor of the move a target is never reached: the car would hold 40 km/h
        // with its brake lamps lit.
        mMinSpeed = std::max(mMinSpeed + shift, mLimitMinSpeed);
        // Raising the minimum to the floor can lift it past the maximum, so the maximum is kept at
        // least equal to it.
        mMaxSpeed = std::max(mMaxSpeed + shift, mMinSpeed);
        mTargetAverageSpeed = average;
    }
}

void AIVehicle::OnEnable() {
    mEnabledTime = engine::Time::realtimeSinceStartup();
    // Must come before Init, which takes the starting speed from the band. A car without a manager
    // leaves the band open until SetManager.
    if (!mSpeedBandFixed && mManager) FixSpeedBand();
    if (!mMainCameraTransform)
        if (engine::Camera* camera = engine::Camera::main())
            mMainCameraTransform = camera->transform();
    Init();
}

// Runs at every enable, so a car that comes back into use does not carry over its old sideways
// speed, acceleration, or driver and contact state.
void AIVehicle::Init() {
    InitSpeed();
    mCurrentLateralSpeed = 0.0f;
    mCurrentAcceleration = 0.0f;
    mDriver.Reset(*this);
    mContacts.Reset();
    mCurrentPosition = transform()->position();
}

void AIVehicle::InitSpeed() {
    // Oncoming single-player cars start at a random speed in the lower part of the band: 15 to 25
    // gives 13.5 to 17.5. Other cars start at the target average.
    if (mIsInverse && !mIsMultiplayer)
        mCurrentSpeed = engine::Random::Range(0.9f * mMinSpeed, 0.7f * mMaxSpeed);
    else
        mCurrentSpeed = mTargetAverageSpeed;
    mDriver.SetTargetSpeed(mCurrentSpeed);
}

void AIVehicle::OnDisable() {
    // Takes the id off the road piece, because CheckOnRoad counts those ids to decide whether more
    // cars are wanted and a disabled car must not fill a place.
    LeaveRoad();
    mDriver.Stop();
    mContacts.Stop();
    mHornDashedTimer = 0.0f;
}

void AIVehicle::SetLineIndex(int lane) {
    // Out-of-range lanes go to the nearest valid one. The lane list must not be empty, since the
    // upper bound would then lie below the lower one.
    mLineIndex = std::clamp(lane, 0, static_cast<int>(Config::Game::Lines.size()) - 1);
    mDriver.SetLane(mLineIndex);
}

void AIVehicle::SetIsInverse(bool inverse) {
    // One overtaking collider is active at a time: the back one on an oncoming car, the front one
    // on a car going the player's way.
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
        // Mirrors the shadow only when it lies on the wrong side, so repeated calls with the same
        // direction do not flip it back. A shadow at x 0.3 moves to -0.3 with its x scale negated
        // for an oncoming car; one at exactly 0 has no side and is left alone.
        if ((p.x > 0.0f) != wantPositive && p.x != 0.0f) {
            p.x = -p.x;
            Vector3 s = t->localScale();
            s.x = -s.x;
            t->SetLocalPosition(p);
            t->SetLocalScale(s);
        }
    }
    // The starting speed depends on the direction, so it is chosen again.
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
    // The 2 m margin here and in FrontOfPlayerVehicle overlap, so a car less than 2 m from the
    // player along z counts as both behind and in front. Without a player both return false.
    return player && transform()->position().z < player->position().z + 2.0f;
}

bool AIVehicle::FrontOfPlayerVehicle() const {
    VehicleManager* manager = Manager();
    engine::Transform* player = manager ? manager->PlayerVehicle() : nullptr;
    return player && transform()->position().z > player->position().z - 2.0f;
}

// --- Steps ---

void AIVehicle::Tick(float dT) {
    // Kept for CheckOnRoad, which receives no step of its own but must pass one on when it asks
    // for new cars.
    mDt = dT;
    mCurrentPosition = CurrentPosition();
    // Comes early because the wheels and the horn read the result later in the step, and it needs
    // the position read just above.
    CloseToPlayerVehicle_();
    mDriver.FrontObsticleData(*this, kFrontProbeDistance, dT);
    mContacts.BeginTick();
    // Crash handling has the first say, then a held brake; the driver sets the controls only when
    // neither has taken over. HoldsBrake is not called at all while a crash is being handled.
    if (!mContacts.CrashBehaivour(*this, dT) && !mContacts.HoldsBrake(*this, dT))
        mDriver.Drive(*this, dT);
    if (!mContacts.LateralCollision() && !mIsMultiplayer) {
        mDriver.SteerControl(*this, dT);
        mCurrentLateralSpeed = mControls.lateralSpeed;
    }
    const bool engaged = mContacts.IsEngaged(*this, dT);
    const float brake = mControls.brake;
    // A rising brake value is taken at once, a falling one fades, so short releases do not make
    // the lamps flicker. With steps of 0.02 s each step keeps 92 %, so after full braking the
    // value takes about 0.9 s to fall below the 0.03 at which the lamps go out. The clamp stops a
    // long step from overshooting.
    if (brake > mBrakeUnflickered)
        mBrakeUnflickered = brake;
    else
        mBrakeUnflickered += (brake - mBrakeUnflickered) * Mathf::Clamp(4.0f * dT, 0.0f, 1.0f);
    Move(dT, engaged);
    UpdateWheelTransforms(dT);
    mContacts.FlashorBehaviour(*this, dT);
    Horna(dT);
    if (AIVehicleBackLights* lamps = Lamps()) lamps->SetBrakeLights(mBrakeUnflickered > 0.03f);
    mContacts.EndTick(dT);
}

// Keeps the closeness test and the horn running without moving the car, so a blast that is
// sounding can still fade out.
void AIVehicle::PauseTick(float dT) {
    mCurrentPosition = CurrentPosition();
    CloseToPlayerVehicle_();
    Horna(dT);
}

// Moves the car straight along the road at its present speed, with no driving, contacts or lane
// change.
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
    // Without a manager or a camera the car counts as near, so its wheels and shadow stay shown.
    bool near = true;
    if (manager && camera) {
        const float z = mCurrentPosition.z;
        const float cameraZ = camera->position().z;
        // The window may reach further on one side than the other. With a front distance of 100
        // and a back distance of 20, a car at z 500 is near while the camera is between 400 and
        // 520.
        near = !(cameraZ < z - manager->ClosePlayerVehicleFront_() ||
                 cameraZ > z + manager->ClosePlayerVehicleBack_());
    }
    engine::Transform* front = ForwardWheels.get();
    if (front) {
        // The front wheels' own flag stands for the other wheels and the shadow too, so these are
        // switched only when the state changes. All of them must therefore be switched together
        // through SetWheelsActive.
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

void AIVehicle::Move(float dT, bool engaged) {
    // The floor is lifted during a head-on contact or an outside brake, so those can bring the car
    // below its normal minimum speed.
    if (!mContacts.HeadToHead() && !mContacts.ExternalBraked())
        mCurrentSpeed = Mathf::Clamp(mCurrentSpeed, mLimitMinSpeed, 100.0f);
    float advance = 0.0f;
    if (engaged) {
        // An engaged car covers the distance at its present speed; the pedals do not change that
        // speed in this step.
        advance = mCurrentSpeed * dT;
    } else {
        float acceleration = mCurrentAcceleration;
        // Braking uses the smoothed value, up to -10 m/s² for a full brake of 1. Off the brake, a
        // gas of 0.1 holds the speed, 1 gives 0.6 and 0 gives about -0.07, so a car without gas
        // slowly loses speed.
        if (mControls.brake > 0.0f && mCurrentSpeed > 0.0f)
            acceleration = -10.0f * mBrakeUnflickered;
        else if (mControls.brake <= 0.0f)
            acceleration = (mControls.gas - 0.1f) / 1.5f;
        const float timeScale = engine::Time::timeScale();
        // Slow motion raises the acceleration in proportion, doubling it at a time scale of 0.5.
        // The test avoids a division by zero.
        if (timeScale > 0.0f) acceleration /= timeScale;
        mCurrentAcceleration = acceleration;
        const float oldSpeed = mCurrentSpeed;
        mCurrentSpeed += acceleration * dT;
        // Uses the speed from before the change, as constant acceleration requires: at 20 m/s and
        // -10 m/s² a step of 0.02 s covers 0.4 - 0.002 = 0.398 m.
        advance = oldSpeed * dT + acceleration * dT * dT / 2.0f;
    }
    engine::Transform* t = transform();
    mCurrentVelocity = t->rotation() * Vector3{mCurrentLateralSpeed, 0.0f, mCurrentSpeed};
    // An oncoming car faces the other way, so both its forward and its sideways movement change
    // sign on the road's axes.
    const float sign = mIsInverse ? -1.0f : 1.0f;
    Vector3 p = mCurrentPosition;
    p.x += sign * mCurrentLateralSpeed * dT;
    p.z += sign * advance;
    t->SetPosition(p);
    if (engine::Transform* body = RotationTransform.get()) {
        // Turns only the body, not the car's own transform, by 2 degrees per m/s of sideways
        // speed. The limit of 4.5 degrees is reached at 2.25 m/s.
        const float yaw = Mathf::Clamp(2.0f * mCurrentLateralSpeed, -4.5f, 4.5f);
        body->SetLocalRotation(engine::Quaternion::Slerp(
            body->localRotation(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), 2.0f * dT));
    }
}

void AIVehicle::UpdateWheelTransforms(float dT) {
    // The wheels of a car that is not near are hidden, so their angle can stand still.
    if (!mCloseToPlayerVehicle) return;
    // Amounts to 50 degrees per metre: 20 m/s over 0.02 s is 0.4 m and turns the wheels by 20
    // degrees.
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
    // The half is worked out from the present mMajorLineIndex, so it must still be the one the car
    // was registered under, or its id stays behind on the piece.
    if (RoadInfo* road = mCurrentRoad.get())
        road->VehiclesOnThisByID()[static_cast<std::size_t>(mMajorLineIndex == 0 ? 0 : 1)].erase(
            mID);
    mCurrentRoad.reset();
}

void AIVehicle::RaycastOperations() {
    // For the first second after enabling, in real time and so regardless of the time scale, the
    // car is not checked and cannot be deleted from here.
    if (engine::Time::realtimeSinceStartup() - mEnabledTime <= 1.0) return;
    if (CheckOnRoad()) return;
    // Must precede the deletion so that the piece no longer lists the car when the manager takes
    // it back.
    LeaveRoad();
    if (VehicleManager* manager = Manager()) manager->DeleteVehicle(this);
}

bool AIVehicle::CheckOnRoad() {
    engine::RaycastHit hit;
    const Vector3 down = -transform()->up();
    RoadInfo* piece = nullptr;
    // The ray starts 1 m above the car, so a car standing level with the road surface still has
    // the surface below the start.
    if (engine::Physics::Raycast(mCurrentPosition + Vector3{0.0f, 1.0f, 0.0f}, down, hit, 20.0f,
                                 Config::Layers::RoadLayerMask()))
        piece = RoadManager::RoadByCollider(hit.collider);
    if (!piece) {
        // One miss after a hit is forgiven, and a second in a row reports the car as off the road.
        // A hit restores the allowance.
        if (!mCheckOnRoadVal) return false;
        mCheckOnRoadVal = false;
        return true;
    }
    const std::size_t half = mMajorLineIndex == 0 ? 0 : 1;
    // Does nothing when the id is already there, so repeated checks on the same piece do not add
    // it twice.
    piece->VehiclesOnThisByID()[half].emplace(mID, mID);
    RoadInfo* before = mCurrentRoad.get();
    if (before && before != piece) before->VehiclesOnThisByID()[half].erase(mID);
    // Single player: a half of the piece just left that has run low on cars gets topped up.
    VehicleManager* manager = Manager();
    // The earlier piece can also be the present one, so the count is tested while the car stays on
    // a piece as well. A quarter of the wanted number is the quota, with at least 1: 10 gives 2
    // and 3 gives 1. CreateVehicle takes the half counted from 1, hence the added one.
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

// --- Contacts, handed to the car's contacts ---

void AIVehicle::SetCurrentSpeedMs(float speedMs) {
    AIVehicleContacts::SetCurrentSpeedMs(*this, speedMs);
}
float AIVehicle::GetEngagedByFriction() const {
    return AIVehicleContacts::GetEngagedByFriction(*this);
}
float AIVehicle::GetEngagedByMass() const {
    return AIVehicleContacts::GetEngagedByMass(*this);
}
float AIVehicle::SetExternalBackCollision(float aSpeed) {
    return mContacts.SetExternalBackCollision(*this, aSpeed);
}
void AIVehicle::SetEngagedByMode(float aSpeed, IVehicleInterface* aVehicle) {
    mContacts.SetEngagedByMode(*this, aSpeed, aVehicle);
}
float AIVehicle::SetExternalLateralCollision(float aLateralSpeed, float distance, int side,
                                             bool /*engaged*/) {
    return mContacts.SetExternalLateralCollision(*this, aLateralSpeed, distance, side);
}
void AIVehicle::SetExtrenalBrake() {
    mContacts.SetExtrenalBrake();
}
void AIVehicle::ForceChangeLine() {
    mDriver.ForceChangeLine(*this);
}

float AIVehicle::GetRotationAngle() const {
    engine::Transform* body = RotationTransform.get();
    if (!body) return 0.0f;
    float yaw = body->localEulerAngles().y;
    // The result lies from 0 up to 360, so a body turned by -4.5 degrees reads as 355.5 and not as
    // a negative angle.
    yaw = std::fmod(yaw, 360.0f);
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

// --- Horn: at the long-beam flashes and after a knock, near the player's car ---

void AIVehicle::Horna(float dT) {
    if (!mHornDelay) mHornDelay = std::make_unique<ZorvOffDelayTimer>(kHornOffDelay);
    // Runs before the early returns below, so the delay after a flash keeps its time even when the
    // car is silent or has no horn.
    const bool flash = mHornDelay->Run(mDriver.Flashing(), dT);
    const float hazard = mContacts.HazardTimer();
    // After a knock the horn sounds only inside a window of the hazard timer, leaving out its
    // first second and its last 0.3 s.
    const bool trigger =
        flash || (hazard > 1.0f && hazard < AIVehicleContacts::kHazardTime - 0.3f);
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
        // Zero marks that the next blast is a new one, which makes it choose a type again.
        mHornDashedTimer = 0.0f;
        if (horn->isPlaying()) {
            // The volume is taken down before the source is stopped. With steps of 0.02 s it loses
            // 0.05 each time, so a horn at 0.5 needs about ten steps.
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
        // Starts silent and leaves this step; the volume begins to rise in the next one.
        horn->SetVolume(0.0f);
        horn->Play();
        return;
    }
    // The upper bound is exclusive, so a flash picks from types 1 to 4 and a knock from 0 to 4.
    // The type then holds for the whole blast, because the timer moves off zero just below.
    if (mHornDashedTimer == 0.0f)
        mHornType = flash ? engine::Random::Range(1, 5) : engine::Random::Range(0, 5);
    mHornDashedTimer += dT;
    const float t = mHornDashedTimer;
    // Truck horns ignore the gaps and sound without a break.
    const float target =
        !TruckHorn && InHornGap(mHornType, t) ? 0.0f : HornaSoundVolume * mSoundEffectVolume;
    horn->SetVolume(Mathf::MoveTowards(horn->volume(), target, dT / 0.02f) *
                    EnvManager::CurrentSoundLevel());
}

}  // namespace vd
