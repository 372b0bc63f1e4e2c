#pragma once

#include <vector>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "vehicle/PlayerVehicleCompanions.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace vd {

class IVehicleInterface;

// Exhaust flames: a short burst on gear changes (every downshift, half the upshifts) and a
// steady flame while nitro burns, hidden while the camera sits inside the car or on its hood.
class ExhaustFireParticleAdjuster : public engine::Behaviour, public IExhaustFire {
public:
    static constexpr int kInsideCamera = 3;
    static constexpr int kHoodCamera = 4;

    ExhaustFireParticleAdjuster() = default;
    ExhaustFireParticleAdjuster(const ExhaustFireParticleAdjuster& other);

    engine::Ref<engine::Transform> GearShiftEffect;
    float GearShiftEffectLength = 0.2f;  // real seconds
    std::vector<engine::Ref<engine::ParticleSystem>> GearShiftEffectParticles;
    engine::Ref<engine::Transform> NitrousEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> NitrousEffectParticles;

    // --- IExhaustFire ---
    void Init(IVehicleControlInterface* vehicle) override;
    bool GetGearShiftFireActive() const override;

    // The opponent's copy of the car: driven from the received state.
    void InitOpponent(IVehicleInterface* opponent);
    void UseNitroOpponent(bool aUse);
    void SetExhaustOpponent(bool aEnabled);

    void OnShiftGear(int gear);
    void OnNitro(bool active);

    bool NitroFlameActive() const { return mNitoEffectActive; }
    float RememberedGear() const { return mCurrentGear; }

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool InsideOrHood() const;
    float BoundSpeed() const;
    static void SetStartSpeed(const std::vector<engine::Ref<engine::ParticleSystem>>& emitters,
                              float speed);
    static void Show(engine::Transform* effect, bool shown);

    engine::Ref<IVehicleControlInterface> mVehicle;
    engine::Ref<IVehicleInterface> mOpponent;
    bool mNitoEffectActive = false;
    float mCurrentGear = 1.0f;
    DelayedInvoke mHideGearShift;
};

}  // namespace vd
