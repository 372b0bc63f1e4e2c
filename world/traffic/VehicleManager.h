#pragma once

#include <array>
#include <string_view>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace vd {

class AIVehicle;
class IVehicleControlInterface;

// Owns the road traffic of a race: the pool of traffic cars, their steps, and the lookups the
// player's car makes (which traffic car owns a collider, how fast it goes).
class VehicleManager : public engine::Behaviour {
public:
    // The traffic models by resource template name, in load order: the first five (trucks and
    // buses) once in a single-player race, the others twice; four of each in a multiplayer race.
    static constexpr std::array<std::string_view, 23> kTrafficModels{
        "DAF_XF_2013",          "Renault_Magnum_2011",      "MB_Unimog_U5023_2013",
        "Setra_S411_HD_2009",   "Nissan_Atleon_2004",       "BMW_3_ActiveHybrid_2013",
        "Hyundai_I20",          "Renault_Clio_2013",        "Honda_CRV_2013",
        "Hyundai_Santa_Fe_2013", "Mazda_2_2011",            "Peugeot_301_2013",
        "Range_Rover_2012",     "Skoda_Octavia_Combi_2013", "VW_Golf_VII_2013",
        "Ford_Focus_ST_Wagon_2012", "VW_T5_Multivan_2011",  "MB_S600_Guard_Pullman_2010",
        "Kia_Picanto_2017",     "2013_Isuzu_DMax",          "Volvo_V60_2015",
        "VW_CC_2013",           "Audi_S7_Sportback_2013"};

    // --- Scene values ---
    float HornDopplerLevel = 0.5f;
    float HornSpread = 0.0f;
    float HornMaxDistance = 500.0f;
    float HornMinDistance = 1.0f;
    float HornPitch = 1.0f;
    float HornSpitialBlend = 0.7f;
    engine::Ref<engine::Transform> PoolObjects, AliveObjects;
    float PlaceDistance = 400.0f;
    float ClosePlayerVehicleFront = 100.0f;
    float ClosePlayerVehicleBack = 2.0f;
    float ClosePlayerVehicleFrontTFCam = 130.0f;
    float ClosePlayerVehicleBackTFCam = 2.0f;
    float ClosePlayerVehicleFrontInCam = 100.0f;
    float ClosePlayerVehicleBackInCam = 30.0f;

    VehicleManager() = default;
    VehicleManager(const VehicleManager&) = delete;

    // --- Race controller ---
    void SetCameraMode(int aCameraMode) { mCameraMode = aCameraMode; }
    int CameraMode() const { return mCameraMode; }

    // --- Traffic cars ---
    // Near band around the camera for the current camera mode: a car is near while the camera's
    // z lies between its own z - front and its own z + back.
    float ClosePlayerVehicleFront_() const;
    float ClosePlayerVehicleBack_() const;
    engine::Transform* PlayerVehicle() const;
    void SetPlayerVehicle(engine::Transform* player);
    bool PlayerVehicleCrahsed() const;
    int VehicleCreationCount() const { return mVehicleCreationCount; }
    // The traffic's average speed from the player car's performance (km/h).
    static float AverageSpeedKmh();

    // --- Lookups for the player's car, the traffic cars and the lighting zones ---
    // The traffic car owning the collider (its body box or an overtake box), or nothing.
    static AIVehicle* GetAIVehicleByCollider(const engine::BoxCollider* collider);
    // That car's speed; the player car's for a collider on the player's layer; else 0.
    static float GetVehicleSpeedByCollider(const engine::BoxCollider* collider);
    static engine::Vector3 GetVehicleVelocityByCollider(const engine::BoxCollider* collider);
    // Registers a collider of a car; a collider already owned by another car is refused.
    static bool RegisterCollider(engine::BoxCollider* collider, AIVehicle* car);
    static void ClearColliders();
    static IVehicleControlInterface* PlayerVehicleInterface();
    static void SetPlayerVehicleInterface(IVehicleControlInterface* player);

    void Awake() override;

private:
    static std::unordered_map<engine::Ref<engine::BoxCollider>, engine::Ref<AIVehicle>>& Colliders();

    int mCameraMode = 0;
    int mVehicleCreationCount = 7;
    engine::Ref<engine::Transform> mPlayerVehicle;
};

}  // namespace vd
