#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/physical/PhysicalCarData.h"

namespace engine {
class GameObject;
}

namespace vd {

// The wheel-collider car templates, registered with engine::Resources at "PhysicalCars/<name>",
// and the ghost's see-through material "GhostCarMaterial". Layout of a car object:
//   <name>          root on "PlayerVehicle": Rigidbody, CarController, CarWheelController,
//                   CarSoundController, CarAntiRollBar, Recording::CarRecorder
//   Collider        Body and Cabin boxes
//   COM             the centre of mass; Positions with DriverPos and HoodPos
//   <name>          the body's look: BodyMesh, CabinMesh, BrakeLights (lit while braking)
//   WheelColliders  Wheel_FL, Wheel_FR, Wheel_RL, Wheel_RR: WheelCollider and CarWheel
//   Wheels          the visual wheels FL, FR, RL, RR (a tyre and a spoke that shows the spin)
//   Audio           engine, transmission, gear, turbo and crash sources; SkidAudio the rolling
//                   and skid sources; Exhaust out at the tail
// Each of the fourteen sources plays a generated stand-in clip of the length the file gives.
class PhysicalCarTemplates {
public:
    static constexpr const char* kPathPrefix = "PhysicalCars/";

    // Every car file of content/physical/; false (nothing registered) on any fault, each logged.
    static bool RegisterAll();
    static bool Register(const std::string& name);
    static void Register(const PhysicalCarData& data);
    static engine::GameObject* Build(const PhysicalCarData& data);
    static std::shared_ptr<const PhysicalCarData> Figures(std::string_view name);
    static void RegisterGhostMaterial();
};

}  // namespace vd
