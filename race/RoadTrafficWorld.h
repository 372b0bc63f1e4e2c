#pragma once

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "race/IRaceWorld.h"

namespace vd {

class RoadManager;
class VehicleManager;

// The race's world as the scene holds it: the road and traffic managers on the controller's
// object. The scenes have no race camera and no skid marks yet, so this keeps the camera's
// mode and the timing of its game-over flight in their place.
class RoadTrafficWorld : public engine::Behaviour, public IRaceWorld {
public:
    void InitTraffic(engine::Transform* car, IVehicleControlInterface* carInterface) override;
    void InitCamera(IVehicleControlInterface*) override {}
    void InitRoad(const std::string& level, engine::Transform* car) override;
    void ShiftRoads(float distance) override;
    void ShiftVehicles(float distance) override;
    void ShiftSkidMarks(float) override {}
    void ShiftCamera(float) override {}
    void SetTrafficPaused(bool paused) override;
    void SetTrafficCameraMode(int mode) override;
    void DeleteVehicles(const engine::Vector3& reference, const std::vector<int>& lanes,
                        int forward, int backward) override;
    void SetCheckPointData(int count, int spacing, float zOffset) override;
    void PlaceCheckPoint(float z) override;
    bool HasCamera() const override { return true; }
    void SetCameraMode(int mode) override;
    void SetCameraFollowData(const CameraFollowData&) override {}
    void CameraGameOver(float speed, float duration, std::function<void()> onComplete) override;

    int CameraMode() const { return mCameraMode; }

private:
    RoadManager* Road();
    VehicleManager* Traffic();

    engine::Ref<RoadManager> mRoad;
    engine::Ref<VehicleManager> mTraffic;
    DelayedInvoke mFlight;
    int mCameraMode = 0;
};

}  // namespace vd
