/*
 * Runs one car, either simulated or played back. Awake and Start find the parts and decide the
 * mode: a recorded or remote car only has its wheels animated, while a physical car goes through
 * the full step. Input setters store throttle, brake, steering and gear requests, and FixedUpdate
 * turns them into gear, brake, steering and engine torque before ticking the wheel controller and
 * then the sound. Engine speed comes from the wheels when in gear and from the engine's own torque
 * in neutral. Gear index 0 is reverse, 1 neutral, and 2 upward the forward gears.
 */
#include "vehicle/physical/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/DynamicsWorld.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/physics/dynamics/WheelCollider.h"
#include "engine/platform/Gui.h"
#include "engine/time/Time.h"
#include "profile/PlayerData.h"
#include "race/recording/CarPlayer.h"
#include "race/recording/CarRecorder.h"
#include "race/recording/GhostVehicleController.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/lamps/LensFlareControl.h"
#include "vehicle/physical/CarAntiRollBar.h"
#include "vehicle/physical/CarSoundController.h"
#include "vehicle/physical/CarWheel.h"
#include "vehicle/physical/CarWheelController.h"
#include "vehicle/physical/ICarEntity.h"

namespace vd {
namespace {

// 60 / (2 * pi): one radian per second is 9.5493 revolutions per minute.
constexpr float kRpmPerRadPerSecond = 9.5493f;

// fmod keeps the sign of its input, so -370 gives -10 and needs the added turn to become 350.
float Wrap360(float degrees) {
    const float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

std::string Number(float v) {
    // As the overlay shows floats: the default text of the number.
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    // Only zeros are stripped above, so 3.000000 arrives here as "3." and loses its point, while
    // 0.250000 is already "0.25".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// Copies references and tuning values only. Speed, inputs, gear, event subscriptions and the parts
// found by Awake are left out, so the copy finds and binds its own. A new tuning field has to be
// added to this list by hand or copies will miss it.
CarController::CarController(const CarController& other)
    : engine::Behaviour(other),
      WheelCollFL(other.WheelCollFL), WheelCollFR(other.WheelCollFR), WheelCollRL(other.WheelCollRL),
      WheelCollRR(other.WheelCollRR), FrontLeftWheelT(other.FrontLeftWheelT), FrontRightWheelT(other.FrontRightWheelT),
      RearLeftWheelT(other.RearLeftWheelT), RearRightWheelT(other.RearRightWheelT), COM(other.COM),
      DriverPos(other.DriverPos), HoodPos(other.HoodPos), MaxEngineRPM(other.MaxEngineRPM),
      MinEngineRPM(other.MinEngineRPM), MaxEngineTorque(other.MaxEngineTorque),
      EngineTorqueConstant(other.EngineTorqueConstant), EngineFriction(other.EngineFriction),
      EngineInertia(other.EngineInertia), SteerAngle(other.SteerAngle), SteerSpeedReducement(other.SteerSpeedReducement),
      BrakeTorque(other.BrakeTorque), HandlingCoefficient(other.HandlingCoefficient),
      SuspenionStiffness(other.SuspenionStiffness), AntiRollBarStiffness(other.AntiRollBarStiffness),
      RideHeight(other.RideHeight), FinalGearRatioShortness(other.FinalGearRatioShortness),
      TurboUpgradeLevel(other.TurboUpgradeLevel), ExhaustUpgradeLevel(other.ExhaustUpgradeLevel),
      BrakeUpgradeLevel(other.BrakeUpgradeLevel), SuspensionUpgradeLevel(other.SuspensionUpgradeLevel),
      AutomaticTransmission(other.AutomaticTransmission), GearRatio(other.GearRatio),
      FinalGearRatio(other.FinalGearRatio), Rwd(other.Rwd), Fwd(other.Fwd), DriftCoefficient(other.DriftCoefficient),
      DemoGUI(other.DemoGUI), HandeCarSetup(other.HandeCarSetup), BrakeLightMaterial(other.BrakeLightMaterial),
      BrakeLightStartValue(other.BrakeLightStartValue), mLeftBrakeFlareControl(other.mLeftBrakeFlareControl),
      mRightBrakeFlareControl(other.mRightBrakeFlareControl), InitialMaxEngineTorque(other.InitialMaxEngineTorque),
      InitialBrakeTorque(other.InitialBrakeTorque), InitalHandlingCoefficient(other.InitalHandlingCoefficient),
      InterriorList(other.InterriorList), ExterriorList(other.ExterriorList) {}

// The copied references still point at the original car's objects. Without remapping, the copy
// would move the original's wheels and switch its interior.
void CarController::OnCloned(const engine::CloneMap& map) {
    for (auto* w : {&WheelCollFL, &WheelCollFR, &WheelCollRL, &WheelCollRR}) map.Remap(*w);
    for (auto* t : {&FrontLeftWheelT, &FrontRightWheelT, &RearLeftWheelT, &RearRightWheelT, &COM, &DriverPos, &HoodPos})
        map.Remap(*t);
    map.Remap(mLeftBrakeFlareControl);
    map.Remap(mRightBrakeFlareControl);
    for (auto& o : InterriorList) map.Remap(o);
    for (auto& o : ExterriorList) map.Remap(o);
}

engine::Rigidbody* CarController::Body() const { return GetComponent<engine::Rigidbody>(); }
CarWheelController* CarController::WheelController() const { return mCarWheelController.get(); }
CarSoundController* CarController::SoundController() const { return mCarSoundController.get(); }

// ---------------------------------------------------------------- creation and first frame

void CarController::FindParts() {
    // Called from both Awake and Start. Only empty references are filled, so a part added between
    // the two is picked up and the ones already found are kept.
    if (!mCarEntity) mCarEntity = engine::Ref<ICarEntity>(GetComponent<ICarEntity>());
    if (!mCarPlayer) mCarPlayer = engine::Ref<Recording::CarPlayer>(GetComponent<Recording::CarPlayer>());
    // Init runs once, when the wheel controller is first found. It is needed in the non-physical
    // modes too, since FixedUpdate ticks the same controller there.
    if (!mCarWheelController) {
        if (auto* wheels = GetComponent<CarWheelController>()) {
            mCarWheelController = engine::Ref<CarWheelController>(wheels);
            wheels->Init(this);
        }
    }
}

// A CarPlayer takes priority over the entity, so a car with both is played back. With neither, the
// car is simulated here.
void CarController::DecideMode() {
    if (mCarPlayer) {
        mNonPhysicalVehicle = true;
        if (!mGhostVehicleController)
            mGhostVehicleController = engine::Ref<GhostVehicleController>(GetComponent<GhostVehicleController>());
    } else if (ICarEntity* entity = mCarEntity.get()) {
        mNonPhysicalVehicle = !entity->IsLocal();
    } else {
        mNonPhysicalVehicle = false;
    }
}

void CarController::Awake() {
    FindParts();
    DecideMode();
    // A played back or remote car stops here, without sound, recorder or collision handling. Start
    // calls Awake again if the car turns out to be physical after all.
    if (mNonPhysicalVehicle) return;

    mCarSoundController = engine::Ref<CarSoundController>(GetComponent<CarSoundController>());
    mInterriorController = engine::Ref<CarInteriorController>(GetComponent<CarInteriorController>());
    mHands = engine::Ref<HandsAnimator>(gameObject()->GetComponentInChildren<HandsAnimator>(true));
    if (CarSoundController* sound = mCarSoundController.get(); sound && mCarWheelController) {
        CarWheelController* w = mCarWheelController.get();
        engine::Ref<CarSoundController> s(sound);
        auto subscribe = [&](CarWheel* wheel, void (CarSoundController::*handler)(int, float, float)) {
            if (wheel)
                wheel->WheelSoundEvent.Subscribe(sound, [s, handler](int id, float slip, float rpm) {
                    // The controller is fetched through its reference at the time of the event,
                    // and the call is skipped if it is no longer there.
                    if (CarSoundController* c = s.get()) (c->*handler)(id, slip, rpm);
                });
        };
        subscribe(w->mWheelZorvFL.get(), &CarSoundController::FLWhelSound);
        subscribe(w->mWheelZorvRL.get(), &CarSoundController::RLWhelSound);
        subscribe(w->mWheelZorvFR.get(), &CarSoundController::FRWhelSound);
        subscribe(w->mWheelZorvRR.get(), &CarSoundController::RRWhelSound);
    }
    mCarAntiRollBar = engine::Ref<CarAntiRollBar>(GetComponent<CarAntiRollBar>());
    mCarRecorder = engine::Ref<Recording::CarRecorder>(GetComponent<Recording::CarRecorder>());
    mTurboToken = mTurboCharger.OnDischargeEvent.Subscribe(this, [this](float v) { OnTurboDischargedEvent.Invoke(v); });

    // These three are the base values that HandleUpgrades scales, so they must be taken before any
    // upgrade is applied. Otherwise upgrades would be counted on top of one another.
    InitialMaxEngineTorque = MaxEngineTorque;
    InitialBrakeTorque = BrakeTorque;
    InitalHandlingCoefficient = HandlingCoefficient;
    mAdditionalAngularDrag = 0;
    mCollisionAdditionalAngularDragTimer = 0.2f;
    if (engine::Rigidbody* rb = Body()) {
        // The body's own drag is kept as the base, because FixedUpdate overwrites the body's value
        // on each step.
        mInitialAngularDrag = rb->angularDrag();
        mMass = rb->mass();
        mCollisionToken = rb->OnCollisionEnter.Subscribe(this, [this](const engine::Collision& c) { OnCollision(c); });
    }
    // Gravity and mass are kept for HandleSuspensionSetup, which derives the spring rate from the
    // car's weight.
    mGravity = engine::Engine::Current().dynamics().gravity().magnitude();
    // Tells Start that the binding above has been done and need not be repeated.
    mPhysicalPartsBound = true;
}

void CarController::OnDestroy() {
    // The handler captures this controller, so it must be taken off a body that may outlive it. A
    // negative token means no subscription was made.
    if (engine::Rigidbody* rb = Body(); rb && mCollisionToken >= 0) rb->OnCollisionEnter.Unsubscribe(mCollisionToken);
}

// Gathers all the gaps into one message, such as "rigid body, COM", instead of stopping at the
// first. FixedUpdate uses the wheel and sound controllers without null checks and depends on this
// having passed.
bool CarController::CheckRequiredParts() {
    std::string missing;
    auto need = [&](bool present, const char* what) {
        if (!present) missing += std::string(missing.empty() ? "" : ", ") + what;
    };
    need(Body() != nullptr, "rigid body");
    need(WheelCollFL && WheelCollFR && WheelCollRL && WheelCollRR, "four wheel colliders");
    need(FrontLeftWheelT && FrontRightWheelT && RearLeftWheelT && RearRightWheelT, "four visual wheels");
    need(static_cast<bool>(COM), "COM");
    need(mCarWheelController && mCarWheelController->AreWheelsReady(), "wheel set with four wheels");
    need(static_cast<bool>(mCarSoundController), "sound controller");
    need(static_cast<bool>(mCarAntiRollBar), "anti-roll bar");
    need(GearRatio.size() >= 3, "gear ratios (reverse, neutral and a forward gear)");
    if (missing.empty()) return true;
    engine::Log::Error("Car '" + gameObject()->name() + "' lacks " + missing + "; it stays where it is");
    return false;
}

void CarController::Start() {
    FindParts();
    // The mode is decided a second time because a player or entity may have been added since
    // Awake. If the car was non-physical before, or its parts were not bound, Awake is run again
    // to bind them.
    const bool wasNonPhysical = mNonPhysicalVehicle;
    DecideMode();
    if (mNonPhysicalVehicle) return;
    if (wasNonPhysical || !mPhysicalPartsBound) Awake();
    mInert = !CheckRequiredParts();
    // An inert car keeps its objects but skips its physics step, so the missing parts are not
    // touched.
    if (mInert) return;
    // Neutral is set directly and not through ShiftGear, so no hand animation plays and no shift
    // event is raised.
    SetGear(1);
    ApplyCenterOfMass();
    ResetCounters();
    engine::Rigidbody* rb = Body();
    engine::Vector3 inertia = rb->inertiaTensor();
    // Lowers the resistance to yaw, so the car turns more readily: 2000 becomes 1400. The body's
    // current value is scaled, so doing this twice would leave 0.49 of the original.
    inertia.y *= 0.7f;
    rb->SetInertiaTensor(inertia);
    if (BrakeLightMaterial) {
        BrakeLightMaterial->SetFloat("_Intensity", BrakeLightStartValue);
        mBrakeLightItensityValue = 0;
    }
    mCarSoundController->Init();
}

void CarController::ApplyCenterOfMass() {
    engine::Rigidbody* rb = Body();
    if (!rb || !COM) return;
    // The marker's local offset is multiplied by the car's scale: 0.5 below the origin on a car
    // scaled by 2 becomes 1.0 below.
    rb->SetCenterOfMass(engine::Vector3::Scale(COM->localPosition(), transform()->localScale()));
}

// ---------------------------------------------------------------- commands

void CarController::SetExtraBrake(float a) { mInputExtraBrake = std::clamp(a, 0.0f, 1.0f); }

// Keeps the lever in step with the driver's hand. With the hand already on the lever, the lever
// moves at once. Otherwise a pull above 0.05 sends the hand there first and moves the lever when
// it arrives, and a smaller value just puts the lever back. Without a hands animator the cockpit
// lever is not moved.
void CarController::SetHandBrake(float a) {
    if (HandsAnimator* hands = mHands.get()) {
        CarInteriorController* cockpit = mInterriorController.get();
        if (hands->IsHandOnHandbrake()) {
            if (cockpit) cockpit->SetHandbrake(a);
            hands->Handbrake(a > 0.05f, nullptr);
        } else if (a > 0.05f) {
            // The callback may run later, so it holds a reference and checks it instead of keeping
            // the bare pointer.
            engine::Ref<CarInteriorController> lever(cockpit);
            hands->Handbrake(true, [lever, a] {
                if (CarInteriorController* c = lever.get()) c->SetHandbrake(a);
            });
        } else if (cockpit) {
            cockpit->SetHandbrake(a);
        }
    }
    // Set whatever the animation does, so the braking does not wait for the hand.
    mInputHandbrake = a;
}

void CarController::SetSteer(float aSteer) {
    mInputSteer = aSteer;
    if (CarInteriorController* cockpit = mInterriorController.get()) cockpit->SetSteer(aSteer);
    if (HandsAnimator* hands = mHands.get()) hands->SetSteer(aSteer);
}

void CarController::ResetCounters() {
    mDistanceMeters = 0;
    mRaceTime = 0;
    mCollisionCount = 0;
}

void CarController::SetParticleEmissionsEnabled(bool enabled) {
    if (CarWheelController* w = mCarWheelController.get()) w->SetParticleEmissionsEnabled(enabled);
}

void CarController::SetInterriorEnabled(bool enabled) {
    for (auto& o : InterriorList)
        if (engine::GameObject* go = o.get()) go->SetActive(enabled);
    if (CarInteriorController* cockpit = mInterriorController.get()) cockpit->SetEnabled(enabled);
}

void CarController::SetExterriorEnabled(bool enabled) {
    for (auto& o : ExterriorList)
        if (engine::GameObject* go = o.get()) go->SetActive(enabled);
}

void CarController::SetEnableSoundState(bool enable) {
    if (CarSoundController* s = mCarSoundController.get()) s->SetEnableState(enable);
}

void CarController::SetSoundEffectLevel(float level) {
    if (CarSoundController* s = mCarSoundController.get()) s->SetSoundEffectLevel(level);
}

void CarController::StartRecord() {
    if (Recording::CarRecorder* r = mCarRecorder.get()) r->StartRecord();
}

std::shared_ptr<Recording::RecordData> CarController::StopRecord(bool aSaveToDisk, bool aSaveToDiskEnabled) {
    Recording::CarRecorder* r = mCarRecorder.get();
    if (!r) return nullptr;
    // Asked before the recorder is stopped, as it feeds the decision below.
    const bool before = r->IsRecordedBefore();
    // aSaveToDiskEnabled is a veto. When it is true, the record is saved if the caller asks for it
    // or if there was no earlier record.
    return r->StopRecord(aSaveToDiskEnabled && (aSaveToDisk || !before), GetDistanceMeters());
}

std::shared_ptr<Recording::RecordData> CarController::CurrentRecordData() const {
    const Recording::CarRecorder* r = mCarRecorder.get();
    return r ? r->RecordData() : nullptr;
}

namespace {
// Skips missing wheels and does nothing without a controller, so the suspension setters can be
// called before the parts are found but then have no effect.
template <typename F>
void EachWheel(CarWheelController* w, F f) {
    if (!w) return;
    for (CarWheel* wheel : {w->mWheelZorvFL.get(), w->mWheelZorvFR.get(), w->mWheelZorvRL.get(), w->mWheelZorvRR.get()})
        if (wheel) f(*wheel);
}
}  // namespace

void CarController::SetSuspensionSpring(float val) {
    EachWheel(mCarWheelController.get(), [val](CarWheel& w) { w.SetSuspensionSpring(val); });
}
void CarController::SetSuspensionDamper(float val) {
    EachWheel(mCarWheelController.get(), [val](CarWheel& w) { w.SetSuspensionDamper(val); });
}
void CarController::SetSuspensionDistance(float val) {
    EachWheel(mCarWheelController.get(), [val](CarWheel& w) { w.SetSuspensionDistance(val); });
}
void CarController::SetSuspensionTargetPosition(float val) {
    EachWheel(mCarWheelController.get(), [val](CarWheel& w) { w.SetSuspensionTargetPosition(val); });
}

// ---------------------------------------------------------------- set-up

void CarController::SetTurboUpgrade(int level) {
    // The four upgrade setters store their level and recompute all upgraded values from the base,
    // so they can be called in any order or repeatedly.
    TurboUpgradeLevel = level;
    HandleUpgrades();
}
void CarController::SetExhaustUpgrade(int level) {
    ExhaustUpgradeLevel = level;
    HandleUpgrades();
}
void CarController::SetBrakeUpgrade(int level) {
    BrakeUpgradeLevel = level;
    HandleUpgrades();
}
void CarController::SetSuspensionUpgrade(int level) {
    SuspensionUpgradeLevel = level;
    HandleUpgrades();
}
void CarController::SetSuspensionStringAdjustment(int value) {
    SuspenionStiffness = value;
    // The new suspension values reach the wheels first, then the centre of mass is set again from
    // its marker.
    HandleSuspensionSetup();
    ApplyCenterOfMass();
}
void CarController::SetAntiRollBarStiffnessAdjustment(int value) {
    AntiRollBarStiffness = value;
    HandleAntiRollBarSetup();
    ApplyCenterOfMass();
}
void CarController::SetRideHeightAdjusment(int value) {
    RideHeight = value;
    HandleSuspensionSetup();
    ApplyCenterOfMass();
}

// With stiffness 2 and ride height 3 the target is 0.14 * (1 - 3 / 12) = 0.105 and the distance 3
// * 0.07 + 0.05 = 0.26.
void CarController::HandleSuspensionSetup() {
    static constexpr float kTarget[5] = {0.43f, 0.22f, 0.14f, 0.09f, 0.06f};
    // A stiffness outside 0..4 leaves the target position as it was, while the distance, spring
    // and damper below are still set.
    if (SuspenionStiffness >= 0 && SuspenionStiffness <= 4)
        SetSuspensionTargetPosition(kTarget[SuspenionStiffness] * (1.0f - static_cast<float>(RideHeight) / 12.0f));
    SetSuspensionDistance(static_cast<float>(RideHeight) * 0.07f + 0.05f);
    // At 9.81 gravity, 1200 mass and stiffness 2 the spring is 9.81 * 1200 * 0.125 * 3 = 4414.5,
    // and the damper is an eighth of that, about 552.
    const float spring = mGravity * mMass * 0.125f * (1.0f + static_cast<float>(SuspenionStiffness));
    SetSuspensionDamper(spring * 0.125f);
    SetSuspensionSpring(spring);
}

void CarController::HandleAntiRollBarSetup() {
    static constexpr float kAntiRoll[5] = {300, 600, 900, 1300, 2000};
    // A setting outside the table falls back to 1000.
    if (CarAntiRollBar* bar = mCarAntiRollBar.get())
        bar->AntiRoll = AntiRollBarStiffness >= 0 && AntiRollBarStiffness <= 4 ? kAntiRoll[AntiRollBarStiffness] : 1000.0f;
}

void CarController::HandleUpgrades() {
    using U = Config::Game::Upgrades;
    // The two effects are added before multiplying: if turbo contributed 0.10 and exhaust 0.05,
    // torque would be 1.15 times the base.
    MaxEngineTorque = InitialMaxEngineTorque * (1.0f + U::TurboUpgradeCoefficient * static_cast<float>(TurboUpgradeLevel) +
                                                U::ExhaustUpgradeCoefficient * static_cast<float>(ExhaustUpgradeLevel));
    BrakeTorque = InitialBrakeTorque * (1.0f + U::BrakeUpgradeCoefficient * static_cast<float>(BrakeUpgradeLevel));
    // Unlike torque and brakes, handling is raised by adding to the base, not by scaling it.
    HandlingCoefficient = InitalHandlingCoefficient + U::SuspensionUpgradeCoefficient * static_cast<float>(SuspensionUpgradeLevel);
}

// ---------------------------------------------------------------- queries

int CarController::VehicleWheelLayer() {
    // A negative number stands for "not looked up yet", so the name is resolved once and then
    // kept. A negative answer would be asked for again.
    if (mWehicleWheelLayer < 0) mWehicleWheelLayer = engine::LayerMask::NameToLayer("VehicleWheel");
    return mWehicleWheelLayer;
}

int CarController::ConeLayer() {
    if (mConeLayer < 0) mConeLayer = engine::LayerMask::NameToLayer("Cone");
    return mConeLayer;
}

// For a simulated car these return what the last physics step stored, in km/h. For the others they
// ask the player or entity at the time of the call.
float CarController::GetSpeed() const { return mNonPhysicalVehicle ? GetNonPhysicalSpeed() : mSpeed; }
float CarController::GetSignedSpeed() const { return mNonPhysicalVehicle ? GetNonPhysicalSignedSpeed() : mSignedSpeed; }
engine::Vector3 CarController::GetLocalVelocity() const {
    return mNonPhysicalVehicle ? GetNonPhysicalLocalVelociy() : mVelocity;
}
engine::Vector3 CarController::GetLocalAcceleration() const {
    // No acceleration is tracked for a simulated car, so callers get zero for it.
    return mNonPhysicalVehicle ? GetNonPhysicalLocalAcceleration() : engine::Vector3::zero();
}

int CarController::GetDistanceMeters() const { return static_cast<int>(mDistanceMeters); }

float CarController::GetInstantDirft() const {
    const CarWheelController* w = mCarWheelController.get();
    return (w ? w->GetAllWheelDriftSum() : 0.0f) * DriftCoefficient;
}

float CarController::GetNonPhysicalSpeed() const {
    if (const auto* p = mCarPlayer.get()) return p->GetSpeed();
    if (const ICarEntity* e = mCarEntity.get(); e && !e->IsLocal()) return e->Speed();
    // Reached only when there is neither a player nor a remote entity. Speed and signed speed then
    // both read 1, while the vectors read zero.
    return 1;
}
float CarController::GetNonPhysicalSignedSpeed() const {
    if (const auto* p = mCarPlayer.get()) return p->GetSignedSpeed();
    if (const ICarEntity* e = mCarEntity.get(); e && !e->IsLocal()) return e->SignedSpeed();
    return 1;
}
engine::Vector3 CarController::GetNonPhysicalLocalVelociy() const {
    if (const auto* p = mCarPlayer.get()) return p->GetLocalVelocity();
    if (const ICarEntity* e = mCarEntity.get(); e && !e->IsLocal()) return e->LocalVelocity();
    return engine::Vector3::zero();
}
engine::Vector3 CarController::GetNonPhysicalLocalAcceleration() const {
    if (const auto* p = mCarPlayer.get()) return p->GetLocalAcceleration();
    if (const ICarEntity* e = mCarEntity.get(); e && !e->IsLocal()) return e->LocalAcceleration();
    return engine::Vector3::zero();
}
float CarController::GetNonPhysicalSteerAngle() const {
    if (const auto* p = mCarPlayer.get()) return p->GetSteerAngle();
    return 0;
}

// ---------------------------------------------------------------- the physics step

void CarController::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // Non-physical cars get their wheels placed and spun and then leave, without forces, gears or
    // counters. The wheel controller is ticked for a replay and for a remote car, but not for
    // other kinds of ghost.
    if (mNonPhysicalVehicle) {
        UpdateWheelTransforms(true);
        if (GhostVehicleController* ghost = mGhostVehicleController.get()) {
            if (ghost->NonPhysicalVehicleType == GhostVehicleController::ENonPhysicalVehicleType::REPLAY && mCarWheelController)
                mCarWheelController->TickNonPhysical(dt);
        } else if (ICarEntity* e = mCarEntity.get(); e && !e->IsLocal() && mCarWheelController) {
            mCarWheelController->TickNonPhysical(dt);
        }
        return;
    }
    engine::Rigidbody* rb = Body();
    // A kinematic body does not respond to forces, so the step is skipped and speed, distance and
    // race time stay as they were.
    if (mInert || !rb || rb->isKinematic()) return;

    CarWheelController* wheels = mCarWheelController.get();
    // With neither flag set, the wheel controller keeps the differential type it has.
    if (Rwd && Fwd) wheels->DiffType = 2;
    else if (Rwd) wheels->DiffType = 0;
    else if (Fwd) wheels->DiffType = 1;

    // The 1.2 factor carries into everything derived from here. A body moving at 10 m/s counts as
    // 12 m/s, shows 43.2 km/h and adds 12 m of distance per second.
    mVelocity = transform()->InverseTransformDirection(rb->velocity()) * 1.2f;
    mSpeed = mVelocity.magnitude() * 3.6f;
    // The size includes sideways motion, and only the sign comes from the forward part.
    mSignedSpeed = mVelocity.z < 0 ? -mSpeed : mSpeed;
    mDistanceMeters += dt * mSpeed / 3.6f;
    mRaceTime += dt;

    // Gives back a little forward push while sliding: 1 sideways, 10 forward and mass 1200 give
    // 240 * 0.01 = 2.4. The threshold of 2 keeps the division away from zero.
    if (std::fabs(mVelocity.z) > 2.0f)
        rb->AddForce(transform()->forward() * (std::fabs(mVelocity.x * rb->mass() * 2.0f / mVelocity.z) * 0.01f));

    // The gear is settled first because the braking hold, the engine speed and the motor torque
    // all read it. A shift also clears the throttle, which the later steps must see.
    if (AutomaticTransmission) AutomaticGear();
    UpdateWheelTransforms(false);
    HandleBraking();
    HandleSteering();
    HandleEngineSimulation(dt);
    HandleLights();

    // The extra drag from a collision lasts about 0.2 s. The timer is rewound when it runs out,
    // not at a new hit, so hits in quick succession do not extend it.
    if (mAdditionalAngularDrag != 0) {
        mCollisionAdditionalAngularDragTimer -= dt;
        if (mCollisionAdditionalAngularDragTimer < 0) {
            mAdditionalAngularDrag = 0;
            mCollisionAdditionalAngularDragTimer = 0.2f;
        }
    }
    // Drag rises from 50 km/h without a jump: the factor is 1 at 50 and 1 + 50 * 0.2 = 11 at 100,
    // which steadies the car at speed.
    rb->SetAngularDrag(mSpeed < 50.0f ? mAdditionalAngularDrag + mInitialAngularDrag
                                      : mAdditionalAngularDrag + mInitialAngularDrag * (1.0f + (mSpeed - 50.0f) * 0.2f));
    // At walking pace the wheels use the base handling, so suspension upgrades take effect only
    // from 8.5 km/h.
    const float lateral = mSpeed < 8.5f ? InitalHandlingCoefficient : HandlingCoefficient;
    EachWheel(wheels, [lateral](CarWheel& w) { w.AdditionalLatStiffness = lateral; });
    // Reapplying the set-up on each step lets a change to the fields show while driving. The new
    // handling value reaches the wheels on the next step, since they were given theirs just above.
    if (HandeCarSetup) {
        HandleSuspensionSetup();
        HandleAntiRollBarSetup();
        HandleUpgrades();
    }
    mTurboCharger.FeedTurbo(dt, mInputThrottle, 10.0f);
    // Uses the torque HandleEngineSimulation has just produced. The index holds because ShiftGear
    // rejects gears outside GearRatio and Start requires at least three entries.
    wheels->SetMotorTorque(EngineTorqueConstant * mEngineProducedTorque *
                           GearRatio[static_cast<std::size_t>(mCurrentGear)] * GetFinalRatio());
    // Ticked after brakes, steering and motor torque are set, so the wheels work with this step's
    // values, and the sound follows the wheels.
    wheels->Tick(dt);
    mCarSoundController->Tick(dt);
}

void CarController::HandleBraking() {
    CarWheelController* wheels = mCarWheelController.get();
    wheels->SetHandBrakeTorque(mInputHandbrake * BrakeTorque);
    // Holds the car at a standstill: below 5 km/h the full brake is on in neutral, or in gear with
    // the throttle at 0.4 or less. Pulling away therefore takes more than 0.4.
    const float hold = std::fabs(mSpeed) < 5.0f && (mCurrentGear == 1 || mInputThrottle <= 0.4f) ? 1.0f : 0.0f;
    // The parts add up without a limit, so foot brake, extra brake and hold together can reach
    // three times BrakeTorque.
    wheels->SetBrakeTorque(BrakeTorque * (mInputExtraBrake + hold + mInputBrake));
}

// Less steering is given at speed. With SteerSpeedReducement 0.5, at 110 km/h the factor is 1 - 60
// * 0.5 * 0.01 = 0.7.
void CarController::HandleSteering() {
    // Clamped: past 150 km/h the factor would turn the steering around, and keep it so after slowing.
    if (mSpeed > 50.0f)
        mSteerReducement = std::clamp(1.0f - (mSpeed - 50.0f) * SteerSpeedReducement * 0.01f, 0.0f, 1.0f);
    mCarWheelController->SetSteer(mSteerReducement * mInputSteer * SteerAngle);
}

void CarController::HandleLights() {
    // Only the two brake inputs light the lamps, not the handbrake or the standstill hold. In
    // automatic reverse the throttle pedal writes mInputBrake, so it lights them as well.
    const bool braking = mInputBrake > 0.01f || mInputExtraBrake > 0.01f;
    if (BrakeLightMaterial) {
        // The intensity changes by 1 per 0.03 s whatever the step length, for example by about
        // 0.67 in a step of 0.02 s.
        const float step = engine::Time::fixedDeltaTime() / 0.03f;
        if (braking && mBrakeLightItensityValue < BrakeLightStartValue + 2.0f) {
            mBrakeLightItensityValue += step;
            BrakeLightMaterial->SetFloat("_Intensity", mBrakeLightItensityValue);
        } else if (!braking && mBrakeLightItensityValue > BrakeLightStartValue) {
            mBrakeLightItensityValue -= step;
            BrakeLightMaterial->SetFloat("_Intensity", mBrakeLightItensityValue);
        }
    }
    if (LensFlareControl* f = mLeftBrakeFlareControl.get()) f->SetExtraFlare(braking);
    if (LensFlareControl* f = mRightBrakeFlareControl.get()) f->SetExtraFlare(braking);
}

void CarController::UpdateWheelTransforms(bool nonPhysical) {
    const float dt = engine::Time::fixedDeltaTime();
    // The three arrays share one order, front left, front right, rear left, rear right, which must
    // match GetWheelZorvByIndex.
    engine::WheelCollider* colliders[4] = {WheelCollFL.get(), WheelCollFR.get(), WheelCollRL.get(), WheelCollRR.get()};
    engine::Transform* visuals[4] = {FrontLeftWheelT.get(), FrontRightWheelT.get(), RearLeftWheelT.get(), RearRightWheelT.get()};
    float* spins[4] = {&mRotationValueFL, &mRotationValueFR, &mRotationValueRL, &mRotationValueRR};
    CarWheelController* wheels = mCarWheelController.get();
    engine::Rigidbody* rb = Body();
    auto& world = engine::Engine::Current().dynamics();
    float spinRate = 0;
    if (nonPhysical) {
        const float v = GetNonPhysicalSpeed(), vs = GetNonPhysicalSignedSpeed();
        // Degrees per second from the speed alone, as there is no simulated wheel to ask. vs / v
        // supplies just the sign, and the first case avoids dividing by zero. From 0.06 to 40 the
        // rate is a steady 900, and above it grows with speed, meeting at 40 * 22.5 = 900.
        spinRate = v < 0.025f ? 0.0f : v < 0.06f ? 30.0f * vs / v : v < 40.0f ? 900.0f * vs / v : vs * 22.5f;
    }
    for (int i = 0; i < 4; ++i) {
        engine::WheelCollider* c = colliders[i];
        engine::Transform* visual = visuals[i];
        if (!c || !visual) continue;
        const engine::Vector3 centre = c->WorldCenter();
        const engine::Vector3 up = c->transform()->up();
        engine::DynamicsHit hit;
        // Looks for ground within the full reach of the wheel. On a hit the wheel's centre sits
        // one radius above the contact, and without one the wheel hangs at full suspension length.
        if (world.Raycast(centre, up * -1.0f, hit, c->suspensionDistance() + c->radius(),
                          engine::LayerMask::kDefaultRaycastLayers, rb))
            visual->SetPosition(hit.point + up * c->radius());
        else
            visual->SetPosition(centre - up * c->suspensionDistance());
        // Passed on after a miss too, so the wheel does not keep the contact of an earlier step.
        if (CarWheel* wheel = wheels ? wheels->GetWheelZorvByIndex(i) : nullptr) wheel->SetWheelTransformRaycastHit(hit);

        // Both front wheels take their shown angle from the left one, so index 0 has to be handled
        // before index 1.
        if (i == 0) {
            if (nonPhysical) {
                mLeftSteerAngleVisual = GetNonPhysicalSteerAngle();
            } else {
                const float sensitivity = PlayerData::Instance().ControllerSensitivity();
                // The shown angle trails the real one. With dt 0.02 and sensitivity 5, 15% of the
                // gap is closed per step. This affects only the look, not the steering force.
                mLeftSteerAngleVisual = engine::Mathf::Lerp(mLeftSteerAngleVisual, c->steerAngle(),
                                                            std::clamp(dt * sensitivity * 1.5f, 0.0f, 1.0f));
            }
            mRightSteerAngleVisual = mLeftSteerAngleVisual + 180.0f;
        }
        const float yaw = i == 0 ? mLeftSteerAngleVisual
                          : i == 1 ? mRightSteerAngleVisual
                          : i == 2 ? 0.0f
                                   : c->steerAngle() + 180.0f;
        visual->SetRotation(c->transform()->rotation() * engine::Quaternion::Euler(*spins[i], yaw, 0));
        // The right-hand wheels are modelled turned round, so they spin the other way.
        const float sign = i == 0 || i == 2 ? 1.0f : -1.0f;
        // One revolution per minute is 6 degrees per second, so 600 rpm turns the wheel 72 degrees
        // in a step of 0.02 s.
        const float step = nonPhysical ? spinRate * dt : c->rpm() * 6.0f * dt;
        *spins[i] = Wrap360(*spins[i] + sign * step);
    }
}

// ---------------------------------------------------------------- engine and gearbox

float CarController::GetFinalRatio() const {
    // A lower setting gives a shorter final drive: FinalGearRatio 4.0 becomes 4.48 at setting 1
    // and 3.32 at setting 4. Settings outside 0..4 leave it unchanged.
    static constexpr float kShortness[5] = {1.25f, 1.12f, 1.0f, 0.9f, 0.83f};
    const float factor = FinalGearRatioShortness >= 0 && FinalGearRatioShortness <= 4 ? kShortness[FinalGearRatioShortness] : 1.0f;
    return FinalGearRatio * factor;
}

void CarController::HandleEngineSimulation(float dt) {
    // The floor keeps the engine from stalling. The order matters: in neutral GetEngineRPM still
    // uses the torque of the previous step, which is replaced two statements later.
    mCurrentEngineRPM = std::max(GetEngineRPM(dt), MinEngineRPM);
    // The change in rad/s since the last step, limited to 10 either way. CalculateEngineTorque
    // multiplies it by 30, so the inertial torque stays within 300 even when a shift makes the
    // engine speed jump.
    mEngineEngineRadDiff = mCurrentGear == 1 ? 0.0f
                                             : std::clamp((mCurrentEngineRPM - mPreviousEngineRPM) / kRpmPerRadPerSecond, -10.0f, 10.0f);
    mEngineProducedTorque = CalculateEngineTorque();
    mPreviousEngineRPM = mCurrentEngineRPM;
}

float CarController::GetEngineRPM(float dt) {
    if (mCurrentGear == 1) {
        // Neutral lets the engine rev on its own torque: 100 torque, inertia 0.5 and dt 0.02 add 4
        // rad/s, about 38 rpm.
        const float rpm = mPreviousEngineRPM + mEngineProducedTorque / EngineInertia * dt * kRpmPerRadPerSecond;
        mRpmForInternalUsage = rpm;
        return rpm;
    }
    const float wheels = mCarWheelController ? mCarWheelController->GetTotalRPM() : 0.0f;
    const float target = wheels * GearRatio[static_cast<std::size_t>(mCurrentGear)] * GetFinalRatio();
    // In gear the engine normally follows the wheels exactly. A gap of 1000 rpm or more, or a
    // shift that has just set mClutchEffect, starts a slide toward the target instead.
    if (std::fabs(target - mRpmForInternalUsage) < 1000.0f && !mClutchRpmSmooth && !mClutchEffect) {
        mRpmForInternalUsage = target;
        return target;
    }
    // Latches the slide, so it goes on below the 1000 rpm mark until the gap is under 50.
    mClutchRpmSmooth = true;
    // At a step of 0.02 s, 6% of the gap is closed each time: a gap of 2000 rpm shrinks by 120 at
    // first.
    mRpmForInternalUsage = engine::Mathf::Lerp(mRpmForInternalUsage, target,
                                               std::clamp(engine::Time::fixedDeltaTime() * 3.0f, 0.0f, 1.0f));
    if (std::fabs(target - mRpmForInternalUsage) < 50.0f) mClutchRpmSmooth = mClutchEffect = false;
    return mRpmForInternalUsage;
}

float CarController::CalculateEngineTorque() {
    const float rpm = mCurrentEngineRPM;
    // Friction is left out near idle, up to 20 rpm above the minimum, so the engine is not dragged
    // down there. With friction 0.1, 3000 rpm gives 0.1 * (1 + 314.2), about 31.5.
    mEngineDampingTorque = -MinEngineRPM < rpm && rpm < MinEngineRPM + 20.0f ? 0.0f : EngineFriction * (1.0f + rpm / kRpmPerRadPerSecond);
    mEngineInertialTorque = mCurrentGear == 1 ? 0.0f : mEngineEngineRadDiff * 30.0f;
    // Acts as the rev limiter: above the maximum the engine gets no throttle and friction slows
    // it.
    const float throttle = rpm > MaxEngineRPM ? 0.0f : mInputThrottle;
    // At full throttle the damping cancels out and MaxEngineTorque less inertia remains. With no
    // throttle the result is minus damping and inertia, which is the engine braking.
    return throttle * (MaxEngineTorque + mEngineDampingTorque) - mEngineDampingTorque - mEngineInertialTorque;
}

void CarController::AutomaticGear() {
    // Reverse and neutral are left to the driver's pedals and gear requests.
    if (mCurrentGear < 2 || !mCarWheelController) return;
    const float w = mCarWheelController->GetTotalRPM() * GetFinalRatio();
    // Almost standing or rolling back, the present gear is kept, and the division below never sees
    // zero.
    if (w <= 10.0f) return;
    // The largest gear ratio that keeps the engine 100 rpm below its maximum at this wheel speed.
    const float limit = (MaxEngineRPM - 100.0f) / w;
    int request = 2;
    if (GearRatio.size() >= 4) {
        // Searches from the last gear but one downward for a ratio that would over-rev, and asks
        // for the gear above it. With a limit of 2.0 and forward ratios 3.5, 2.1, 1.4, 1.0, the
        // 2.1 at index 3 is too short, so index 4 is requested. If none is too short, first gear
        // stays. The search expects the ratios to fall from gear to gear.
        for (int i = static_cast<int>(GearRatio.size()) - 2; i >= 2; --i) {
            if (GearRatio[static_cast<std::size_t>(i)] > limit) {
                request = i + 1;
                break;
            }
        }
    }
    ShiftGear(request);
}

void CarController::ShiftGear(int gear) {
    // The single gate for shift requests: a gear outside the table, the present gear, or a shift
    // with the handbrake at 0.1 or more is dropped without notice.
    if (gear < 0 || gear >= static_cast<int>(GearRatio.size()) || mInputHandbrake >= 0.1f || gear == mCurrentGear) return;
    HandsAnimator* hands = mHands.get();
    if (!hands || hands->IsHandOnGear()) {
        WaitHandAndShiftGear(gear);
        return;
    }
    // The shift completes when the hand reaches the lever. The callback holds a reference because
    // the car may be gone by then.
    engine::Ref<CarController> self(this);
    hands->ShiftGear(mCurrentGear, [self, gear] {
        if (CarController* car = self.get()) car->WaitHandAndShiftGear(gear);
    });
}

void CarController::WaitHandAndShiftGear(int gear) {
    // Makes GetEngineRPM slide to the new gear's speed even when the gap is below 1000 rpm.
    mClutchEffect = true;
    // Raised with false on entering reverse and true on entering a forward gear from reverse or
    // neutral. It has to come before SetGear, as it compares with the gear being left.
    if (gear == 0 || (gear > 1 && (mCurrentGear == 0 || mCurrentGear == 1))) OnIntendedDirectionChangedEvent.Invoke(gear != 0);
    if (CarInteriorController* cockpit = mInterriorController.get()) {
        if (mCurrentGear < gear) cockpit->ShiftGearUp();
        else if (gear < mCurrentGear) cockpit->ShiftGearDown();
    }
    SetGear(gear);
    if (HandsAnimator* hands = mHands.get()) hands->ShiftGear(mCurrentGear - 1, nullptr);
    // The throttle is cut by the shift and returns with the next SetThrottle call, or SetBrake in
    // automatic reverse.
    mInputThrottle = 0;
    // Raised last, so listeners find the new gear already in place.
    OnShiftGear.Invoke(gear);
}

// Only stores the gear and its caption: 0 is "R", 1 is "N" and 2 is "1".
void CarController::SetGear(int gear) {
    mCurrentGear = gear;
    mCurrentGearStr = gear == 0 ? "R" : gear == 1 ? "N" : std::to_string(gear - 1);
}

// With an automatic gearbox, reverse swaps the pedals: the throttle brakes and SetBrake
// accelerates. Each setter writes only the input that its pedal stands for in the present gear, so
// after a change of direction the other input keeps its old value until both setters have been
// called again.
void CarController::SetThrottle(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (!AutomaticTransmission) {
        mInputThrottle = a;
        return;
    }
    if (mCurrentGear == 0) {
        mInputBrake = a;
        // Leaving reverse takes two calls: a firm press below 5 km/h selects neutral, and the next
        // one selects first gear.
        if (mAutoShiftGearFromThrottleAndBrake && a > 0.5f && mSpeed < 5.0f) ShiftGear(1);
    } else if (mCurrentGear == 1) {
        mInputThrottle = a;
        // A shift that completes at once clears the throttle stored just above, so the car pulls
        // away from the following call.
        if (mAutoShiftGearFromThrottleAndBrake && a > 0.5f) ShiftGear(2);
    } else {
        mInputThrottle = a;
    }
}

void CarController::SetBrake(float b) {
    b = std::clamp(b, 0.0f, 1.0f);
    if (!AutomaticTransmission) {
        mInputBrake = b;
        return;
    }
    if (mCurrentGear == 0) {
        mInputThrottle = b;
    } else if (mCurrentGear == 1) {
        mInputBrake = b;
        if (mAutoShiftGearFromThrottleAndBrake && b > 0.5f && mSpeed < 5.0f) ShiftGear(0);
    } else {
        mInputBrake = b;
        // Holding the brake below 5 km/h goes to neutral first, and the next call there goes on to
        // reverse.
        if (mAutoShiftGearFromThrottleAndBrake && b > 0.5f && mSpeed < 5.0f) ShiftGear(1);
    }
}

void CarController::SetIncrementGear(bool aGear) {
    // Only the change from released to pressed counts, so holding the button shifts once.
    const bool rising = aGear && !mIncGearReq;
    mIncGearReq = aGear;
    if (!rising) return;
    // Stepping past the top gear is rejected by ShiftGear. With an automatic gearbox the button
    // only leads from reverse to neutral and on to first.
    if (!AutomaticTransmission) ShiftGear(mCurrentGear + 1);
    else if (mCurrentGear == 0) ShiftGear(1);
    else if (mCurrentGear == 1) ShiftGear(2);
}

void CarController::SetDecrementGear(bool aGear) {
    const bool rising = aGear && !mDecGearReq;
    mDecGearReq = aGear;
    if (!rising) return;
    // With an automatic gearbox any forward gear drops straight to neutral, not one gear down.
    if (!AutomaticTransmission) ShiftGear(mCurrentGear - 1);
    else if (mCurrentGear == 1) ShiftGear(0);
    else if (mCurrentGear >= 2) ShiftGear(1);
}

// ---------------------------------------------------------------- contacts

void CarController::OnCollision(const engine::Collision& collision) {
    const int wheelLayer = VehicleWheelLayer();
    const int coneLayer = ConeLayer();
    // A collision can have several contacts, so all are read before deciding. Hard means that the
    // other side is neither a wheel nor a cone.
    bool wheel = false, cone = false, hard = false;
    for (const engine::ContactPoint& p : collision.contacts) {
        if (p.thisLayer == wheelLayer || p.otherLayer == wheelLayer) wheel = true;
        if (p.otherLayer == coneLayer) cone = true;
        if (p.otherLayer != wheelLayer && p.otherLayer != coneLayer) hard = true;
    }
    // Touching cones alone ends the drift but is not counted as a collision. With a hard contact
    // as well it counts, unless a wheel is among the contacts. Either way the extra angular drag
    // below is not applied.
    if (cone) {
        OnConeHitEvent.Invoke();
        if (!hard) {
            OnDriftFailedEvent.Invoke();
            return;
        }
        if (!wheel) {
            ++mCollisionCount;
            OnDriftFailedEvent.Invoke();
        }
        return;
    }
    // Without a cone, any wheel contact makes the whole collision be ignored.
    if (wheel) return;
    // Damps the spin after an impact. FixedUpdate takes it off again when its timer runs out.
    mAdditionalAngularDrag = 2.5f;
    // At this point any contact must be a hard one, so the test only holds back a collision that
    // reports no contacts.
    if (hard) {
        ++mCollisionCount;
        OnDriftFailedEvent.Invoke();
    }
}

// ---------------------------------------------------------------- debug overlay

void CarController::OnGUI() {
    if (DemoGUI) DrawDemoGUI();
}

void CarController::DrawDemoGUI() {
    using engine::GUI;
    using engine::GUIRect;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    auto label = [](float x, float y, const std::string& text) { GUI::Label(GUIRect{x, y, 400, 150}, text); };
    auto whole = [](float v) { return std::to_string(static_cast<int>(std::ceil(v))); };
    GUI::SetBackgroundColor(engine::Color{0, 0, 0, 1});
    GUI::Box(GUIRect{10, h - 195, 600, 180}, "");
    label(12, h - 190, "Mot Tor : " + whole(mEngineProducedTorque));
    label(12, h - 170, "Int Tor : " + whole(mEngineInertialTorque));
    label(12, h - 150, "Dmp Tor : " + whole(mEngineDampingTorque));
    label(w / 2 - 180, h - 170, "Speed : " + whole(mSpeed));
    label(w / 2 - 180, h - 170, "Speed : " + whole(mSpeed));
    CarWheelController* wheels = mCarWheelController.get();
    auto rows = [&](CarWheel* left, CarWheel* right, float top) {
        if (!left || !right) return;
        const std::string captions[6] = {"Left Wheel RPM : ", "Right Wheel RPM : ", "Left Wheel Torque : ",
                                         "Right Wheel Torque : ", "Left Wheel Brake : ", "Right Wheel Brake : "};
        const float values[6] = {left->getRPM(), right->getRPM(), left->MotorTorque(), right->MotorTorque(),
                                 left->BrakeTorque(), right->BrakeTorque()};
        for (int i = 0; i < 6; ++i) label(w / 2 - 180, top + 20.0f * static_cast<float>(i), captions[i] + whole(values[i]));
    };
    if (wheels && Fwd) rows(wheels->mWheelZorvFL.get(), wheels->mWheelZorvFR.get(), h - 150);
    if (wheels && Rwd) rows(wheels->mWheelZorvRL.get(), wheels->mWheelZorvRR.get(), h - 150);
    const engine::WheelCollider* colliders[4] = {WheelCollFL.get(), WheelCollFR.get(), WheelCollRL.get(), WheelCollRR.get()};
    const char* names[4] = {"FL Wheel Lat Slip : ", "FR Wheel Lat Slip : ", "RL Wheel Lat Slip : ", "RR Wheel Lat Slip : "};
    // Slots for a missing collider keep their default values, so the overlay still prints all four
    // rows.
    engine::WheelHit hits[4];
    for (int i = 0; i < 4; ++i) {
        if (colliders[i]) colliders[i]->GetGroundHit(hits[i]);
        label(w / 2, h - 210 + 20.0f * static_cast<float>(i), names[i] + Number(hits[i].sidewaysSlip));
    }
    label(w / 2, h - 40, "RL Wheel Lon Force : " + Number(hits[2].force));
    label(w / 2, h - 20, "RR Wheel Lon Force : " + Number(hits[3].force));
    GUI::Box(GUIRect{w - 105, h - 160, 100, 150}, " ");
    GUI::Button(GUIRect{w - 100, h - 110, 50, 50}, std::to_string(mCurrentGear));
    GUI::SetBackgroundColor(engine::Color{0, 0, 1, 1});
    // The negative height makes the bar grow upward from its base: half brake gives -50. Blue is
    // the brake and red, further left, the throttle.
    GUI::Button(GUIRect{w - 30, h - 35, 10, std::clamp(-100.0f * mInputBrake, -100.0f, 0.0f)}, " ");
    GUI::SetBackgroundColor(engine::Color{1, 0, 0, 1});
    GUI::Button(GUIRect{w - 50, h - 35, 10, std::clamp(-100.0f * mInputThrottle, -100.0f, 0.0f)}, " ");
}

}  // namespace vd
