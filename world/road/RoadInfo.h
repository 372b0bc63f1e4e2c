#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/collections/FlatMap.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "world/road/Pose.h"

namespace vd {

struct RaceContext;

// One road piece: its length, the collider by which ray casts identify it, and its traffic spawn
// slots. Every lane is cut into 16 m segments from the piece's rear end; each (lane, segment)
// pair is a slot. The piece's position is its centre. Lanes are numbered 0 to 3 from -x to +x.
//
// The road manager raises its created and will-delete events with the piece; the traffic manager
// asks it for slots (GetVehicleCreationPosition) and keeps the ids of the cars on it in
// VehiclesOnThisByID.
class RoadInfo : public engine::Behaviour {
public:
    static constexpr int kLaneCount = 4;
    static constexpr int kSegmentLength = 16;

    // Which lanes GetVehicleCreationPosition hands out.
    enum SlotLanes { eAllLanes = 0, eLowerLanes = 1, eUpperLanes = 2 };

    RoadInfo() = default;
    RoadInfo(const RoadInfo& other);

    // --- values set when the piece is built ---
    float Length = 0.0f;                            // metres along z
    engine::Ref<engine::BoxCollider> BaseCollider;  // the road surface
    bool IsDummy = false;                           // the multiplayer traffic dummy
    // Set by the road manager on the last piece of a multiplayer track (never cleared).
    bool IsLastMultiRoad = false;

    // The piece id: its row in the scene's piece table.
    int ID() const { return mID; }
    void SetID(int id) { mID = id; }
    // Exit and entry poses relative to the centre, both (0, 0, Length / 2).
    const Pose& OffsetPose() const { return mOffsetPose; }
    const Pose& OnsetPose() const { return mOnsetPose; }
    // Lane offsets in x (-4.94, -1.67, 1.67, 4.94).
    const std::array<float, kLaneCount>& Lines() const { return mLines; }

    // floor(Length) / 16 segments; entry i of Segments is 16 i - Length / 2.
    int SegmentCount() const { return static_cast<int>(mSegments.size()); }
    const std::vector<float>& Segments() const { return mSegments; }
    // Per lane, the segment indexes in their current shuffled order.
    const std::vector<std::vector<int>>& BornIndex() const { return mBornIndex; }
    bool BornIndexShuffled() const { return mBornIndexShuffled; }
    // The race the road manager lays the piece for: its kind, and the time of day its lighting
    // zones switch lamps by.
    void SetRace(const RaceContext& race);
    bool IsMultiplayer() const { return mIsMultiplayer; }

    // Per half of the road (0: lanes 0 and 1, x < 0; 1: lanes 2 and 3, x > 0) the ids of the
    // traffic cars registered on this piece, keyed and valued by id.
    std::array<FlatMap<int, int>, 2>& VehiclesOnThisByID() { return mVehiclesOnThisByID; }
    const std::array<FlatMap<int, int>, 2>& VehiclesOnThisByID() const {
        return mVehiclesOnThisByID;
    }

    // Shuffles every lane list once: only the dummy in a multiplayer race, only ordinary pieces
    // in a single-player race. Marks the lists shuffled in every case.
    void ShuffleBornIndex();
    // Forward Fisher-Yates; a multiplayer race draws from the shared vehicle-positions sequence.
    void shuffle(std::span<int> numbers) const;
    // The piece's spawn slots (world positions now) in the order the traffic manager tries them:
    // every slot of the chosen lanes once, in blocks that give each lane of the set once.
    // ignoreFirstLine drops lane 3. Reshuffles the lane lists afterwards.
    std::vector<engine::Vector3> GetVehicleCreationPosition(bool ignoreFirstLine, int type);
    // The same into a list the caller keeps, so a spawn allocates nothing once it has grown.
    void GetVehicleCreationPosition(bool ignoreFirstLine, int type, std::vector<engine::Vector3>& slots);

    void Awake() override;
    void Start() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Builds the poses, segments and lane lists from Length, once (at the piece's creation).
    void EnsureCreated();

    bool mCreated = false;
    int mID = 0;
    Pose mOffsetPose;
    Pose mOnsetPose;
    std::array<float, kLaneCount> mLines{};
    int mSegmentLength = kSegmentLength;
    std::vector<float> mSegments;
    bool mIsMultiplayer = false;
    bool mRaceKnown = false;
    bool mShuffleWhenRaceKnown = false;  // started before the road told it the race
    std::vector<std::vector<int>> mBornIndex;
    bool mBornIndexShuffled = false;
    std::vector<int> mLaneOrder;  // the lanes of each pass of a spawn, kept for its room
    std::array<FlatMap<int, int>, 2> mVehiclesOnThisByID;
};

}  // namespace vd
