/*
 * Turns gearbox revolutions and throttle into wheel torque, one Simulate call per time step. Each
 * call works out the engine revolutions, then their smoothed change, then the torque, and last the
 * automatic shift and the nitro drain; every stage reads what the earlier ones stored, so their
 * order matters. SetGear opens the clutch, which holds back forward drive until GetEngineRPM has
 * brought the revolutions close to the gearbox's. Gear indices run 0 reverse, 1 neutral, 2 first
 * gear and up. The nitro sounds advance in UseNitro by frame time, apart from the simulation step.
 */
#include "vehicle/EngineSimulator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "profile/PlayerData.h"
#include "vehicle/CarSoundPort.h"

namespace vd {

using engine::Mathf;

namespace {
constexpr float kSimulateOnlyGearChangeTime = 0.03f;
constexpr float kMatchWindowRpm = 1000.0f;  // closer than this the revolutions follow at once
constexpr float kClutchDoneRpm = 50.0f;
constexpr float kSlowGearLerpTime = 0.6f;  // reverse and first gear
constexpr float kDownshiftLerpTime = 0.2f;
constexpr float kDownshiftHeelToeTime = 0.25f;
constexpr float kMinSoundLevel = 0.05f;
}  // namespace

// Below the minimum level the sounds are released altogether; later code then finds null pointers
// and stays silent.
void EngineSimulator::Awake() {
    mFirstShot = false;
    const float level = PlayerData::Instance().SoundLevel();
    if (level < kMinSoundLevel) {
        GearChangeSound.reset();
        NitrousStartSound.reset();
        NitrousMiddleSound.reset();
        NitrousEndSound.reset();
    } else {
        mSoundEffectVolume = level;
        // UseNitro raises the loop's pitch while it burns and needs this value to put it back.
        if (NitrousMiddleSound) mNitriousMiddlePitchStart = CarSoundPort::Pitch(NitrousMiddleSound.get());
    }
}

// Makes the next step in gear take the gearbox's revolutions at once instead of blending from
// stale ones.
void EngineSimulator::OnEnable() {
    mFirstShot = true;
}

void EngineSimulator::OnCloned(const engine::CloneMap& map) {
    map.Remap(GearChangeSound);
    map.Remap(NitrousStartSound);
    map.Remap(NitrousMiddleSound);
    map.Remap(NitrousEndSound);
}

float EngineSimulator::GetFinalRatio() const {
    return FinalRatio(FinalGearRatioShortness);
}

// Interpolates linearly between curve points. With a step of 1000, 2500 rpm gives x = 2.5 and so
// the value halfway between entries 2 and 3.
float EngineSimulator::GetEngineTorqeAtRMP(float rpm) const {
    if (EngineTorqueCurve.empty()) return 0.0f;
    const float x = rpm / CurveStep();
    const float fi = std::floor(x);
    const int last = static_cast<int>(EngineTorqueCurve.size()) - 1;
    float c;
    // Below the first point (not reached in a race) and past the last point the ends hold.
    if (!(fi >= 0.0f)) {
        // The negated test also catches NaN, which must not reach the cast to an index below.
        c = EngineTorqueCurve.front();
    } else if (fi < static_cast<float>(last)) {
        const auto i = static_cast<std::size_t>(fi);
        c = EngineTorqueCurve[i] +
            Mathf::Clamp01(x - fi) * (EngineTorqueCurve[i + 1] - EngineTorqueCurve[i]);
    } else {
        c = EngineTorqueCurve.back();
    }
    return TorqueCoefficient * c;
}

float EngineSimulator::PowerAt(float rpm) const {
    return rpm * (GetEngineTorqeAtRMP(rpm) + AdditionalTorque) / kHorsepowerDivisor;
}

// A simulate-only call overwrites GearChangeTime and does not restore it; it also keeps SetGear
// from raising its event or playing its sound.
float EngineSimulator::Simulate(float dt, float aGearboxRpm, bool simulateOnly) {
    if (simulateOnly) GearChangeTime = kSimulateOnlyGearChangeTime;
    mGearboxRpm = aGearboxRpm;
    mSimulateOnly = simulateOnly;

    const float r = GetEngineRPM(dt);
    // Only this value is held at idle; mRpmForInternalUsage keeps the raw result, so clutch
    // matching still works near standstill.
    mCurrentEngineRPM = std::max(r, MinEngineRPM);

    if (mCurrentGear == 1) {
        mEngineEngineRadDiff = 0.0f;
    } else {
        // The cap keeps a jump in revolutions from becoming a huge inertial torque: at dt 0.01 a
        // difference of 10 already gives 10 / 0.01 * 0.5 = 500.
        const float target =
            Mathf::Clamp((mCurrentEngineRPM - mPreviousEngineRPM) / kRpmPerRadPerSecond, -10.0f, 10.0f);
        mEngineEngineRadDiff =
            Mathf::SmoothDamp(mEngineEngineRadDiff, target, mVal, 0.2f, Mathf::Infinity, dt);
    }

    const float te = CalculateEngineTorque(dt);
    mEngineProducedTorque = te;

    float wheelTorque = 0.0f;
    // Neutral yields zero through its ratio of 0, and reverse passes torque even while the clutch
    // effect is on.
    if (!(mCurrentGear >= 2 && mClutchEffect))
        wheelTorque = EngineToWheelTorqueLoseRatio * te * Ratio(mCurrentGear) * GetFinalRatio();

    // Stored only now, because the difference above needs the last step's value.
    mPreviousEngineRPM = mCurrentEngineRPM;
    // Runs after the torque is worked out, so the returned torque still belongs to the old gear.
    if (mAutomaticTransmission) HandleAutomaticGearMaxPowerMode();
    NitroStep(dt);
    mSimulationTime += dt;
    return wheelTorque;
}

float EngineSimulator::GetEngineRPM(float dt) {
    if (mCurrentGear == 1) {
        // In neutral nothing ties the engine to the wheels, so the last step's torque spins it
        // freely against its inertia.
        const float r = mPreviousEngineRPM + mEngineProducedTorque / EngineInertia * dt * kRpmPerRadPerSecond;
        mRpmForInternalUsage = r;
        return r;
    }

    const float g = mGearboxRpm * Ratio(mCurrentGear) * GetFinalRatio();
    float r;
    // Once smoothing has begun it goes on until the gap is under kClutchDoneRpm; dropping below
    // the match window does not end it early.
    if (std::fabs(g - mRpmForInternalUsage) < kMatchWindowRpm && !mClutchRpmSmooth && !mClutchEffect) {
        r = g;
        mGearChangeLerp.Init(g, g, GearChangeTime);
    } else {
        mClutchRpmSmooth = true;
        float duration;
        // Reverse and first gear blend slowest. Otherwise a gearbox turning faster than the
        // engine, as after a downshift, uses the downshift time, and a slower one GearChangeTime.
        if (mCurrentGear == 0 || mCurrentGear == 2)
            duration = kSlowGearLerpTime;
        else if (g > mRpmForInternalUsage)
            duration = kDownshiftLerpTime;
        else
            duration = GearChangeTime;
        if (mFirstShot) {
            r = g;
            mGearChangeLerp.Init(g, g, duration);
        } else {
            // The target is renewed each step because the car's speed changes during the blend.
            mGearChangeLerp.To = g;
            r = mGearChangeLerp.Lerp(dt, duration);
        }
    }
    // Neutral returns earlier, so the snap is kept for the first step in gear.
    mFirstShot = false;
    mRpmForInternalUsage = r;
    // Simulate tests the clutch after this, so drive returns within the same step.
    if (mClutchRpmSmooth && std::fabs(g - r) < kClutchDoneRpm) {
        mClutchRpmSmooth = false;
        mClutchEffect = false;
    }
    return r;
}

// The damping is added inside the throttle term and subtracted outside it: full throttle without
// nitro cancels it, leaving curve plus additional torque, while a closed throttle leaves pure
// engine braking.
float EngineSimulator::CalculateEngineTorque(float dt) {
    const float r = mCurrentEngineRPM;
    float damping = 0.0f;
    // No damping up to 20 rpm above idle. Beyond that, with EngineFriction 0.2 and 300 rad/s, it
    // is 0.3 + 42 = 42.3.
    if (!(-MinEngineRPM < r && r < MinEngineRPM + 20.0f))
        damping = 1.5f * EngineFriction + 0.7f * EngineFriction * r / kRpmPerRadPerSecond;
    mEngineDampingTorque = damping;

    // A zero step (only a direct caller can pass one) has no inertial torque rather than NaN.
    float inertial = 0.0f;
    if (mCurrentGear != 1 && dt > 0.0f) inertial = mEngineEngineRadDiff / dt * 0.5f;
    mEngineInertialTorque = inertial;

    // The forced inputs change mMotorInput alone; the torque still follows mInputThrottle.
    const bool forced = forceMotorInputToZero || forceMotorInputToOne;
    if (forceMotorInputToZero) mMotorInput = 0.0f;
    if (forceMotorInputToOne) mMotorInput = 1.0f;

    // Every step over the limit restarts the timer, so the throttle stays shut until kCutOffTime
    // has passed since the last such step.
    if (r > MaxEngineRPM) mEngineCutOffTimer = 0.0f;
    float throttle;
    if (mEngineCutOffTimer < kCutOffTime) {
        mEngineCutOff = true;
        throttle = 0.0f;
        mMotorInput = 0.0f;
    } else {
        mEngineCutOff = false;
        throttle = mInputThrottle;
        if (!forced) mMotorInput = mInputThrottle;
    }
    mEngineCutOffTimer += dt;

    // Applied after the cut-off, so nitro cannot get past the rev limiter.
    if (mUsingNitro) throttle *= NitroConstant;

    mCurrentEnginePureTorque = GetEngineTorqeAtRMP(r);
    return throttle * (mCurrentEnginePureTorque + damping + AdditionalTorque) - damping - inertial;
}

// Seeks the gear with the most power at the present road speed, after first shifting up whenever
// the revolutions near the limit.
void EngineSimulator::HandleAutomaticGearMaxPowerMode() {
    const int last = static_cast<int>(GearRatio.size()) - 1;
    const float r = mCurrentEngineRPM;
    if (r > MaxEngineRPM - kRevLimitMargin && mCurrentGear < last) {
        SetGear(mCurrentGear + 1, false, false);
        return;
    }
    const float pn = r * (mCurrentEnginePureTorque + AdditionalTorque) / kHorsepowerDivisor;
    const float w = mGearboxRpm * GetFinalRatio();
    // Equal power is enough to shift up, whereas a downshift must gain more than 0.5.
    if (mCurrentGear < last && PowerAt(w * Ratio(mCurrentGear + 1)) >= pn) {
        SetGear(mCurrentGear + 1, false, false);
        return;
    }
    if (mCurrentGear >= 3) {
        float best = pn;
        int chosen = mCurrentGear;
        // Looks at every lower forward gear, so one shift may skip some. From 200, a gear giving
        // 200.4 is passed over and the next one giving 201 is taken.
        for (int k = mCurrentGear - 1; k >= 2; --k) {
            const float rpm = w * Ratio(k);
            if (rpm < MaxEngineRPM - 400.0f) {
                const float p = PowerAt(rpm);
                if (p > best + 0.5f) {
                    best = p;
                    chosen = k;
                }
            }
        }
        if (chosen < mCurrentGear) SetGear(chosen, false, false);
    }
}

// Shifts by revolutions alone. With MaxEngineRPM 7000, mode eD shifts up above 6900 / 2.3 = 3000
// and down once the lower gear would turn below 2250; that gap stops it from shifting straight
// back up.
void EngineSimulator::HandleAutomaticGear() {
    const int last = static_cast<int>(GearRatio.size()) - 1;
    float shiftPoint = MaxEngineRPM - 100.0f;
    if (mAutomaticGearMode == EAutomaticGearMode::eD) shiftPoint /= 2.3f;
    const float w = mGearboxRpm * GetFinalRatio();
    if (mCurrentGear >= 2 && mCurrentGear < last && mCurrentEngineRPM > shiftPoint) {
        SetGear(mCurrentGear + 1, true, false);
    } else if (mCurrentGear >= 3) {
        const float lower = w * Ratio(mCurrentGear - 1);
        if (lower < shiftPoint * 0.75f) SetGear(mCurrentGear - 1, true, false);
    }
}

void EngineSimulator::SetGear(int aGear, bool /*fromAuto*/, bool silent) {
    if (aGear == mCurrentGear) return;
    // A gear the box does not have would read past the ratios.
    if (!HasGear(aGear)) return;
    // Measured in simulated time, and with the automatic on it holds back every caller. A change
    // made at time 0 starts no wait.
    if (mAutomaticTransmission && mAutoGearChangeTime > 0.0f &&
        mSimulationTime - mAutoGearChangeTime <= kMinAutoShiftInterval)
        return;

    // Must come before mCurrentGear changes, as the comparison needs the old gear.
    if (aGear >= 2) HillAndToe(aGear < mCurrentGear);

    mCurrentGear = aGear;
    mClutchEffect = true;
    mGearChange = true;
    mAutoGearChangeTime = mSimulationTime;

    // Index 2 reads as "S1" with the automatic and "M1" without.
    if (aGear == 0)
        mCurrentGearStr = "R";
    else if (aGear == 1)
        mCurrentGearStr = "N";
    else
        mCurrentGearStr = std::string(mAutomaticTransmission ? "S" : "M") + std::to_string(aGear - 1);

    // The gear has already changed here, so silent and simulated shifts skip only the event and
    // the sound.
    if (silent || mSimulateOnly) return;
    OnShiftGearEvent.Invoke(aGear);
    if (GearChangeSound) {
        CarSoundPort::SetVolume(GearChangeSound.get(), mSoundEffectVolume * GearChangeSoundVolume);
        if (!CarSoundPort::IsPlaying(GearChangeSound.get())) CarSoundPort::Play(GearChangeSound.get());
    }
}

void EngineSimulator::HillAndToe(bool downshift) {
    // The release waits on this object; where it cannot wait (an inactive car) the input is
    // not forced at all rather than forced for good.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    // The call dies with this object, so it may hold it plainly (and needs no memory of its own).
    if (downshift) {
        forceMotorInputToOne = true;
        mHillAndToeRelease.InvokeLater(this, kDownshiftHeelToeTime,
                                       std::function<void()>([this] { forceMotorInputToOne = false; }));
    } else {
        forceMotorInputToZero = true;
        // The 0.1 s floor outlasts the 0.03 s gear change of a simulate-only run.
        mHillAndToeRelease.InvokeLater(this, std::max(GearChangeTime, 0.1f),
                                       std::function<void()>([this] { forceMotorInputToZero = false; }));
    }
}

float EngineSimulator::EnvironmentSoundLevel() const {
    return CarSoundPort::EnvironmentSoundLevel(mEnvironment.get());
}

// Meant to be called every frame, since the loop's fades advance by one frame time per call.
// OnNitroEvent(true) is raised on each burning call, but false only once at the end.
void EngineSimulator::UseNitro(bool aUse) {
    const float v = mSoundEffectVolume * EnvironmentSoundLevel();
    if (mNitroLevel > 0.0f && aUse) {
        OnNitroEvent.Invoke(true);
        mUsingNitro = true;
        engine::AudioSource* start = NitrousStartSound.get();
        engine::AudioSource* loop = NitrousMiddleSound.get();
        if (start && loop) {
            if (!CarSoundPort::IsPlaying(start) && !CarSoundPort::IsPlaying(loop)) {
                CarSoundPort::SetVolume(start, v * NitrousStartSoundVolume);
                CarSoundPort::Play(start);
            }
            // The loop joins only after the start sound has played 0.2 s. Its pitch climbs 1/16
            // per second, so the full 0.3 takes 4.8 s.
            if (CarSoundPort::Time(start) > 0.2f || CarSoundPort::IsPlaying(loop)) {
                const float frame = engine::Time::deltaTime();
                CarSoundPort::SetVolume(
                    loop, Mathf::MoveTowards(CarSoundPort::Volume(loop), v * NitrousMiddleSoundVolume, frame));
                CarSoundPort::SetPitch(loop, Mathf::MoveTowards(CarSoundPort::Pitch(loop),
                                                                mNitriousMiddlePitchStart + 0.3f, frame / 16.0f));
                if (!CarSoundPort::IsPlaying(loop)) CarSoundPort::Play(loop);
            }
        }
        return;
    }
    // Reached on release and also when the level runs out with the button still held.
    if (mUsingNitro) OnNitroEvent.Invoke(false);
    mUsingNitro = false;
    engine::AudioSource* start = NitrousStartSound.get();
    engine::AudioSource* loop = NitrousMiddleSound.get();
    engine::AudioSource* end = NitrousEndSound.get();
    // Needs a running loop: after a short tap the start sound just plays out. Pitch and volume are
    // reset so the next burn fades in afresh.
    if (end && start && loop && CarSoundPort::IsPlaying(loop)) {
        CarSoundPort::SetPitch(loop, mNitriousMiddlePitchStart);
        CarSoundPort::SetVolume(loop, 0.0f);
        CarSoundPort::Stop(start);
        CarSoundPort::Stop(loop);
        if (!CarSoundPort::IsPlaying(end)) {
            CarSoundPort::SetVolume(end, v * NitrousEndSoundVolume);
            CarSoundPort::Play(end);
        }
    }
}

void EngineSimulator::NitroStep(float dt) {
    // The last burning step can take the level slightly below zero, hence the <= 0 tests.
    if (mUsingNitro) mNitroLevel -= kNitroBurnPerSecond * dt;
    // Without subscribers the old level is not updated either, so the next comparison is with the
    // last level seen while someone listened.
    if (!OnNitroAvailableEvent.HasSubscribers()) return;
    if (mOldNitroLevel <= 0.0f && mNitroLevel > 0.0f)
        OnNitroAvailableEvent.Invoke(true);
    else if (mOldNitroLevel > 0.0f && mNitroLevel <= 0.0f)
        OnNitroAvailableEvent.Invoke(false);
    mOldNitroLevel = mNitroLevel;
}

void EngineSimulator::SetNitroLevel(float aLevel) {
    // A level that is not a number would stick: every later comparison with it is false.
    if (std::isnan(aLevel)) return;
    // mOldNitroLevel is left alone, so NitroStep can announce the same refill again; handlers must
    // accept repeats.
    if (OnNitroAvailableEvent.HasSubscribers() && (aLevel == 0.0f || mNitroLevel == 0.0f))
        OnNitroAvailableEvent.Invoke(aLevel != 0.0f);
    mNitroLevel = Mathf::Clamp(aLevel, 0.0f, 100.0f);
}

// Reading clears the flag, so only the first caller after a shift sees true.
bool EngineSimulator::IsGearChanged() {
    const bool changed = mGearChange;
    mGearChange = false;
    return changed;
}

bool EngineSimulator::IsEngineCutOff() const {
    return mCurrentEngineRPM > MaxEngineRPM - kRevLimitMargin;
}

bool EngineSimulator::IsEngineCutOff2() const {
    return mCurrentEngineRPM > MaxEngineRPM - 250.0f && mInputThrottle > 0.01f;
}

// Point 0 is skipped because power at zero rpm is zero, which lets index 0 mean "no peak". For a
// curve of 0, 200, 300, 250 the products are 200, 600 and 750: power peaks at index 3, torque at
// 300.
void EngineSimulator::CalculateMaxPowerTorque() {
    const float step = CurveStep();
    int index = 0;
    float bestProduct = 0.0f;
    float bestTorque = 0.0f;
    for (std::size_t i = 1; i < EngineTorqueCurve.size(); ++i) {
        const float product = EngineTorqueCurve[i] * static_cast<float>(i);
        if (index == 0 || product > bestProduct) {
            bestProduct = product;
            index = static_cast<int>(i);
        }
        if (i == 1 || EngineTorqueCurve[i] > bestTorque) bestTorque = EngineTorqueCurve[i];
    }
    mMaxStandartPowerRPMIndex = index;
    if (index == 0) {
        mMaxStandartPower = 0.0f;
        mMaxStandartTorque = 0.0f;
        return;
    }
    const float c = EngineTorqueCurve[static_cast<std::size_t>(index)];
    mMaxStandartPower = Mathf::RoundHalfEven(c * static_cast<float>(index) * step / kHorsepowerDivisor);
    mMaxStandartTorque = Mathf::RoundHalfEven(bestTorque);
}

// Turns extra power into a constant torque that yields exactly aPower at the peak. With the peak
// at 6000 rpm, 30 adds 30 there and 15 at 3000. The peak index must be recalculated first.
void EngineSimulator::ApplyAdditionalPower(float aPower) {
    AdditionalPower = aPower;
    CalculateMaxPowerTorque();
    // A curve without a power peak (fewer than two points) adds no torque instead of dividing
    // by zero.
    if (mMaxStandartPowerRPMIndex == 0) {
        AdditionalTorque = 0.0f;
        return;
    }
    AdditionalTorque = aPower * kHorsepowerDivisor / (static_cast<float>(mMaxStandartPowerRPMIndex) * CurveStep());
}

}  // namespace vd
