#pragma once

namespace engine {
class GameObject;
class Transform;
class BoxCollider;
}  // namespace engine

namespace vd {

// The named nodes of a car object built from a car template (the layout is described with
// CarTemplates).
struct CarPivots {
    engine::Transform* root = nullptr;
    engine::BoxCollider* mainCollider = nullptr;
    engine::Transform* steeringRotationPoint = nullptr;
    engine::Transform* longitudalRotationPoint = nullptr;
    engine::Transform* lateralRotationPoint = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* topCamRefPos = nullptr;
    engine::Transform* driverPos = nullptr;
    engine::Transform* hoodPos = nullptr;
    engine::Transform* backPos = nullptr;
    engine::Transform* frontLeftAxis = nullptr;
    engine::Transform* frontRightAxis = nullptr;
    engine::Transform* rearLeftAxis = nullptr;
    engine::Transform* rearRightAxis = nullptr;
    engine::Transform* frontLeftSkid = nullptr;
    engine::Transform* frontRightSkid = nullptr;
    engine::Transform* rearLeftSkid = nullptr;
    engine::Transform* rearRightSkid = nullptr;
    engine::Transform* rightParticles = nullptr;
    engine::Transform* leftParticles = nullptr;
    engine::Transform* explosion = nullptr;
    engine::Transform* headLights = nullptr;
    engine::Transform* brakeLights = nullptr;
    engine::Transform* selectorLights = nullptr;
    engine::Transform* cockpit = nullptr;
    engine::Transform* mirror = nullptr;
    engine::Transform* shadowPlane = nullptr;

    // The pivots of a car object built from a car template (missing ones stay empty).
    static CarPivots Of(engine::GameObject* car);
};

}  // namespace vd
