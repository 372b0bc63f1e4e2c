#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "vehicle/IVehicleInterface.h"
#include "vehicle/contacts/IOpponentVehicle.h"

namespace engine {
class AudioSource;
class BoxCollider;
class MeshRenderer;
class Transform;
namespace ui {
class UILabel;
}
}  // namespace engine

namespace vd {

class ExhaustFireParticleAdjuster;
class IVehicleControlInterface;
class PlayerVehicleLightController;
class PlayerVehiclePartEnabler;
class RtmPlayerSync;
class WheelController;

// The opponent's car on this device: a copy of the car template without its driving parts.
// Before the start it rolls on by itself; from the start its synchroniser places it. It shows
// the peer's lamps, horn, nitro, exhaust fire and explosion, and tells the player's car what it
// needs for side contacts.
class OpponentVehicleController : public engine::Behaviour, public IOpponentVehicle, public IVehicleInterface {
public:
    struct Conf {
        static constexpr float MinSpeedMs = 11.111f;  // the roll before the start
        static constexpr float AwakeSpeedMS = 17.0f;
    };
    static constexpr float kWheelRadius = 0.36f;
    static constexpr float kMaxMovePerFrame = 100.0f;

    // Handed over from the car's own controller at set-up.
    engine::Ref<engine::Transform> LateralRotationPoint, LongitudalRotationPoint, SteeringRotationPoint;
    engine::Ref<engine::Transform> RightParticles, LeftParticles;
    engine::Ref<engine::Transform> ExplostionTransform;
    engine::Ref<engine::AudioSource> HornaSound;
    float HornaSoundVolume = 1.0f;
    engine::Ref<engine::BoxCollider> MainCollider;
    std::vector<engine::Ref<engine::MeshRenderer>> BodyRenderers, RimRenderers;
    std::vector<engine::Ref<engine::ui::UILabel>> Plates;
    // The player's car, whose box the opponent is pushed out of.
    engine::Ref<IVehicleControlInterface> PlayerCar;

    void SetPlate(const std::string& text);
    void SetBodyColor(const engine::Color& color);
    // Only with four rim renderers or more; with fewer the rims keep their paint.
    void SetRimColor(const engine::Color& color);

    void StartSync();
    void PauseRace() { mPausedState = true; }
    void StartRace() { mPausedState = false; }
    void SetMultiplayerExterriorEnabled(bool enabled);
    void SetLamp(bool on);
    float GetNitroLevel() const;
    // Metres since the start, truncated; saturates instead of overflowing.
    int GetDistanceMeters() const;
    float GetRotationAngle() const override;
    void UseNitro(bool on);
    void SetExhaust(bool on);
    void SetExplosion(bool on);
    void SetSelector(bool on);
    void SetBrakeLights(bool on);
    bool NeedToOpenLamps() const;

    float Width() const override { return mWidth; }
    float Height() const override { return mHeight; }
    float Length() const { return mLength; }
    float GetSpeedMs() const { return mCurrentSpeedMs; }
    void SetSpeedMs(float speed);
    float GetLateralSpeedMs() const { return mCurrentLateralSpeedMs; }
    void SetLateralSpeedMs(float speed);
    engine::Transform* GetTransform() const;
    bool RaceStarted() const { return mRaceStarted; }
    float SyncPositionOffset() const { return mSyncPositionOffset; }
    bool HasHorn() const { return static_cast<bool>(HornaSound); }

    // IOpponentVehicle
    const engine::BoxCollider* Collider() const override;
    float CurrentSpeedMs() const override { return mCurrentSpeedMs; }
    float CurrentLateralSpeedMs() const override { return mCurrentLateralSpeedMs; }
    // IVehicleInterface (the exhaust reads the speed)
    void SetCurrentSpeedMs(float speed) override { SetSpeedMs(speed); }
    float Mass() const override { return 1500.0f; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartupMove(float dt);

    engine::Ref<ExhaustFireParticleAdjuster> Exhaust;
    engine::Ref<WheelController> mWheelController;
    engine::Ref<PlayerVehicleLightController> mLightController;
    engine::Ref<PlayerVehiclePartEnabler> mPartEnabler;
    engine::Ref<RtmPlayerSync> mPlayerSync;
    float mSyncPositionOffset = 0.0f;
    float mCurrentSpeedMs = Conf::MinSpeedMs, mCurrentLateralSpeedMs = 0.0f;
    float mDistanceMeters = 0.0f, mStartRaceDistanceMeters = 0.0f;
    bool mRaceStarted = false, mPausedState = false;
    float mExplosionStartOffset = 0.0f;
    float mWidth = 0.0f, mLength = 0.0f, mHeight = 0.0f;
    float mSoundEffectVolume = 1.0f;
};

}  // namespace vd
