#pragma once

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
