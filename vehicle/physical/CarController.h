/*
 * Holds a car's tuning values, running state and the events by which other parts follow it.
 * Commands come in through the setters, FixedUpdate is the engine's entry point for each step, and
 * results leave through getters and events. CarSoundController shows the pattern: it reads speed,
 * revolutions and throttle when ticked, and listens for gear, turbo and cone events in between. A
 * second family of NonPhysical getters serves cars whose motion comes from a source. Companion
 * components are only forward-declared, so code that uses them has to include their own headers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/dynamics/Collision.h"
#include "engine/render/Material.h"
#include "profile/Config.h"
#include "race/recording/RecordData.h"
#include "race/recording/RecordingRace.h"
#include "vehicle/physical/CarTurboCharger.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace vd {

class CarAntiRollBar;
class CarInteriorController;
class CarSoundController;
class CarWheelController;
class GhostVehicleController;
class HandsAnimator;
class ICarEntity;
class LensFlareControl;
namespace Recording {
class CarPlayer;
class CarRecorder;
}  // namespace Recording

// The second car model: a rigid body on four wheel colliders. In its physical mode it drives the
// car in every physics step from the pedal, steering and gear commands, with its own engine and
// manual or automatic gearbox, brakes with a standstill hold, speed-dependent steering, brake
// lights, set-up and upgrades, a turbo that only makes sound, and contact handling for cones and
// obstacles. A ghost or replay copy, or a remote multiplayer car, runs the non-physical mode: it
// only places and spins the visual wheels (and lays skid marks) from the motion its source
// reports. A physical car without the parts it needs says so once and stays inert.
class CarController : public engine::Behaviour, public Recording::IRecordedCar {
public:
    CarController() = default;
    // Written by hand, so a field added to this class is not copied by itself: unless the
    // constructor names it, the copy starts with the default given here.
    CarController(const CarController& other);

    engine::Ref<engine::WheelCollider> WheelCollFL, WheelCollFR, WheelCollRL, WheelCollRR;
    engine::Ref<engine::Transform> FrontLeftWheelT, FrontRightWheelT, RearLeftWheelT, RearRightWheelT;
    engine::Ref<engine::Transform> COM, DriverPos, HoodPos;
    // CarSoundController maps the revolutions onto these two limits to blend its engine layers.
    // With 1000 and 3000, an engine at 2000 rpm lies at 0.5. Changing either limit therefore
    // changes the sound as well as the engine's range.
    float MaxEngineRPM = 3000;
    float MinEngineRPM = 1000;
    float MaxEngineTorque = 400;
    float EngineTorqueConstant = 30;
    float EngineFriction = 0.2f;
    float EngineInertia = 0.5f;
    float SteerAngle = 15;
    float SteerSpeedReducement = 1;
    float BrakeTorque = 100;
    float HandlingCoefficient = 1;
    int SuspenionStiffness = 2;
    int AntiRollBarStiffness = 2;
    int RideHeight = 2;
    int FinalGearRatioShortness = 2;
    int TurboUpgradeLevel = 0, ExhaustUpgradeLevel = 0, BrakeUpgradeLevel = 0, SuspensionUpgradeLevel = 0;
    bool AutomaticTransmission = false;
    // Empty by default, as FinalGearRatio is zero, so a car has no usable ratios until both are
    // filled in.
    std::vector<float> GearRatio;
    float FinalGearRatio = 0;
    bool Rwd = false, Fwd = false;
    float DriftCoefficient = 1;
    bool DemoGUI = false;
    bool HandeCarSetup = false;
    engine::MaterialPtr BrakeLightMaterial;
    float BrakeLightStartValue = 0;
    engine::Ref<LensFlareControl> mLeftBrakeFlareControl, mRightBrakeFlareControl;
    // These start with the same numbers as MaxEngineTorque, BrakeTorque and HandlingCoefficient:
    // 400, 100 and 1. Change a default in one place and the pair no longer agrees.
    float InitialMaxEngineTorque = 400, InitialBrakeTorque = 100, InitalHandlingCoefficient = 1;
    std::vector<engine::Ref<engine::GameObject>> InterriorList;
    std::vector<engine::Ref<engine::GameObject>> ExterriorList;

    // Listeners that capture themselves in a handler must unsubscribe before they die, as
    // CarSoundController does in its OnDestroy with the tokens it kept from subscribing.
    engine::Event<> OnConeHitEvent;
    engine::Event<engine::Vector3, const std::vector<Config::CollisionInfo>&> OnCrashEvent;  // never raised
    engine::Event<> OnDriftFailedEvent;
    engine::Event<> OnVehicleStoppedEvent;  // never raised
    // The sound controller answers this with the shift click and ignores which gear is passed.
    engine::Event<int> OnShiftGear;
    engine::Event<float> OnTurboDischargedEvent;
    engine::Event<bool> OnIntendedDirectionChangedEvent;

    // --- engine and gearbox ---
    void SetThrottle(float aThrottle);
    void SetBrake(float aBrake);
    void SetIncrementGear(bool aGear);
    void SetDecrementGear(bool aGear);
    void SetAutoShiftGearFromThrottleAndBrake(bool aValue) { mAutoShiftGearFromThrottleAndBrake = aValue; }
    void ShiftGear(int gear);
    void SetGear(int gear);
    float GetRPM() const { return mCurrentEngineRPM; }
    // Reports one less than the stored gear, so the starting mCurrentGear of 1 is returned as 0.
    // Code that compares gears must not mix this value with the one in GetGearStr, which starts as
    // "1".
    int GetGear() const { return mCurrentGear - 1; }
    // Returns a reference to the member itself: it is valid only while the car lives, and its text
    // changes with the gear. Copy it to keep an earlier value.
    const std::string& GetGearStr() const { return mCurrentGearStr; }
    float GetFinalRatio() const;
    // The factor is 60 / (2 * pi), from radians per second to turns per minute: 100 rad/s gives
    // 954.93 rpm. rpmToRds divides by the same number, so the two undo each other up to rounding.
    static float RdsToRpm(float rds) { return rds * 9.5493f; }
    static float rpmToRds(float rpm) { return rpm / 9.5493f; }
    void HandleEngineSimulation(float dt);
    void AutomaticGear();

    // --- other commands ---
    void SetExtraBrake(float aExtraBrake);
    void SetHandBrake(float aHandBrake);
    void SetSteer(float aSteer);
    void ResetCounters();
    void SetParticleEmissionsEnabled(bool enabled);
    // CarUtils turns the interior off and the exterior on for ghost and replay clones, which are
    // seen from outside.
    void SetInterriorEnabled(bool enabled);
    void SetExterriorEnabled(bool enabled);
    void SetEnableSoundState(bool enable);
    void SetSoundEffectLevel(float level);
    void StartRecord();
    std::shared_ptr<Recording::RecordData> StopRecord(bool aSaveToDisk, bool aSaveToDiskEnabled);
    void SetSuspensionSpring(float val);
    void SetSuspensionDamper(float val);
    void SetSuspensionDistance(float val);
    void SetSuspensionTargetPosition(float val);

    // --- set-up and upgrades ---
    int TurboUpgrade() const { return TurboUpgradeLevel; }
    void SetTurboUpgrade(int level);
    int ExhaustUpgrade() const { return ExhaustUpgradeLevel; }
    void SetExhaustUpgrade(int level);
    int BrakeUpgrade() const { return BrakeUpgradeLevel; }
    void SetBrakeUpgrade(int level);
    int SuspensionUpgrade() const { return SuspensionUpgradeLevel; }
    void SetSuspensionUpgrade(int level);
    int FinalDriveAdjustment() const { return FinalGearRatioShortness; }
    // Only stores the step. Nothing is recomputed here, so a ratio worked out earlier does not
    // change through this call.
    void SetFinalDriveAdjustment(int value) { FinalGearRatioShortness = value; }
    int SuspensionStringAdjustment() const { return SuspenionStiffness; }
    void SetSuspensionStringAdjustment(int value);
    int AntiRollBarStiffnessAdjustment() const { return AntiRollBarStiffness; }
    void SetAntiRollBarStiffnessAdjustment(int value);
    int RideHeightAdjusment() const { return RideHeight; }
    void SetRideHeightAdjusment(int value);
    void HandleSuspensionSetup();
    void HandleAntiRollBarSetup();
    void HandleUpgrades();

    // --- queries ---
    std::shared_ptr<Recording::RecordData> CurrentRecordData() const;
    int VehicleWheelLayer();
    int ConeLayer();
    // The result is in km/h, as GetSpeedMs and the sound controller both take it to be.
    float GetSpeed() const;
    float GetSignedSpeed() const;
    engine::Vector3 GetLocalVelocity() const;
    // The source's acceleration for a non-physical car; a physical car keeps none (zero).
    engine::Vector3 GetLocalAcceleration() const;
    // Divides by 3.6 to go from km/h to metres per second: 90 km/h gives 25.
    float GetSpeedMs() const { return GetSpeed() / 3.6f; }
    int GetDistanceMeters() const;
    float GetInstantDirft() const;
    float GetRaceTime() const { return mRaceTime; }
    int GetCollisionCount() const { return mCollisionCount; }
    // The transform getters hand out plain pointers that the car does not own for the caller. They
    // are null when the reference is empty, so test before use.
    engine::Transform* GetDriverTransform() const { return DriverPos.get(); }
    engine::Transform* GetHoodTransform() const { return HoodPos.get(); }
    engine::Transform* GetBackTransform() const { return HoodPos.get(); }
    float GetLeftSteerAngleVisual() const override { return mLeftSteerAngleVisual; }
    // Also scales the volume of the engine's throttle layer, which is silent at 0.
    float GetThrottleInput() const { return mInputThrottle; }
    float GetBrakeInput() const { return mInputBrake; }
    float GetSteerInput() const { return mInputSteer; }
    float GetSteerReducement() const { return mSteerReducement; }
    bool IsNonPhysical() const { return mNonPhysicalVehicle; }
    // A physical car that lacks a part it needs does nothing.
    bool IsInert() const { return mInert; }
    float EngineProducedTorque() const { return mEngineProducedTorque; }
    float AdditionalAngularDrag() const { return mAdditionalAngularDrag; }
    CarWheelController* WheelController() const;
    CarSoundController* SoundController() const;
    // Gives access to the charger stored inside the car, so the reference must not outlive the
    // car.
    CarTurboCharger& TurboCharger() { return mTurboCharger; }

    float GetNonPhysicalSpeed() const;
    float GetNonPhysicalSignedSpeed() const;
    engine::Vector3 GetNonPhysicalLocalVelociy() const;
    engine::Vector3 GetNonPhysicalLocalAcceleration() const;
    float GetNonPhysicalSteerAngle() const;

    // What happens when the body begins to touch another collider.
    void OnCollision(const engine::Collision& collision);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void FindParts();
    void DecideMode();
    bool CheckRequiredParts();
    void ApplyCenterOfMass();
    void UpdateWheelTransforms(bool nonPhysical);
    void HandleBraking();
    void HandleSteering();
    void HandleLights();
    float GetEngineRPM(float dt);
    float CalculateEngineTorque();
    void WaitHandAndShiftGear(int gear);
    engine::Rigidbody* Body() const;
    void DrawDemoGUI();

    // Any of these companions can be absent. CarUtils strips the wheel controller, sound
    // controller, anti-roll bar and recorder from a ghost clone, for example, so each reference
    // has to be tested before it is used.
    engine::Ref<ICarEntity> mCarEntity;
    engine::Ref<Recording::CarRecorder> mCarRecorder;
    engine::Ref<Recording::CarPlayer> mCarPlayer;
    engine::Ref<GhostVehicleController> mGhostVehicleController;
    engine::Ref<CarWheelController> mCarWheelController;
    engine::Ref<CarSoundController> mCarSoundController;
    engine::Ref<CarAntiRollBar> mCarAntiRollBar;
    engine::Ref<CarInteriorController> mInterriorController;
    engine::Ref<HandsAnimator> mHands;
    // Held by value, so its charge and its discharge event belong to this one car and end with it.
    CarTurboCharger mTurboCharger;
    bool mNonPhysicalVehicle = false;
    bool mInert = false;
    bool mPhysicalPartsBound = false;
    float mInitialAngularDrag = 0.05f;
    float mAdditionalAngularDrag = 0;
    float mCollisionAdditionalAngularDragTimer = 0.2f;
    bool mIncGearReq = false, mDecGearReq = false;
    bool mAutoShiftGearFromThrottleAndBrake = true;
    // Counts one higher than GetGear reports. mCurrentGearStr is a separate field, so code that
    // changes the gear must keep the text in step with it.
    int mCurrentGear = 1;
    std::string mCurrentGearStr = "1";
    float mSpeed = 0, mSignedSpeed = 0;
    engine::Vector3 mVelocity{0, 0, 0};
    float mInputHandbrake = 0, mInputBrake = 0, mInputExtraBrake = 0, mInputThrottle = 0, mInputSteer = 0;
    float mDistanceMeters = 0, mRaceTime = 0;
    int mCollisionCount = 0;
    float mCurrentEngineRPM = 0, mPreviousEngineRPM = 0;
    float mEngineDampingTorque = 0, mEngineProducedTorque = 0, mEngineInertialTorque = 0;
    float mEngineEngineRadDiff = 0;
    float mRpmForInternalUsage = 0;
    bool mClutchRpmSmooth = false, mClutchEffect = false;
    float mRotationValueFL = 0, mRotationValueFR = 0, mRotationValueRL = 0, mRotationValueRR = 0;
    float mBrakeLightItensityValue = 0;
    float mMass = 1, mGravity = 9.81f;
    // The two visual angles start half a turn apart, 0 on the left and 180 on the right, so one
    // side's value cannot simply be reused for the other.
    float mLeftSteerAngleVisual = 0, mRightSteerAngleVisual = 180;
    float mSteerReducement = 1;
    int mWehicleWheelLayer = -1, mConeLayer = -1;
    // Tokens of event subscriptions; -1 stands for none made yet.
    int mCollisionToken = -1;
    int mTurboToken = -1;
};

}  // namespace vd
