/*
 * Keeps a race supplied with traffic from a pool that is filled once. LoadTraffic builds the cars;
 * each new road then makes OnRoadCreated work out a number of cars, and CreateVehicle moves them
 * from the pool to free slots, until DeleteVehicle sends them back. The two maps, pool and road,
 * are keyed by the car's mID. Update ticks near cars every frame and far cars one lane per frame,
 * with the time of four frames. Awake must run before Init, which needs the pool's parent and
 * fills the collider map that Awake clears.
 */
#include "world/traffic/VehicleManager.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/ZorvUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "profile/CareerTable.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "vehicle/IVehicleControlInterface.h"
#include "world/random/ObviousRandomVehicleID.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadManager.h"
#include "world/traffic/AIVehicle.h"

namespace vd {
namespace {

// The player's car, held weakly: the race scene may go before the process does.
engine::Ref<engine::Component>& PlayerInterfaceRef() {
    static engine::Ref<engine::Component> ref;
    return ref;
}

engine::Ref<engine::Component>& OpponentRef() {
    static engine::Ref<engine::Component> ref;
    return ref;
}

// Lane of a slot from its x: below the second lane's x lane 0, and so on.
int LaneOfX(float x) {
    const auto& lines = Config::Game::Lines;
    // The comparisons are strict, so a slot exactly on a lane's x belongs to that lane: x equal to
    // lines[2] gives 2, anything just below it gives 1.
    if (x < lines[1]) return 0;
    if (x < lines[2]) return 1;
    if (x < lines[3]) return 2;
    return 3;
}

engine::Transform* MakeParent(const char* name, engine::Transform* under,
                              const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(name, under);
    go->transform()->SetPosition(at);
    return go->transform();
}

}  // namespace

// One map for the whole process, so that the static lookups work without a manager. It holds the
// body box and both overtake boxes of a car, each leading to the same car.
std::unordered_map<engine::Ref<engine::BoxCollider>, engine::Ref<AIVehicle>>&
VehicleManager::Colliders() {
    static std::unordered_map<engine::Ref<engine::BoxCollider>, engine::Ref<AIVehicle>> map;
    return map;
}

void VehicleManager::Awake() {
    // Drops entries left by an earlier scene. Done after LoadTraffic, it would leave the new cars
    // impossible to find by collider.
    ClearColliders();
    if (!PoolObjects)
        PoolObjects = MakeParent("TrafficPool", transform(), {0.0f, kPoolHeight, 0.0f});
    if (!AliveObjects) AliveObjects = MakeParent("Traffic", transform(), {0.0f, 0.0f, 0.0f});
}

void VehicleManager::Start() {
    mCreatedRoadCount = 0;
    mDTTimes4 = 4.0f * engine::Time::deltaTime();
}

void VehicleManager::OnDestroy() {
    // The handlers capture this manager, so they must be gone before it is. The tokens are in the
    // order ConnectTo stores them: created first, then will-delete. A road that no longer exists
    // is skipped.
    for (auto& [road, tokens] : mRoadTokens) {
        if (!road) continue;
        road->OnRoadCreatedEvent.Unsubscribe(tokens[0]);
        road->OnRoadWillDeleteEvent.Unsubscribe(tokens[1]);
    }
    mRoadTokens.clear();
}

void VehicleManager::ConnectTo(RoadManager& road) {
    const int created =
        road.OnRoadCreatedEvent.Subscribe(this, [this](RoadInfo& info) { OnRoadCreated(info); });
    const int deleted = road.OnRoadWillDeleteEvent.Subscribe(
        this, [this](RoadInfo& info) { OnRoadWillDelete(info); });
    mRoadTokens.emplace_back(engine::Ref<RoadManager>(&road), std::array<int, 2>{created, deleted});
}

void VehicleManager::SetRace(const RaceContext& race) {
    mRace = race;
    mIsMultiplayer = race.IsMultiplayer();
}

void VehicleManager::Init(const RaceContext& race, engine::Transform* aPlayerVehicle,
                          IVehicleControlInterface* aPlayerVehicleInterface,
                          engine::Component* aOpponent) {
    // A second call is ignored together with its arguments, so the pool is never filled twice
    // through here.
    if (mInitiated) return;
    // Must come before LoadTraffic, which takes the number of cars per model from mIsMultiplayer.
    SetRace(race);
    mPlayerVehicle = aPlayerVehicle;
    SetPlayerVehicleInterface(aPlayerVehicleInterface);
    OpponentRef() = engine::Ref<engine::Component>(aOpponent);
    LoadTraffic();
    mCreatedRoadCount = 0;
    mInitiated = true;
}

void VehicleManager::LoadTraffic() {
    mNumOfVehicles = 0;
    const engine::Vector3 pool{0.0f, kPoolHeight, 0.0f};
    for (std::size_t row = 0; row < kTrafficModels.size(); ++row) {
        // Outside multiplayer the first five models are made once and the rest twice. A table of
        // 12 models would give 5 + 14 = 19 cars, or 48 in multiplayer.
        const int instances = mIsMultiplayer ? 4 : (row < 5 ? 1 : 2);
        for (int i = 0; i < instances; ++i) {
            engine::GameObject* object =
                ZorvUtils::Instance().LoadItem(kTrafficModels[row], pool, {0.0f, 0.0f, 0.0f});
            AIVehicle* car = object ? object->GetComponent<AIVehicle>() : nullptr;
            if (!car) {
                // Ids stay consecutive: a model that cannot be made is left out, not a hole.
                engine::Log::Error("Traffic model " + std::string(kTrafficModels[row]) +
                                   " has no traffic car");
                if (object) ZorvUtils::Instance().DeleteItem(object);
                continue;
            }
            car->SetManager(this);
            // Needed before PushToPool, which files the car under this id. The count grows only
            // for cars that were made, so ids run from 0 to mNumOfVehicles - 1, the range
            // PeekFromPool draws from.
            car->mID = mNumOfVehicles;
            engine::BoxCollider* main = nullptr;
            if (engine::Transform* t = car->ColliderTransform.get())
                main = t->gameObject()->GetComponent<engine::BoxCollider>();
            // Falls back to a box found among the children. With no box at all the car still joins
            // the pool, but no collider leads to it.
            if (!main) main = object->GetComponentInChildren<engine::BoxCollider>(true);
            if (main) {
                RegisterCollider(main, car);
                const std::pair<engine::Transform*, float> overtakes[] = {
                    {car->FrontOvertakeColliderTransform.get(), 1.5f},
                    {car->BackOvertakeColliderTransform.get(), 2.0f}};
                for (const auto& [t, extra] : overtakes) {
                    auto* box = t ? t->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
                    if (!box) continue;
                    // The overtake boxes are 1 m deep and wider than the body: a body 2 m wide
                    // gets 3.5 m in front and 4 m behind.
                    box->size = {main->size.x + extra, main->size.y, 1.0f};
                    RegisterCollider(box, car);
                }
            }
            PushToPool(car);
            ++mNumOfVehicles;
        }
    }
    // Room for every car in the lists a race frame fills, taken with the pool.
    const auto cars = static_cast<std::size_t>(mNumOfVehicles);
    mAIVehcilesOnRoad.reserve(cars);
    mTicked.reserve(cars);
    mDoomed.reserve(cars);
}

float VehicleManager::ClosePlayerVehicleFront_() const {
    switch (mCameraMode) {
        case 2:
            return ClosePlayerVehicleFront;
        case 3:
        case 4:
            return ClosePlayerVehicleFrontInCam;
        default:
            return ClosePlayerVehicleFrontTFCam;
    }
}

// The modes are grouped differently from the front distance: mode 4 uses the in-cam value ahead
// but the plain one behind.
float VehicleManager::ClosePlayerVehicleBack_() const {
    switch (mCameraMode) {
        case 2:
        case 4:
            return ClosePlayerVehicleBack;
        case 3:
            return ClosePlayerVehicleBackInCam;
        default:
            return ClosePlayerVehicleBackTFCam;
    }
}

// Without a player's car distances are measured from z = 0.
float VehicleManager::PlayerZ() const {
    engine::Transform* player = mPlayerVehicle.get();
    return player ? player->position().z : 0.0f;
}

void VehicleManager::PushToPool(AIVehicle* aAIVehicle) {
    // Filing a car twice is refused, and the car is left as it is.
    if (!aAIVehicle || mAIVehcilesInPool.contains(aAIVehicle->mID)) {
        engine::Log::Info("Error PushToPool");
        return;
    }
    mAIVehcilesInPool[aAIVehicle->mID] = aAIVehicle;
    engine::Transform* t = aAIVehicle->transform();
    // Parented without keeping the world position, then zeroed, which puts the car at the pool's
    // height, away from the road.
    t->SetParent(PoolObjects.get(), false);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalRotation(engine::Quaternion::identity());
    aAIVehicle->gameObject()->SetActive(false);
}

// Only chooses an id and leaves the car in the pool, so the caller can still turn it down;
// PopFromPool takes it out. Gives -1 when there is nothing to take.
int VehicleManager::PeekFromPool() {
    if (mIsMultiplayer) {
        // The draw is part of the order both players share: it happens even with an empty pool.
        const int count = mNumOfVehicles;
        const int key = ObviousRandomVehicleID::Range(0, count);
        if (count <= 0) return -1;
        // Walks the ids upward from the drawn one and wraps: with 5 cars and key 3 it tries 3, 4,
        // 0, 1, 2. The choice thus depends on which ids are in the pool, not on the order of the
        // map.
        for (int probe = 0; probe <= count; ++probe) {
            const int id = (key + probe) % count;
            if (mAIVehcilesInPool.contains(id)) return id;
        }
        return -1;
    }
    if (mAIVehcilesInPool.empty()) return -1;
    // The index must stay below the size, or the iterator would reach the end and could not be
    // read.
    const int index = engine::Random::Range(0, static_cast<int>(mAIVehcilesInPool.size()));
    return std::next(mAIVehcilesInPool.begin(), index)->first;
}

// The entry goes even if its car no longer exists, in which case the result is null. The caller
// now has to file the car on the road or push it back, since neither map holds it.
AIVehicle* VehicleManager::PopFromPool(int index) {
    if (index < 0) return nullptr;
    auto it = mAIVehcilesInPool.find(index);
    if (it == mAIVehcilesInPool.end()) return nullptr;
    AIVehicle* car = it->second.get();
    mAIVehcilesInPool.erase(it);
    if (car) car->gameObject()->SetActive(true);
    return car;
}

AIVehicle* VehicleManager::PopFromPool() {
    return PopFromPool(PeekFromPool());
}

void VehicleManager::DeleteVehicle(AIVehicle* aAIVehicle) {
    if (!aAIVehicle) return;
    // Erasing an id that is not on the road does nothing, so this also works for a car that was
    // popped but never placed.
    mAIVehcilesOnRoad.erase(aAIVehicle->mID);
    PushToPool(aAIVehicle);
}

std::vector<AIVehicle*> VehicleManager::VehiclesOnRoad() const {
    std::vector<AIVehicle*> cars;
    for (const auto& [id, car] : mAIVehcilesOnRoad)
        if (car) cars.push_back(car.get());
    return cars;
}

std::vector<AIVehicle*> VehicleManager::VehiclesInPool() const {
    std::vector<AIVehicle*> cars;
    for (const auto& [id, car] : mAIVehcilesInPool)
        if (car) cars.push_back(car.get());
    return cars;
}

void VehicleManager::ShiftVehicles(float distance) {
    for (const auto& [id, ref] : mAIVehcilesOnRoad) {
        AIVehicle* car = ref.get();
        if (!car) continue;
        engine::Vector3 p = car->transform()->position();
        p.z += distance;
        car->transform()->SetPosition(p);
    }
}

void VehicleManager::DeleteVehicles(const engine::Vector3& aRefereancePos,
                                    const std::vector<int>& aLinesToDelete, int aForwardDistance,
                                    int aBackwardDistance) {
    // Both ends are excluded: from z 100 with 50 forward and 20 backward, cars between 80 and 150
    // go.
    const float low = aRefereancePos.z - static_cast<float>(aBackwardDistance);
    const float high = aRefereancePos.z + static_cast<float>(aForwardDistance);
    std::vector<AIVehicle*>& doomed = mDoomed;
    // Collected first and deleted afterwards, because DeleteVehicle erases from the map this loop
    // walks.
    doomed.clear();
    for (const auto& [id, ref] : mAIVehcilesOnRoad) {
        AIVehicle* car = ref.get();
        if (!car) continue;
        const float z = car->transform()->position().z;
        if (std::find(aLinesToDelete.begin(), aLinesToDelete.end(), car->mLineIndex) !=
                aLinesToDelete.end() &&
            z > low && z < high)
            doomed.push_back(car);
    }
    for (AIVehicle* car : doomed) DeleteVehicle(car);
}

// Covers pooled cars too, so that those placed later have the same offsets. The move is relative:
// two calls with 2 push each box out by 4.
void VehicleManager::SetAIVehicleOvertakeColliderPositions(float length) {
    for (const auto* map : {&mAIVehcilesInPool, &mAIVehcilesOnRoad})
        for (const auto& [id, ref] : *map) {
            AIVehicle* car = ref.get();
            if (!car) continue;
            if (engine::Transform* t = car->FrontOvertakeColliderTransform.get())
                t->Translate({0.0f, 0.0f, length});
            if (engine::Transform* t = car->BackOvertakeColliderTransform.get())
                t->Translate({0.0f, 0.0f, -length});
        }
}

// Cars on the road are not returned to the pool here; that takes a call to DeleteVehicle.
void VehicleManager::OnRoadWillDelete(RoadInfo& /*aInfo*/) {}

void VehicleManager::OnRoadCreated(RoadInfo& aInfo) {
    const float P = PlaceDistance;
    ++mCreatedRoadCount;
    // Half the density per 200 m of road: density 20 on 100 m gives 5 cars.
    const float d = mRace.TrafficDensity * 0.5f * aInfo.Length / 200.0f;
    int n = 0;
    // A value that is not finite must not reach the casts below, where converting it to int is
    // undefined.
    if (!std::isfinite(d) || d <= 0.0f) {
        n = 0;
    } else if (std::fabs(std::fmod(d, 1.0f)) > 0.00001f) {
        // A fractional count is rounded up and down in turn: 3.5 gives 4 on one road and 3 on the
        // next. The flag carries over between roads and flips only for fractional counts.
        n = static_cast<int>(mRemind ? std::ceil(d) : std::floor(d));
        mRemind = !mRemind;
    } else {
        n = static_cast<int>(d);
    }
    mVehicleCreationCount = n;
    float front = P, back = P / 2.5f;
    // The first two roads of a single-player race get half the cars, rounded up (5 becomes 3), but
    // these may stand as close as 50 m to the player.
    if (!mIsMultiplayer && mCreatedRoadCount <= 2) {
        n = static_cast<int>(std::ceil(static_cast<float>(n) * 0.5f));
        mVehicleCreationCount = n;
        front = back = 50.0f;
    }
    bool skipLane3 = false;
    if (!mIsMultiplayer) {
        const float carZ = PlayerZ();
        const float centre = aInfo.transform()->position().z;
        // While the road's centre is ahead, this is the distance to its near edge: centre 150,
        // length 200 and the player at 0 give 50, so the lane is skipped.
        const float gap = centre > carZ ? centre - aInfo.Length / 2.0f - carZ
                                        : carZ - (centre - aInfo.Length / 2.0f);
        skipLane3 = gap <= 100.0f;
    }
    // The multiplayer front distance is a quarter here because CreateVehicle multiplies it by 8
    // for slots with negative x: a PlaceDistance of 200 means 50 m on the right and 400 m on the
    // left.
    CreateVehicle(aInfo, n, skipLane3, mIsMultiplayer ? front * 0.25f : front, back, 0, 0.0f);
}

int VehicleManager::CreateVehicle(RoadInfo& aInfo, int aCount, bool ignoreFirstLine, int lineType,
                                  float advanceDeltaTime) {
    return CreateVehicle(aInfo, aCount, ignoreFirstLine, PlaceDistance, PlaceDistance / 2.5f,
                         lineType, advanceDeltaTime);
}

bool VehicleManager::SlotOccupied(const engine::Vector3& slot, float length) const {
    // One ray per 3 m over four car lengths: a length of 4.5 gives 6 rays, from 4.5 m ahead of the
    // slot to 10.5 m behind it. Each starts 6 m up and points down, so it meets cars from above.
    const int rays = static_cast<int>(length * 4.0f / 3.0f);
    const int mask = Config::Layers::AIVehicleLayerMask();
    for (int j = 0; j < rays; ++j) {
        const engine::Vector3 origin =
            slot + engine::Vector3{0.0f, 6.0f, length - 3.0f * static_cast<float>(j)};
        if (engine::Physics::Raycast(origin, engine::Vector3{0.0f, -1.0f, 0.0f}, 20.0f, mask))
            return true;
    }
    return false;
}

// Walks the slots in order until the count is reached or they run out. A slot passed over with a
// plain continue leaves its car to a later slot; lowering count or raising placed uses up a car of
// the quota. The result includes multiplayer slots left empty.
int VehicleManager::CreateVehicle(RoadInfo& aInfo, int aCount, bool ignoreFirstLine,
                                  float minPlaceDistanceToPlayerVehicleFront,
                                  float minPlaceDistanceToPlayerVehicleBack, int lineType,
                                  float advanceDeltaTime) {
    // Nothing a spawn calls spawns again, so one list serves every spawn.
    std::vector<engine::Vector3>& slots = mSlots;
    aInfo.GetVehicleCreationPosition(ignoreFirstLine, lineType, slots);
    if (slots.empty() || aCount <= 0) return 0;
    const bool twoWay = mRace.IsTwoWay();
    const float carZ = PlayerZ();
    const float front = minPlaceDistanceToPlayerVehicleFront,
                back = minPlaceDistanceToPlayerVehicleBack;
    // Multiplied before dividing, so whole-number division loses little: a RaceDistance of 6000
    // gives 3900.
    const float lastRightSlotZ =
        static_cast<float>(Config::Game::Multiplayer::RaceDistance * 65 / 100);
    int count = aCount;
    int placed = 0;
    for (std::size_t i = 0; i < slots.size() && placed < count; ++i) {
        const engine::Vector3& slot = slots[i];
        if (slot.z > carZ) {
            // Ahead of the player the front distance applies, behind or level the back distance,
            // so no car appears close to the player.
            const float ahead = slot.z - carZ;
            if (ahead < front || (mIsMultiplayer && slot.x < 0.0f && ahead < 8.0f * front))
                continue;
        } else if (carZ - slot.z < back) {
            continue;
        }
        if (mIsMultiplayer && slot.x > 0.0f && slot.z > lastRightSlotZ) {
            ++placed;  // left empty on purpose
            continue;
        }
        // Oncoming slots on a two-way road: those behind the player, and every third slot in
        // single player, are dropped for good. With a count of 6 and two dropped, at most 4 cars
        // are placed.
        if (twoWay && slot.x < 0.0f && (slot.z < carZ || (!mIsMultiplayer && i % 3 == 0))) {
            --count;
            continue;
        }
        const int id = PeekFromPool();
        if (id < 0) continue;
        // The check needs the length of the chosen car, hence the look into the pool before
        // popping. If the slot is taken the car simply stays pooled and the next slot draws again.
        if (!mIsMultiplayer) {
            auto it = mAIVehcilesInPool.find(id);
            if (it != mAIVehcilesInPool.end() && it->second &&
                SlotOccupied(slot, it->second->mLength))
                continue;
        }
        AIVehicle* car = PopFromPool(id);
        if (!car) continue;
        const int lane = LaneOfX(slot.x);
        car->SetLineIndex(lane);
        // Lanes 0 and 1 form group 0, lanes 2 and 3 group 1; the value indexes the road's lists of
        // ids just below.
        car->mMajorLineIndex = lane < 2 ? 0 : 1;
        aInfo.VehiclesOnThisByID()[static_cast<std::size_t>(car->mMajorLineIndex)].emplace(
            car->mID, car->mID);
        car->SetCurrentRoad(&aInfo);
        const bool inverse = twoWay && slot.x < 0.0f;
        mAIVehcilesOnRoad[car->mID] = car;
        engine::Transform* t = car->transform();
        t->SetParent(AliveObjects.get(), true);
        t->SetPositionAndRotation(slot,
                                  engine::Quaternion::Euler(0.0f, inverse ? 180.0f : 0.0f, 0.0f));
        car->SetIsInverse(inverse);
        car->gameObject()->SetActive(true);
        // Last, because the car must already have its lane, road, pose and direction before it is
        // moved on by the given time.
        car->Advance(advanceDeltaTime);
        ++placed;
    }
    return placed;
}

// Keeps the time of the last four frames for far cars. During the first four calls the window is
// not full, so four times the current frame stands in. From the fifth on, the oldest time drops
// out and the sum is exact.
void VehicleManager::FrameTimeWindow(float dt) {
    if (m4ThTick < 4) {
        mDTs[static_cast<std::size_t>(m4ThTick)] = dt;
        mDTTimes4 = 4.0f * dt;
    } else {
        for (std::size_t i = 0; i + 1 < mDTs.size(); ++i) mDTs[i] = mDTs[i + 1];
        mDTs[3] = dt;
        mDTTimes4 = mDTs[0] + mDTs[1] + mDTs[2] + mDTs[3];
    }
    ++m4ThTick;
}

void VehicleManager::Update() {
    const float dt = engine::Time::deltaTime();
    // Runs before the check below, so the window is already filling while no race is on, and the
    // sum includes this frame.
    FrameTimeWindow(dt);
    if (!mInitiated) return;
    // Ticks take cars off the road and put others on: walk a copy.
    std::vector<engine::Ref<AIVehicle>>& cars = mTicked;
    cars.clear();
    for (const auto& [id, car] : mAIVehcilesOnRoad) cars.push_back(car);
    // Uses unscaled time so that the pause tick does not depend on the game's time scale. The
    // far-lane turn and the ray batches stand still meanwhile.
    if (mPaused) {
        for (auto& car : cars)
            if (car && car->isActiveAndEnabled()) car->PauseTick(engine::Time::unscaledDeltaTime());
        return;
    }
    for (auto& car : cars) {
        // An earlier tick in this loop may have sent the car back to the pool, which deactivates
        // it. Cars placed during the loop wait for the next frame.
        if (!car || !car->isActiveAndEnabled()) continue;
        if (car->mCloseToPlayerVehicle)
            car->Tick(dt);
        else if (car->mLineIndex == mVehicleFarTickIndex)
            car->Tick(mDTTimes4);
    }
    mVehicleFarTickIndex = (mVehicleFarTickIndex + 1) % 4;
    // Rays go to four cars per frame. With 10 cars the batches are 0-3, 4-7 and 8-9; the fourth
    // frame casts none and only starts the round again.
    if (mVehicleRaycastIndex >= static_cast<int>(cars.size())) {
        mVehicleRaycastIndex = 0;
        return;
    }
    const int end = std::min(mVehicleRaycastIndex + 4, static_cast<int>(cars.size()));
    for (int i = mVehicleRaycastIndex; i < end; ++i)
        if (AIVehicle* car = cars[static_cast<std::size_t>(i)].get()) car->RaycastOperations();
    mVehicleRaycastIndex = end;
}

engine::Transform* VehicleManager::PlayerVehicle() const {
    return mPlayerVehicle.get();
}
void VehicleManager::SetPlayerVehicle(engine::Transform* player) {
    mPlayerVehicle = player;
}

bool VehicleManager::PlayerVehicleCrahsed() const {
    IVehicleControlInterface* player = PlayerVehicleInterface();
    return player && player->Crashed();
}

float VehicleManager::AverageSpeedKmh(const RaceContext& race) {
    const VehiclePerformanceData& perf = Config::Game::PlayerVehiclePerformancedata;
    // A top speed of 250 and an AccTime of 5 give 260, so about 76 normally and 68 in an overtake
    // stage. Slow cars meet the lower limit: 180 and 10 give 54, raised to 57.
    const float base = perf.TopSpeed + 15.0f - perf.AccTime;
    if (race.IsCareer()) {
        // A career stage without a row falls through to the normal formula.
        const CareerLevelRow* row =
            CareerTable::FindRow(PlayerData::Instance().SelectedCarrierStage());
        if (row && row->type == CarrierInfo::ECarrierInfoType::eOvertake)
            return std::clamp(base / 3.8f, 57.0f, 90.0f);
    }
    return std::clamp(base / 3.4f, 57.0f, 110.0f);
}

// The cast only serves to build the map's key; the collider itself is not changed. Null and
// unregistered boxes give null.
AIVehicle* VehicleManager::GetAIVehicleByCollider(const engine::BoxCollider* collider) {
    if (!collider) return nullptr;
    auto& map = Colliders();
    auto it =
        map.find(engine::Ref<engine::BoxCollider>(const_cast<engine::BoxCollider*>(collider)));
    if (it == map.end()) return nullptr;
    AIVehicle* car = it->second.get();
    if (!car) map.erase(it);  // the car is gone: the entry reads as absent from now on
    return car;
}

// Traffic is looked up first, then the player's car by its layer. A result of 0 can mean a
// standing car as well as an unknown collider.
float VehicleManager::GetVehicleSpeedByCollider(const engine::BoxCollider* collider) {
    if (AIVehicle* car = GetAIVehicleByCollider(collider)) return car->mCurrentSpeed;
    if (collider && collider->gameObject() &&
        collider->gameObject()->layer() == Config::Layers::PlayerVehicleLayer()) {
        if (IVehicleControlInterface* player = PlayerVehicleInterface())
            return player->GetSpeedMs();
    }
    return 0.0f;
}

// Knows traffic cars only; the player's collider gives a zero vector here, unlike in the speed
// lookup.
engine::Vector3 VehicleManager::GetVehicleVelocityByCollider(const engine::BoxCollider* collider) {
    if (AIVehicle* car = GetAIVehicleByCollider(collider)) return car->mCurrentVelocity;
    return {0.0f, 0.0f, 0.0f};
}

bool VehicleManager::RegisterCollider(engine::BoxCollider* collider, AIVehicle* car) {
    if (!collider || !car) return false;
    auto& map = Colliders();
    engine::Ref<engine::BoxCollider> key(collider);
    auto it = map.find(key);
    // Only a living other car blocks the entry. Registering the same car again is accepted, and an
    // entry whose car is gone is taken over.
    if (it != map.end() && it->second && it->second.get() != car) {
        engine::Log::Error("Traffic collider " + collider->gameObject()->name() +
                           " already belongs to another car");
        return false;
    }
    map[key] = engine::Ref<AIVehicle>(car);
    return true;
}

void VehicleManager::ClearColliders() {
    Colliders().clear();
}

// Cast on each call from the weakly held component; once that is gone, the cast of null gives
// null, so callers have to check.
IVehicleControlInterface* VehicleManager::PlayerVehicleInterface() {
    return dynamic_cast<IVehicleControlInterface*>(PlayerInterfaceRef().get());
}

void VehicleManager::SetPlayerVehicleInterface(IVehicleControlInterface* player) {
    // The interface must belong to an object that is also a Component, or the cast gives null and
    // no player is stored.
    PlayerInterfaceRef() = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(player));
}

engine::Component* VehicleManager::OpponontVehicleController() {
    return OpponentRef().get();
}

}  // namespace vd
