/*
 * Lays road pieces end to end along z around the player's car and returns passed ones to pools
 * keyed by piece id. Init chooses the level's table and sequence, fills the pools and lays the
 * first piece; a multiplayer race then gets its whole forward track at once, while in single
 * player Update extends and trims it frame by frame. The front of the chain is its end towards -z
 * and the back its end towards +z. Events tell listeners when pieces come and go, and checkpoint
 * markers are moved as the road grows.
 */
#include "world/road/RoadManager.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "core/helpers/ZorvUtils.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "world/random/ObviousRandomRoadSequence.h"

namespace vd {
namespace {

using engine::Ref;
using engine::Vector3;

// Every pooled piece by its road collider. Weak on both sides: a destroyed piece reads as absent.
using RoadRegistry = std::unordered_map<Ref<engine::BoxCollider>, Ref<RoadInfo>>;

RoadRegistry& RoadsByColliders() {
    static RoadRegistry registry;
    return registry;
}

Vector3 AlongZ(float z) {
    return Vector3(0.0f, 0.0f, z);
}

std::string NameOf(const RoadInfo& road) {
    return road.gameObject() ? road.gameObject()->name() : std::string("a piece");
}

}  // namespace

// Answers from the registry that Register fills, and drops an entry whose piece has been
// destroyed. The multiplayer dummy is never registered, so its collider finds nothing.
RoadInfo* RoadManager::RoadByCollider(const engine::BoxCollider* collider) {
    if (!collider || !collider->IsAlive()) return nullptr;
    RoadRegistry& registry = RoadsByColliders();
    auto it = registry.find(Ref<engine::BoxCollider>(const_cast<engine::BoxCollider*>(collider)));
    if (it == registry.end()) return nullptr;
    if (RoadInfo* road = it->second.get()) return road;
    registry.erase(it);
    return nullptr;
}

// Has to run before Init: it empties the registry that Init fills, and supplies the parents under
// which pieces are placed and parked. Parents that are already set are kept.
void RoadManager::Awake() {
    // A new manager starts a new registry.
    RoadsByColliders().clear();
    if (!SceneObjects) {
        auto* go = engine::GameObject::Create("SceneObjects", transform());
        SceneObjects = Ref<engine::Transform>(go->transform());
    }
    if (!PoolObjects) {
        auto* go = engine::GameObject::Create("PoolObjects", transform());
        go->transform()->SetPosition(kPoolPosition);
        PoolObjects = Ref<engine::Transform>(go->transform());
    }
}

// Works once; later calls return at the guard. The race and table are stored first because
// BuildPools reads both.
void RoadManager::Init(const RaceContext& race, engine::Transform* playerVehicle) {
    if (mInitiated) return;
    mRace = race;
    mMultiplayerRoadCreationTimer = 0.0f;
    mPlayerVehicle = Ref<engine::Transform>(playerVehicle);
    mCheckPointPlacedCount = 0;
    mIsMultiplayer = race.IsMultiplayer();
    mLevelBaseName = race.Level;

    const std::string& level = race.Level;
    mTable = RoadPieceTables::Find(level);
    if (!mTable) {
        engine::Log::Error("RoadManager: no road for the level \"" + level + "\"; laying the " +
                           RoadPieceTables::kDefaultLevel + " road");
        mTable = RoadPieceTables::Find(RoadPieceTables::kDefaultLevel);
    }
    mRoadSequence = mTable->Sequence;
    // The sequence starts at a drawn index. Peers in a multiplayer race take it from a shared
    // sequence so that their roads begin with the same piece. PopFromPool reads the entry without
    // a range check, so the sequence must reach at least as far as the highest index drawn.
    mRoadSequenceIndex =
        mIsMultiplayer ? ObviousRandomRoadSequence::Range(0, 20) : engine::Random::Range(0, 20);

    BuildPools();

    if (RoadInfo* dummy = mDummyMultiplayer.get()) {
        if (mIsMultiplayer) {
            dummy->transform()->SetParent(SceneObjects.get(), false);
            dummy->transform()->SetLocalRotation(engine::Quaternion::identity());
            // Puts the dummy's rear end at z = -100 whatever its length: at 5000 m its centre is
            // 2400 and it covers -100 to 4900.
            dummy->transform()->SetPosition(AlongZ(dummy->Length * 0.5f - 100.0f));
            // The event comes while the dummy stands in place, since spawn slots are computed from
            // the piece's position at that moment. Parking it first would put them at the pool.
            OnRoadCreatedEvent.Invoke(*dummy);
        }
        PushToPool(*dummy);
    } else if (mIsMultiplayer) {
        engine::Log::Error(std::string("RoadManager: no \"") + RoadPieceTables::kDummyName +
                           "\" piece in the scene; the race gets no traffic ahead");
    }

    if (RoadInfo* first = PopFromPool()) {
        Place(*first, AlongZ(0.0f));
        // The first piece is centred on the origin, so a 100 m piece sets this to 50, the z of its
        // far end. PlaceForward then adds the length of each piece it lays.
        mLastIncrementlDistance = first->transform()->position().z + first->Length * 0.5f;
        mSceneRoads.Push_back(Ref<RoadInfo>(first));
        // In multiplayer the dummy's event stands for the whole track ahead, so pieces laid
        // forward raise none.
        if (!mIsMultiplayer) OnRoadCreatedEvent.Invoke(*first);
        if (mIsMultiplayer) LayMultiplayerTrack();
    } else {
        engine::Log::Error("RoadManager: no piece to start the " + mTable->Level + " road with");
    }
    mInitiated = true;
}

// Adds pieces until the far end of the track is at least the wanted distance from the car, or
// until the pool of the next piece is empty. The first piece must already be in the chain, as both
// the measuring and the placing start from the last one.
void RoadManager::LayMultiplayerTrack() {
    const float distance = static_cast<float>(Config::Game::Multiplayer::RaceDistance) * 1.6f;
    engine::Transform* reference = mPlayerVehicle ? mPlayerVehicle.get() : transform();
    bool place = false;
    bool remove = false;
    for (;;) {
        NeedToPlaceForward(*reference, distance, true, place, remove);
        if (!place) break;
        if (PlaceForward(1, false) == 0) {
            // An empty pool would stop the track growing for good: stop here instead.
            mTrackCutShort = true;
            engine::Log::Error(
                "RoadManager: the " + mTable->Level + " pool of piece " +
                std::to_string(mRoadSequence[static_cast<std::size_t>(mRoadSequenceIndex)]) +
                " ran out; the track ends " +
                std::to_string(static_cast<int>(mLastIncrementlDistance)) + " m from the start");
            break;
        }
    }
    // The mark goes on the last piece even when the track was cut short.
    if (RoadInfo* last = BackRoad()) last->IsLastMultiRoad = true;

    // FNV-1a over the level's name, then each piece's id and its place to the centimetre.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash ^= (value >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    // Bytes are taken low end first by shifting, so the result does not depend on the machine's
    // byte order, and the unsigned cast makes it independent of whether char is signed. The chain
    // order counts too: the same pieces in another order give another hash.
    for (const char c : mTable->Level) mix(static_cast<unsigned char>(c), 1);
    for (const RoadInfo* road : SceneRoads()) {
        mix(static_cast<std::uint32_t>(road->ID()), 4);
        // A piece at z = 12.34 enters as 1234. Going through a signed integer first gives negative
        // positions a defined bit pattern.
        mix(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(road->transform()->position().z * 100.0f))), 4);
    }
    mTrackHash = hash;
}

// Finds the scene's piece for each table row, copies it up to the row's count and parks the lot. A
// row whose piece is missing is reported and skipped, so its id has no pool and PopFromPool
// returns null when the sequence reaches it.
void RoadManager::BuildPools() {
    ZorvUtils& utils = ZorvUtils::Instance();
    const std::vector<RoadPieceRow>& rows = mTable->Pieces;
    for (std::size_t id = 0; id < rows.size(); ++id) {
        const RoadPieceRow& row = rows[id];
        engine::GameObject* object = engine::GameObject::Find(row.Name);
        RoadInfo* road = object ? object->GetComponent<RoadInfo>() : nullptr;
        if (!road) {
            engine::Log::Error("RoadManager: the scene has no active road piece \"" + row.Name +
                               "\"");
            continue;
        }
        // The id is the row index and must be set before parking, because PushToPool files the
        // piece under it.
        road->SetID(static_cast<int>(id));
        Register(*road);
        // The count includes the scene's own piece: 3 means two copies plus the original. A count
        // of 0 or 1 still leaves the original in the pool.
        for (int i = 1; i < row.Count(mIsMultiplayer); ++i) {
            engine::GameObject* copyObject =
                utils.DuplicateItem(object, kPoolPosition, Vector3(0, 0, 0), true);
            RoadInfo* copy = copyObject ? copyObject->GetComponent<RoadInfo>() : nullptr;
            if (!copy) continue;
            copy->SetID(static_cast<int>(id));
            Register(*copy);
            PushToPool(*copy);
        }
        // The original is parked after its copies are made, since parking deactivates and
        // reparents the object being copied.
        PushToPool(*road);
    }

    engine::GameObject* dummyObject = engine::GameObject::Find(RoadPieceTables::kDummyName);
    mDummyMultiplayer =
        Ref<RoadInfo>(dummyObject ? dummyObject->GetComponent<RoadInfo>() : nullptr);
    if (RoadInfo* dummy = mDummyMultiplayer.get()) {
        dummy->SetRace(mRace);
        // Its box is a unit length stretched over the whole race.
        for (engine::BoxCollider* box :
             dummyObject->GetComponentsInChildren<engine::BoxCollider>()) {
            if (!box->enabled()) continue;
            engine::Transform* t = box->transform();
            t->SetLocalScale(Vector3(t->lossyScale().x, t->localScale().y, dummy->Length));
        }
    }
    // Both markers wait at the pool position until the road reaches their distance.
    mCheckPoint = Ref<engine::GameObject>(
        utils.LoadItem(RoadPieceTables::kCheckPointTemplate, kPoolPosition, Vector3(0, 0, 0)));
    mFinishCheckpoint = Ref<engine::GameObject>(utils.LoadItem(
        RoadPieceTables::kFinishCheckPointTemplate, kPoolPosition, Vector3(0, 0, 0)));
    if (!mCheckPoint || !mFinishCheckpoint)
        engine::Log::Error("RoadManager: a checkpoint marker template is missing");
}

void RoadManager::Register(RoadInfo& road) {
    // The race is handed over before the collider check, so a piece without a collider still
    // learns which random source to use.
    road.SetRace(mRace);
    engine::BoxCollider* box = road.BaseCollider.get();
    if (!box) {
        engine::Log::Error("RoadManager: road piece \"" + NameOf(road) + "\" has no road collider");
        return;
    }
    auto [it, added] =
        RoadsByColliders().emplace(Ref<engine::BoxCollider>(box), Ref<RoadInfo>(&road));
    // On a shared collider the first piece keeps the entry; the second is reported but goes on
    // being used.
    if (!added && it->second.get() != &road)
        engine::Log::Error("RoadManager: road piece \"" + NameOf(road) +
                           "\" shares its road collider");
}

void RoadManager::PushToPool(RoadInfo& road) {
    // The dummy is parked but never listed, so it cannot be popped as an ordinary piece.
    if (!road.IsDummy) {
        auto& pool = mRoadsInPool[road.ID()];
        bool held = false;
        // A piece listed twice would be popped twice, and the second pop would pull it out of the
        // road where it already lies.
        for (const auto& r : pool) held = held || r.get() == &road;
        if (!held) pool.emplace_back(&road);
    }
    engine::Transform* t = road.transform();
    t->SetParent(PoolObjects.get(), false);
    t->SetLocalPosition(Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quaternion::identity());
    road.gameObject()->SetActive(false);
}

// Takes the longest-parked live piece of the id the sequence asks for. The index advances only on
// success, so after a miss the next call asks for the same id again.
RoadInfo* RoadManager::PopFromPool() {
    if (mRoadSequence.empty()) return nullptr;
    const int id = mRoadSequence[static_cast<std::size_t>(mRoadSequenceIndex)];
    auto it = mRoadsInPool.find(id);
    if (it == mRoadsInPool.end()) return nullptr;
    auto& pool = it->second;
    while (!pool.empty()) {
        // The reference is copied because erasing the entry destroys the one in the pool.
        Ref<RoadInfo> road = pool.front();
        pool.erase(pool.begin());
        if (!road) continue;  // destroyed with its scene
        road->gameObject()->SetActive(true);
        // Wraps to the start: in a sequence of 20, index 19 is followed by 0.
        mRoadSequenceIndex = (mRoadSequenceIndex + 1) % static_cast<int>(mRoadSequence.size());
        return road.get();
    }
    return nullptr;
}

void RoadManager::Place(RoadInfo& road, const Vector3& position) {
    engine::Transform* t = road.transform();
    t->SetParent(SceneObjects.get(), false);
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetPosition(position);
}

// Returns how many pieces were laid, which may be fewer than asked for; 0 tells the track builder
// that the pool is empty.
int RoadManager::PlaceForward(int count, bool popBack) {
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        RoadInfo* back = BackRoad();
        if (!back) break;
        RoadInfo* road = PopFromPool();
        if (!road) continue;
        // Half of each length separates the two centres. Behind a 100 m piece centred at 0, a 60 m
        // piece is centred at 0 + 50 + 30 = 80 and covers 50 to 110.
        Place(*road, back->transform()->position() + back->OffsetPose().position +
                         road->OnsetPose().position);
        mLastIncrementlDistance += road->Length;
        mSceneRoads.Push_back(Ref<RoadInfo>(road));
        ++placed;
        if (popBack && mSceneRoads.Count() > 1) {
            if (RoadInfo* front = mSceneRoads.Pop_front().get()) PushToPool(*front);
        }
        // Must follow the distance update above, which decides whether the next marker is due.
        MoveCheckPoints(*road);
        if (!mIsMultiplayer) OnRoadCreatedEvent.Invoke(*road);
    }
    return placed;
}

// Moves at most one marker for each piece laid, when the road has reached the next multiple of the
// checkpoint distance. The last checkpoint uses the finish marker.
void RoadManager::MoveCheckPoints(const RoadInfo& placed) {
    if (mCheckPointCount <= 0 || mCheckPointDistance <= 0) return;
    // The product is formed in 64 bits so that a long distance times the count cannot overflow an
    // int.
    const std::int64_t next =
        static_cast<std::int64_t>(mCheckPointDistance) * (mCheckPointPlacedCount + 1);
    if (mLastIncrementlDistance < static_cast<float>(next)) return;
    engine::GameObject* marker = mCheckPointPlacedCount + 1 == mCheckPointCount
                                     ? mFinishCheckpoint.get()
                                     : mCheckPoint.get();
    // The far end minus the running distance is the amount ShiftRoads has moved the road. With the
    // far end at 520, a running distance of 1520 and the marker due at 1500, it goes to 520 - 1520
    // + 1500 = 500, plus the offset.
    const float z = placed.transform()->position().z + placed.Length * 0.5f -
                    mLastIncrementlDistance + static_cast<float>(next) + mCheckPointOffset;
    if (marker) marker->transform()->SetPosition(AlongZ(z));
    ++mCheckPointPlacedCount;
}

// Uses the same sequence index as forward placing, so pieces laid behind use up its entries too.
// The running distance stays as it is, because it measures forward growth.
int RoadManager::PlaceBackward(int count) {
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        RoadInfo* front = FrontRoad();
        if (!front) break;
        RoadInfo* road = PopFromPool();
        if (!road) continue;
        // Before a 100 m piece centred at 0, a 60 m piece is centred at 0 - 50 - 30 = -80 and
        // covers -110 to -50.
        Place(*road, front->transform()->position() - front->OffsetPose().position -
                         road->OnsetPose().position);
        mSceneRoads.Push_front(Ref<RoadInfo>(road));
        ++placed;
        OnRoadCreatedEvent.Invoke(*road);
    }
    return placed;
}

// The chain keeps at least one piece: the per-frame checks measure from its ends.
int RoadManager::DeleteForward(int count) {
    int removed = 0;
    for (int i = 0; i < count && mSceneRoads.Count() > 1; ++i) {
        Ref<RoadInfo> road = mSceneRoads.Pop_back();
        if (!road) continue;
        // Listeners are told before parking, while the piece is still active and in its place on
        // the road.
        OnRoadWillDeleteEvent.Invoke(*road);
        PushToPool(*road);
        ++removed;
    }
    return removed;
}

int RoadManager::DeleteBackward(int count) {
    int removed = 0;
    for (int i = 0; i < count && mSceneRoads.Count() > 1; ++i) {
        Ref<RoadInfo> road = mSceneRoads.Pop_front();
        // An entry whose piece was destroyed is dropped without an event and uses up one turn, but
        // is not counted as removed.
        if (!road) continue;
        OnRoadWillDeleteEvent.Invoke(*road);
        PushToPool(*road);
        ++removed;
    }
    return removed;
}

// Measures from the reference to the far end of the last piece. For multiplayer it also changes
// the creation timer, so calling it is not a pure query.
void RoadManager::NeedToPlaceForward(const engine::Transform& reference, float distance,
                                     bool isMultiplayer, bool& needToPlaceForward,
                                     bool& needToDeleteForward) {
    needToPlaceForward = false;
    needToDeleteForward = false;
    RoadInfo* back = BackRoad();
    if (!back) return;
    const float d = Vector3::Distance(reference.position(),
                                      back->transform()->position() + AlongZ(back->Length * 0.5f));
    needToPlaceForward = d < distance;
    if (isMultiplayer) {
        mMultiplayerRoadCreationTimer += engine::Time::deltaTime();
        // With a 100 m last piece the limit is 100 / 33.33 - 0.2, about 2.8 seconds; past it a
        // piece is asked for whatever the distance. The time is added per call, not per frame.
        if (mMultiplayerRoadCreationTimer > back->Length / 33.333332f - 0.2f) {
            needToPlaceForward = true;
            mMultiplayerRoadCreationTimer = 0.0f;
        }
        return;
    }
    // The margin exceeds one piece so that laying and deleting do not alternate. With 100 m pieces
    // and a distance of 300, a piece is laid below 300, which brings the end to less than 400,
    // while deletion starts above 420.
    needToDeleteForward = d > back->Length * 1.2f + distance;
}

void RoadManager::NeedToPlaceBackward(const engine::Transform& reference, float distance,
                                      bool& needToPlaceBackward, bool& needToDeleteBackward) {
    needToPlaceBackward = false;
    needToDeleteBackward = false;
    RoadInfo* front = FrontRoad();
    if (!front) return;
    const float d = Vector3::Distance(
        reference.position(), front->transform()->position() - AlongZ(front->Length * 0.5f));
    needToPlaceBackward = d < distance;
    // The same margin at the rear: with 100 m pieces and a distance of 120, laying happens below
    // 120 and deletion above 230.
    needToDeleteBackward = d > front->Length * 1.1f + distance;
}

// The plain distance test of NeedToPlaceForward, without the timer and without changing state.
bool RoadManager::NeedToPlace(const engine::Transform& reference, float distance) const {
    RoadInfo* back = BackRoad();
    if (!back) return false;
    return Vector3::Distance(reference.position(), back->transform()->position() +
                                                       back->OffsetPose().position) < distance;
}

// Half a metre above the far end of the rearmost piece: centred at 0 and 100 m long, it gives (0,
// 0.5, 50).
Vector3 RoadManager::GetStartPosition() const {
    RoadInfo* front = FrontRoad();
    if (!front) return Vector3(0, 0.5f, 0);
    return front->transform()->position() + Vector3(0.0f, 0.5f, front->Length * 0.5f);
}

// The decisions are made before the chain changes, so they measure the same road. Each end gains
// or loses at most one piece per frame, and a piece parked here can be reused from the next frame.
// Multiplayer skips the forward check because Init laid that track.
void RoadManager::Update() {
    if (!mInitiated || !mPlayerVehicle || mSceneRoads.Count() == 0) return;
    const engine::Transform& car = *mPlayerVehicle;
    const float d = PlaceDistance;
    bool placeBackward = false, deleteBackward = false, placeForward = false, deleteForward = false;
    NeedToPlaceBackward(car, 0.4f * d, placeBackward, deleteBackward);
    if (!mIsMultiplayer) NeedToPlaceForward(car, d, false, placeForward, deleteForward);
    if (placeForward) PlaceForward(1, false);
    if (placeBackward) PlaceBackward(1);
    if (deleteForward) DeleteForward(1);
    if (deleteBackward) DeleteBackward(1);
}

// The first non-zero distance stays for the manager's life. A multiplayer race needs this call
// before Init, which lays the whole forward track and moves markers only when count and distance
// are set.
void RoadManager::SetCheckPointData(int count, int distance, float offset) {
    if (mCheckPointDistance != 0) return;
    mCheckPointCount = count;
    mCheckPointDistance = distance;
    mCheckPointOffset = offset;
}

// Puts the finish marker at a given z, once; later calls change nothing.
void RoadManager::PlaceCheckPoint(float distance) {
    if (mCheckPointPlaced) return;
    mCheckPointPlaced = true;
    if (engine::GameObject* finish = mFinishCheckpoint.get())
        finish->transform()->SetPosition(AlongZ(distance));
}

// Moves what lies in the scene by the same amount. Parked pieces need no shift, since they are
// placed relative to a neighbour. The running distance keeps its unshifted value, which
// MoveCheckPoints relies on.
void RoadManager::ShiftRoads(float distance) {
    const Vector3 shift = AlongZ(distance);
    for (int i = 0; i < mSceneRoads.Count(); ++i)
        if (RoadInfo* road = mSceneRoads.At(i).get())
            road->transform()->SetPosition(road->transform()->position() + shift);
    for (engine::GameObject* go : {Terrain.get(), mCheckPoint.get(), mFinishCheckpoint.get()})
        if (go) go->transform()->SetPosition(go->transform()->position() + shift);
}

// Lists the live pieces from the -z end to the +z end; the track hash depends on this order.
std::vector<RoadInfo*> RoadManager::SceneRoads() const {
    std::vector<RoadInfo*> roads;
    const int count = mSceneRoads.Count();
    roads.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (RoadInfo* road = mSceneRoads.At(i).get()) roads.push_back(road);
    return roads;
}

// Null for an empty chain and also when the end piece has been destroyed, so callers check the
// result and not the count.
RoadInfo* RoadManager::FrontRoad() const {
    return mSceneRoads.Count() > 0 ? mSceneRoads.Peek_front().get() : nullptr;
}

RoadInfo* RoadManager::BackRoad() const {
    return mSceneRoads.Count() > 0 ? mSceneRoads.Peek_back().get() : nullptr;
}

// Destroyed pieces stay listed until PopFromPool meets them, so only live ones are counted.
int RoadManager::PoolCount(int id) const {
    auto it = mRoadsInPool.find(id);
    if (it == mRoadsInPool.end()) return 0;
    int n = 0;
    for (const auto& r : it->second) n += r ? 1 : 0;
    return n;
}

}  // namespace vd
