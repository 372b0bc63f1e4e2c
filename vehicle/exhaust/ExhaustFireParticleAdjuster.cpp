/*
 * Shows and hides two exhaust effects and sets the start speed of their particles. A player's car
 * is bound with Init, which subscribes to its gear and nitro events; an opponent's car is bound
 * with InitOpponent and then driven through UseNitroOpponent and SetExhaustOpponent. Each binding
 * clears the other one, and BoundSpeed reads whichever is set. While the nitro flag is up, Update
 * keeps the nitro particles matched to the current speed.
 */
#include "vehicle/exhaust/ExhaustFireParticleAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/IVehicleInterface.h"

namespace vd {

// Copies only the set-up. The bound car, the nitro flag, the remembered gear and the hide timer
// start fresh, so a copy needs its own Init or InitOpponent.
ExhaustFireParticleAdjuster::ExhaustFireParticleAdjuster(const ExhaustFireParticleAdjuster& other)
    : engine::Behaviour(other),
      GearShiftEffect(other.GearShiftEffect),
      GearShiftEffectLength(other.GearShiftEffectLength),
      GearShiftEffectParticles(other.GearShiftEffectParticles),
      NitrousEffect(other.NitrousEffect),
      NitrousEffectParticles(other.NitrousEffectParticles) {}

void ExhaustFireParticleAdjuster::Show(engine::Transform* effect, bool shown) {
    if (effect) effect->gameObject()->SetActive(shown);
}

void ExhaustFireParticleAdjuster::SetStartSpeed(
    const std::vector<engine::Ref<engine::ParticleSystem>>& emitters, float speed) {
    for (const auto& emitter : emitters)
        if (engine::ParticleSystem* p = emitter.get()) p->startSpeed = speed;
}

void ExhaustFireParticleAdjuster::Init(IVehicleControlInterface* vehicle) {
    mVehicle = engine::Ref<IVehicleControlInterface>(vehicle);
    mOpponent = nullptr;
    // Null is accepted: nothing is subscribed, the effects are still hidden, and OnShiftGear and
    // OnNitro then return early.
    if (vehicle) {
        vehicle->OnShiftGearEvent().Subscribe(this, [this](int gear) { OnShiftGear(gear); });
        vehicle->OnNitroEvent().Subscribe(this, [this](bool active) { OnNitro(active); });
    }
    Show(GearShiftEffect.get(), false);
    Show(NitrousEffect.get(), false);
    mNitoEffectActive = false;
    mCurrentGear = 1.0f;
}

void ExhaustFireParticleAdjuster::InitOpponent(IVehicleInterface* opponent) {
    mOpponent = engine::Ref<IVehicleInterface>(opponent);
    mVehicle = nullptr;
    Show(GearShiftEffect.get(), false);
    Show(NitrousEffect.get(), false);
    mNitoEffectActive = false;
    mCurrentGear = 1.0f;
}

bool ExhaustFireParticleAdjuster::GetGearShiftFireActive() const {
    const engine::Transform* effect = GearShiftEffect.get();
    return effect && effect->gameObject()->activeSelf();
}

bool ExhaustFireParticleAdjuster::InsideOrHood() const {
    const IVehicleControlInterface* car = mVehicle.get();
    if (!car) return false;
    const int mode = car->CameraMode();
    return mode == kInsideCamera || mode == kHoodCamera;
}

float ExhaustFireParticleAdjuster::BoundSpeed() const {
    if (const IVehicleControlInterface* car = mVehicle.get()) return car->GetSpeedMs();
    if (const IVehicleInterface* opponent = mOpponent.get()) return opponent->CurrentSpeedMs();
    return 0.0f;
}

void ExhaustFireParticleAdjuster::OnShiftGear(int gear) {
    if (!mVehicle) return;
    if (InsideOrHood()) {
        Show(GearShiftEffect.get(), false);
        return;
    }
    const auto newGear = static_cast<float>(gear);
    // Dropping from 3 to 2 passes on the first test, with no random draw; going from 2 to 3
    // depends on the draw.
    if (mCurrentGear > newGear || engine::Random::Range(0, 100) < 50) {
        // The start speed falls as the car gets faster: 3 at rest, -17 at 20 m/s.
        SetStartSpeed(GearShiftEffectParticles, 3.0f - BoundSpeed());
        Show(GearShiftEffect.get(), true);
        mHideGearShift.InvokeLater(this, GearShiftEffectLength,
                                   [this] { Show(GearShiftEffect.get(), false); });
    }
    mCurrentGear = newGear;
}

void ExhaustFireParticleAdjuster::OnNitro(bool active) {
    if (!mVehicle) return;
    if (InsideOrHood()) {
        Show(NitrousEffect.get(), false);
        // Lowering the flag also stops Update from retuning particles that are hidden.
        mNitoEffectActive = false;
        return;
    }
    SetStartSpeed(NitrousEffectParticles, 3.0f - BoundSpeed());
    Show(NitrousEffect.get(), active);
    mNitoEffectActive = active;
}

void ExhaustFireParticleAdjuster::Update() {
    if (mNitoEffectActive) SetStartSpeed(NitrousEffectParticles, 3.0f - BoundSpeed());
}

void ExhaustFireParticleAdjuster::UseNitroOpponent(bool aUse) {
    SetStartSpeed(NitrousEffectParticles, 3.0f - BoundSpeed());
    Show(NitrousEffect.get(), aUse);
    mNitoEffectActive = aUse;
}

// Starts no hide timer, unlike OnShiftGear: the burst stays shown until a call with false, and the
// camera mode is not consulted.
void ExhaustFireParticleAdjuster::SetExhaustOpponent(bool aEnabled) {
    SetStartSpeed(GearShiftEffectParticles, 3.0f - BoundSpeed());
    Show(GearShiftEffect.get(), aEnabled);
}

// Points the copied references at the clone's own parts, so that a copied car doesn't drive the
// flames of the one it was copied from.
void ExhaustFireParticleAdjuster::OnCloned(const engine::CloneMap& map) {
    map.Remap(GearShiftEffect);
    map.Remap(NitrousEffect);
    for (auto& p : GearShiftEffectParticles) map.Remap(p);
    for (auto& p : NitrousEffectParticles) map.Remap(p);
}

}  // namespace vd
