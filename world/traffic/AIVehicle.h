#pragma once

#include <memory>
#include <vector>

#include "core/timers/ZorvOffDelayTimer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "profile/RaceContext.h"
#include "vehicle/IVehicleInterface.h"
#include "world/traffic/AIVehicleContacts.h"
#include "world/traffic/AIVehicleControls.h"
#include "world/traffic/AIVehicleDriver.h"

namespace engine {
class AudioSource;
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

namespace vd {

class AIVehicleBackLights;
class RoadInfo;
class VehicleManager;

// A traffic car. No physics engine: its driver (AIVehicleDriver) looks ahead and sideways with
// rays, brakes for what is in front, keeps a target speed it re-picks now and then, keeps or
// changes its lane, and writes the car's controls; its contacts (AIVehicleContacts) take and pass
// on speed when it is pushed or knocked; the car applies the controls, moves, turns its wheels,
// keeps its place on the road and sounds its horn. The traffic manager places, steps and pools
// it; the engine never steps it on its own. Oncoming cars (IsInverse) are turned 180 degrees and
// drive to -z.
class AIVehicle : public engine::Behaviour, public IVehicleInterface {
public:
    static constexpr float kFrontProbeDistance = AIVehicleDriver::kFrontProbeDistance;
    static constexpr float kFreeDistance = AIVehicleDriver::kFreeDistance;

    AIVehicle();
    AIVehicle(const AIVehicle& other);
    ~AIVehicle() override;

    // --- Template values ---
    float mMaxSpeed = 100.0f;  // m/s; the band is moved at the first activation so that its
    float mMinSpeed = 50.0f;   // middle is the average traffic speed
    float mMultiplayerSpeed = 16.6667f;  // the one speed of every car in a multiplayer race
    engine::Ref<AIVehicleBackLights> mBackLightController;
    engine::Ref<engine::Transform> ForwardWheels, BackwardWheels;
    std::vector<engine::Ref<engine::Transform>> OtherWheels;
    engine::Ref<engine::Transform> ColliderTransform;  // its box is the body; its frame senses
    engine::Ref<engine::Transform> FrontOvertakeColliderTransform, BackOvertakeColliderTransform;
    engine::Ref<engine::Transform> RotationTransform;  // the visible body that yaws
    engine::Ref<engine::GameObject> ShadowPlane;
    engine::Ref<engine::AudioSource> HornaSound;
    float HornaSoundVolume = 1.0f;
    bool TruckHorn = false;  // one blast without gaps

    // --- Read by the player's car and the traffic manager ---
    float mLength = 5.0f, mWidth = 2.0f, mHeight = 3.0f;  // from the body box at creation
    float mMass = 1500.0f;
    int mID = -1;
    int mLineIndex = 0;
    int mMajorLineIndex = 0;     // road half: 0 for lanes 0-1, 1 for lanes 2-3
    float mCurrentSpeed = 0.0f;  // m/s along the car's own forward direction
    engine::Vector3 mCurrentVelocity{0.0f, 0.0f, 0.0f};  // world velocity of the last move
    bool mCloseToPlayerVehicle = false;

    // --- IVehicleInterface ---
    float CurrentSpeedMs() const override { return mCurrentSpeed; }
    // Also sets the speed of the car pushing this one, and so on back along the chain to the
    // player's car (at most as many steps as there are traffic cars).
    void SetCurrentSpeedMs(float speedMs) override;
    float Mass() const override { return mMass; }

    // --- Called by the traffic manager ---
    void SetManager(VehicleManager* manager);
    VehicleManager* Manager() const;
    // The race the car drives in: its manager's (a car without one drives a default race).
    const RaceContext& Race() const;
    void Tick(float dT);
    void PauseTick(float dT);  // real frame time while the race is paused
    void Advance(float dT);    // moves the car speed x dT along its driving direction
    // Road registration, four cars a frame: keeps the car on the piece under it; two missed
    // checks in a row (after its first second) send it back to the pool.
    void RaycastOperations();
    RoadInfo* CurrentRoad() const;
    void SetCurrentRoad(RoadInfo* road);
    int LineIndex() const { return mLineIndex; }
    void SetLineIndex(int lane);  // lane and target lane, with a +-0.3 m jitter
    bool IsInverse() const { return mIsInverse; }
    void SetIsInverse(bool inverse);
    float CurrentSpeed() const { return mCurrentSpeed; }
    const engine::Vector3& CurrentVelocity() const { return mCurrentVelocity; }
    bool CloseToPlayerVehicle() const { return mCloseToPlayerVehicle; }
    // The real time of the car's last activation: tells a car taken again apart from one driving on.
    double EnabledTime() const { return mEnabledTime; }
    bool DoubleTicked() const { return mDoubleTicked; }
    void SetDoubleTicked(bool value) { mDoubleTicked = value; }

    // --- Lamps ---
    void OpenLamps(bool open);
    bool LampState() const;
    bool BehindOfPlayerVehicle() const;  // z < player z + 2
    bool FrontOfPlayerVehicle() const;   // z > player z - 2

    // --- Contacts, called by the player's car and by other traffic cars ---
    // Rear contact: returns the speed before the call; outside multiplayer the car takes the
    // speed and holds full brake for 1.2 s. The hazard lights always start.
    float SetExternalBackCollision(float aSpeed);
    // Being pushed for the next 20 ticks by aVehicle; takes aSpeed unless it is more than
    // 0.3 m/s below the car's own speed. Ignored in multiplayer.
    void SetEngagedByMode(float aSpeed, IVehicleInterface* aVehicle);
    // Side contact: returns the sideways speed the car now has, or 0.
    float SetExternalLateralCollision(float aLateralSpeed, float distance, int side, bool engaged);
    void SetExtrenalBrake();  // hard braking for 2.5 s
    void ForceChangeLine();   // a quick lane change out of the way, and a higher target speed
    float GetRotationAngle() const;      // body yaw in [0, 360)
    float GetEngagedByFriction() const;  // 8 per car of the pushed chain
    float GetEngagedByMass() const;      // masses of the pushed chain

    // --- For its driver and contacts ---
    AIVehicleDriver& Driver() { return mDriver; }
    const AIVehicleDriver& Driver() const { return mDriver; }
    AIVehicleContacts& Contacts() { return mContacts; }
    const AIVehicleContacts& Contacts() const { return mContacts; }
    AIVehicleControls& Controls() { return mControls; }
    float LateralSpeed() const { return mCurrentLateralSpeed; }
    void SetLateralSpeed(float speed) { mCurrentLateralSpeed = speed; }
    void SetAcceleration(float acceleration) { mCurrentAcceleration = acceleration; }
    // A brake applied at once, without the smoothing of a rising brake.
    void BrakeAtOnce(float brake) {
        mControls.brake = brake;
        mBrakeUnflickered = brake;
    }
    bool IsMultiplayer() const { return mIsMultiplayer; }
    float LimitMinSpeed() const { return mLimitMinSpeed; }  // the move's floor (m/s)
    engine::Transform* SensingFrame() const;  // the body box's frame, else the car's
    AIVehicleBackLights* Lamps() const;

    // --- Engine hooks ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

    // Traffic cars alive in the process: the bound of every push-chain walk.
    static int LiveCount() { return sLiveCount; }

private:
    friend struct AIVehicleProbe;  // tests

    void FixSpeedBand();
    void Init();
    void InitSpeed();
    void CloseToPlayerVehicle_();
    void SetWheelsActive(bool active);
    void Move(float dT, bool engaged);
    void UpdateWheelTransforms(float dT);
    void Horna(float dT);
    bool CheckOnRoad();
    void LeaveRoad();
    engine::Vector3 CurrentPosition() const;

    static inline int sLiveCount = 0;
    bool mCounted = false;

    engine::Ref<VehicleManager> mManager;
    engine::Ref<RoadInfo> mCurrentRoad;
    bool mCheckOnRoadVal = false;
    engine::Ref<engine::Transform> mMainCameraTransform;

    AIVehicleDriver mDriver;
    AIVehicleContacts mContacts;
    AIVehicleControls mControls;

    // The move.
    float mBrakeUnflickered = 0.0f;  // the brake as applied: rises at once, falls smoothly
    float mCurrentLateralSpeed = 0.0f;
    float mCurrentAcceleration = 0.0f;
    float mLimitMinSpeed = 11.111f;  // 40 km/h
    double mEnabledTime = 0.0;
    bool mIsInverse = false;
    float mTargetAverageSpeed = 0.0f;
    bool mSpeedBandFixed = false;
    engine::Vector3 mCurrentPosition{0.0f, 0.0f, 0.0f};
    bool mIsMultiplayer = false;
    float mDt = 0.0f;
    bool mDoubleTicked = false;

    // Horn.
    float mSoundEffectVolume = 0.0f;
    bool mHornDropped = false;
    float mHornDashedTimer = 0.0f;
    std::unique_ptr<ZorvOffDelayTimer> mHornDelay;
    int mHornType = 0;

    float mFrontWheelRotation = 0.0f;
};

}  // namespace vd
