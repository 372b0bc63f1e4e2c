/*
 * Calls from the race are handed to the road manager, the traffic manager and the camera, which
 * are looked up and kept in Refs, and to the skid mark singleton. A missing road, traffic or
 * camera turns its calls into nothing, except that CameraGameOver still reports its end. Order
 * matters: SetOpponent comes before InitTraffic, which passes the opponent on, and InitCamera
 * comes before the other camera calls, which do not look for a camera themselves.
 */
#include "race/links/RoadTrafficWorld.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "race/scenes/RacePresentation.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/wheels/SkidmarkManager.h"
#include "world/cameras/CameraController.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

std::uint64_t RoadTrafficWorld::TrackHash() const {
    const RoadManager* road = mRoad.get();
    // The road is not looked up here, so the hash is 0 until Road has found it.
    return road ? road->TrackHash() : 0;
}

RoadManager* RoadTrafficWorld::Road() {
    // An empty Ref is looked up again at the next call, so a manager added later is still found.
    if (!mRoad) mRoad = gameObject()->GetComponent<RoadManager>();
    return mRoad.get();
}

VehicleManager* RoadTrafficWorld::Traffic() {
    if (!mTraffic) mTraffic = gameObject()->GetComponent<VehicleManager>();
    return mTraffic.get();
}

void RoadTrafficWorld::InitTraffic(const RaceContext& race, engine::Transform* car,
                                   IVehicleControlInterface* carInterface) {
    if (auto* traffic = Traffic()) traffic->Init(race, car, carInterface, mOpponent.get());
}

void RoadTrafficWorld::SetTrafficDensity(float density) {
    if (auto* traffic = Traffic()) traffic->SetTrafficDensity(density);
}

void RoadTrafficWorld::InitRoad(const RaceContext& race, engine::Transform* car) {
    RoadManager* road = Road();
    if (!road) return;
    // Traffic hears of the road's first pieces, so it subscribes before the road is laid.
    if (auto* traffic = Traffic()) traffic->ConnectTo(*road);
    road->Init(race, car);
}

void RoadTrafficWorld::ShiftRoads(float distance) {
    // Road, vehicles, skid marks and camera shift separately; the caller passes the same distance
    // to all four to keep them in line.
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

CameraController* RoadTrafficWorld::LocateCamera() {
    if (mCamera) return mCamera.get();
    engine::GameObject* object = engine::GameObject::Find(RacePresentation::kCameraTemplate);
    // A camera already in the scene comes before the template; otherwise a second one would be
    // made beside it.
    if (!object) object = engine::Resources::Instantiate(RacePresentation::kCameraTemplate);
    if (CameraController* camera = object ? object->GetComponent<CameraController>() : nullptr) {
        RacePresentation::Equip(*camera);
        // Kept only after Equip, so later calls never reach a camera that has not been through it.
        mCamera = camera;
    }
    return mCamera.get();
}

void RoadTrafficWorld::InitCamera(IVehicleControlInterface* carInterface) {
    CameraController* camera = LocateCamera();
    // LocateCamera has run by now, so HasCamera can be true even when a null car leaves the camera
    // without Init.
    if (!camera || !carInterface) return;
    camera->Init(carInterface->GetTopCamTransform(), carInterface->GetDriverTransform(),
                 carInterface->GetHoodTransform(), carInterface->GetBackTransform(), carInterface);
    // The first view step already has the car's offsets.
    camera->SetCameraFollowData(carInterface->GetCameraFollowData());
}

void RoadTrafficWorld::ShiftSkidMarks(float distance) {
    // The marks the car draws are the ones this hands out.
    SkidmarkManager::Instance()->ShiftSkidMarks(distance);
}

void RoadTrafficWorld::ShiftCamera(float distance) {
    // This reads mCamera rather than calling LocateCamera, so a shift does not create a camera.
    if (CameraController* camera = mCamera.get()) camera->Shift(distance);
}

void RoadTrafficWorld::SetCameraMode(int mode) {
    if (CameraController* camera = mCamera.get()) camera->SetCameraMode(mode);
}

void RoadTrafficWorld::SetCameraFollowData(const CameraFollowData& data) {
    if (CameraController* camera = mCamera.get()) camera->SetCameraFollowData(data);
}

void RoadTrafficWorld::CameraGameOver(float speed, float duration,
                                      std::function<void()> onComplete) {
    if (CameraController* camera = mCamera.get()) {
        camera->GameOver(speed, duration, std::move(onComplete));
        return;
    }
    // Without a camera the speed goes unused and the callback comes after duration. A second call
    // cancels the first, whose callback then never runs.
    mFlight.Cancel();
    mFlight.InvokeLater(this, duration, [done = std::move(onComplete)] {
        if (done) done();
    });
}

}  // namespace vd
