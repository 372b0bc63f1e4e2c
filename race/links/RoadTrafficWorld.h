#pragma once

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "race/controller/IRaceWorld.h"

namespace vd {

class CameraController;
class RoadManager;
class VehicleManager;

// The race's world as the scene holds it: the road and traffic managers on the controller's
// object, the scene's skid marks and its race camera (the scene object "PlayCamera", else one
// made from its template). Without a camera a game-over flight still ends on time.
class RoadTrafficWorld : public engine::Behaviour, public IRaceWorld {
public:
    void InitTraffic(const RaceContext& race, engine::Transform* car,
                     IVehicleControlInterface* carInterface) override;
    void SetOpponent(engine::Component* opponent) override { mOpponent = engine::Ref<engine::Component>(opponent); }
    void InitCamera(IVehicleControlInterface* carInterface) override;
    void InitRoad(const RaceContext& race, engine::Transform* car) override;
    void SetTrafficDensity(float density) override;
    void ShiftRoads(float distance) override;
    void ShiftVehicles(float distance) override;
    void ShiftSkidMarks(float distance) override;
    void ShiftCamera(float distance) override;
    void SetTrafficPaused(bool paused) override;
    void SetTrafficCameraMode(int mode) override;
    void DeleteVehicles(const engine::Vector3& reference, const std::vector<int>& lanes,
                        int forward, int backward) override;
    void SetCheckPointData(int count, int spacing, float zOffset) override;
    void PlaceCheckPoint(float z) override;
    bool HasCamera() const override { return static_cast<bool>(mCamera); }
    void SetCameraMode(int mode) override;
    void SetCameraFollowData(const CameraFollowData& data) override;
    void CameraGameOver(float speed, float duration, std::function<void()> onComplete) override;
    std::uint64_t TrackHash() const override;

    CameraController* Camera() const { return mCamera.get(); }

private:
    engine::Ref<engine::Component> mOpponent;
    RoadManager* Road();
    VehicleManager* Traffic();
    CameraController* LocateCamera();

    engine::Ref<RoadManager> mRoad;
    engine::Ref<VehicleManager> mTraffic;
    engine::Ref<CameraController> mCamera;
    DelayedInvoke mFlight;  // the flight's end when the scene has no camera
};

}  // namespace vd
