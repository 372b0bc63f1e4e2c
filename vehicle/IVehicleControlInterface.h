#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "profile/Config.h"
#include "profile/RaceContext.h"
#include "profile/VehiclePerformanceData.h"
#include "vehicle/EAutomaticGearMode.h"
#include "vehicle/contacts/ITrafficLookup.h"
#include "vehicle/looks/IRoadReflections.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace vd {

class CameraFollowData;
class IVehicleSetupInterface;

// The one handle through which the race, the input mapping, the cameras, the traffic, the garage
// and multiplayer drive and read the player's car. Gears are engine indices (0 reverse,
// 1 neutral, 2 first ...) except GetGear, which reports index - 1.
class IVehicleControlInterface {
public:
    using CrashEvent =
        engine::Event<engine::Vector3, const std::vector<Config::CollisionInfo>&, bool>;

    virtual ~IVehicleControlInterface() = default;

    virtual int CameraMode() const = 0;
    virtual void SetCameraMode(int mode) = 0;
    virtual bool Crashed() const = 0;
    virtual IVehicleSetupInterface* VehicleSetup() = 0;

    // Events. Cone hit, drift failed, vehicle stopped and turbo discharged are never raised.
    virtual engine::Event<>& OnConeHitEvent() = 0;
    virtual CrashEvent& OnCrashEvent() = 0;  // (impact, contacts, crashed)
    virtual engine::Event<>& OnDriftFailedEvent() = 0;
    virtual engine::Event<>& OnVehicleStoppedEvent() = 0;
    virtual engine::Event<bool>& OnOverTakeEvent() = 0;  // true: passed on the right
    virtual engine::Event<int>& OnShiftGearEvent() = 0;  // new gear index
    virtual engine::Event<float>& OnTurboDischargedEvent() = 0;
    virtual engine::Event<bool>& OnIntendedDirectionChangedEvent() = 0;  // true: forward
    virtual engine::Event<bool>& OnReverseLineEvent() = 0;
    virtual engine::Event<bool>& OnHighSpeedEvent() = 0;
    virtual engine::Event<bool>& OnNitroAvailableEvent() = 0;
    virtual engine::Event<bool>& OnNitroEvent() = 0;

    // Life cycle.
    // The race the car is placed for, the traffic it meets and the road's reflections (either
    // may be missing); the race controller hands them over as it places the car, before its
    // first frame. Without them the car drives a default race alone on the road.
    virtual void SetRaceContext(const RaceContext& race, engine::Ref<ITrafficLookup> traffic,
                                engine::Ref<IRoadReflections> reflections) = 0;
    virtual void ResetVehicle(bool resetSpeed) = 0;
    virtual void InitVehicle(bool resetSpeed) = 0;
    virtual void SetDeltaTransform(const engine::Vector3& delta) = 0;

    // Controls.
    virtual void SetGear(int gear, bool silent) = 0;
    virtual void SetThrottle(float value) = 0;
    virtual void SetBrake(float value) = 0;
    virtual bool GetBrakeLights() const = 0;
    virtual void SetExtraBrake(float value) = 0;
    virtual void SetHandBrake(float value) = 0;
    virtual void SetSteer(float value) = 0;
    virtual float GetSteer() const = 0;
    virtual void SetIncrementGear(bool down) = 0;
    virtual void SetDecrementGear(bool down) = 0;
    virtual void SetAutomaticGearMode(EAutomaticGearMode mode) = 0;
    virtual void SetAutomaticTransmission(bool on) = 0;
    virtual void SetSelector(bool on) = 0;
    virtual bool GetSelector() const = 0;
    virtual void SetLights(bool on) = 0;
    virtual bool LampState() const = 0;
    virtual bool GetNitroUsed() const = 0;
    virtual void UseNitro(bool use) = 0;
    virtual bool UsingNitro() const = 0;
    virtual void SetNitroLevel(float level) = 0;
    virtual float GetNitroLevel() const = 0;
    virtual bool GetExhaustFireActive() const = 0;
    virtual bool GetExplosionActive() const = 0;
    virtual void SetAutoShiftGearFromThrottleAndBrake(bool on) = 0;
    virtual void ResetCounters() = 0;
    virtual void StartRace(bool resetDistanceMeter) = 0;
    virtual void PauseRace(bool applyMinimumSpeed) = 0;

    // Read-outs.
    virtual float GetRPM() const = 0;
    virtual float GetMaxReachedSpeed() const = 0;  // km/h
    virtual float GetSpeed() const = 0;            // km/h
    virtual float GetSpeedMs() const = 0;
    virtual float GetLateralSpeedMs() const = 0;
    virtual float GetSignedSpeed() const = 0;
    virtual int GetGear() const = 0;
    virtual bool IsAutomaticTransmission() const = 0;
    virtual std::string GetGearStr() const = 0;
    virtual float GetMaxRPM() const = 0;
    virtual float GetRedLineRPM() const = 0;
    virtual float GetGaugeMaxRPM() const = 0;
    virtual int GetDistanceMeters() const = 0;
    virtual int GetCollisionCount() const = 0;
    virtual void SetParticleEmissionsEnabled(bool enabled) = 0;
    virtual void SetPartsEnabledState(int view) = 0;
    virtual float GetInstantReverseLineSeconds() const = 0;
    virtual float GetTotalReverseLineSeconds() const = 0;
    virtual float GetInstantHighSpeedSeconds() const = 0;
    virtual float GetTotalHighSpeedSeconds() const = 0;
    virtual int GetTotalOvertake() const = 0;
    virtual engine::Vector3 GetSize() const = 0;  // (width, height, length)
    virtual engine::Vector3 GetAcceleration() const = 0;
    virtual CameraFollowData& GetCameraFollowData() = 0;
    virtual engine::Transform* GetDriverTransform() const = 0;
    virtual engine::Transform* GetHoodTransform() const = 0;
    virtual engine::Transform* GetBackTransform() const = 0;
    virtual engine::Transform* GetTopCamTransform() const = 0;
    virtual engine::Transform* GetTrasnform() const = 0;

    // Offline tests on the car's own model; only the distance test moves the car.
    virtual VehiclePerformanceData PerformanceSimulation(float dT, float maxSeconds) = 0;
    virtual VehiclePerformanceData CarrierPerformanceSimulation(float dT) = 0;

    virtual engine::BoxCollider* GetMainCollider() const = 0;
};

}  // namespace vd
