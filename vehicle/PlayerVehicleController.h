#pragma once

#include <string>
#include <vector>

#include "core/timers/CoroutineThread.h"
#include "core/timers/DelayedInvoke.h"
#include "core/timers/ZorvREdge.h"
#include "core/smoothing/ZorvSmoothDamp.h"
#include "core/timers/ZorvTimer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "vehicle/CameraFollowData.h"
#include "vehicle/CarEvent.h"
#include "vehicle/EAutomaticGearMode.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/IVehicleInterface.h"
#include "vehicle/PlayerVehicleCompanions.h"
#include "vehicle/contacts/PlayerVehicleContactModel.h"
#include "vehicle/lanes/PlayerLaneModel.h"
#include "vehicle/performance/PlayerPerformanceSimulation.h"
#include "vehicle/stats/PlayerRaceStatistics.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace vd {

class EngineSimulator;
class PlayerVehicleSetup;
class WheelController;

// The player's car. No rigid body: an arcade lane model moves it along +z at a speed worked out
// from its engine, slides it sideways between the road edges, leans the body for feel and never
// lets it drop below a speed floor. In a garage scene it only stands there. Everything else
// reaches it through IVehicleControlInterface and IVehicleInterface. It owns its parts: the
// contacts, the race statistics, the sideways lane model and the offline performance tests.
//
// Two time bases per step: the frame time (scaled, normally by 1.2) integrates the speed and
// drives smoothing; the frame time / Config::Game::TimeScale runs the engine, the wheels and the
// sideways motion.
class PlayerVehicleController : public engine::Behaviour,
                                public IVehicleInterface,
                                public IVehicleControlInterface {
public:
    using EAutomaticGearMode = vd::EAutomaticGearMode;

    // Speed floors: in a race, and while rolling before the start.
    struct Conf {
        static constexpr float MinSpeedMs = 11.111f;   // 40 km/h
        static constexpr float AwakeSpeedMS = 17.0f;   // 61.2 km/h
    };

    static constexpr float kRoadEdge = PlayerLaneModel::kRoadEdge;
    static constexpr float kSpeedCeiling = 100000.0f;  // m/s
    static constexpr float kMaxMovePerFrame = PlayerLaneModel::kMaxMovePerFrame;
    static constexpr float kYawLimit = PlayerLaneModel::kYawLimit;
    static constexpr float kFrontWheelSteer = 7.0f;    // degrees per unit of steering

    PlayerVehicleController();
    PlayerVehicleController(const PlayerVehicleController& other);

    // --- Template values ---
    bool AutomaticTransmission = false;
    engine::Ref<engine::Transform> LateralRotationPoint;     // roll pivot
    engine::Ref<engine::Transform> LongitudalRotationPoint;  // pitch pivot
    engine::Ref<engine::Transform> SteeringRotationPoint;    // yaw pivot (lane changes)
    engine::Ref<engine::Transform> TopCamRefPos, DriverPos, HoodPos, BackPos;
    engine::Ref<engine::BoxCollider> MainCollider;
    // The rear-view mirror: [0] shown while it is on, [1] while off; its mesh and its camera.
    std::vector<engine::MaterialPtr> MirrorMaterials;
    engine::Ref<engine::GameObject> Mirror;
    engine::Ref<engine::Camera> MirrorCamera;
    engine::Ref<engine::Transform> ShadowPlane;

    engine::Ref<engine::AudioSource> InterriorSound;
    float InterriorSoundMaxVolume = 1.0f, InterriorSoundMinVolume = 1.0f;
    float InterriorSoundMaxPitch = 1.3f, InterriorSoundMinPitch = 1.0f;
    float InteriorSoundMaxSpeed = 70.0f, InterriorSoundMinSpeed = 0.0f;  // m/s
    engine::Ref<engine::AudioSource> SmallCrashSound;
    float SmallCrashSoundVolume = 1.0f;
    engine::Ref<engine::AudioSource> BigCrashSound;
    float BigCrashSoundVolume = 1.0f;
    engine::Ref<engine::AudioSource> ScrapeSound;
    float ScrapeSoundVolume = 1.0f;
    engine::Ref<engine::AudioSource> OvertakeSound;
    float OvertakeSoundVolume = 1.0f;
    engine::Ref<engine::AudioSource> HornaSound;
    float HornaSoundVolume = 1.0f;

    engine::Ref<engine::Transform> RightParticles, LeftParticles;  // edge sparks
    engine::Ref<engine::Transform> ExplostionTransform;

    float LonRotRange = 5.0f, LatRotRange = 5.0f;  // degrees
    float SteerRotRange = 5.0f;                    // not read
    float LonRotCoeff = 0.5f, LatRotCoeff = 5.0f;
    float LonRotTime = 5.0f, LatRotTime = 5.0f;
    float SteerSmoothingSpeed = 6.0f;
    float HandlingVsSpeedInc = 0.013f;
    float SteerSmoothVsSpeedInc = 0.006f;
    float MaxVelocityRotationDamp = 50.0f, MaxVelocityHandlingDamp = 5.0f;

    // Race camera mode (the race controller writes it, the exhaust reads it).
    int mCameraMode = 0;

    // --- IVehicleInterface ---
    float CurrentSpeedMs() const override { return mCurrentSpeedMs; }
    // A push chain writes its speed back here; a non-finite speed is refused.
    void SetCurrentSpeedMs(float speedMs) override;
    float Mass() const override;

    // --- IVehicleControlInterface ---
    int CameraMode() const override { return mCameraMode; }
    void SetCameraMode(int mode) override { mCameraMode = mode; }
    bool Crashed() const override { return mCrashed; }
    IVehicleSetupInterface* VehicleSetup() override;

    engine::Event<>& OnConeHitEvent() override { return mOnConeHitEvent; }
    CrashEvent& OnCrashEvent() override { return mOnCrashEvent; }
    engine::Event<>& OnDriftFailedEvent() override { return mOnDriftFailedEvent; }
    engine::Event<>& OnVehicleStoppedEvent() override { return mOnVehicleStoppedEvent; }
    engine::Event<bool>& OnOverTakeEvent() override { return mStats.OnOverTakeEvent(); }
    engine::Event<int>& OnShiftGearEvent() override { return mOnShiftGearEvent; }
    engine::Event<float>& OnTurboDischargedEvent() override { return mOnTurboDischargedEvent; }
    engine::Event<bool>& OnIntendedDirectionChangedEvent() override {
        return mOnIntendedDirectionChangedEvent;
    }
    engine::Event<bool>& OnReverseLineEvent() override { return mStats.OnReverseLineEvent(); }
    engine::Event<bool>& OnHighSpeedEvent() override { return mStats.OnHighSpeedEvent(); }
    engine::Event<bool>& OnNitroAvailableEvent() override { return mOnNitroAvailableEvent; }
    engine::Event<bool>& OnNitroEvent() override { return mOnNitroEvent; }

    void SetRaceContext(const RaceContext& race, engine::Ref<ITrafficLookup> traffic,
                        engine::Ref<IRoadReflections> reflections) override;
    const RaceContext& Race() const { return mRace; }
    void ResetVehicle(bool resetSpeed) override;
    void InitVehicle(bool resetSpeed) override;
    void SetDeltaTransform(const engine::Vector3& delta) override;

    void SetGear(int gear, bool silent) override;
    void SetThrottle(float value) override;
    void SetBrake(float value) override;
    bool GetBrakeLights() const override;
    void SetExtraBrake(float) override {}
    void SetHandBrake(float) override {}
    void SetSteer(float value) override;
    float GetSteer() const override { return mOutputSteer; }
    void SetIncrementGear(bool down) override;
    void SetDecrementGear(bool down) override;
    void SetAutomaticGearMode(EAutomaticGearMode mode) override;
    void SetAutomaticTransmission(bool on) override;
    void SetSelector(bool on) override;
    bool GetSelector() const override;
    void SetLights(bool on) override;
    bool LampState() const override;
    bool GetNitroUsed() const override { return mStats.NitroUsed(); }
    void UseNitro(bool use) override;
    bool UsingNitro() const override;
    void SetNitroLevel(float level) override;
    float GetNitroLevel() const override;
    bool GetExhaustFireActive() const override;
    bool GetExplosionActive() const override;
    void SetAutoShiftGearFromThrottleAndBrake(bool on) override {
        mAutoShiftGearFromThrottleAndBrake = on;
    }
    void ResetCounters() override;
    void StartRace(bool resetDistanceMeter) override;
    void PauseRace(bool applyMinimumSpeed) override;

    float GetRPM() const override;
    float GetMaxReachedSpeed() const override { return mStats.MaxReachedSpeed(); }
    float GetSpeed() const override { return mCurrentSpeed; }
    float GetSpeedMs() const override { return mCurrentSpeedMs; }
    float GetLateralSpeedMs() const override { return mLanes.LateralSpeed(); }
    float GetSignedSpeed() const override;
    int GetGear() const override { return mCurrentGear - 1; }
    bool IsAutomaticTransmission() const override { return AutomaticTransmission; }
    std::string GetGearStr() const override;
    float GetMaxRPM() const override;
    float GetRedLineRPM() const override;
    float GetGaugeMaxRPM() const override;
    int GetDistanceMeters() const override;
    int GetCollisionCount() const override { return mStats.CollisionCount(); }
    void SetParticleEmissionsEnabled(bool) override {}
    void SetPartsEnabledState(int view) override;
    float GetInstantReverseLineSeconds() const override {
        return mStats.InstantReverseLineSeconds();
    }
    float GetTotalReverseLineSeconds() const override { return mStats.TotalReverseLineSeconds(); }
    float GetInstantHighSpeedSeconds() const override { return mStats.InstantHighSpeedSeconds(); }
    float GetTotalHighSpeedSeconds() const override { return mStats.TotalHighSpeedSeconds(); }
    int GetTotalOvertake() const override { return mStats.TotalOvertake(); }
    engine::Vector3 GetSize() const override { return {mWidth, mHeight, mLength}; }
    engine::Vector3 GetAcceleration() const override { return mTotalAcceleration; }
    CameraFollowData& GetCameraFollowData() override { return mCameraFollowData; }
    engine::Transform* GetDriverTransform() const override { return DriverPos.get(); }
    engine::Transform* GetHoodTransform() const override { return HoodPos.get(); }
    engine::Transform* GetBackTransform() const override { return BackPos.get(); }
    engine::Transform* GetTopCamTransform() const override { return TopCamRefPos.get(); }
    engine::Transform* GetTrasnform() const override { return mTransform.get(); }

    VehiclePerformanceData PerformanceSimulation(float dT, float maxSeconds) override;
    VehiclePerformanceData CarrierPerformanceSimulation(float dT) override;

    engine::BoxCollider* GetMainCollider() const override { return MainCollider.get(); }

    // --- Outside the interface ---
    void UnpauseRace() {}  // leaving the pause is StartRace
    void SetMirrorEnabled(bool enabled, bool oneShot);
    bool IsGarageMode() const { return mGarageMode; }
    bool IsAwakeMode() const { return mAwakeMode; }
    bool IsPaused() const { return mPasuedState; }
    float GetAccelerationMs2() const { return mCurrentAcceleration; }  // last step's
    float GetSteerWheelInput() const { return mSteerWheelInput; }
    float GetLateralSteer() const { return mLanes.MoveSteer(); }
    // Friction and mass of the traffic chain the car pushes this step (0 when it pushes none).
    float GetEngagedFriction() const { return mContacts.EngagedFriction(); }
    float GetEngagedMass() const { return mContacts.EngagedMass(); }

    // Steering parameters of the current speed and handling.
    float GetSteerSmoothingSpeed() const;
    float GetHandlingConstant() const;

    // Longitudinal acceleration of one step (wheels and engine stepped with dT); see the lane
    // model. E and M are the friction and mass of a pushed chain of traffic cars.
    float AccelerationSimulation(float dT, float speed, float steer, float additionalFriction,
                                 float additionalMass, bool simulateOnly);
    // Integrates the speed (floored) and, unless simulateOnly, moves the car.
    void MovementSimulation(float dT, float acceleration, bool simulateOnly);
    // Pitch and roll of the body.
    void RotationSimulation(float dT, float steer, float accForLonRotation, bool sideContact);
    // Camera offsets and the smoothed acceleration vector of one step.
    void CalculateAcceleratioDatas(float dT, float longitudalAcc, float lateralAcc);

    void SmallCrash(float magnitude, bool slideCamera);
    void BigCrash(float magnitude, float crashSpeed);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    friend struct PlayerVehicleControllerProbe;  // tests

    using ContactOutcome = PlayerVehicleContactModel::Outcome;

    void FindCompanions();
    void ShiftGear(int gear);
    void CompleteShift(int gear);
    void FadeSoundLevel(float level, float duration);
    float EnvironmentSoundLevel() const;

    // Contacts with traffic: ray tests and evaluation, then the crash test and the crash event.
    ContactOutcome ContactStep(float dt, float dtl);
    void OvertakeStep(float dtl, const ContactOutcome& contacts);

    void LateralStep(float dt, float dtl, float s, float h, const ContactOutcome& contacts);
    void LongitudinalStep(float dt, float dtl, const ContactOutcome& contacts);
    void ScrapeSoundStep(float dtl);
    void RoadNoiseStep();
    void SetParticlesActive(engine::Transform* particles, bool active);
    class PerformanceTestCar;  // the car as its performance tests drive it

    // Companions (looked up on creation; the engine, wheels and set-up are required).
    EngineSimulator* Engine() const { return mEngineSimulator.get(); }
    WheelController* Wheels() const { return mWheelController.get(); }
    PlayerVehicleSetup* Setup() const { return mSetup.get(); }
    engine::Ref<EngineSimulator> mEngineSimulator;
    engine::Ref<WheelController> mWheelController;
    engine::Ref<PlayerVehicleSetup> mSetup;
    engine::Ref<IPlayerVehicleLights> mLights;
    engine::Ref<IPlayerVehiclePartSets> mPartEnabler;
    engine::Ref<IPlayerVehicleShaders> mShaderAdjustment;
    engine::Ref<ICarInterior> mInterior;
    engine::Ref<IHandsAnimator> mHands;
    engine::Ref<IExhaustFire> mExhaust;
    engine::Ref<IEnvironmentSoundFader> mEnvironment;  // the scene's, found at the start
    IPlayerVehicleLights* Lights() const { return mLights.get(); }
    IPlayerVehiclePartSets* PartEnabler() const { return mPartEnabler.get(); }
    IPlayerVehicleShaders* ShaderAdjustment() const { return mShaderAdjustment.get(); }
    ICarInterior* Interior() const { return mInterior.get(); }
    IHandsAnimator* Hands() const { return mHands.get(); }
    IExhaustFire* Exhaust() const { return mExhaust.get(); }

    // Inputs.
    float mInputThrottle = 0.0f;
    float mInputBrake = 0.0f;
    float mInputSteer = 0.0f;
    float mOutputSteer = 0.0f;
    float mLatRotationSteer = 0.0f;
    float mSteerWheelInput = 0.0f;
    bool mIncGearReq = false;
    bool mDecGearReq = false;
    bool mAutoShiftGearFromThrottleAndBrake = false;
    bool mSelector = false;  // long beam: longer front rays, traffic ahead makes way

    int mCurrentGear = 1;

    // Motion.
    float mCurrentSpeedMs = 0.0f;
    float mCurrentSpeed = 0.0f;  // km/h of the last movement step
    float mOldLateralSpeed = 0.0f;
    float mCurrentAcceleration = 0.0f;
    float mCurrentLateralAcceleration = 0.0f;
    float mSteerSmoothingSpeed = 0.0f;
    float mHandlingConstant = 0.0f;
    engine::Ref<engine::Transform> mTransform;
    PlayerLaneModel mLanes;
    PlayerPerformanceSimulation mPerformance;

    // Race bookkeeping.
    RaceContext mRace;
    engine::Ref<ITrafficLookup> mTrafficLookup;
    float mStartRaceDistanceMeters = 0.0f;
    PlayerRaceStatistics mStats;

    // Contacts.
    PlayerVehicleContactModel mContacts;
    bool mResetSmallCrash = true;
    float mSmallCrashMagnitude = 0.0f;
    float mExplosionStartOffset = 0.0f;
    bool mCrashed = false;
    CoroutineThread mCameraShakeThread;

    // Camera and feel.
    CameraFollowData mCameraFollowData;
    engine::Vector3 mTotalSmoothAcceleration{0.0f, 0.0f, 1.0f};
    engine::Vector3 mTotalAcceleration{0.0f, 0.0f, 0.0f};
    engine::Vector3 mTotalNoiseAcceleration{0.0f, 0.0f, 0.0f};
    float mLonAccData = 0.0f;
    ZorvTimer mCrashCameraSlideTimer{0.1f, "CrashSlideCameraTimer", true};

    // Mode flags.
    bool mGarageMode = false;
    bool mAwakeMode = false;
    bool mPasuedState = false;
    bool mPausedStateMinimumSpeed = false;
    float mSoundEffectVolume = 0.0f;
    bool mBrokenTemplateLogged = false;

    // Size (m).
    float mWidth = 0.0f, mLength = 0.0f, mHeight = 0.0f;

    // Smoothing.
    ZorvSmoothDamp mDamperSteeringWheelInput;
    ZorvREdge mGearChangeRedge;
    DelayedInvoke mMirrorTurnOff;

    // The first garage view renders the mirror for 1.5 s, later ones for 0.3 s.
    static inline float mTurnOffMirrorTime = 1.5f;

    CarEvent<> mOnConeHitEvent;
    CarEvent<engine::Vector3, const std::vector<Config::CollisionInfo>&, bool> mOnCrashEvent;
    CarEvent<> mOnDriftFailedEvent;
    CarEvent<> mOnVehicleStoppedEvent;
    CarEvent<int> mOnShiftGearEvent;
    CarEvent<float> mOnTurboDischargedEvent;
    CarEvent<bool> mOnIntendedDirectionChangedEvent;
    CarEvent<bool> mOnNitroAvailableEvent;
    CarEvent<bool> mOnNitroEvent;
};

// A component type without fields or behaviour; some car templates carry it.
class PlayerVehicleInterface final : public engine::Behaviour {
public:
    PlayerVehicleInterface() = default;
    PlayerVehicleInterface(const PlayerVehicleInterface&) = default;
};

}  // namespace vd
