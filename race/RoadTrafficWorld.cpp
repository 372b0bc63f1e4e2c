/*
 * Carries out the race controller's world calls by handing them to the road and traffic managers
 * on the same object. Both are found on first use and kept; a call whose manager is missing does
 * nothing. It also holds the camera mode and times the game-over flight, during which the mode is
 * 5.
 */
#include "race/RoadTrafficWorld.h"

#include "engine/core/GameObject.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

RoadManager* RoadTrafficWorld::Road() {
    // An empty reference is looked up again at the next call, so a manager added later is still
    // found.
    if (!mRoad) mRoad = gameObject()->GetComponent<RoadManager>();
    return mRoad.get();
}

VehicleManager* RoadTrafficWorld::Traffic() {
    if (!mTraffic) mTraffic = gameObject()->GetComponent<VehicleManager>();
    return mTraffic.get();
}

void RoadTrafficWorld::InitTraffic(engine::Transform* car, IVehicleControlInterface* carInterface) {
    if (auto* traffic = Traffic()) traffic->Init(car, carInterface, nullptr);
}

void RoadTrafficWorld::InitRoad(const std::string& level, engine::Transform* car) {
    RoadManager* road = Road();
    if (!road) return;
    // Traffic hears of the road's first pieces, so it subscribes before the road is laid.
    if (auto* traffic = Traffic()) traffic->ConnectTo(*road);
    road->Init(level, car);
}

void RoadTrafficWorld::ShiftRoads(float distance) {
    if (auto* road = Road()) road->ShiftRoads(distance);
}

void RoadTrafficWorld::ShiftVehicles(float distance) {
    if (auto* traffic = Traffic()) traffic->ShiftVehicles(distance);
}

void RoadTrafficWorld::SetTrafficPaused(bool paused) {
    if (auto* traffic = Traffic()) traffic->SetPausedState(paused);
}

void RoadTrafficWorld::SetTrafficCameraMode(int mode) {
    if (auto* traffic = Traffic()) traffic->SetCameraMode(mode);
}

void RoadTrafficWorld::DeleteVehicles(const engine::Vector3& reference,
                                      const std::vector<int>& lanes, int forward, int backward) {
    if (auto* traffic = Traffic()) traffic->DeleteVehicles(reference, lanes, forward, backward);
}

void RoadTrafficWorld::SetCheckPointData(int count, int spacing, float zOffset) {
    if (auto* road = Road()) road->SetCheckPointData(count, spacing, zOffset);
}

void RoadTrafficWorld::PlaceCheckPoint(float z) {
    if (auto* road = Road()) road->PlaceCheckPoint(z);
}

void RoadTrafficWorld::SetCameraMode(int mode) {
    // Any mode but the flight's own ends a flight still under way.
    if (mode != 5) mFlight.Cancel();
    // The mode is stored even when it is 5, but setting 5 here starts no flight; CameraGameOver
    // does that.
    mCameraMode = mode;
}

// The speed is not used. A flight still running is cancelled first, so its callback cannot run in
// the middle of the new one. When the duration is over the mode goes back to 0 before the caller
// is told, so a mode the callback sets is kept.
void RoadTrafficWorld::CameraGameOver(float, float duration, std::function<void()> onComplete) {
    mFlight.Cancel();
    mCameraMode = 5;
    mFlight.InvokeLater(this, duration, [this, done = std::move(onComplete)] {
        mCameraMode = 0;
        if (done) done();
    });
}

}  // namespace vd
