/*
 * Drives the player's car frame by frame and holds the pedal, steering, gear, speed and crash
 * state the frame works on. The control methods store input and pass it to the engine and lamps;
 * Update then resolves contacts, moves the car sideways, and turns wheel and engine torque into an
 * acceleration that feeds the camera data, the speed, the position and the body tilt. Awake has to
 * run first, since it looks up the companions, and Start reads the race given to SetRaceContext.
 * Optional companions may be missing, but without engine, wheels, set-up, collider or transform
 * Update does not drive.
 */
#include "vehicle/PlayerVehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "vehicle/CarSoundPort.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/WheelController.h"

namespace vd {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Pedal input: clamped to [0, 1]; a non-finite value counts as released.
float Pedal(float value) { return Mathf::IsFinite(value) ? Mathf::Clamp01(value) : 0.0f; }

}  // namespace

PlayerVehicleController::PlayerVehicleController() = default;

// A clone gets fresh smoothing, timers and events (CarEvent and the timer types copy without
// subscribers or running routines); its handles are remapped in OnCloned.
PlayerVehicleController::PlayerVehicleController(const PlayerVehicleController& other) = default;

// Runs on the copy, whose handles still name the original's objects, so the scene handles go
// through the clone map. The companion handles are cleared instead; otherwise the copy could drive
// the original's engine and wheels before its own Awake ran.
void PlayerVehicleController::OnCloned(const engine::CloneMap& map) {
    for (auto* ref : {&LateralRotationPoint, &LongitudalRotationPoint, &SteeringRotationPoint,
                      &TopCamRefPos, &DriverPos, &HoodPos, &BackPos, &ShadowPlane,
                      &RightParticles, &LeftParticles, &ExplostionTransform, &mTransform})
        map.Remap(*ref);
    map.Remap(MainCollider);
    map.Remap(Mirror);
    map.Remap(MirrorCamera);
    for (auto* source : {&InterriorSound, &SmallCrashSound, &BigCrashSound, &ScrapeSound,
                         &OvertakeSound, &HornaSound})
        map.Remap(*source);
    // Companions are looked up again by the copy's own Awake.
    mEngineSimulator.reset();
    mWheelController.reset();
    mSetup.reset();
    mLights.reset();
    mPartEnabler.reset();
    mShaderAdjustment.reset();
    mInterior.reset();
    mHands.reset();
    mExhaust.reset();
}

// Needs Awake to have run, because the shader companion is looked up there and the reflections are
// kept nowhere else: without that companion they are dropped. It also has to come before Start,
// which picks the headlights from mRace.
void PlayerVehicleController::SetRaceContext(const RaceContext& race,
                                             engine::Ref<ITrafficLookup> traffic,
                                             engine::Ref<IRoadReflections> reflections) {
    mRace = race;
    mTrafficLookup = std::move(traffic);
    mStats.SetRace(race);
    if (IPlayerVehicleShaders* shaders = ShaderAdjustment())
        shaders->SetRace(race.TimeOfDayIndex(), std::move(reflections));
}

// Lets another car of a push chain write this car's speed. A non-finite value is ignored, as it
// would spread into the next step's speed and position. No range is applied here;
// MovementSimulation clamps at its next step.
void PlayerVehicleController::SetCurrentSpeedMs(float speedMs) {
    if (Mathf::IsFinite(speedMs)) mCurrentSpeedMs = speedMs;
}

// Gives 0 kg without a set-up; Update returns before ContactStep could use that.
float PlayerVehicleController::Mass() const { return Setup() ? Setup()->Mass : 0.0f; }

IVehicleSetupInterface* PlayerVehicleController::VehicleSetup() { return Setup(); }

// ---------------------------------------------------------------------------------------------
// Creation and first frame

void PlayerVehicleController::FindCompanions() {
    // Engine, wheels and set-up are found by concrete type, the others by interface, so the class
    // behind them can vary. Hands and exhaust are missing here because they may sit on children,
    // which Awake searches.
    engine::GameObject* go = gameObject();
    mEngineSimulator = engine::Ref<EngineSimulator>(go->GetComponent<EngineSimulator>());
    mWheelController = engine::Ref<WheelController>(go->GetComponent<WheelController>());
    mSetup = engine::Ref<PlayerVehicleSetup>(go->GetComponent<PlayerVehicleSetup>());
    mLights = go->GetComponent<IPlayerVehicleLights>();
    mPartEnabler = go->GetComponent<IPlayerVehiclePartSets>();
    mShaderAdjustment = go->GetComponent<IPlayerVehicleShaders>();
    mInterior = go->GetComponent<ICarInterior>();
}

// Builds what the later calls rely on: the companion handles, the car's measured size, the hidden
// explosion and its resting offset. It ends in awake mode, in which the speed floor is
// AwakeSpeedMS and Update writes no distance, until StartRace or a performance test clears it.
void PlayerVehicleController::Awake() {
    mGarageMode = Config::GameUtils::IsGarageScene();

    FindCompanions();
    if (EngineSimulator* engineSim = Engine()) {
        engineSim->OnNitroAvailableEvent.Subscribe(
            this, [this](bool available) { mOnNitroAvailableEvent.Invoke(available); });
        // Only passed on: an automatic shift by the engine does not write mCurrentGear here, which
        // holds the last gear given to SetGear.
        engineSim->OnShiftGearEvent.Subscribe(this,
                                              [this](int gear) { mOnShiftGearEvent.Invoke(gear); });
        engineSim->OnNitroEvent.Subscribe(this,
                                          [this](bool burning) { mOnNitroEvent.Invoke(burning); });
    }
    // Takes the engine and wheels found above, so it has to follow FindCompanions; either may be
    // null.
    if (Setup()) Setup()->Init(Engine(), Wheels());
    mHands = gameObject()->GetComponentInChildren<IHandsAnimator>();
    mExhaust = gameObject()->GetComponentInChildren<IExhaustFire>();
    if (IExhaustFire* exhaust = Exhaust()) exhaust->Init(this);

    mTransform = engine::Ref<engine::Transform>(transform());
    mCurrentSpeedMs = Conf::AwakeSpeedMS;

    if (engine::BoxCollider* box = MainCollider.get()) {
        // The collider's size is multiplied by its local scale on each axis: a size.x of 2.0 at
        // scale 0.9 gives a width of 1.8. Scales of parent transforms are not included. Without a
        // collider the three fields keep their initial values.
        const engine::Vector3 scale = box->transform()->localScale();
        mWidth = box->size.x * scale.x;
        mLength = box->size.z * scale.z;
        mHeight = box->size.y * scale.y;
    }

    if (engine::Transform* explosion = ExplostionTransform.get()) {
        if (explosion->gameObject()->activeSelf()) explosion->gameObject()->SetActive(false);
        // Kept because BigCrash moves the explosion: each crash starts from this resting z, so the
        // shifts do not add up.
        mExplosionStartOffset = explosion->localPosition().z;
    }

    mStartRaceDistanceMeters = 0.0f;
    mAwakeMode = true;
}

// Does the part of the set-up that needs the scene and the race. The sound fader is looked up
// first, because InitVehicle at the end fades the level through it.
void PlayerVehicleController::Start() {
    // The scene's sound level, which the car fades and its sounds follow.
    mEnvironment = engine::FindObjectOfType<IEnvironmentSoundFader>();
    if (EngineSimulator* engine = Engine()) engine->SetEnvironment(mEnvironment);
    if (WheelController* wheels = Wheels()) wheels->SetEnvironment(mEnvironment);
    if (IPlayerVehicleLights* lights = Lights()) {
        if (!mGarageMode) {
            lights->SetLights(mRace.HeadlightsNeeded());
        } else if (engine::Transform* shadow = ShadowPlane.get()) {
            // The showroom shows the car from its other side.
            engine::Vector3 p = shadow->localPosition();
            p.x = -p.x;
            shadow->SetLocalPosition(p);
            engine::Vector3 s = shadow->localScale();
            s.x = -s.x;
            shadow->SetLocalScale(s);
        }
    }
    // The wheel model gets its radius here, while AccelerationSimulation divides the torque by the
    // set-up's value, so the two have to stay equal.
    if (Wheels() && Setup()) Wheels()->mWheelRadius = Setup()->WheelRadius;

    // A player level below 0.05 counts as muted. The sound handles are cleared, and since the
    // sound code tests its handles for null, the rest of the car runs on unchanged.
    const float soundLevel = PlayerData::Instance().SoundLevel();
    if (soundLevel < 0.05f) {
        // Dropped for the life of the car: a level raised later in the race brings none back.
        for (auto* source : {&SmallCrashSound, &BigCrashSound, &ScrapeSound, &InterriorSound,
                             &OvertakeSound, &HornaSound})
            source->reset();
    } else {
        mSoundEffectVolume = soundLevel;
    }

    ResetCounters();
    // False keeps the AwakeSpeedMS set in Awake and so selects gear index 3.
    InitVehicle(false);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void PlayerVehicleController::ResetVehicle(bool resetSpeed) {
    // While this is set Update holds the speed at 0 and skips the driving steps.
    mCrashed = false;
    int gear = 3;  // second: keep rolling at the speed we have
    if (resetSpeed) {
        mCurrentSpeedMs = Conf::MinSpeedMs;
        gear = 2;
    }
    // Silent, because the engine raises its shift event only for shifts that are not, and
    // subscribers should not take a reset for one.
    SetGear(gear, true);
    mInputSteer = 0.0f;
    mSteerWheelInput = 0.0f;
    if (ICarInterior* interior = Interior()) interior->SetSteer(0.0f);
}

void PlayerVehicleController::InitVehicle(bool resetSpeed) {
    ResetVehicle(resetSpeed);
    FadeSoundLevel(1.0f, 0.7f);
}

// Starts or continues driving. It leaves the speed alone; after a crash, where Update held it at
// 0, the next MovementSimulation lifts it to the floor.
void PlayerVehicleController::StartRace(bool resetDistanceMeter) {
    mCrashed = false;
    // A continue calls this again: the distance keeps counting from the first start.
    if (resetDistanceMeter && mStartRaceDistanceMeters == 0.0f && mTransform)
        mStartRaceDistanceMeters = mTransform->position().z;
    // From the next step the floor is MinSpeedMs and Update writes the distance.
    mAwakeMode = false;
    FadeSoundLevel(1.0f, 0.6f);
    if (engine::Transform* explosion = ExplostionTransform.get())
        if (explosion->gameObject()->activeSelf()) explosion->gameObject()->SetActive(false);
    mPasuedState = false;
    mPausedStateMinimumSpeed = false;
}

// Stops the motion along the road, not the whole car: Update still runs contacts, steering and
// sounds. With applyMinimumSpeed the car keeps rolling, pinned to MinSpeedMs by LongitudinalStep.
void PlayerVehicleController::PauseRace(bool applyMinimumSpeed) {
    FadeSoundLevel(0.0f, 0.2f);
    mPausedStateMinimumSpeed = applyMinimumSpeed;
    mPasuedState = true;
}

// Shifts the car and its distance origin together, so the distance driven does not jump. With z at
// 5000 and the origin at 200, a delta.z of -4000 gives 1000 and -3800, and the difference stays
// 4800. A delta with a non-finite part is refused whole.
void PlayerVehicleController::SetDeltaTransform(const engine::Vector3& delta) {
    if (!mTransform || !Mathf::IsFinite(delta.x) || !Mathf::IsFinite(delta.y) ||
        !Mathf::IsFinite(delta.z))
        return;
    mTransform->SetPosition(mTransform->position() + delta);
    mStartRaceDistanceMeters += delta.z;
}

void PlayerVehicleController::ResetCounters() {
    mStats.ResetCounters();
}

// Start looks the fader up, so a call before it, or in a scene without one, changes nothing.
void PlayerVehicleController::FadeSoundLevel(float level, float duration) {
    if (IEnvironmentSoundFader* fader = mEnvironment.get())
        fader->SetSoundLevelSmoothly(level, duration);
}

float PlayerVehicleController::EnvironmentSoundLevel() const {
    return CarSoundPort::EnvironmentSoundLevel(mEnvironment.get());
}

// ---------------------------------------------------------------------------------------------
// Controls

void PlayerVehicleController::SetGear(int gear, bool silent) {
    mCurrentGear = gear;
    // The engine may refuse (an automatic shift too soon); the request stays recorded here.
    if (EngineSimulator* engineSim = Engine()) engineSim->SetGear(gear, false, silent);
}

// In automatic the gear index decides what the pedal does: in 0 it brakes, from 1 up it is the
// throttle. With shifting by pedal on, a press past half also asks for a gear: from reverse to
// neutral below 5 m/s, from neutral to first at whatever speed.
void PlayerVehicleController::SetThrottle(float value) {
    const float a = Pedal(value);
    if (!AutomaticTransmission) {
        mInputThrottle = a;
    } else if (mCurrentGear <= 0) {
        // In reverse the throttle pedal brakes.
        mInputBrake = a;
        if (mAutoShiftGearFromThrottleAndBrake && a > 0.5f && mCurrentSpeedMs < 5.0f) ShiftGear(1);
    } else {
        mInputThrottle = a;
        // A shift that completes at once sets mInputThrottle back to 0, so the engine gets 0 from
        // this call and the pedal's value from the next one.
        if (mCurrentGear == 1 && mAutoShiftGearFromThrottleAndBrake && a > 0.5f) ShiftGear(2);
    }
    if (EngineSimulator* engineSim = Engine()) engineSim->mInputThrottle = mInputThrottle;
}

// The counterpart of SetThrottle. In a forward gear at 4 m/s, a pedal of 0.6 brakes and asks for
// neutral, while 0.4 only brakes.
void PlayerVehicleController::SetBrake(float value) {
    const float b = Pedal(value);
    if (!AutomaticTransmission) {
        mInputBrake = b;
    } else if (mCurrentGear >= 2) {
        mInputBrake = b;
        if (mAutoShiftGearFromThrottleAndBrake && b > 0.5f && mCurrentSpeedMs < 5.0f) ShiftGear(1);
    } else if (mCurrentGear == 1) {
        mInputBrake = b;
        // Asks for reverse, which the gear request refuses.
        if (mAutoShiftGearFromThrottleAndBrake && b > 0.5f && mCurrentSpeedMs < 5.0f) ShiftGear(0);
    } else {
        // In reverse the brake pedal drives.
        mInputThrottle = b;
    }
    // The lamps follow mInputBrake and not the pedal, so in reverse, where this pedal drives, they
    // show the brake value that SetThrottle stored.
    if (IPlayerVehicleLights* lights = Lights()) lights->SetBrakeLights(mInputBrake > 0.05f);
}

bool PlayerVehicleController::GetBrakeLights() const {
    const IPlayerVehicleLights* lights = Lights();
    return lights && lights->GetBrakeLights();
}

// Steering runs from -1 to 1, and a non-finite value counts as centred. The value is stored twice:
// mInputSteer serves the lane step, mLatRotationSteer the body roll in RotationSimulation.
void PlayerVehicleController::SetSteer(float value) {
    const float s = Mathf::IsFinite(value) ? Mathf::Clamp(value, -1.0f, 1.0f) : 0.0f;
    mInputSteer = s;
    mLatRotationSteer = s;
}

// Reacts to the press and not to the held state: mIncGearReq remembers the last value, so a key
// reported down for ten frames shifts one gear. In automatic the method returns before storing,
// and the remembered value stays as it was.
void PlayerVehicleController::SetIncrementGear(bool down) {
    if (AutomaticTransmission) return;
    if (down && !mIncGearReq) ShiftGear(mCurrentGear + 1);
    mIncGearReq = down;
}

// Same edge rule as SetIncrementGear. From neutral the request is index 0, which ShiftGear
// refuses.
void PlayerVehicleController::SetDecrementGear(bool down) {
    if (AutomaticTransmission) return;
    if (down && !mDecGearReq) ShiftGear(mCurrentGear - 1);
    mDecGearReq = down;
}

// Checks a request from the keys or pedals and, if the driver's hand is away from the lever, waits
// for it before the gear changes. Until then mCurrentGear still holds the old gear.
void PlayerVehicleController::ShiftGear(int gear) {
    // Reverse is never reached through a request.
    if (gear < 1 || gear == mCurrentGear) return;
    // With seven ratios the highest index is 6, fifth gear; a request for 7 ends here.
    if (!Engine() || gear >= static_cast<int>(Engine()->GearRatio.size())) return;
    IHandsAnimator* hands = Hands();
    if (!hands || hands->IsHandOnGear()) {
        CompleteShift(gear);
        return;
    }
    // The hand may arrive after the car is gone, so the callback holds a Ref and tests it before
    // use.
    engine::Ref<PlayerVehicleController> self(this);
    hands->ShiftGear(mCurrentGear, [self, gear] {
        if (self) self->CompleteShift(gear);
    });
}

// Carries out an accepted shift. The direction check comes before SetGear because it compares with
// the old gear: 1 to 2 raises the event with true, 2 to 3 raises nothing.
void PlayerVehicleController::CompleteShift(int gear) {
    if (gear == 0 || (gear >= 2 && mCurrentGear <= 1))
        mOnIntendedDirectionChangedEvent.Invoke(gear != 0);
    SetGear(gear, false);
    // mCurrentGear is the new index by now, and minus 1 gives the shown gear, so first is 1.
    // Nothing waits for this move, hence the empty callback.
    if (IHandsAnimator* hands = Hands()) hands->ShiftGear(mCurrentGear - 1, {});
    mInputThrottle = 0.0f;  // the input mapping sets it again at its next call
}

void PlayerVehicleController::SetAutomaticGearMode(EAutomaticGearMode mode) {
    if (EngineSimulator* engineSim = Engine()) engineSim->SetAutomaticGearMode(mode);
}

// The flag is kept in both places. The pedal and key methods read the car's own, and
// AccelerationSimulation copies that to the engine at each step, so a change made only on the
// engine would not last.
void PlayerVehicleController::SetAutomaticTransmission(bool on) {
    AutomaticTransmission = on;
    if (EngineSimulator* engineSim = Engine()) engineSim->SetAutomaticTransmission(on);
}

void PlayerVehicleController::SetSelector(bool on) {
    // Stored even when lamps or horn are missing, since ContactStep passes it to the contact
    // model.
    mSelector = on;
    if (IPlayerVehicleLights* lights = Lights()) lights->SetSelector(on);
    engine::AudioSource* horn = HornaSound.get();
    if (!horn) return;
    if (on) {
        if (CarSoundPort::IsPlaying(horn))
            CarSoundPort::SetVolume(horn,
                                    HornaSoundVolume * mSoundEffectVolume * EnvironmentSoundLevel());
        else
            CarSoundPort::Play(horn);
    } else {
        CarSoundPort::SetVolume(horn, 0.0f);
        CarSoundPort::Stop(horn);
    }
}

bool PlayerVehicleController::GetSelector() const {
    const IPlayerVehicleLights* lights = Lights();
    return lights && lights->GetSelector();
}

void PlayerVehicleController::SetLights(bool on) {
    if (IPlayerVehicleLights* lights = Lights()) lights->SetLights(on);
}

bool PlayerVehicleController::LampState() const {
    const IPlayerVehicleLights* lights = Lights();
    return lights && lights->LampState();
}

void PlayerVehicleController::UseNitro(bool use) {
    EngineSimulator* engineSim = Engine();
    if (!engineSim) return;
    engineSim->UseNitro(use);
    // A use is counted only when some nitro is left after the engine has handled the request.
    if (use && engineSim->GetNitroLevel() > 0.0f) mStats.NitroSwitchedOn();
}

bool PlayerVehicleController::UsingNitro() const { return Engine() && Engine()->UsingNitro(); }

void PlayerVehicleController::SetNitroLevel(float level) {
    if (EngineSimulator* engineSim = Engine()) engineSim->SetNitroLevel(level);
}

float PlayerVehicleController::GetNitroLevel() const {
    return Engine() ? Engine()->GetNitroLevel() : 0.0f;
}

bool PlayerVehicleController::GetExhaustFireActive() const {
    const IExhaustFire* exhaust = Exhaust();
    return exhaust && exhaust->GetGearShiftFireActive();
}

bool PlayerVehicleController::GetExplosionActive() const {
    const engine::Transform* explosion = ExplostionTransform.get();
    return explosion && explosion->gameObject()->activeSelf();
}

// ---------------------------------------------------------------------------------------------
// Views

void PlayerVehicleController::SetPartsEnabledState(int view) {
    // ICarInterior has no enable switch, so the component is reached through a cast to Behaviour.
    // A dynamic_cast of a null pointer gives null, so a car without a cockpit is skipped too.
    auto setCockpitEnabled = [this](bool enabled) {
        if (auto* cockpit = dynamic_cast<engine::Behaviour*>(Interior())) cockpit->SetEnabled(enabled);
    };
    // View 0 is the interior, 1 the exterior, 2 the hood, 3 the garage and 4 the multiplayer
    // exterior. Another value only turns the cockpit off.
    if (view == 0) {
        if (IPlayerVehiclePartSets* parts = PartEnabler()) parts->SetInterriorEnabled();
        if (IPlayerVehicleShaders* shaders = ShaderAdjustment()) shaders->AdjustInterriorShaders();
        setCockpitEnabled(true);
        SetMirrorEnabled(true, false);
        return;
    }
    // Comes before the test for part sets, so the cockpit goes off on a car without them too;
    // mirrors and shaders then stay as they were.
    setCockpitEnabled(false);
    IPlayerVehiclePartSets* parts = PartEnabler();
    if (!parts) return;
    IPlayerVehicleShaders* shaders = ShaderAdjustment();
    switch (view) {
        case 1:
        case 4:
            SetMirrorEnabled(false, false);
            parts->SetExterriorEnabled();
            if (view == 4) parts->SetMultiplayerExterriorEnabled(true);
            if (shaders) shaders->AdjustExterriorShaders();
            break;
        case 2:
            SetMirrorEnabled(false, false);
            parts->SetHoodEnabled();
            if (shaders) shaders->AdjustExterriorShaders();
            break;
        case 3:
            SetMirrorEnabled(true, true);
            parts->SetGarageEnabled();
            if (shaders) shaders->AdjustGarageShaders();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Read-outs

float PlayerVehicleController::GetRPM() const { return Engine() ? Engine()->RPM() : 0.0f; }

float PlayerVehicleController::GetSignedSpeed() const { return Mathf::Abs(mCurrentSpeedMs); }

std::string PlayerVehicleController::GetGearStr() const {
    return Engine() ? Engine()->GetGearStr() : std::string();
}

float PlayerVehicleController::GetMaxRPM() const { return Engine() ? Engine()->MaxEngineRPM : 0.0f; }

float PlayerVehicleController::GetRedLineRPM() const {
    return Engine() ? Engine()->RedLineRPM : 0.0f;
}

float PlayerVehicleController::GetGaugeMaxRPM() const {
    return Engine() ? Engine()->MaxGaugeRPM : 0.0f;
}

// A plain cast of a float outside the int range is undefined in C++, hence the saturating
// conversion.
int PlayerVehicleController::GetDistanceMeters() const {
    return Mathf::SaturatingToInt(mStats.DistanceMeters());
}

// ---------------------------------------------------------------------------------------------
// Contacts and crashes

PlayerVehicleController::ContactOutcome PlayerVehicleController::ContactStep(float dt, float dtl) {
    // Collects this step's state for the contact model and then applies its answer. Update has
    // already checked MainCollider, so it is used without a test.
    PlayerVehicleContactModel::Frame frame;
    frame.box = MainCollider->transform();
    frame.self = this;
    frame.width = mWidth;
    frame.length = mLength;
    frame.speedMs = mCurrentSpeedMs;
    frame.lateralSpeed = mLanes.LateralSpeed();
    frame.steer = mInputSteer;
    frame.throttle = mInputThrottle;
    frame.handling = mHandlingConstant;
    frame.mass = Mass();
    frame.acceleration = mCurrentAcceleration;
    frame.dT = dt;
    frame.dtl = dtl;
    frame.selector = mSelector;
    // mCurrentSpeed is in km/h and still comes from the previous step, as MovementSimulation runs
    // later in the frame.
    frame.watchOvertakes = mCurrentSpeed > Config::Game::HighSpeedThrehsold && !mRace.IsFreeRide();
    frame.multiplayer = mRace.IsMultiplayer();
    frame.traffic = mTrafficLookup.get();
    frame.minSpeedMs = Conf::MinSpeedMs;

    const float speedBefore = mCurrentSpeedMs;
    const ContactOutcome outcome = mContacts.Step(frame);
    if (!outcome.contacts) return outcome;
    // A big crash leaves mCurrentSpeedMs as it is for the rest of this frame: mCrashed makes
    // LongitudinalStep skip the move, and the next Update sets the speed to 0. A lesser contact
    // takes over the speed the model worked out.
    if (outcome.bigCrash) {
        mCurrentAcceleration = 0.0f;
        mLanes.StopSlide();
        mCrashed = true;
        FadeSoundLevel(0.0f, 0.5f);
        BigCrash(1.0f, speedBefore);
    } else {
        mCurrentSpeedMs = outcome.speedMs;
        if (outcome.smallCrash) SmallCrash(outcome.smallCrashMagnitude, true);
    }
    // Raised last, with speed and mCrashed already updated, and for lesser contacts as well as
    // crashes; the final argument tells them apart.
    if (mOnCrashEvent.HasSubscribers()) mOnCrashEvent.Invoke(outcome.impact, mContacts.Contacts(), mCrashed);
    return outcome;
}

// Takes its candidates from this step's contact search, so it has to run after ContactStep.
void PlayerVehicleController::OvertakeStep(float dtl, const ContactOutcome& contacts) {
    PlayerRaceStatistics::OvertakeFrame frame;
    frame.host = this;
    frame.speedKmh = mCurrentSpeed;
    frame.speedMs = mCurrentSpeedMs;
    frame.length = mLength;
    frame.impact = contacts.impact;
    frame.dtl = dtl;
    frame.left = mContacts.LeftOvertakeCandidate();
    frame.right = mContacts.RightOvertakeCandidate();
    // The statistics get their step either way; without a candidate only the sound callback is
    // left out.
    if (!frame.left && !frame.right) {
        mStats.OvertakeStep(frame);
        return;
    }
    // The host handed back is this car (the confirmation checks it still lives).
    frame.played = [](engine::Behaviour& host) {
        // The cast holds because frame.host was set to this car. Going through the argument keeps
        // the lambda free of captures.
        auto& self = static_cast<PlayerVehicleController&>(host);
        if (engine::AudioSource* sound = self.OvertakeSound.get()) {
            CarSoundPort::SetVolume(sound, self.mSoundEffectVolume * self.OvertakeSoundVolume);
            CarSoundPort::Play(sound);
        }
    };
    mStats.OvertakeStep(frame);
}

// One knock per contact episode: the free sideways step re-arms it.
void PlayerVehicleController::SmallCrash(float magnitude, bool slideCamera) {
    // True means ready: LateralStep sets it on a free step and the end of this method clears it.
    // While a contact lasts, further knocks change neither the magnitude nor the sound.
    if (!mResetSmallCrash) return;
    mSmallCrashMagnitude = magnitude;
    if (engine::AudioSource* sound = SmallCrashSound.get()) {
        if (!CarSoundPort::IsPlaying(sound) && !mCrashed) {
            CarSoundPort::SetVolume(sound, mSoundEffectVolume * SmallCrashSoundVolume * magnitude);
            CarSoundPort::Play(sound);
        }
    }
    // A slide already running is not restarted, so a second knock does not lengthen it.
    if (slideCamera && !mCrashCameraSlideTimer.IsRunning()) {
        mCrashCameraSlideTimer.SetInterval(0.3f);
        mCrashCameraSlideTimer.Start(this);
    }
    mResetSmallCrash = false;
}

// Starts the crash sound, the explosion and the camera shake. ContactStep reaches it once per
// crash, because mCrashed then keeps Update away from the contact step.
void PlayerVehicleController::BigCrash(float magnitude, float crashSpeed) {
    if (engine::AudioSource* sound = BigCrashSound.get()) {
        CarSoundPort::SetVolume(sound, mSoundEffectVolume * BigCrashSoundVolume * magnitude);
        if (!CarSoundPort::IsPlaying(sound)) CarSoundPort::Play(sound);
    }
    if (engine::Transform* explosion = ExplostionTransform.get()) {
        if (!explosion->gameObject()->activeSelf()) {
            engine::Vector3 p = explosion->localPosition();
            // A faster hit puts the explosion further ahead: at 30 m/s its z is the resting offset
            // plus 3.0 minus 0.6, so 2.4 beyond it.
            p.z = crashSpeed * 0.1f + mExplosionStartOffset - 0.6f;
            explosion->SetLocalPosition(p);
            explosion->gameObject()->SetActive(true);
        }
    }
    // A short random shake of the camera, on real time.
    mCameraShakeThread.Tick(
        this, 0.2f,
        [this] {
            float x = engine::Random::Range(0.15f, 0.25f);
            if (engine::Random::Range(0, 100) <= 50) x = -x;
            float y = engine::Random::Range(0.05f, 1.0f / 12.0f);
            if (engine::Random::Range(0, 100) <= 50) y = -y;
            // The share of the way covered per frame, capped so that a long frame cannot
            // overshoot: 0.01 s gives 0.5, while 0.02 s and more give 1.
            const float k = Mathf::Min(1.0f, 50.0f * engine::Time::unscaledDeltaTime());
            engine::Vector3& shake = mCameraFollowData.Shake;
            shake = shake + (engine::Vector3(x, y, 0.0f) - shake) * k;
        },
        {});
}

// ---------------------------------------------------------------------------------------------
// The per-frame step: the lane model and the motion along the road
float PlayerVehicleController::GetSteerSmoothingSpeed() const {
    // Handling of 10 adds 0.8 to the constant 4. Update divides by the result to get a smoothing
    // time, so it has to stay above zero.
    const float handling = Setup() ? Setup()->Handling() : 0.0f;
    return SteerSmoothingSpeed + SteerSmoothVsSpeedInc * mCurrentSpeed + 0.08f * handling + 4.0f;
}

// The lateral speed (m/s) at full steering.
float PlayerVehicleController::GetHandlingConstant() const {
    // Handling of 1.5 gives 12 m/s before the speed part is added.
    const float handling = Setup() ? Setup()->Handling() : 0.0f;
    return 8.0f * handling + HandlingVsSpeedInc * mCurrentSpeed;
}

// Runs one frame in a fixed order: contacts, overtakes, the sideways step, then the motion along
// the road. ContactStep has to lead, since the other three take its outcome. Skid marks and road
// noise are handled in the crashed state too.
void PlayerVehicleController::Update() {
    if (mGarageMode) return;
    if (!Engine() || !Wheels() || !Setup() || !MainCollider || !mTransform) {
        // The template is broken; standing still beats stepping on missing parts.
        if (!mBrokenTemplateLogged) {
            engine::Log::Error("PlayerVehicleController: '" + gameObject()->name() +
                               "' lacks its engine, wheels, set-up or main collider; not driving");
            mBrokenTemplateLogged = true;
        }
        return;
    }

    const float dt = engine::Time::deltaTime();
    // At time scale 0 nothing moves, and the engine model divides by its step.
    if (!(dt > 0.0f) || !Mathf::IsFinite(dt)) return;
    // Two clocks run here: dt moves the car, dtl goes to the engine and wheel models. With a
    // TimeScale of 2, a dt of 0.02 gives a dtl of 0.01.
    const float dtl = dt / Config::Game::TimeScale;
    // Both values depend on mCurrentSpeed and are fixed here before the speed changes. ContactStep
    // reads mHandlingConstant from the field, so it has to be set by then.
    mSteerSmoothingSpeed = GetSteerSmoothingSpeed();
    mHandlingConstant = GetHandlingConstant();

    if (!mAwakeMode) mStats.SetDistance(mTransform->position().z - mStartRaceDistanceMeters);

    if (mCrashed) {
        // A crashed car is held still in each frame until ResetVehicle or StartRace clears
        // mCrashed. The scrape sound is stopped in this branch because ScrapeSoundStep is not
        // reached.
        mCurrentSpeedMs = 0.0f;
        mCurrentAcceleration = 0.0f;
        mLanes.ReleaseSteer();
        if (engine::AudioSource* scrape = ScrapeSound.get()) {
            CarSoundPort::SetVolume(scrape, 0.0f);
            CarSoundPort::Stop(scrape);
        }
        UseNitro(false);
    } else {
        mStats.OppositeLaneCheck(mTransform->position().x, dt);
        mContacts.BeginStep();
        const ContactOutcome contacts = ContactStep(dt, dtl);
        OvertakeStep(dtl, contacts);
        LateralStep(dt, dtl, mSteerSmoothingSpeed, mHandlingConstant, contacts);

        mOutputSteer = mInputSteer;
        // Only the steering wheel and the hands get this smoothed value; the lane step is given
        // the raw input. A smoothing speed of 10 gives a time of 1 / 8 = 0.125 s.
        mSteerWheelInput = mDamperSteeringWheelInput.SmoothDamp(
            mSteerWheelInput, mInputSteer, 1.0f / (0.8f * mSteerSmoothingSpeed), Mathf::Infinity, dt);
        if (ICarInterior* interior = Interior()) interior->SetSteer(mSteerWheelInput);
        if (IHandsAnimator* hands = Hands()) hands->SetSteer(mSteerWheelInput);

        // Paused without the minimum speed: speed, engine and pitch stay frozen.
        if (!mPasuedState || mPausedStateMinimumSpeed) LongitudinalStep(dt, dtl, contacts);
        ScrapeSoundStep(dtl);
    }

    // Reading IsGearChanged clears the engine's flag, so it is called once per frame and the
    // result kept; a second call would see false.
    const bool gearChanged = mGearChangeRedge.IsRised(Engine()->IsGearChanged());
    Wheels()->HandleWheelSkidmarks2(dt, mCurrentSpeedMs, mInputThrottle, mInputBrake,
                                    mLanes.MoveSteer(), mCurrentAcceleration, gearChanged);
    RoadNoiseStep();
}

// ---------------------------------------------------------------------------------------------
// Sideways

void PlayerVehicleController::SetParticlesActive(engine::Transform* particles, bool active) {
    if (!particles) return;
    engine::GameObject* go = particles->gameObject();
    // LateralStep asks for the same state frame after frame, so SetActive is called only on a
    // change.
    if (go->activeSelf() != active) go->SetActive(active);
}

// Moves the car sideways in two halves: CheckStep says what holds the car (an edge, a blocker or
// nothing) and MoveStep acts on it. The blockers come from the contact step of the same frame.
void PlayerVehicleController::LateralStep(float dt, float dtl, float s, float h,
                                          const ContactOutcome& contacts) {
    using Hold = PlayerLaneModel::Hold;
    PlayerLaneModel::Frame frame;
    frame.car = mTransform.get();
    frame.box = MainCollider->transform();
    frame.yawPivot = SteeringRotationPoint.get();
    frame.width = mWidth;
    frame.length = mLength;
    // Pushing a chain of traffic cars, the steering shrinks to a quarter.
    frame.steer = mContacts.Pushing() ? mInputSteer * 0.25f : mInputSteer;
    frame.blocked = contacts.blocked;
    frame.leftBlockerX = contacts.leftBlockerX;
    frame.rightBlockerX = contacts.rightBlockerX;
    frame.blockerYaw = contacts.blockerYaw;
    frame.smoothing = s;
    frame.handlingConstant = h;
    frame.handling = Setup()->Handling();
    frame.speedKmh = mCurrentSpeed;
    frame.maxHandlingDamp = MaxVelocityHandlingDamp;
    frame.maxRotationDamp = MaxVelocityRotationDamp;
    frame.dT = dt;
    frame.dtl = dtl;

    const PlayerLaneModel::Check check = mLanes.CheckStep(frame);
    const bool edge = check.hold == Hold::LeftEdge || check.hold == Hold::RightEdge;
    if (check.hold == Hold::Free) {
        // The particles go off only on a free step, so a car that passes straight from an edge to
        // a blocker keeps them until it is free.
        SetParticlesActive(RightParticles.get(), false);
        SetParticlesActive(LeftParticles.get(), false);
        mResetSmallCrash = true;
    }
    // The crash sound starts before an edge pushes the car back, after a blocker has.
    if (edge) SmallCrash(check.scrapeMagnitude, false);
    mLanes.MoveStep(frame, check.hold);
    if (!edge && check.hold != Hold::Free) SmallCrash(check.scrapeMagnitude, false);
    if (check.hold == Hold::LeftEdge) SetParticlesActive(LeftParticles.get(), true);
    if (check.hold == Hold::RightEdge) SetParticlesActive(RightParticles.get(), true);
}

// ---------------------------------------------------------------------------------------------
// Along the road

void PlayerVehicleController::LongitudinalStep(float dt, float dtl, const ContactOutcome& contacts) {
    // Pinned at the start of each step, so the speed that MovementSimulation adds does not build
    // up over frames.
    if (mPausedStateMinimumSpeed) {
        mCurrentSpeedMs = Conf::MinSpeedMs;
        mCurrentAcceleration = 0.0f;
    }
    float a = AccelerationSimulation(dtl, mCurrentSpeedMs, mInputSteer,
                                     mContacts.EngagedFriction(), mContacts.EngagedMass(), false);
    // Stored before the clamp below, so the skid marks and the next contact step see the full
    // deceleration.
    mCurrentAcceleration = a;

    float pitch = 0.0f;
    // The body pitches only when the acceleration agrees with a pressed pedal. Brake 0.6 with a =
    // -5 pitches it; throttle 0.3 with a = -1 leaves the target at 0, as do the rev limit and
    // released pedals.
    const bool idle = mInputThrottle < 0.05f && mInputBrake < 0.05f;
    const bool throttleAgainst = mInputThrottle >= 0.05f && a < 0.0f;
    const bool brakeAgainst = mInputBrake >= 0.05f && a > 0.0f;
    if (!(Engine()->IsEngineCutOff() || idle || throttleAgainst || brakeAgainst)) {
        // On the floor the nose never dips: the floor holds the car, not the brakes.
        if (mCurrentSpeedMs < Conf::MinSpeedMs + 0.01f) a = Mathf::Clamp(a, 0.0f, 200.0f);
        pitch = a;
    }

    // Comes before the move, so the camera data works with the speed the step began with.
    CalculateAcceleratioDatas(dt, a, mCurrentLateralAcceleration);
    // ContactStep may have set mCrashed earlier in this frame; the car then goes no further along
    // the road.
    if (!mCrashed) MovementSimulation(dt, a, false);
    RotationSimulation(dtl, mInputSteer, pitch, contacts.sideContact);
}

// Works out the acceleration along the road for driving and performance tests alike. The wheels
// are stepped first because the engine needs their rpm. WheelRadius and the total mass are
// divisors and must not be zero. The lateral acceleration for the camera is updated on the way.
float PlayerVehicleController::AccelerationSimulation(float dT, float speed, float steer,
                                                      float additionalFriction,
                                                      float additionalMass, bool simulateOnly) {
    WheelController* wheels = Wheels();
    EngineSimulator* engineSim = Engine();
    const PlayerVehicleSetup* setup = Setup();

    wheels->Simulate(dT, speed, steer * kFrontWheelSteer, simulateOnly);
    engineSim->SetAutomaticTransmission(AutomaticTransmission);
    const float torque = engineSim->Simulate(dT, wheels->GetWheelRPM(), simulateOnly);

    // A tenth of the brake value is the deceleration in m/s²: 120 at half pedal gives 6. It acts
    // against the direction of motion and ends 0.2 m/s above the floor.
    const float brakeForce = setup->Brake();
    float brakeDeceleration = 0.0f;
    if (speed > Conf::MinSpeedMs + 0.2f)
        brakeDeceleration = -mInputBrake * brakeForce / 10.0f;
    else if (speed < -0.5f)
        brakeDeceleration = mInputBrake * brakeForce / 10.0f;

    float drive = 0.0f;
    // While the clutch effect is on or the brake is past half, the whole term is dropped, drag
    // included, and the brake alone decides.
    if (!engineSim->ClutchEffect() && !(mInputBrake > 0.5f)) {
        // Drag grows with v and v². Torque 3000, radius 0.3, coefficient 0.5, 20 m/s and 1500 kg
        // give 10000 N less 180 and 200, so 9620 N or about 6.4 m/s². The additional friction and
        // mass are zero unless the contact model supplies them.
        const float f = setup->FrictionDampingCoefficient();
        const float v = speed;
        const float friction = 18.0f * f * v + f * v * v + additionalFriction * v * v +
                               600.0f * additionalFriction;
        drive = (torque / setup->WheelRadius - friction) / (setup->Mass + additionalMass);
    }

    // dT is already dt / TimeScale, so the second division cancels the first and leaves the change
    // per dt.
    mCurrentLateralAcceleration =
        (mLanes.LateralSpeed() - mOldLateralSpeed) / dT / Config::Game::TimeScale;
    mOldLateralSpeed = mLanes.LateralSpeed();

    // The callers integrate over dt, which is TimeScale times dT. Dividing here makes the speed
    // gained equal the physical acceleration times dT.
    return (brakeDeceleration + drive) / Config::Game::TimeScale;
}

// Integrates speed and position over dT. A simulate-only call still writes the speed fields and
// the statistics; it leaves out only the transform.
void PlayerVehicleController::MovementSimulation(float dT, float acceleration, bool simulateOnly) {
    const float u0 = mCurrentSpeedMs;
    // Neither braking nor drag takes the speed below this floor.
    const float floor = mAwakeMode ? Conf::AwakeSpeedMS : Conf::MinSpeedMs;
    mCurrentSpeedMs = Mathf::Clamp(u0 + dT * acceleration, floor, kSpeedCeiling);

    const float kmh = mCurrentSpeedMs * 3.6f;
    // Needs the old speed beside the new one, so it runs before mCurrentSpeed is overwritten.
    mStats.HighSpeedCheck(kmh, mCurrentSpeed, dT);
    mCurrentSpeed = kmh;
    mStats.MaxSpeed(kmh);

    if (simulateOnly) return;
    // The move uses the speed before the floor and the acceleration as given.
    const Vector3 p = mTransform->position();
    // With 20 m/s, 5 m/s² and 0.02 s the move is 0.4 + 0.001 = 0.401 m. MoveTowards caps it at
    // kMaxMovePerFrame, so one long frame cannot throw the car far ahead.
    const float z = p.z + u0 * dT + 0.5f * acceleration * dT * dT;
    mTransform->SetPosition(Vector3::MoveTowards(p, Vector3(p.x, p.y, z), kMaxMovePerFrame));
}

void PlayerVehicleController::RotationSimulation(float dT, float /*steer*/, float accForLonRotation,
                                                 bool /*sideContact*/) {
    if (engine::Transform* pitchPivot = LongitudalRotationPoint.get()) {
        // The minus turns forward acceleration into a negative angle. LonRotTime acts as a rate:
        // at 5, a dT of 0.02 covers a tenth of the remaining angle, and Min ends a long frame at
        // the target.
        const float pitch = -Mathf::Clamp(LonRotCoeff * accForLonRotation, -LonRotRange, LonRotRange);
        pitchPivot->SetLocalRotation(Quaternion::Slerp(pitchPivot->localRotation(),
                                                       Quaternion::Euler(pitch, 0.0f, 0.0f),
                                                       Mathf::Min(1.0f, LonRotTime * dT)));
    }
    if (engine::Transform* rollPivot = LateralRotationPoint.get()) {
        // Closer cameras see less roll.
        float k = LatRotCoeff;
        // A LatRotCoeff of 7 becomes 5 in mode 4, about 6 in mode 3 and 4 in mode 2.
        switch (PlayerData::Instance().CameraMode()) {
            case 4: k /= 1.4f; break;
            case 3: k /= 1.16f; break;
            case 2: k /= 1.75f; break;
            default: break;
        }
        const float roll = Mathf::Clamp(k * mLatRotationSteer, -LatRotRange, LatRotRange);
        rollPivot->SetLocalRotation(Quaternion::Slerp(rollPivot->localRotation(),
                                                      Quaternion::Euler(0.0f, 0.0f, roll),
                                                      Mathf::Min(1.0f, LatRotTime * dT)));
    }
}

// ---------------------------------------------------------------------------------------------
// Sounds of the step

void PlayerVehicleController::ScrapeSoundStep(float dtl) {
    engine::AudioSource* scrape = ScrapeSound.get();
    if (!scrape) return;
    if (!mLanes.Scraping()) {
        // The volume goes to 0 before the stop, so the next scrape begins silent and rises from
        // there.
        CarSoundPort::SetVolume(scrape, 0.0f);
        CarSoundPort::Stop(scrape);
        return;
    }
    if (CarSoundPort::IsPlaying(scrape)) {
        const float target = ScrapeSoundVolume * mSoundEffectVolume * EnvironmentSoundLevel();
        const float scale = engine::Time::timeScale();
        // Dividing by the running time scale keeps the fade as quick in slow motion as at normal
        // speed. At scale 0 the division is avoided and the volume may go straight to its target.
        const float step = scale > 0.0f ? dtl / scale : Mathf::Infinity;
        CarSoundPort::SetVolume(scrape,
                                Mathf::MoveTowards(CarSoundPort::Volume(scrape), target, step));
    } else {
        // Counts as playing while it waits, so the volume already rises toward the scrape.
        scrape->PlayDelayed(0.1f);
    }
}

void PlayerVehicleController::RoadNoiseStep() {
    engine::AudioSource* noise = InterriorSound.get();
    if (!noise) return;
    // Up to the minimum speed the noise is silent but keeps playing. Above the maximum speed the
    // volume stays put and the pitch rises by 0.001 per m/s, so 20 m/s more add 0.02.
    const float u = mCurrentSpeedMs;
    float volume = 0.0f;
    float pitch = 0.0f;
    if (u > InteriorSoundMaxSpeed) {
        volume = InterriorSoundMaxVolume;
        pitch = InterriorSoundMaxPitch + (u - InteriorSoundMaxSpeed) * 0.001f;
    } else if (u > InterriorSoundMinSpeed) {
        // The branches bound u, so k stays between 0 and 1 and the divisor is above zero. With
        // limits 10 and 50, 30 m/s gives 0.5.
        const float k = (u - InterriorSoundMinSpeed) / (InteriorSoundMaxSpeed - InterriorSoundMinSpeed);
        volume = Mathf::Lerp(InterriorSoundMinVolume, InterriorSoundMaxVolume, k);
        pitch = Mathf::Lerp(InterriorSoundMinPitch, InterriorSoundMaxPitch, k);
    }
    CarSoundPort::SetVolume(noise, volume * mSoundEffectVolume * EnvironmentSoundLevel());
    CarSoundPort::SetPitch(noise, pitch);
    if (!CarSoundPort::IsPlaying(noise)) CarSoundPort::Play(noise);
}



// ---------------------------------------------------------------------------------------------
// Performance tests

class PlayerVehicleController::PerformanceTestCar final : public PlayerPerformanceSimulation::Car {
public:
    // Lets the performance simulation drive the real car through a narrow interface. It works on
    // the live fields and restores none of them afterwards.
    explicit PerformanceTestCar(PlayerVehicleController& car) : mCar(car) {}

    void PrepareForTest() override {
        // Start sets the same radius; repeating it lets a test run on a car whose Start has not
        // run.
        mCar.Wheels()->mWheelRadius = mCar.Setup()->WheelRadius;
        mCar.SetAutomaticTransmission(true);
        // In awake mode the speed floor would be AwakeSpeedMS and not the MinSpeedMs the test
        // starts from.
        mCar.mAwakeMode = false;
        mCar.mCurrentSpeedMs = Conf::MinSpeedMs;
    }
    void SetThrottle(float value) override { mCar.SetThrottle(value); }
    void SetBrake(float value) override { mCar.SetBrake(value); }
    void Step(float h, bool move) override {
        // Same use of time as in LongitudinalStep: h / TimeScale for the forces, h itself for the
        // motion. Steering and pushed load are zero.
        const float a = mCar.AccelerationSimulation(h / Config::Game::TimeScale, mCar.mCurrentSpeedMs,
                                                    0.0f, 0.0f, 0.0f, true);
        mCar.mCurrentAcceleration = a;
        mCar.MovementSimulation(h, a, !move);
    }
    float SpeedKmh() const override { return mCar.mCurrentSpeed; }
    float DistanceZ() const override { return mCar.mTransform->position().z; }

private:
    PlayerVehicleController& mCar;  // for one test run
};

// The adapter uses engine, wheels and set-up unchecked, so a car that lacks one gets an empty
// result.
VehiclePerformanceData PlayerVehicleController::PerformanceSimulation(float dT, float maxSeconds) {
    if (!Engine() || !Wheels() || !Setup()) return {};
    PerformanceTestCar car(*this);
    return mPerformance.Run(car, dT, maxSeconds);
}

VehiclePerformanceData PlayerVehicleController::CarrierPerformanceSimulation(float dT) {
    // The transform is tested as well, because DistanceZ and a moving Step use it unchecked.
    if (!Engine() || !Wheels() || !Setup() || !mTransform) return {};
    PerformanceTestCar car(*this);
    return mPerformance.RunCarrier(car, dT);
}

// ---------------------------------------------------------------------------------------------
// Camera and feel

void PlayerVehicleController::CalculateAcceleratioDatas(float dT, float longitudalAcc,
                                                        float lateralAcc) {
    // Feeds the feel vector and the follow data of the cameras. The values mostly move by a Lerp
    // from their last state with a rate times dT, so they close in on a new target over several
    // frames.
    const float a = longitudalAcc;
    const float la = lateralAcc;
    const float v = mCurrentSpeed;
    const float u = mCurrentSpeedMs;
    // Scaled speed above the floor: 40 m/s above it gives 6, which widens a base view of 60 to 66.
    const float d = (u - Conf::MinSpeedMs) * 0.15f;
    const int c = PlayerData::Instance().CameraMode();
    const bool nitro = UsingNitro();

    // Feel vector: a smoothed part and a speed-dependent jitter.
    mLonAccData = Mathf::Lerp(mLonAccData, (1.0f + 0.01f * v) * a, 7.0f * dT);
    mTotalSmoothAcceleration.x = Mathf::Lerp(
        mTotalSmoothAcceleration.x, -(0.15f * la + 3.0f * mLanes.LateralSpeed()), 12.0f * dT);
    mTotalSmoothAcceleration.y = Mathf::Lerp(mTotalSmoothAcceleration.y, mLonAccData, 12.0f * dT);
    // The lower limit of 0.9 is reached at about 333 km/h.
    mTotalSmoothAcceleration.z = Mathf::Lerp(
        mTotalSmoothAcceleration.z, Mathf::Clamp(1.0f - 0.0003f * v, 0.9f, 1.0f), 12.0f * dT);
    const float r1 = engine::Random::Range(-10.0f, 10.0f);
    const float r2 = engine::Random::Range(-10.0f, 10.0f);
    // The share of new noise per frame: 0.08 at 200 km/h and 0.02 s, 0.32 with nitro. A speed of 0
    // makes the quotient infinite and the clamp brings f to 1, while the noise targets are then 0.
    float f = (200.0f / v + 3.0f) * dT;
    if (nitro) f *= 4.0f;
    f = Mathf::Clamp01(f);
    mTotalNoiseAcceleration.x = Mathf::Lerp(mTotalNoiseAcceleration.x, 0.006f * r1 * v, f);
    mTotalNoiseAcceleration.y = Mathf::Lerp(mTotalNoiseAcceleration.y, 0.006f * r2 * v, f);
    mTotalNoiseAcceleration.z = Mathf::Lerp(mTotalNoiseAcceleration.z, 0.0f, f);
    mTotalAcceleration = mTotalSmoothAcceleration + mTotalNoiseAcceleration;

    CameraFollowData::CBack& back = mCameraFollowData.Back;
    CameraFollowData::CInside& inside = mCameraFollowData.Inside;
    CameraFollowData::CTFRacer& top = mCameraFollowData.TFRacer;
    bool hasShake = false;
    float shakeX = 0.0f, shakeY = 0.0f, shakeRate = 0.0f;
    const float b = mInputBrake;

    // Braking and the slide take priority over nitro and throttle, but only from 0.1 m/s above the
    // floor; below that the gear decides.
    if ((b > 0.01f || mCrashCameraSlideTimer.IsRunning()) && u >= Conf::MinSpeedMs + 0.1f) {
        // Braking or sliding after a knock.
        if (c == 2) back.CameraTilt = Mathf::Lerp(back.CameraTilt, 5.0f, 3.0f * dT);
        inside.CameraFOV = Mathf::Lerp(inside.CameraFOV, d + 61.0f, 2.0f * dT);
        back.CameraFOV = Mathf::Lerp(back.CameraFOV, d + 60.0f, 2.0f * dT);
        if (b > 0.01f) {
            back.CameraHeight = Mathf::Lerp(back.CameraHeight, 0.1f * b, 3.0f * dT);
            back.CameraFar = Mathf::Lerp(back.CameraFar, 0.0285f * d + 0.7f * b, 5.0f * dT);
            inside.CameraFar = Mathf::Lerp(inside.CameraFar, 0.0065f * d + 0.055f * b, 10.0f * dT);
            const float t = 0.006f * (u - Conf::MinSpeedMs) + 1.2f * b;
            top.CameraFar = Mathf::Lerp(top.CameraFar, t, 5.0f * dT);
            top.CameraTilt = Mathf::Lerp(top.CameraTilt, 1.7f * t, 10.0f * dT);
            // Derived from the back camera's height just updated above, so the order of these
            // lines matters.
            top.CameraHeight = -7.0f * back.CameraHeight;
        } else {
            // Half the knock's magnitude stands in for the brake pedal: a magnitude of 1 pulls
            // like b = 0.5.
            const float s = 0.5f * mSmallCrashMagnitude;
            back.CameraFar = Mathf::Lerp(back.CameraFar, 0.0285f * d + 0.7f * s, 12.5f * dT);
            back.CameraHeight = Mathf::Lerp(back.CameraHeight, 0.1f * s, 7.5f * dT);
            inside.CameraFar = Mathf::Lerp(inside.CameraFar, 0.0065f * d + 0.055f * s, 10.0f * dT);
            const float t = 0.006f * (u - Conf::MinSpeedMs) + 1.2f * s;
            top.CameraFar = Mathf::Lerp(top.CameraFar, t, 15.0f * dT);
            top.CameraTilt = Mathf::Lerp(top.CameraTilt, 1.7f * t, 15.0f * dT);
            top.CameraHeight = -6.0f * back.CameraHeight;
        }
    } else if (mCurrentGear >= 2) {
        if (nitro) {
            // Only camera modes 1 to 3 shake; in another mode the range stays 0. Mode 3 gets the
            // least and mode 1 the most.
            float range = 0.0f;
            switch (c) {
                case 3: range = 0.0025f; shakeRate = 20.0f; break;
                case 2: range = 0.015f; shakeRate = 30.0f; break;
                case 1: range = 0.03f; shakeRate = 30.0f; break;
                default: break;
            }
            if (range > 0.0f) {
                hasShake = true;
                shakeX = engine::Random::Range(-range, range);
                shakeY = engine::Random::Range(-range, range);
            }
            back.CameraFar = Mathf::Lerp(back.CameraFar, 0.03f * d - 0.15f, 2.0f * dT);
            back.CameraTilt = Mathf::Lerp(back.CameraTilt, c == 2 ? -2.0f : 0.0f, 3.0f * dT);
            back.CameraFOV = Mathf::Lerp(back.CameraFOV, d + 75.0f, 2.0f * dT);
            back.CameraHeight = Mathf::Lerp(back.CameraHeight, c == 2 ? -0.1f : 0.0f, 3.0f * dT);
            inside.CameraFar = Mathf::Lerp(inside.CameraFar, 0.0065f * d + 0.0005f, 3.0f * dT);
            inside.CameraFOV = Mathf::Lerp(inside.CameraFOV, d + 67.0f, 3.0f * dT);
            top.CameraFar =
                Mathf::Lerp(top.CameraFar, 0.003f * (u - Conf::MinSpeedMs) - 1.0f, 3.0f * dT);
            top.CameraTilt = Mathf::Lerp(top.CameraTilt, -0.5f, 3.0f * dT);
            top.CameraHeight = -6.0f * back.CameraHeight;
        } else {
            // A throttle of 0.01 or less counts as none. Full throttle lowers the back camera's
            // far target by 0.6, half throttle by 0.3.
            const float w = mInputThrottle > 0.01f ? mInputThrottle : 0.0f;
            back.CameraFar = Mathf::Lerp(back.CameraFar, 0.044f * d - 0.6f * w, 2.0f * dT);
            back.CameraTilt = Mathf::Lerp(back.CameraTilt, w > 0.0f ? -1.5f : 0.0f, 3.0f * dT);
            back.CameraFOV = Mathf::Lerp(back.CameraFOV, d + 60.0f, 2.0f * dT);
            back.CameraHeight = Mathf::Lerp(back.CameraHeight, 0.0f, 3.0f * dT);
            inside.CameraFar = Mathf::Lerp(inside.CameraFar, 0.0065f * d - 0.02f * w, 3.0f * dT);
            inside.CameraFOV = Mathf::Lerp(inside.CameraFOV, d + 61.0f, 3.0f * dT);
            top.CameraFar =
                Mathf::Lerp(top.CameraFar, 0.003f * (u - Conf::MinSpeedMs) - 0.4f * w, 3.0f * dT);
            top.CameraTilt = Mathf::Lerp(top.CameraTilt, w > 0.0f ? -0.5f : 0.0f, 3.0f * dT);
            top.CameraHeight = -6.0f * back.CameraHeight;
        }
    } else {
        // Neutral or reverse requested.
        back.CameraFar = Mathf::Lerp(back.CameraFar, 0.0f, 3.0f * dT);
        back.CameraTilt = Mathf::Lerp(back.CameraTilt, 0.0f, 3.0f * dT);
        back.CameraFOV = Mathf::Lerp(back.CameraFOV, 61.0f, 2.0f * dT);
        back.CameraHeight = Mathf::Lerp(back.CameraHeight, 0.0f, 3.0f * dT);
        top.CameraFar = Mathf::Lerp(Mathf::Lerp(back.CameraFar, 0.0f, 3.0f * dT), 0.0f, 3.0f * dT);
        top.CameraTilt =
            Mathf::Lerp(Mathf::Lerp(back.CameraTilt, 0.0f, 3.0f * dT), 0.0f, 3.0f * dT);
        top.CameraHeight = -6.0f * back.CameraHeight;
    }

    // The clamp holds the first part within ±0.819, since a speed difference over one short step
    // can peak sharply.
    back.CameraStrafe = Mathf::Lerp(
        back.CameraStrafe,
        0.00819f * Mathf::Clamp(la, -100.0f, 100.0f) + 0.05f * mLanes.LateralSpeed(), 5.0f * dT);

    engine::Vector3& shake = mCameraFollowData.Shake;
    // BigCrash writes the same vector. It decays here only while nitro is off; nitro in a mode
    // without a range leaves it as it is.
    if (hasShake) {
        shake.x = Mathf::Lerp(shake.x, shakeX, shakeRate * dT);
        shake.y = Mathf::Lerp(shake.y, shakeY, shakeRate * dT);
        shake.z = Mathf::Lerp(shake.z, 0.0f, shakeRate * dT);
    } else if (!nitro) {
        shake.x = Mathf::Lerp(shake.x, 0.0f, 10.0f * dT);
        shake.y = Mathf::Lerp(shake.y, 0.0f, 10.0f * dT);
        shake.z = Mathf::Lerp(shake.z, 0.0f, 10.0f * dT);
    }
}

}  // namespace vd
