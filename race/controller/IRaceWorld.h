#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Component;
class Transform;
}

namespace vd {

class CameraFollowData;
class IVehicleControlInterface;
struct RaceContext;

// The road, the traffic, the race camera and the skid marks, as the race controller drives
// them.
class IRaceWorld {
public:
    virtual ~IRaceWorld() = default;

    // Once a race, in this order: traffic, camera, road (whose first pieces spawn traffic).
    virtual void InitTraffic(const RaceContext& race, engine::Transform* car,
                             IVehicleControlInterface* carInterface) = 0;
    virtual void InitCamera(IVehicleControlInterface* carInterface) = 0;
    virtual void InitRoad(const RaceContext& race, engine::Transform* car) = 0;
    // The density the traffic fills the next pieces with.
    virtual void SetTrafficDensity(float density) = 0;
    // Before the traffic: the duel's opponent car, which traffic keeps clear of (none alone).
    virtual void SetOpponent(engine::Component* opponent) { (void)opponent; }

    // Floating origin, one part at a time in the controller's order.
    virtual void ShiftRoads(float distance) = 0;
    virtual void ShiftVehicles(float distance) = 0;
    virtual void ShiftSkidMarks(float distance) = 0;
    virtual void ShiftCamera(float distance) = 0;

    virtual void SetTrafficPaused(bool paused) = 0;
    virtual void SetTrafficCameraMode(int mode) = 0;
    virtual void DeleteVehicles(const engine::Vector3& reference, const std::vector<int>& lanes,
                                int forward, int backward) = 0;
    virtual void SetCheckPointData(int count, int spacing, float zOffset) = 0;
    virtual void PlaceCheckPoint(float z) = 0;

    // False when the scene has no race camera.
    virtual bool HasCamera() const = 0;
    virtual void SetCameraMode(int mode) = 0;
    virtual void SetCameraFollowData(const CameraFollowData& data) = 0;
    // The game-over flight: after `duration` real seconds, `onComplete` (unless a later mode
    // change cancelled it).
    virtual void CameraGameOver(float speed, float duration, std::function<void()> onComplete) = 0;
    // A fingerprint of the duel's track as laid at the start; 0 without one.
    virtual std::uint64_t TrackHash() const { return 0; }
};

}  // namespace vd
