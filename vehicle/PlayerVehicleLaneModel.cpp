// The per-frame step of the player's car: the lane model.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "vehicle/CarSoundPort.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/WheelController.h"

namespace vd {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// The result is used as a rate whose reciprocal is the smoothing time. With the default fields,
// handling 1 and 100 km/h it is 6 + 0.6 + 0.08 + 4 = 10.68, or about 0.09 s. A car without a
// set-up counts as handling 0.
float PlayerVehicleController::GetSteerSmoothingSpeed() const {
    const float handling = Setup() ? Setup()->Handling() : 0.0f;
    return SteerSmoothingSpeed + SteerSmoothVsSpeedInc * mCurrentSpeed + 0.08f * handling + 4.0f;
}

// The lateral speed (m/s) at full steering.
float PlayerVehicleController::GetHandlingConstant() const {
    // With the default increment, handling 1 at 100 km/h gives 8 + 1.3 = 9.3 m/s.
    const float handling = Setup() ? Setup()->Handling() : 0.0f;
    return 8.0f * handling + HandlingVsSpeedInc * mCurrentSpeed;
}

// The order matters: contacts are evaluated first because both the sideways and the lengthwise
// step read their outcome, and the sideways step sets the lateral speed from which the lengthwise
// step derives lateral acceleration. Steering rates use mCurrentSpeed as the previous movement
// step left it.
void PlayerVehicleController::Update() {
    if (mGarageMode) return;
    // The steps below dereference these parts without testing them again, so this guard must stay
    // ahead of them.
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
    // With a time scale of 1.2, a frame time of 0.024 s becomes a step of 0.02 s.
    const float dtl = dt / Config::Game::TimeScale;
    mSteerSmoothingSpeed = GetSteerSmoothingSpeed();
    mHandlingConstant = GetHandlingConstant();

    if (!mAwakeMode) mStats.SetDistance(mTransform->position().z - mStartRaceDistanceMeters);

    // The speed is zeroed again on each crashed frame, and the movement step is skipped because
    // its floor would set the car rolling again. Skid marks and road noise below still run, now
    // with speed 0.
    if (mCrashed) {
        mCurrentSpeedMs = 0.0f;
        mCurrentAcceleration = 0.0f;
        mLateralMoveSteer = 0.0f;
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
        // The factor 0.8 makes the steering wheel trail the lane change: at a smoothing speed of
        // 10 it takes 0.125 s against 0.1 s.
        mSteerWheelInput = mDamperSteeringWheelInput.SmoothDamp(
            mSteerWheelInput, mInputSteer, 1.0f / (0.8f * mSteerSmoothingSpeed), Mathf::Infinity, dt);
        if (ICarInterior* interior = Interior()) interior->SetSteer(mSteerWheelInput);
        if (IHandsAnimator* hands = Hands()) hands->SetSteer(mSteerWheelInput);

        // Paused without the minimum speed: speed, engine and pitch stay frozen.
        if (!mPasuedState || mPausedStateMinimumSpeed) LongitudinalStep(dt, dtl, contacts);
        ScrapeSoundStep(dtl);
    }

    // Sampled outside the branches, so the edge detector also sees the flag while the car is
    // crashed or paused.
    const bool gearChanged = mGearChangeRedge.IsRised(Engine()->IsGearChanged());
    Wheels()->HandleWheelSkidmarks2(dt, mCurrentSpeedMs, mInputThrottle, mInputBrake,
                                    mLateralMoveSteer, mCurrentAcceleration, gearChanged);
    RoadNoiseStep();
}

// ---------------------------------------------------------------------------------------------
// Sideways

void PlayerVehicleController::MoveTowardsX(float targetX, float maxDelta) {
    // Only x differs between position and target, so y and z stay put. The limit is in metres per
    // call and is not scaled by the frame time.
    const Vector3 p = mTransform->position();
    mTransform->SetPosition(Vector3::MoveTowards(p, Vector3(targetX, p.y, p.z), maxDelta));
}

void PlayerVehicleController::TurnYawTowards(float targetYaw, float maxDegrees) {
    engine::Transform* pivot = SteeringRotationPoint.get();
    if (!pivot) return;
    pivot->SetLocalRotation(Quaternion::RotateTowards(
        pivot->localRotation(), Quaternion::Euler(0.0f, targetYaw, 0.0f), maxDegrees));
}

void PlayerVehicleController::SetParticlesActive(engine::Transform* particles, bool active) {
    if (!particles) return;
    engine::GameObject* go = particles->gameObject();
    if (go->activeSelf() != active) go->SetActive(active);
}

// The cases are tried in order, road edge before blocking traffic, and the first match returns.
// The smoothing and the normal sideways move therefore run only when the car is free.
void PlayerVehicleController::LateralStep(float dt, float dtl, float s, float h,
                                          const ContactOutcome& contacts) {
    // Pushing a chain of traffic cars, the steering shrinks to a quarter.
    const float t = mContacts.Pushing() ? mInputSteer * 0.25f : mInputSteer;
    const engine::Transform* box = MainCollider->transform();
    // Both front corners are taken in world space, so a yaw or an offset of the collider's
    // transform counts in the contact tests.
    const float xL = box->TransformPoint(Vector3(-mWidth / 2.0f, 0.0f, mLength / 2.0f)).x;
    const float xR = box->TransformPoint(Vector3(mWidth / 2.0f, 0.0f, mLength / 2.0f)).x;
    // The centre position held while scraping. It leaves the side of a straight, centred body 0.08
    // m beyond the edge, so the edge test stays true on the next frame and the scrape lasts until
    // the player steers away.
    const float e = kRoadEdge - mWidth / 2.0f + 0.08f;
    // Must be read before the edge cases zero the lateral speed. A first touch at 5.5 m/s gives
    // 0.5, and the following frames of the same scrape give 0.
    const float scrapeMagnitude = Mathf::Abs(mCurrentLateralSpeed / 11.0f);

    // Neutral steering keeps the contact; only steering away by at least 0.01 ends it. While
    // pushing traffic the raw input must reach 0.04, because t is a quarter of it.
    if (xL < -kRoadEdge && t < 0.01f) {
        SmallCrash(scrapeMagnitude, false);
        mLateralMoveSteer = 0.0f;
        mCurrentLateralSpeed = 0.0f;
        MoveTowardsX(-e, 0.2f);
        TurnYawTowards(0.0f, 3.0f);
        mScraping = true;
        SetParticlesActive(LeftParticles.get(), true);
        return;
    }
    if (xR > kRoadEdge && t > -0.01f) {
        SmallCrash(scrapeMagnitude, false);
        mLateralMoveSteer = 0.0f;
        mCurrentLateralSpeed = 0.0f;
        MoveTowardsX(e, 0.2f);
        TurnYawTowards(0.0f, 3.0f);
        mScraping = true;
        SetParticlesActive(RightParticles.get(), true);
        return;
    }
    // Only steering into the blocker is stopped; neutral or opposite steering falls through to the
    // free case. The car is drawn to a gap of 0.5 mm, within the 0.2 m margin, so holding the
    // steering keeps it blocked.
    if (t < 0.0f && xL < contacts.leftBlockerX + 0.2f && contacts.blocked) {
        mLateralMoveSteer = 0.0f;
        MoveTowardsX(contacts.leftBlockerX + mWidth / 2.0f + 0.0005f, 0.2f);
        TurnYawTowards(contacts.blockerYaw, 2.0f);
        SmallCrash(scrapeMagnitude, false);
        return;
    }
    if (t > 0.0f && xR > contacts.rightBlockerX - 0.2f && contacts.blocked) {
        mLateralMoveSteer = 0.0f;
        MoveTowardsX(contacts.rightBlockerX - mWidth / 2.0f - 0.0005f, 0.2f);
        TurnYawTowards(contacts.blockerYaw, 1.5f);
        SmallCrash(scrapeMagnitude, false);
        return;
    }

    // Free.
    SetParticlesActive(RightParticles.get(), false);
    SetParticlesActive(LeftParticles.get(), false);
    mResetSmallCrash = true;
    mScraping = false;

    // At s = 10 and the default damping the steering settles in about 0.1 s and changes by at most
    // 8.3 units per second.
    mLateralMoveSteer = mDamperSoftSteer.SmoothDamp(mLateralMoveSteer, t, 1.0f / s,
                                                    MaxVelocityHandlingDamp * s / 6.0f, dt);
    mCurrentLateralSpeed = mLateralMoveSteer * h;
    const Vector3 p = mTransform->position();
    // The limit keeps a long frame from throwing the car across the road. At 4.65 m/s and a step
    // of 0.02 s the move is 0.093 m.
    mTransform->SetPosition(Vector3::MoveTowards(
        p, Vector3(p.x + dtl * mCurrentLateralSpeed, p.y, p.z), kMaxMovePerFrame));

    // The lane-change yaw shrinks with speed and vanishes at (H + 8.5) x 100 km/h.
    const float handling = Setup()->Handling();
    const float v = mCurrentSpeed;
    // Full steering with handling 1 at 100 km/h asks for 9.5 - 1 = 8.5 degrees before the clamp.
    // The Min stops the bracket at 0, since a negative value would turn the car against its
    // steering.
    const float yawTarget = Mathf::Clamp(
        t * ((handling + 8.5f) - Mathf::Min(handling + 8.5f, v * 0.01f)), -kYawLimit, kYawLimit);
    if (engine::Transform* pivot = SteeringRotationPoint.get()) {
        // The angle variant is needed because Euler angles may be read as 0 to 360: from 355 to 5
        // degrees it turns 10 degrees, not 350.
        const float yaw = mDamperSteerRotation.SmoothDampAngle(
            pivot->localEulerAngles().y, yawTarget, 1.0f / (0.8f * s),
            MaxVelocityRotationDamp * s / 6.0f, dt);
        pivot->SetLocalRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    }
}

// ---------------------------------------------------------------------------------------------
// Along the road

void PlayerVehicleController::LongitudinalStep(float dt, float dtl, const ContactOutcome& contacts) {
    // Pinned before the simulation, so that wheels and engine run at the floor speed. Whatever the
    // movement step adds is dropped again on the next frame.
    if (mPausedStateMinimumSpeed) {
        mCurrentSpeedMs = Conf::MinSpeedMs;
        mCurrentAcceleration = 0.0f;
    }
    float a = AccelerationSimulation(dtl, mCurrentSpeedMs, mInputSteer,
                                     mContacts.EngagedFriction(), mContacts.EngagedMass(), false);
    mCurrentAcceleration = a;

    float pitch = 0.0f;
    const bool idle = mInputThrottle < 0.05f && mInputBrake < 0.05f;
    const bool throttleAgainst = mInputThrottle >= 0.05f && a < 0.0f;
    const bool brakeAgainst = mInputBrake >= 0.05f && a > 0.0f;
    // The body pitches only when the acceleration agrees with the pedal. Braking at -4 passes -4
    // on, while drag that slows the car under throttle gives 0.
    if (!(Engine()->IsEngineCutOff() || idle || throttleAgainst || brakeAgainst)) {
        // On the floor the nose never dips: the floor holds the car, not the brakes.
        if (mCurrentSpeedMs < Conf::MinSpeedMs + 0.01f) a = Mathf::Clamp(a, 0.0f, 200.0f);
        pitch = a;
    }

    CalculateAcceleratioDatas(dt, a, mCurrentLateralAcceleration);
    // Tested again because a crash raised earlier in this frame must not be followed by a move
    // that restores the speed floor.
    if (!mCrashed) MovementSimulation(dt, a, false);
    RotationSimulation(dtl, mInputSteer, pitch, contacts.sideContact);
}

// Wheels step before the engine because its torque depends on their new RPM. Callers must make
// sure that wheels, engine and set-up exist and that dT is not 0, as it divides below.
float PlayerVehicleController::AccelerationSimulation(float dT, float speed, float steer,
                                                      float additionalFriction,
                                                      float additionalMass, bool simulateOnly) {
    WheelController* wheels = Wheels();
    EngineSimulator* engineSim = Engine();
    const PlayerVehicleSetup* setup = Setup();

    wheels->Simulate(dT, speed, steer * kFrontWheelSteer, simulateOnly);
    engineSim->SetAutomaticTransmission(AutomaticTransmission);
    const float torque = engineSim->Simulate(dT, wheels->GetWheelRPM(), simulateOnly);

    const float brakeForce = setup->Brake();
    float brakeDeceleration = 0.0f;
    // Between -0.5 and 11.311 m/s the brake has no effect, so it does not work against the speed
    // floor.
    if (speed > Conf::MinSpeedMs + 0.2f)
        brakeDeceleration = -mInputBrake * brakeForce / 10.0f;
    else if (speed < -0.5f)
        brakeDeceleration = mInputBrake * brakeForce / 10.0f;

    float drive = 0.0f;
    // With the clutch effect on, or the brake above half, drag drops out together with the
    // engine's pull. Lighter braking adds to both.
    if (!engineSim->ClutchEffect() && !(mInputBrake > 0.5f)) {
        const float f = setup->FrictionDampingCoefficient();
        const float v = speed;
        // For f = 0.5, v = 20 and a pushed friction of 0.1 this is 180 + 200 + 40 + 60 = 480. The
        // last term loads the car even at speed 0.
        const float friction = 18.0f * f * v + f * v * v + additionalFriction * v * v +
                               600.0f * additionalFriction;
        drive = (torque / setup->WheelRadius - friction) / (setup->Mass + additionalMass);
    }

    // In the frame step, dT times the time scale is the frame time again, so a gain of 0.48 m/s
    // over 0.024 s gives 20 m/s². Each call replaces the old speed, so a second call in the same
    // frame would yield 0.
    mCurrentLateralAcceleration =
        (mCurrentLateralSpeed - mOldLateralSpeed) / dT / Config::Game::TimeScale;
    mOldLateralSpeed = mCurrentLateralSpeed;

    // The caller integrates this over the longer frame time, so the division makes the speed gain
    // equal to the full acceleration over dtl.
    return (brakeDeceleration + drive) / Config::Game::TimeScale;
}

// simulateOnly skips just the change of position; the speed and the statistics are written either
// way.
void PlayerVehicleController::MovementSimulation(float dT, float acceleration, bool simulateOnly) {
    const float u0 = mCurrentSpeedMs;
    const float floor = mAwakeMode ? Conf::AwakeSpeedMS : Conf::MinSpeedMs;
    mCurrentSpeedMs = Mathf::Clamp(u0 + dT * acceleration, floor, kSpeedCeiling);

    const float kmh = mCurrentSpeedMs * 3.6f;
    // Needs the previous km/h as well as the new one, so it must run before mCurrentSpeed is
    // overwritten.
    mStats.HighSpeedCheck(kmh, mCurrentSpeed, dT);
    mCurrentSpeed = kmh;
    mStats.MaxSpeed(kmh);

    if (simulateOnly) return;
    // The move uses the speed before the floor and the acceleration as given.
    const Vector3 p = mTransform->position();
    const float z = p.z + u0 * dT + 0.5f * acceleration * dT * dT;
    mTransform->SetPosition(Vector3::MoveTowards(p, Vector3(p.x, p.y, z), kMaxMovePerFrame));
}

void PlayerVehicleController::RotationSimulation(float dT, float /*steer*/, float accForLonRotation,
                                                 bool /*sideContact*/) {
    if (engine::Transform* pitchPivot = LongitudalRotationPoint.get()) {
        // With the default values an acceleration of 4 pitches the body by -2 degrees, and the
        // limit of 5 is reached at 10.
        const float pitch = -Mathf::Clamp(LonRotCoeff * accForLonRotation, -LonRotRange, LonRotRange);
        // Each step covers a share of the remaining angle, a tenth at the default 5 and 0.02 s.
        // The Min keeps a long step from asking for more than the whole way.
        pitchPivot->SetLocalRotation(Quaternion::Slerp(pitchPivot->localRotation(),
                                                       Quaternion::Euler(pitch, 0.0f, 0.0f),
                                                       Mathf::Min(1.0f, LonRotTime * dT)));
    }
    if (engine::Transform* rollPivot = LateralRotationPoint.get()) {
        // Closer cameras see less roll.
        float k = LatRotCoeff;
        switch (PlayerData::Instance().CameraMode()) {
            case 4: k /= 1.4f; break;
            case 3: k /= 1.16f; break;
            case 2: k /= 1.75f; break;
            default: break;
        }
        // At full steer and default values the roll is 5 degrees, or about 2.9 in camera mode 2.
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
    if (!mScraping) {
        CarSoundPort::SetVolume(scrape, 0.0f);
        CarSoundPort::Stop(scrape);
        return;
    }
    if (CarSoundPort::IsPlaying(scrape)) {
        const float target = ScrapeSoundVolume * mSoundEffectVolume * EnvironmentSoundLevel();
        const float scale = engine::Time::timeScale();
        // This is the largest volume change per frame: at scale 1 and a step of 0.02 s, a rise
        // from 0 to 1 takes 50 frames. Scale 0 jumps straight to the target instead of dividing by
        // zero.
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
    const float u = mCurrentSpeedMs;
    float volume = 0.0f;
    float pitch = 0.0f;
    // Above the top speed the volume stays put but the pitch still climbs: 100 m/s gives 1.3 +
    // 0.03 = 1.33 with the defaults.
    if (u > InteriorSoundMaxSpeed) {
        volume = InterriorSoundMaxVolume;
        pitch = InterriorSoundMaxPitch + (u - InteriorSoundMaxSpeed) * 0.001f;
    } else if (u > InterriorSoundMinSpeed) {
        // Reached only with the speed above the minimum and not above the maximum, so the divisor
        // is positive. By default 35 m/s gives k = 0.5 and pitch 1.15.
        const float k = (u - InterriorSoundMinSpeed) / (InteriorSoundMaxSpeed - InterriorSoundMinSpeed);
        volume = Mathf::Lerp(InterriorSoundMinVolume, InterriorSoundMaxVolume, k);
        pitch = Mathf::Lerp(InterriorSoundMinPitch, InterriorSoundMaxPitch, k);
    }
    CarSoundPort::SetVolume(noise, volume * mSoundEffectVolume * EnvironmentSoundLevel());
    CarSoundPort::SetPitch(noise, pitch);
    // Started after volume and pitch are set, so the first sound already fits the speed. At volume
    // 0 the source keeps playing silently.
    if (!CarSoundPort::IsPlaying(noise)) CarSoundPort::Play(noise);
}

}  // namespace vd
