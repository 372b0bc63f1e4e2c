// Knocks and crashes of the player's car, and the seams where traffic contacts and the race
// statistics join the step.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "vehicle/CarSoundPort.h"
#include "vehicle/PlayerVehicleController.h"

namespace vd {

using engine::Mathf;

// Ray tests against traffic and the opponent, and the contact evaluation, join here with the
// traffic manager; until then the road is empty and nothing touches the car.
PlayerVehicleController::ContactOutcome PlayerVehicleController::ContactStep(float /*dt*/,
                                                                             float /*dtl*/) {
    return ContactOutcome{};
}

// Opposite-lane, high-speed and overtake bookkeeping join with the race modes.
void PlayerVehicleController::OppositeLaneCheck(float /*dt*/) {}
void PlayerVehicleController::HighSpeedCheck(float /*newKmh*/, float /*dT*/) {}
void PlayerVehicleController::OvertakeConfirmation(float /*dtl*/,
                                                   const ContactOutcome& /*contacts*/) {}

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
