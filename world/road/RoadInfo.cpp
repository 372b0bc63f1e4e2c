/*
 * Derives a road piece's joints, 16 m segments and per-lane slot orders from its length, then
 * turns them into shuffled spawn positions for traffic. EnsureCreated builds the lists once, and
 * the methods that need them call it first, so they work before Awake too. The order of draws
 * matters: in a multiplayer race each shuffle moves a cursor shared with other pieces, so an added
 * or skipped shuffle changes the numbers that later ones get.
 */
#include "world/road/RoadInfo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "profile/Config.h"
#include "profile/RaceContext.h"
#include "world/environment/LightSwitcher.h"
#include "world/random/ObviousRandomVehiclePositions.h"

namespace vd {

// A copy is a new piece: it builds its own lists when it wakes.
RoadInfo::RoadInfo(const RoadInfo& other)
    : Behaviour(other),
      Length(other.Length),
      BaseCollider(other.BaseCollider),
      IsDummy(other.IsDummy),
      IsLastMultiRoad(other.IsLastMultiRoad),
      mID(other.mID) {}

void RoadInfo::Awake() {
    EnsureCreated();
}

void RoadInfo::Start() {
    // Deliberately not gated on the shuffled mark: a piece already used by a spawn gets one more.
    // A piece placed with the scene may start before the road hands it the race, and which
    // source shuffles depends on it.
    if (!mRaceKnown) {
        mShuffleWhenRaceKnown = true;
        return;
    }
    ShuffleBornIndex();
}

// A copied piece must refer to its own collider, since the road manager identifies pieces by
// collider and reports a shared one.
void RoadInfo::OnCloned(const engine::CloneMap& map) {
    map.Remap(BaseCollider);
}

// Length must be set before the first call; a later change does not reach the lists.
void RoadInfo::EnsureCreated() {
    if (mCreated) return;
    mCreated = true;
    const float half = Length * 0.5f;
    mOffsetPose = Pose{};
    mOffsetPose.position = engine::Vector3(0.0f, 0.0f, half);
    mOnsetPose = Pose{};
    mOnsetPose.position = engine::Vector3(0.0f, 0.0f, half);
    mLines = Config::Game::Lines;
    mVehiclesOnThisByID = {};
    mSegmentLength = kSegmentLength;
    // A 100 m piece gets 100 / 16 = 6 segments starting at -50, -34, -18, -2, 14 and 30; the last
    // 4 m hold no slot. The lower bound keeps a negative length from becoming a huge size.
    const int segments = std::max(0, engine::Mathf::SaturatingToInt(Length) / mSegmentLength);
    mSegments.assign(static_cast<std::size_t>(segments), 0.0f);
    for (int i = 0; i < segments; ++i)
        mSegments[static_cast<std::size_t>(i)] = static_cast<float>(mSegmentLength * i) - half;
    mBornIndex.assign(kLaneCount, {});
    for (auto& lane : mBornIndex)
        for (int i = 0; i < segments; ++i) lane.push_back(i);
    mBornIndexShuffled = false;
    // Room for the most a spawn and the cars on the piece can need, taken now rather than in a
    // race frame.
    mLaneOrder.reserve(static_cast<std::size_t>(kLaneCount) * static_cast<std::size_t>(segments + 1));
    for (auto& half : mVehiclesOnThisByID) half.reserve(static_cast<std::size_t>(2 * segments));
}

// The race kind is stored before a postponed shuffle runs, because the shuffle picks its random
// source by it.
void RoadInfo::SetRace(const RaceContext& race) {
    mIsMultiplayer = race.IsMultiplayer();
    mRaceKnown = true;
    for (LightSwitcher* zone : gameObject()->GetComponentsInChildren<LightSwitcher>(true))
        zone->SetTimeOfDay(race.TimeOfDayNumber());
    if (mShuffleWhenRaceKnown) {
        mShuffleWhenRaceKnown = false;
        ShuffleBornIndex();
    }
}

void RoadInfo::ShuffleBornIndex() {
    EnsureCreated();
    // Equal flags mean the dummy in multiplayer or an ordinary piece in single player. The other
    // pieces draw nothing here and leave the shared cursor alone.
    if (mIsMultiplayer == IsDummy)
        for (auto& lane : mBornIndex) shuffle(lane);
    mBornIndexShuffled = true;
}

void RoadInfo::shuffle(std::span<int> numbers) const {
    const int count = static_cast<int>(numbers.size());
    for (int i = 0; i < count; ++i) {
        const int kept = numbers[static_cast<std::size_t>(i)];
        // Drawing from i upward leaves settled entries in place. With 0 1 2 3 and a first draw of
        // 2 the list becomes 2 1 0 3. The last step has one candidate, for which the shared
        // sequence does not advance, so four entries cost three shared draws.
        const int j = mIsMultiplayer ? ObviousRandomVehiclePositions::Range(i, count)
                                     : engine::Random::Range(i, count);
        numbers[static_cast<std::size_t>(i)] = numbers[static_cast<std::size_t>(j)];
        numbers[static_cast<std::size_t>(j)] = kept;
    }
}

std::vector<engine::Vector3> RoadInfo::GetVehicleCreationPosition(bool ignoreFirstLine, int type) {
    std::vector<engine::Vector3> slots;
    GetVehicleCreationPosition(ignoreFirstLine, type, slots);
    return slots;
}

void RoadInfo::GetVehicleCreationPosition(bool ignoreFirstLine, int type,
                                          std::vector<engine::Vector3>& result) {
    EnsureCreated();
    result.clear();
    std::array<int, kLaneCount> laneSet{};
    std::size_t laneCount = 0;
    switch (type) {
        case eAllLanes:
            laneSet = {0, 1, 2, 3};
            laneCount = 4;
            break;
        case eLowerLanes:
            laneSet = {0, 1};
            laneCount = 2;
            break;
        case eUpperLanes:
            laneSet = {2, 3};
            laneCount = 2;
            break;
        default:
            engine::Log::Error("RoadInfo: unknown slot lane set " + std::to_string(type) + " on " +
                               (gameObject() ? gameObject()->name() : std::string("a piece")));
            return;
    }
    const std::span<int> lanes(laneSet.data(), laneCount);
    if (!mBornIndexShuffled) ShuffleBornIndex();

    const int segments = SegmentCount();
    const int slots = type == eAllLanes ? kLaneCount * segments : (kLaneCount * segments) / 2;
    // Six segments give 24 slots and 7 passes of four lanes, or for a half 12 slots and 7 passes
    // of two, so the lane order is at least as long as the slots.
    const int passes = type == eAllLanes ? slots / 4 + 1 : 2 * (slots / 4) + 1;
    // Every pass shuffles and so draws, also those beyond what the slots read.
    std::vector<int>& laneOrder = mLaneOrder;
    laneOrder.clear();
    for (int pass = 0; pass < passes; ++pass) {
        // The lane set is not reset between passes; each shuffle starts from the order the
        // previous one left.
        shuffle(lanes);
        laneOrder.insert(laneOrder.end(), lanes.begin(), lanes.end());
    }

    const engine::Vector3 centre = transform()->position();
    for (int n = 0; n < slots; ++n) {
        const int lane = laneOrder[static_cast<std::size_t>(n)];
        // Each block of four (or two) entries names every lane of the set once, so the block
        // number is the depth in that lane's list and no slot comes up twice.
        const int depth = type == eAllLanes ? n / 4 : n / 2;
        const int segment =
            mBornIndex[static_cast<std::size_t>(lane)][static_cast<std::size_t>(depth)];
        // Lane 3 is dropped here and not from the lane set, which keeps the number of draws the
        // same with or without the flag.
        if (ignoreFirstLine && lane == kLaneCount - 1) continue;
        result.push_back(centre + engine::Vector3(mLines[static_cast<std::size_t>(lane)],
                                                  Config::Game::GroundHeight,
                                                  mSegments[static_cast<std::size_t>(segment)]));
    }
    for (auto& lane : mBornIndex) shuffle(lane);
}

}  // namespace vd
