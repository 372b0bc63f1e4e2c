/*
 * Turns the car's state into volumes and pitches for a set of audio sources. Init ties the
 * component to the car on the same object, and from then on sound comes by two paths: Tick updates
 * the continuous layers, while event handlers and OnCollisionSound start single sounds. During a
 * step the wheels add their surface and slip through AddWheelSoundStates, and the following Tick
 * uses these sums and clears them, so the reports must come first. Volumes are products of a
 * source's own volume, a group level and the player's effect level.
 */
#include "vehicle/physical/CarSoundController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "profile/PlayerData.h"
#include "vehicle/physical/CarController.h"

namespace vd {
namespace {

void Stop(const engine::Ref<engine::AudioSource>& s) {
    if (auto* source = s.get(); source && source->isPlaying()) source->Stop();
}
// Lets the handlers ask for a layer in every step without starting again one that is already
// running.
void PlayIfSilent(const engine::Ref<engine::AudioSource>& s) {
    if (auto* source = s.get(); source && !source->isPlaying()) source->Play();
}
void Volume(const engine::Ref<engine::AudioSource>& s, float v) {
    if (auto* source = s.get()) source->SetVolume(v);
}
void Pitch(const engine::Ref<engine::AudioSource>& s, float p) {
    if (auto* source = s.get()) source->SetPitch(p);
}

}  // namespace

// Copies the settings and source references only. The car reference, event tokens, enabled flag,
// effect level and surface sums keep their defaults, so a copy is tied to no car until its own
// Init runs. A new setting must be added to this list, or copies fall back to its default.
CarSoundController::CarSoundController(const CarSoundController& other)
    : engine::Behaviour(other),
      EngineSoundLevel(other.EngineSoundLevel), WheelSoundLevel(other.WheelSoundLevel),
      OtherSoundLevel(other.OtherSoundLevel),
      EngineThrottleSource(other.EngineThrottleSource), EngineThrottleMaxPitch(other.EngineThrottleMaxPitch),
      EngineThrottleMinPitch(other.EngineThrottleMinPitch), EngineThrottleMaxVol(other.EngineThrottleMaxVol),
      EngineThrottleMinVol(other.EngineThrottleMinVol),
      EngineLowRPMSource(other.EngineLowRPMSource), EngineLowRPMMaxPitch(other.EngineLowRPMMaxPitch),
      EngineLowRPMMinPitch(other.EngineLowRPMMinPitch), EngineLowRPMMaxVol(other.EngineLowRPMMaxVol),
      EngineLowRPMMinVol(other.EngineLowRPMMinVol),
      EngineHighRPMSource(other.EngineHighRPMSource), EngineHighRPMMaxPitch(other.EngineHighRPMMaxPitch),
      EngineHighRPMMinPitch(other.EngineHighRPMMinPitch), EngineHighRPMMaxVol(other.EngineHighRPMMaxVol),
      EngineHighRPMMinVol(other.EngineHighRPMMinVol),
      GearShiftSource(other.GearShiftSource), GearShiftPitch(other.GearShiftPitch), GearShiftVol(other.GearShiftVol),
      TurboDischargeSource(other.TurboDischargeSource), TurboDischargePitch(other.TurboDischargePitch),
      TurboDischargeVol(other.TurboDischargeVol),
      GravelSource(other.GravelSource), GravelVol(other.GravelVol), AsphaltSource(other.AsphaltSource),
      AsphaltVol(other.AsphaltVol), GrassSource(other.GrassSource), GrassVol(other.GrassVol),
      SkidAsphaltSource(other.SkidAsphaltSource), SkidAsphaltVol(other.SkidAsphaltVol),
      SkidGravelSource(other.SkidGravelSource), SkidGravelVol(other.SkidGravelVol),
      Crash1Source(other.Crash1Source), Crash1Vol(other.Crash1Vol), Crash2Source(other.Crash2Source),
      Crash2Vol(other.Crash2Vol), Crash3Source(other.Crash3Source), Crash3Vol(other.Crash3Vol),
      TransmissionSource(other.TransmissionSource), TransmissionMaxSpeed(other.TransmissionMaxSpeed),
      TransmissionMinSpeed(other.TransmissionMinSpeed), TransmissionMaxVol(other.TransmissionMaxVol),
      TransmissionMinVol(other.TransmissionMinVol), TransmissionMaxPitch(other.TransmissionMaxPitch),
      TransmissionMinPitch(other.TransmissionMinPitch) {}

void CarSoundController::Awake() {
    // Start silent: nothing is heard until someone calls SetEnableState(true).
    SetEnableState(false);
    mSoundEffectLevel = PlayerData::Instance().SoundLevel();
}

void CarSoundController::OnDestroy() {
    // The handlers capture this object, so leaving them subscribed would let the car call into a
    // destroyed component. If the car is already gone there is nothing left to unsubscribe from.
    if (CarController* car = mCarController.get()) {
        car->OnShiftGear.Unsubscribe(mShiftToken);
        car->OnTurboDischargedEvent.Unsubscribe(mTurboToken);
        car->OnConeHitEvent.Unsubscribe(mConeToken);
    }
}

// Meant to run once: a second call overwrites the tokens, and OnDestroy can then remove only the
// later subscriptions. Without a car the sources are still prepared, but no events arrive.
void CarSoundController::Init() {
    CarController* car = GetComponent<CarController>();
    mCarController = engine::Ref<CarController>(car);
    if (car) {
        mShiftToken = car->OnShiftGear.Subscribe(this, [this](int gear) { OnShiftGearSound(gear); });
        mTurboToken = car->OnTurboDischargedEvent.Subscribe(this, [this](float v) { OnTurboDischargedSound(v); });
        mConeToken = car->OnConeHitEvent.Subscribe(this, [this] { OnConeHitSound(); });
    }
    InitSound();
}

// The shift and turbo volumes set here are replaced with scaled ones at each shot, but their
// pitches are set nowhere else, so a pitch changed later takes effect only through another pass
// here.
void CarSoundController::InitSound() {
    Volume(GearShiftSource, GearShiftVol);
    Pitch(GearShiftSource, GearShiftPitch);
    Volume(TurboDischargeSource, TurboDischargeVol);
    Pitch(TurboDischargeSource, TurboDischargePitch);
    for (auto* s : {EngineHighRPMSource.get(), EngineLowRPMSource.get(), EngineThrottleSource.get()})
        if (s) s->loop = true;
}

void CarSoundController::SetEnableState(bool enable) {
    // Enabling only sets the flag; the layers start with the next Tick. Disabling stops the
    // sources at once, because the handlers return early from then on and would not do it.
    mVehicleSoundEnabled = enable;
    if (enable) return;
    // A source added to the class must join this list too, or it plays on after the sound is
    // switched off.
    for (const auto* s : {&EngineHighRPMSource, &EngineLowRPMSource, &EngineThrottleSource, &TransmissionSource,
                          &SkidGravelSource, &SkidAsphaltSource, &Crash1Source, &Crash2Source, &Crash3Source,
                          &GravelSource, &AsphaltSource, &GrassSource, &TurboDischargeSource, &GearShiftSource})
        Stop(*s);
}

void CarSoundController::Tick(float dt) {
    CarController* car = mCarController.get();
    // Both handlers below read this cached speed, so it is set first. Without a car it is 0, which
    // makes the rolling sounds stop.
    mVehicleSPeedKMH = car ? std::fabs(car->GetSpeed()) : 0.0f;
    HandleEngineSound();
    HandleWheelSound(dt);
}

void CarSoundController::HandleEngineSound() {
    CarController* car = mCarController.get();
    if (!Audible() || !car) return;
    const float l = mSoundEffectLevel, e = EngineSoundLevel;
    const float span = car->MaxEngineRPM - car->MinEngineRPM;
    // Position of the revolutions between the two limits: with 1000 and 3000, 2500 rpm gives 0.75.
    // It is not clamped, so 3400 rpm gives 1.2 and carries pitch and volume past their maximum
    // settings. Equal limits give 0 instead of a division by zero.
    const float t = span != 0.0f ? (car->GetRPM() - car->MinEngineRPM) / span : 0.0f;
    Pitch(EngineHighRPMSource, EngineHighRPMMinPitch + t * (EngineHighRPMMaxPitch - EngineHighRPMMinPitch));
    Pitch(EngineLowRPMSource, EngineLowRPMMinPitch + t * (EngineLowRPMMaxPitch - EngineLowRPMMinPitch));
    const float high = EngineHighRPMMinVol + t * (EngineHighRPMMaxVol - EngineHighRPMMinVol);
    // Runs opposite to the high layer, so the two cross-fade. With volumes from 0 to 1 and t at
    // 0.75, high is 0.75 and low is 0.25.
    const float low = EngineLowRPMMaxVol - t * (EngineLowRPMMaxVol - EngineLowRPMMinVol);
    if (EngineThrottleSource) {
        Pitch(EngineThrottleSource, EngineThrottleMinPitch + t * (EngineThrottleMaxPitch - EngineThrottleMinPitch));
        // Multiplied by the throttle, so off the pedal this layer falls silent but keeps running,
        // ready to swell again.
        Volume(EngineThrottleSource, (EngineThrottleMinVol + t * (EngineThrottleMaxVol - EngineThrottleMinVol)) * l * e *
                                         car->GetThrottleInput());
        PlayIfSilent(EngineThrottleSource);
    }
    Volume(EngineHighRPMSource, high * l * e);
    Volume(EngineLowRPMSource, low * l * e);

    const float v = mVehicleSPeedKMH;
    float volume = 0, pitch = 0;
    if (v > TransmissionMaxSpeed) {
        volume = TransmissionMaxVol;
        // Above the top speed setting the volume stays put, but the pitch still climbs by 0.001
        // per km/h: 50 km/h over adds 0.05.
        pitch = TransmissionMaxPitch + (v - TransmissionMaxSpeed) * 0.001f;
    } else if (v > TransmissionMinSpeed) {
        // This branch needs a speed above the minimum and not above the maximum, so the divisor is
        // positive. With 0 and 200, 50 km/h gives u = 0.25. At or below the minimum, volume and
        // pitch stay 0.
        const float u = (v - TransmissionMinSpeed) / (TransmissionMaxSpeed - TransmissionMinSpeed);
        volume = TransmissionMinVol + u * (TransmissionMaxVol - TransmissionMinVol);
        pitch = TransmissionMinPitch + u * (TransmissionMaxPitch - TransmissionMinPitch);
    }
    Volume(TransmissionSource, volume * l * e);
    Pitch(TransmissionSource, pitch);
    PlayIfSilent(TransmissionSource);
    PlayIfSilent(EngineHighRPMSource);
    PlayIfSilent(EngineLowRPMSource);
}

// Each report adds a quarter, so four wheels on one surface make a coefficient of 1 and two make
// 0.5. Slip is summed over the wheels, not averaged. Other ground ids add nothing.
void CarSoundController::AddWheelSoundStates(int groudnID, float slip, float rpm) {
    switch (groudnID) {
        case 23: mGravelCoeff += 0.25f, mGavelSlip += slip, mGrvelRPM += rpm; break;
        case 24: mAsphatCoeff += 0.25f, mAsphaltSlip += slip, mAsphaltRPM += rpm; break;
        case 25: mGrassCoeff += 0.25f, mGrassSlip += slip, mGrassRPM += rpm; break;
        default: break;
    }
}

// Meaningful only between the wheels' reports and the next Tick, which resets the sums; an unknown
// surface gives 0.
float CarSoundController::SurfaceCoefficient(int surface) const {
    return surface == 23 ? mGravelCoeff : surface == 24 ? mAsphatCoeff : surface == 25 ? mGrassCoeff : 0.0f;
}
float CarSoundController::SurfaceSlip(int surface) const {
    return surface == 23 ? mGavelSlip : surface == 24 ? mAsphaltSlip : surface == 25 ? mGrassSlip : 0.0f;
}

void CarSoundController::HandleWheelSound(float dt) {
    if (Audible()) {
        const float v = mVehicleSPeedKMH, l = mSoundEffectLevel, w = WheelSoundLevel;
        auto rolling = [&](const engine::Ref<engine::AudioSource>& source, float coefficient, float perKmh, float base) {
            // Below walking pace or with no wheel on the surface the sound stops. The exact test
            // against 0 holds because the sum is reset to 0 and grows in steps of 0.25.
            if (coefficient != 0.0f && v > 2.0f) {
                // Before the levels are applied, four wheels on asphalt at 100 km/h give 0.25 +
                // 0.25 + 0.4 = 0.9. A larger perKmh, as for grass, makes the volume grow more
                // slowly with speed.
                Volume(source, (coefficient * 0.25f + 0.25f + v / perKmh) * l * w * base);
                PlayIfSilent(source);
            } else {
                Stop(source);
            }
        };
        rolling(AsphaltSource, mAsphatCoeff, 250.0f, AsphaltVol);
        rolling(GravelSource, mGravelCoeff, 250.0f, GravelVol);
        rolling(GrassSource, mGrassCoeff, 400.0f, GrassVol);
        // The threshold applies to the slip of all wheels together. A sum of 30 gives (30 - 25) /
        // 5 = 1 before the volume settings.
        if (mAsphaltSlip > 25.0f) {
            Volume(SkidAsphaltSource, (mAsphaltSlip - 25.0f) * SkidAsphaltVol * l * w / 5.0f);
            PlayIfSilent(SkidAsphaltSource);
        } else {
            Stop(SkidAsphaltSource);
        }
        if (mGavelSlip > 25.0f || mGrassSlip > 25.0f) {
            // Grass and gravel share one source, and grass wins when both are over the threshold.
            // The divisor of 45 makes this skid rise more gently than on asphalt: it takes a sum
            // of 70 to reach 1.
            const float s = mGrassSlip > 25.0f ? mGrassSlip : mGavelSlip;
            Volume(SkidGravelSource, (s - 25.0f) * l * w * SkidGravelVol / 45.0f);
            PlayIfSilent(SkidGravelSource);
        } else {
            Stop(SkidGravelSource);
            if (auto* s = SkidGravelSource.get())
                s->SetVolume(engine::Mathf::Lerp(s->volume(), 0.0f, std::clamp(dt * 0.5f, 0.0f, 1.0f)));
        }
    }
    // Cleared even when the sound is off; otherwise the sums would pile up over silent steps and
    // burst out as a loud skid when it is switched on.
    mAsphatCoeff = mAsphaltSlip = mAsphaltRPM = 0;
    mGravelCoeff = mGavelSlip = mGrvelRPM = 0;
    mGrassCoeff = mGrassSlip = mGrassRPM = 0;
}

void CarSoundController::OnShiftGearSound(int) {
    auto* s = GearShiftSource.get();
    if (!Audible() || !s) return;
    s->SetVolume(GearShiftVol * mSoundEffectLevel * EngineSoundLevel);
    s->PlayOneShot(s->clip());
}

void CarSoundController::OnTurboDischargedSound(float) {
    auto* s = TurboDischargeSource.get();
    if (!Audible() || !s) return;
    s->SetVolume(TurboDischargeVol * mSoundEffectLevel * EngineSoundLevel);
    // Starts 0.15 seconds after the discharge. The size of the throttle drop is not used.
    s->PlayDelayed(0.15f);
}

void CarSoundController::OnConeHitSound() {
    auto* s = Crash3Source.get();
    if (!Audible() || !s) return;
    s->SetVolume(Crash3Vol * mSoundEffectLevel * OtherSoundLevel);
    s->Play();
}

// Chooses a heavy or a light crash by strength; exactly 350 still counts as light. If the heavy
// source is absent, a heavy hit stays silent rather than using the light one.
void CarSoundController::OnCollisionSound(float val) {
    if (!Audible()) return;
    const float l = mSoundEffectLevel, e = EngineSoundLevel;
    if (val > 350.0f) {
        if (auto* s = Crash1Source.get()) {
            // With all levels at 1, a strength of 600 gives 0.6, and the cap of 0.9 is reached at
            // 900.
            s->SetVolume(std::clamp(l * e * Crash1Vol * val / 1000.0f, 0.0f, 0.9f));
            s->Play();
        }
    } else if (auto* s = Crash2Source.get()) {
        // The 0.35 keeps weak contacts audible: a strength of 100 gives 0.25 + 0.35 = 0.6, and the
        // cap is reached at 240.
        s->SetVolume(std::clamp((val / 400.0f + 0.35f) * l * e * Crash2Vol, 0.0f, 0.95f));
        s->Play();
    }
}

}  // namespace vd
