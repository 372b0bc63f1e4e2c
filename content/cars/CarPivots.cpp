/*
 * Looks up the named nodes of a built car once and returns them as plain pointers, so other code
 * need not repeat the paths. The pointers do not own the nodes and are of use only while the car
 * exists.
 */
#include "content/cars/CarPivots.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::Transform;

// A null root gives null, so a missing parent passes quietly on to whatever is looked up beneath
// it.
Transform* FindNode(Transform* root, std::string_view path) {
    return root ? root->Find(path) : nullptr;
}

}  // namespace

CarPivots CarPivots::Of(GameObject* car) {
    CarPivots p;
    // Without a car every member stays null.
    if (!car) return p;
    Transform* root = car->transform();
    p.root = root;
    p.mainCollider = car->GetComponent<engine::BoxCollider>();
    p.steeringRotationPoint = FindNode(root, "SteeringRotationPoint");
    p.longitudalRotationPoint = FindNode(root, "SteeringRotationPoint/LongitudalRotationPoint");
    p.lateralRotationPoint = FindNode(root, "SteeringRotationPoint/LongitudalRotationPoint/LateralRotationPoint");
    Transform* lateral = p.lateralRotationPoint;
    // From here paths are relative to the innermost rotation node. If one link of that chain is
    // missing, the body, the axes and the nodes under the body all come out null.
    p.body = FindNode(lateral, "Body");
    p.frontLeftAxis = FindNode(lateral, "Wheels/FrontLeft/FLCamber/FrontLeftAxis");
    p.frontRightAxis = FindNode(lateral, "Wheels/FrontRight/FRCamber/FrontRightAxis");
    p.rearLeftAxis = FindNode(lateral, "Wheels/RearLeft/RLCamber/RearLeftAxis");
    p.rearRightAxis = FindNode(lateral, "Wheels/RearRight/RRCamber/RearRightAxis");
    p.driverPos = FindNode(p.body, "DriverPos");
    p.hoodPos = FindNode(p.body, "HoodPos");
    p.headLights = FindNode(p.body, "HeadLights");
    p.brakeLights = FindNode(p.body, "BrakeLights");
    p.selectorLights = FindNode(p.body, "SelectorLights");
    p.cockpit = FindNode(p.body, "Cockpit");
    p.mirror = FindNode(p.body, "Mirror");
    // These hang directly from the root, outside the three rotation nodes.
    p.topCamRefPos = FindNode(root, "TopCamRefPos");
    p.backPos = FindNode(root, "BackPos");
    p.frontLeftSkid = FindNode(root, "FrontLeftSkidPosition");
    p.frontRightSkid = FindNode(root, "FrontRightSkidPosition");
    p.rearLeftSkid = FindNode(root, "RearLeftSkidPosition");
    p.rearRightSkid = FindNode(root, "RearRightSkidPosition");
    p.rightParticles = FindNode(root, "RightParticles");
    p.leftParticles = FindNode(root, "LeftParticles");
    // The spelling is part of the lookup and must equal the node's name.
    p.explosion = FindNode(root, "ExplostionTransform");
    p.shadowPlane = FindNode(root, "ShadowPlane");
    return p;
}

}  // namespace vd
