#include "vehicle/PlayerVehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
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

namespace {

// Pedal input: clamped to [0, 1]; a non-finite value counts as released.
float Pedal(float value) { return Mathf::IsFinite(value) ? Mathf::Clamp01(value) : 0.0f; }

}  // namespace

PlayerVehicleController::PlayerVehicleController() = default;

// A clone gets fresh smoothing, timers and events (CarEvent and the timer types copy without
// subscribers or running routines); its handles are remapped in OnCloned.
PlayerVehicleController::PlayerVehicleController(const PlayerVehicleController& other) = default;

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

void PlayerVehicleController::SetRaceContext(const RaceContext& race,
                                             engine::Ref<ITrafficLookup> traffic,
                                             engine::Ref<IRoadReflections> reflections) {
    mRace = race;
    mTrafficLookup = std::move(traffic);
    mStats.SetRace(race);
    if (IPlayerVehicleShaders* shaders = ShaderAdjustment())
        shaders->SetRace(race.TimeOfDayIndex(), std::move(reflections));
}

void PlayerVehicleController::SetCurrentSpeedMs(float speedMs) {
    if (Mathf::IsFinite(speedMs)) mCurrentSpeedMs = speedMs;
}

float PlayerVehicleController::Mass() const { return Setup() ? Setup()->Mass : 0.0f; }

IVehicleSetupInterface* PlayerVehicleController::VehicleSetup() { return Setup(); }

// ---------------------------------------------------------------------------------------------
// Creation and first frame

void PlayerVehicleController::FindCompanions() {
    engine::GameObject* go = gameObject();
    mEngineSimulator = engine::Ref<EngineSimulator>(go->GetComponent<EngineSimulator>());
    mWheelController = engine::Ref<WheelController>(go->GetComponent<WheelController>());
    mSetup = engine::Ref<PlayerVehicleSetup>(go->GetComponent<PlayerVehicleSetup>());
    mLights = go->GetComponent<IPlayerVehicleLights>();
    mPartEnabler = go->GetComponent<IPlayerVehiclePartSets>();
    mShaderAdjustment = go->GetComponent<IPlayerVehicleShaders>();
    mInterior = go->GetComponent<ICarInterior>();
}

void PlayerVehicleController::Awake() {
    mGarageMode = Config::GameUtils::IsGarageScene();

    FindCompanions();
    if (EngineSimulator* engineSim = Engine()) {
        engineSim->OnNitroAvailableEvent.Subscribe(
            this, [this](bool available) { mOnNitroAvailableEvent.Invoke(available); });
        engineSim->OnShiftGearEvent.Subscribe(this,
                                              [this](int gear) { mOnShiftGearEvent.Invoke(gear); });
        engineSim->OnNitroEvent.Subscribe(this,
                                          [this](bool burning) { mOnNitroEvent.Invoke(burning); });
    }
    if (Setup()) Setup()->Init(Engine(), Wheels());
    mHands = gameObject()->GetComponentInChildren<IHandsAnimator>();
    mExhaust = gameObject()->GetComponentInChildren<IExhaustFire>();
    if (IExhaustFire* exhaust = Exhaust()) exhaust->Init(this);

    mTransform = engine::Ref<engine::Transform>(transform());
    mCurrentSpeedMs = Conf::AwakeSpeedMS;

    if (engine::BoxCollider* box = MainCollider.get()) {
        const engine::Vector3 scale = box->transform()->localScale();
        mWidth = box->size.x * scale.x;
        mLength = box->size.z * scale.z;
        mHeight = box->size.y * scale.y;
    }

    if (engine::Transform* explosion = ExplostionTransform.get()) {
        if (explosion->gameObject()->activeSelf()) explosion->gameObject()->SetActive(false);
        mExplosionStartOffset = explosion->localPosition().z;
    }

    mStartRaceDistanceMeters = 0.0f;
    mAwakeMode = true;
}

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
    if (Wheels() && Setup()) Wheels()->mWheelRadius = Setup()->WheelRadius;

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
    InitVehicle(false);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void PlayerVehicleController::ResetVehicle(bool resetSpeed) {
    mCrashed = false;
    int gear = 3;  // second: keep rolling at the speed we have
    if (resetSpeed) {
        mCurrentSpeedMs = Conf::MinSpeedMs;
        gear = 2;
    }
    SetGear(gear, true);
    mInputSteer = 0.0f;
    mSteerWheelInput = 0.0f;
    if (ICarInterior* interior = Interior()) interior->SetSteer(0.0f);
}

void PlayerVehicleController::InitVehicle(bool resetSpeed) {
    ResetVehicle(resetSpeed);
    FadeSoundLevel(1.0f, 0.7f);
}

void PlayerVehicleController::StartRace(bool resetDistanceMeter) {
    mCrashed = false;
    // A continue calls this again: the distance keeps counting from the first start.
    if (resetDistanceMeter && mStartRaceDistanceMeters == 0.0f && mTransform)
        mStartRaceDistanceMeters = mTransform->position().z;
    mAwakeMode = false;
    FadeSoundLevel(1.0f, 0.6f);
    if (engine::Transform* explosion = ExplostionTransform.get())
        if (explosion->gameObject()->activeSelf()) explosion->gameObject()->SetActive(false);
    mPasuedState = false;
    mPausedStateMinimumSpeed = false;
}

void PlayerVehicleController::PauseRace(bool applyMinimumSpeed) {
    FadeSoundLevel(0.0f, 0.2f);
    mPausedStateMinimumSpeed = applyMinimumSpeed;
    mPasuedState = true;
}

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
        if (mCurrentGear == 1 && mAutoShiftGearFromThrottleAndBrake && a > 0.5f) ShiftGear(2);
    }
    if (EngineSimulator* engineSim = Engine()) engineSim->mInputThrottle = mInputThrottle;
}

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
    if (IPlayerVehicleLights* lights = Lights()) lights->SetBrakeLights(mInputBrake > 0.05f);
}

bool PlayerVehicleController::GetBrakeLights() const {
    const IPlayerVehicleLights* lights = Lights();
    return lights && lights->GetBrakeLights();
}

void PlayerVehicleController::SetSteer(float value) {
    const float s = Mathf::IsFinite(value) ? Mathf::Clamp(value, -1.0f, 1.0f) : 0.0f;
    mInputSteer = s;
    mLatRotationSteer = s;
}

void PlayerVehicleController::SetIncrementGear(bool down) {
    if (AutomaticTransmission) return;
    if (down && !mIncGearReq) ShiftGear(mCurrentGear + 1);
    mIncGearReq = down;
}

void PlayerVehicleController::SetDecrementGear(bool down) {
    if (AutomaticTransmission) return;
    if (down && !mDecGearReq) ShiftGear(mCurrentGear - 1);
    mDecGearReq = down;
}

void PlayerVehicleController::ShiftGear(int gear) {
    // Reverse is never reached through a request.
    if (gear < 1 || gear == mCurrentGear) return;
    if (!Engine() || gear >= static_cast<int>(Engine()->GearRatio.size())) return;
    IHandsAnimator* hands = Hands();
    if (!hands || hands->IsHandOnGear()) {
        CompleteShift(gear);
        return;
    }
    engine::Ref<PlayerVehicleController> self(this);
    hands->ShiftGear(mCurrentGear, [self, gear] {
        if (self) self->CompleteShift(gear);
    });
}

void PlayerVehicleController::CompleteShift(int gear) {
    if (gear == 0 || (gear >= 2 && mCurrentGear <= 1))
        mOnIntendedDirectionChangedEvent.Invoke(gear != 0);
    SetGear(gear, false);
    if (IHandsAnimator* hands = Hands()) hands->ShiftGear(mCurrentGear - 1, {});
    mInputThrottle = 0.0f;  // the input mapping sets it again at its next call
}

void PlayerVehicleController::SetAutomaticGearMode(EAutomaticGearMode mode) {
    if (EngineSimulator* engineSim = Engine()) engineSim->SetAutomaticGearMode(mode);
}

void PlayerVehicleController::SetAutomaticTransmission(bool on) {
    AutomaticTransmission = on;
    if (EngineSimulator* engineSim = Engine()) engineSim->SetAutomaticTransmission(on);
}

void PlayerVehicleController::SetSelector(bool on) {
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
    auto setCockpitEnabled = [this](bool enabled) {
        if (auto* cockpit = dynamic_cast<engine::Behaviour*>(Interior())) cockpit->SetEnabled(enabled);
    };
    if (view == 0) {
        if (IPlayerVehiclePartSets* parts = PartEnabler()) parts->SetInterriorEnabled();
        if (IPlayerVehicleShaders* shaders = ShaderAdjustment()) shaders->AdjustInterriorShaders();
        setCockpitEnabled(true);
        SetMirrorEnabled(true, false);
        return;
    }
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

int PlayerVehicleController::GetDistanceMeters() const {
    return Mathf::SaturatingToInt(mStats.DistanceMeters());
}

// ---------------------------------------------------------------------------------------------
// Contacts and crashes

PlayerVehicleController::ContactOutcome PlayerVehicleController::ContactStep(float dt, float dtl) {
    PlayerVehicleContactModel::Frame frame;
    frame.box = MainCollider->transform();
    frame.self = this;
    frame.width = mWidth;
    frame.length = mLength;
    frame.speedMs = mCurrentSpeedMs;
    frame.lateralSpeed = mCurrentLateralSpeed;
    frame.steer = mInputSteer;
    frame.throttle = mInputThrottle;
    frame.handling = mHandlingConstant;
    frame.mass = Mass();
    frame.acceleration = mCurrentAcceleration;
    frame.dT = dt;
    frame.dtl = dtl;
    frame.selector = mSelector;
    frame.watchOvertakes = mCurrentSpeed > Config::Game::HighSpeedThrehsold && !mRace.IsFreeRide();
    frame.multiplayer = mRace.IsMultiplayer();
    frame.traffic = mTrafficLookup.get();
    frame.minSpeedMs = Conf::MinSpeedMs;

    const float speedBefore = mCurrentSpeedMs;
    const ContactOutcome outcome = mContacts.Step(frame);
    if (!outcome.contacts) return outcome;
    if (outcome.bigCrash) {
        mCurrentAcceleration = 0.0f;
        mCurrentLateralSpeed = 0.0f;
        mCrashed = true;
        FadeSoundLevel(0.0f, 0.5f);
        BigCrash(1.0f, speedBefore);
    } else {
        mCurrentSpeedMs = outcome.speedMs;
        if (outcome.smallCrash) SmallCrash(outcome.smallCrashMagnitude, true);
    }
    if (mOnCrashEvent.HasSubscribers()) mOnCrashEvent.Invoke(outcome.impact, mContacts.Contacts(), mCrashed);
    return outcome;
}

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
    if (!frame.left && !frame.right) {
        mStats.OvertakeStep(frame);
        return;
    }
    // The host handed back is this car (the confirmation checks it still lives).
    frame.played = [](engine::Behaviour& host) {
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
    if (!mResetSmallCrash) return;
    mSmallCrashMagnitude = magnitude;
    if (engine::AudioSource* sound = SmallCrashSound.get()) {
        if (!CarSoundPort::IsPlaying(sound) && !mCrashed) {
            CarSoundPort::SetVolume(sound, mSoundEffectVolume * SmallCrashSoundVolume * magnitude);
            CarSoundPort::Play(sound);
        }
    }
    if (slideCamera && !mCrashCameraSlideTimer.IsRunning()) {
        mCrashCameraSlideTimer.SetInterval(0.3f);
        mCrashCameraSlideTimer.Start(this);
    }
    mResetSmallCrash = false;
}

void PlayerVehicleController::BigCrash(float magnitude, float crashSpeed) {
    if (engine::AudioSource* sound = BigCrashSound.get()) {
        CarSoundPort::SetVolume(sound, mSoundEffectVolume * BigCrashSoundVolume * magnitude);
        if (!CarSoundPort::IsPlaying(sound)) CarSoundPort::Play(sound);
    }
    if (engine::Transform* explosion = ExplostionTransform.get()) {
        if (!explosion->gameObject()->activeSelf()) {
            engine::Vector3 p = explosion->localPosition();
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
            const float k = Mathf::Min(1.0f, 50.0f * engine::Time::unscaledDeltaTime());
            engine::Vector3& shake = mCameraFollowData.Shake;
            shake = shake + (engine::Vector3(x, y, 0.0f) - shake) * k;
        },
        {});
}

}  // namespace vd
