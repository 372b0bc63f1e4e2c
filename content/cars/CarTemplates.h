#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/cars/CarPivots.h"
#include "content/cars/CarTemplateData.h"

namespace engine {
class GameObject;
class Transform;
class BoxCollider;
}  // namespace engine

namespace vd {

// The object templates of the catalogue cars. Each car is registered with engine::Resources at
// "<name>" and "Cars/<name>", its figures as the data asset "CarFigures/<name>".
//
// Layout of a car object (found with Transform::Find from the root):
//   <name>                         root, layer "PlayerVehicle", BoxCollider (body width and
//                                  length, from kBodyBelowRoad under the road to the roof),
//                                  EngineSimulator, WheelController, PlayerVehicleSetup,
//                                  PlayerVehicleController (+ whatever build hooks add)
//   SteeringRotationPoint          yaw pivot (lane changes)
//    LongitudalRotationPoint       pitch pivot
//     LateralRotationPoint         roll pivot
//      Body                        ride-height node (RideHeightAdjustPosition)
//       BodyMesh                   MeshRenderer with the body material (BodyMaterial)
//       DriverPos, HoodPos         camera anchors that sway with the body
//       FrontPlate, RearPlate      UILabel (markup off)
//       HeadLights, BrakeLights, SelectorLights, Cockpit, Mirror
//      Wheels/FrontLeft/FLCamber/FrontLeftAxis (and FrontRight/FRCamber, RearLeft/RLCamber,
//                                  RearRight/RRCamber): placed node, camber node, spinning axis
//                                  (a MeshRenderer with the shared rim material: RimRenderers)
//   TopCamRefPos, BackPos          camera anchors
//   FrontLeftSkidPosition ... RearRightSkidPosition   tyre contact points (y 0)
//   RightParticles, LeftParticles, ExplostionTransform (inactive), ShadowPlane
//   Sounds/GearChange, NitrousStart, NitrousMiddle, NitrousEnd, EngineLoop   AudioSources with
//                                  stand-in clips of the file's lengths (the first four are the
//                                  engine's; EngineLoop waits for the engine sound)
class CarTemplates {
public:
    // How far the body box reaches under the road surface.
    static constexpr float kBodyBelowRoad = 0.3f;

    // Called on every new car object after the base layout and the engine and set-up exist,
    // in the order added: the car controller, wheels, lights and sound attach themselves here.
    using BuildHook = std::function<void(engine::GameObject& car, const CarPivots& pivots,
                                         const CarTemplateData& data)>;
    static int AddBuildHook(BuildHook hook);
    static void RemoveBuildHook(int token);

    // Loads and validates every car file and registers the templates. On any fault nothing is
    // registered, every fault is logged, and false is returned (start-up stops on it).
    static bool RegisterAll(const std::filesystem::path& carsFolder);
    static bool RegisterAll();  // the default folder
    // Registers one car (figures already validated).
    static void Register(const CarTemplateData& data);

    // Builds a car object now from figures (what the registered template builder runs).
    static engine::GameObject* Build(const CarTemplateData& data);
    // The registered figures of a car, or none.
    static std::shared_ptr<const CarTemplateData> Figures(std::string_view carName);
};

}  // namespace vd
