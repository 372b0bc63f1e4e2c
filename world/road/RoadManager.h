#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/collections/StackQueue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "profile/RaceContext.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadPieceTables.h"

namespace vd {

// Builds the road under the player's car from the race scene's pieces. At set-up it copies each
// piece as often as the scene's table says, parks every instance in a pool by piece id, and lays
// pieces end to end along +z in the order of the scene's looping sequence, from a random start.
//
// Single player: a piece is laid ahead while the far end is within PlaceDistance and one behind
// while the rear end is within 40 % of it; pieces that fall far enough behind or ahead are
// recycled. Multiplayer: Init lays the whole track at once and lets the long dummy piece spawn
// the race's traffic; afterwards only the pieces behind the car are managed.
//
// The race controller calls, at set-up: the traffic manager's Init, subscription of its handlers
// to OnRoadCreatedEvent and OnRoadWillDeleteEvent, then Init(level, car). At race start
// SetCheckPointData or PlaceCheckPoint; in single player ShiftRoads(-kOriginShift) in every frame
// in which the car is beyond z kOriginShiftTrigger.
class RoadManager : public engine::Behaviour {
public:
    static constexpr float kDefaultPlaceDistance = 1100.0f;
    static constexpr float kOriginShift = 400.0f;
    static constexpr float kOriginShiftTrigger = 200.0f;
    static inline const engine::Vector3 kPoolPosition{0.0f, 100000.0f, 0.0f};

    RoadManager() = default;
    RoadManager(const RoadManager&) = delete;

    // --- values set when the scene is built (missing parents are made at Awake) ---
    engine::Ref<engine::Transform> SceneObjects;  // parent of placed pieces
    engine::Ref<engine::Transform> PoolObjects;   // parent of parked pieces, at kPoolPosition
    float PlaceDistance = kDefaultPlaceDistance;
    engine::Ref<engine::GameObject> Terrain;  // optional; moves with the road on a shift

    // Raised after a piece stands in its place and belongs to the chain: in single player for
    // every placement; in multiplayer for the dummy at set-up and for every piece laid behind.
    engine::Event<RoadInfo&> OnRoadCreatedEvent;
    // Raised before a piece is recycled at either end.
    engine::Event<RoadInfo&> OnRoadWillDeleteEvent;

    // The piece whose road collider this is (placed or parked; never the dummy), or nothing.
    // Entries of destroyed pieces read as absent.
    static RoadInfo* RoadByCollider(const engine::BoxCollider* collider);

    // One-time set-up for the race the controller hands down; later calls do nothing. The lists
    // follow the race's level (an unknown one reads as "Highway"); every piece and its lighting
    // zones learn the race's kind and time of day.
    void Init(const RaceContext& race, engine::Transform* playerVehicle);
    const RaceContext& Race() const { return mRace; }
    bool IsInitiated() const { return mInitiated; }

    // Checkpoints every `distance` metres of road from the first piece's centre, plus `offset`;
    // the count-th is the finish. Ignored once a non-zero spacing is set.
    void SetCheckPointData(int count, int distance, float offset);
    // The finish marker at (0, 0, distance); first call only.
    void PlaceCheckPoint(float distance);
    // Moves every placed piece, the terrain and both markers by `distance` along z.
    void ShiftRoads(float distance);

    // --- pool and chain ---
    void PushToPool(RoadInfo& road);
    RoadInfo* PopFromPool();
    // Each returns how many pieces it placed or recycled.
    int PlaceForward(int count, bool popBack);
    int PlaceBackward(int count);
    int DeleteForward(int count);
    int DeleteBackward(int count);
    void NeedToPlaceForward(const engine::Transform& reference, float distance, bool isMultiplayer,
                            bool& needToPlaceForward, bool& needToDeleteForward);
    void NeedToPlaceBackward(const engine::Transform& reference, float distance,
                             bool& needToPlaceBackward, bool& needToDeleteBackward);
    // True when the reference is closer than `distance` to the far end of the chain.
    bool NeedToPlace(const engine::Transform& reference, float distance) const;
    // The front piece's centre raised by 0.5 m and moved forward by half its length.
    engine::Vector3 GetStartPosition() const;

    // --- state, for the race and the checks ---
    bool IsMultiplayer() const { return mIsMultiplayer; }
    const RoadPieceTable* Table() const { return mTable; }
    const std::string& LevelBaseName() const { return mLevelBaseName; }
    // The placed pieces, rearmost first.
    std::vector<RoadInfo*> SceneRoads() const;
    int SceneRoadCount() const { return mSceneRoads.Count(); }
    RoadInfo* FrontRoad() const;  // rearmost
    RoadInfo* BackRoad() const;   // farthest ahead
    // Parked pieces of one id.
    int PoolCount(int id) const;
    int RoadSequenceIndex() const { return mRoadSequenceIndex; }
    // Road from the first piece's centre to the far end, over forward placements only.
    float LastIncrementalDistance() const { return mLastIncrementlDistance; }
    RoadInfo* DummyMultiplayer() const { return mDummyMultiplayer.get(); }
    engine::GameObject* CheckPoint() const { return mCheckPoint.get(); }
    engine::GameObject* FinishCheckPoint() const { return mFinishCheckpoint.get(); }
    int CheckPointPlacedCount() const { return mCheckPointPlacedCount; }
    // A multiplayer track stopped short of its distance because a pool ran out.
    bool TrackCutShort() const { return mTrackCutShort; }
    // A fingerprint of the multiplayer track as laid at the start (its level and each piece's id
    // and place, in order); two peers on one seed get the same one. 0 before a multiplayer Init.
    std::uint64_t TrackHash() const { return mTrackHash; }

    void Awake() override;
    void Update() override;

private:
    void BuildPools();
    void Register(RoadInfo& road);
    void Place(RoadInfo& road, const engine::Vector3& position);
    void MoveCheckPoints(const RoadInfo& placed);
    void LayMultiplayerTrack();

    engine::Ref<engine::Transform> mPlayerVehicle;
    std::map<int, std::vector<engine::Ref<RoadInfo>>> mRoadsInPool;
    StackQueue<engine::Ref<RoadInfo>> mSceneRoads;
    bool mInitiated = false;
    float mLastIncrementlDistance = 0.0f;
    int mCheckPointCount = 0;
    int mCheckPointDistance = 0;
    int mCheckPointPlacedCount = 0;
    float mCheckPointOffset = 0.0f;
    bool mCheckPointPlaced = false;
    engine::Ref<engine::GameObject> mCheckPoint;
    engine::Ref<engine::GameObject> mFinishCheckpoint;
    RaceContext mRace;
    bool mIsMultiplayer = false;
    std::uint64_t mTrackHash = 0;
    float mMultiplayerRoadCreationTimer = 0.0f;
    engine::Ref<RoadInfo> mDummyMultiplayer;
    const RoadPieceTable* mTable = nullptr;
    std::vector<int> mRoadSequence;
    int mRoadSequenceIndex = 0;
    std::string mLevelBaseName;
    bool mTrackCutShort = false;
};

}  // namespace vd
