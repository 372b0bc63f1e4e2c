#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/collections/FlatMap.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "profile/RaceContext.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace vd {

class AIVehicle;
class IVehicleControlInterface;
class RoadInfo;
class RoadManager;

// Owns the road traffic of a race. At set-up it loads every traffic model a fixed number of
// times into a pool; whenever the road places a piece it spawns cars into the piece's shuffled
// slots (how many follows from the density and the piece's length; slots too close to the
// player, behind it on the oncoming side or already taken stay empty). Each frame it ticks the
// cars near the camera, the others every fourth frame with the summed frame time, and runs four
// road checks. It also answers the player's car: which traffic car owns a collider, how fast it
// goes. In a multiplayer race the car models come from the shared sequence, so both players
// meet the same traffic.
class VehicleManager : public engine::Behaviour {
public:
    // The traffic models by resource template name, in load order: the first five (trucks and
    // buses) once in a single-player race, the others twice; four of each in a multiplayer race.
    static constexpr std::array<std::string_view, 23> kTrafficModels{
        "DAF_XF_2013",           "Renault_Magnum_2011",
        "MB_Unimog_U5023_2013",  "Setra_S411_HD_2009",
        "Nissan_Atleon_2004",    "BMW_3_ActiveHybrid_2013",
        "Hyundai_I20",           "Renault_Clio_2013",
        "Honda_CRV_2013",        "Hyundai_Santa_Fe_2013",
        "Mazda_2_2011",          "Peugeot_301_2013",
        "Range_Rover_2012",      "Skoda_Octavia_Combi_2013",
        "VW_Golf_VII_2013",      "Ford_Focus_ST_Wagon_2012",
        "VW_T5_Multivan_2011",   "MB_S600_Guard_Pullman_2010",
        "Kia_Picanto_2017",      "2013_Isuzu_DMax",
        "Volvo_V60_2015",        "VW_CC_2013",
        "Audi_S7_Sportback_2013"};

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

    static constexpr float kPoolHeight = 100000.0f;  // cars are made and parked up there

    // --- Race controller ---
    // Once: the race, the player's car, its interface and the multiplayer opponent (may be
    // nothing); loads the traffic. Called before the road's Init; the race controller subscribes
    // OnRoadCreated and OnRoadWillDelete to the road's events in between (or calls ConnectTo).
    void Init(const RaceContext& race, engine::Transform* aPlayerVehicle,
              IVehicleControlInterface* aPlayerVehicleInterface, engine::Component* aOpponent);
    bool IsInitiated() const { return mInitiated; }
    // The race the traffic drives in; Init sets it (a manager set up by hand takes it here).
    const RaceContext& Race() const { return mRace; }
    void SetRace(const RaceContext& race);
    // The density the next pieces are filled with (the endless run thickens its traffic).
    void SetTrafficDensity(float density) { mRace.TrafficDensity = density; }
    void SetCameraMode(int aCameraMode) { mCameraMode = aCameraMode; }
    int CameraMode() const { return mCameraMode; }
    void SetPausedState(bool aPaused) { mPaused = aPaused; }
    bool IsPaused() const { return mPaused; }
    // Moves every car on the road along z (the floating origin).
    void ShiftVehicles(float distance);
    // Parks every car on the road in one of the lanes whose z lies strictly inside
    // (reference z - backward, reference z + forward).
    void DeleteVehicles(const engine::Vector3& aRefereancePos,
                        const std::vector<int>& aLinesToDelete, int aForwardDistance,
                        int aBackwardDistance);

    // --- Road events ---
    void OnRoadCreated(RoadInfo& aInfo);
    void OnRoadWillDelete(RoadInfo& aInfo);  // nothing: cars leave by their own road check
    // Subscribes both handlers to a road manager's events (for as long as this manager lives).
    void ConnectTo(RoadManager& road);

    // --- Spawning and the pool ---
    // Cars into the piece's slots of a lane set (0 all, 1 lanes 0-1, 2 lanes 2-3), at most
    // aCount; each placed car is moved on by advanceDeltaTime. Returns how many were placed
    // (slots left empty on purpose count too).
    int CreateVehicle(RoadInfo& aInfo, int aCount, bool ignoreFirstLine,
                      float minPlaceDistanceToPlayerVehicleFront,
                      float minPlaceDistanceToPlayerVehicleBack, int lineType,
                      float advanceDeltaTime);
    // The top-up of a piece half: front gap PlaceDistance, back gap PlaceDistance / 2.5.
    int CreateVehicle(RoadInfo& aInfo, int aCount, bool ignoreFirstLine, int lineType,
                      float advanceDeltaTime);
    void DeleteVehicle(AIVehicle* aAIVehicle);
    void PushToPool(AIVehicle* aAIVehicle);
    int PeekFromPool();  // a parked car's id, or -1
    AIVehicle* PopFromPool(int index);
    AIVehicle* PopFromPool();
    void SetAIVehicleOvertakeColliderPositions(float length);
    int NumOfVehicles() const { return mNumOfVehicles; }
    int CreatedRoadCount() const { return mCreatedRoadCount; }
    std::vector<AIVehicle*> VehiclesOnRoad() const;
    int NumOfVehiclesOnRoad() const { return static_cast<int>(mAIVehcilesOnRoad.size()); }
    std::vector<AIVehicle*> VehiclesInPool() const;

    // --- Traffic cars ---
    // Near band around the camera for the current camera mode: a car is near while the camera's
    // z lies between its own z - front and its own z + back.
    float ClosePlayerVehicleFront_() const;
    float ClosePlayerVehicleBack_() const;
    engine::Transform* PlayerVehicle() const;
    void SetPlayerVehicle(engine::Transform* player);
    bool PlayerVehicleCrahsed() const;
    int VehicleCreationCount() const { return mVehicleCreationCount; }
    // The traffic's average speed from the player car's performance (km/h); slower on a
    // career level of overtakes.
    static float AverageSpeedKmh(const RaceContext& race);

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
    static engine::Component* OpponontVehicleController();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::unordered_map<engine::Ref<engine::BoxCollider>, engine::Ref<AIVehicle>>&
    Colliders();
    void LoadTraffic();
    bool SlotOccupied(const engine::Vector3& slot, float length) const;
    float PlayerZ() const;
    void FrameTimeWindow(float dt);

    RaceContext mRace;
    int mCameraMode = 0;
    int mVehicleCreationCount = 7;
    engine::Ref<engine::Transform> mPlayerVehicle;
    FlatMap<int, engine::Ref<AIVehicle>> mAIVehcilesInPool, mAIVehcilesOnRoad;
    bool mInitiated = false, mPaused = false, mIsMultiplayer = false;
    int mCreatedRoadCount = 0;
    bool mRemind = false;
    int mNumOfVehicles = 0;
    int mVehicleFarTickIndex = 0;
    int mVehicleRaycastIndex = 0;
    std::array<float, 4> mDTs{};
    int mDTIndex = 0;
    std::int64_t m4ThTick = 0;
    float mDTTimes4 = 0.0f;
    std::vector<std::pair<engine::Ref<RoadManager>, std::array<int, 2>>> mRoadTokens;
    // Kept between frames for their room: the cars a frame ticks, a spawn's slots.
    std::vector<engine::Ref<AIVehicle>> mTicked;
    std::vector<engine::Vector3> mSlots;
    std::vector<AIVehicle*> mDoomed;
};

}  // namespace vd
