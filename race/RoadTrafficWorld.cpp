#include "race/RoadTrafficWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "vehicle/IVehicleControlInterface.h"
#include "world/cameras/CameraController.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

RoadManager* RoadTrafficWorld::Road() {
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

void RoadTrafficWorld::InitCamera(IVehicleControlInterface* carInterface) {
    mCamera = engine::FindObjectOfType<CameraController>();
    if (CameraController* camera = mCamera.get(); camera && carInterface)
        camera->Init(carInterface->GetTopCamTransform(), carInterface->GetDriverTransform(),
                     carInterface->GetHoodTransform(), carInterface->GetBackTransform(), carInterface);
}

void RoadTrafficWorld::ShiftCamera(float distance) {
    if (CameraController* camera = mCamera.get()) camera->Shift(distance);
}

void RoadTrafficWorld::SetCameraFollowData(const CameraFollowData& data) {
    if (CameraController* camera = mCamera.get()) camera->SetCameraFollowData(data);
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
    mCameraMode = mode;
    if (CameraController* camera = mCamera.get()) camera->SetCameraMode(mode);
}

void RoadTrafficWorld::CameraGameOver(float speed, float duration, std::function<void()> onComplete) {
    mFlight.Cancel();
    mCameraMode = 5;
    // The camera flies on; the race hears of the end from here, on the race's clock.
    if (CameraController* camera = mCamera.get()) camera->GameOver(speed, duration, nullptr);
    mFlight.InvokeLater(this, duration, [this, done = std::move(onComplete)] {
        mCameraMode = 0;
        if (done) done();
    });
}

}  // namespace vd
