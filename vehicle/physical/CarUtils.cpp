/*
 * Makes cars that are moved by something other than physics: ghosts, replay cars and loaded
 * display vehicles. The two clone methods copy a source car, strip parts by component type, type
 * name or child name, make the body kinematic, set the layer and then add the playback components.
 * LoadNullVehicle loads a vehicle by resource name instead and adds no playback. The removals
 * depend on the names in the car's hierarchy, and a name that is not found is simply passed over.
 */
#include "vehicle/physical/CarUtils.h"

#include <memory>
#include <vector>

#include "core/helpers/ZorvUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/MeshCollider.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "race/recording/CarPlayer.h"
#include "race/recording/CarRecorder.h"
#include "race/recording/GhostVehicleController.h"
#include "vehicle/physical/CarAntiRollBar.h"
#include "vehicle/physical/CarController.h"
#include "vehicle/physical/CarSoundController.h"
#include "vehicle/physical/CarWheel.h"
#include "vehicle/physical/CarWheelController.h"

namespace vd {
namespace {

template <typename T>
void RemoveIfPresent(engine::GameObject* go) {
    if (T* c = go->GetComponent<T>()) engine::Destroy(c);
}

// Parts of other subsystems (the race camera's settings, multiplayer sync, skid-mark emitters)
// are known here by their type name alone.
void RemoveByTypeName(engine::GameObject* go, std::string_view typeName) {
    for (auto& c : go->Components())
        if (c && c->IsAlive() && c->TypeName() == typeName) {
            engine::Destroy(c.get());
            // Leaves right after the removal, so the loop never goes on over a component list that
            // may have changed.
            return;
        }
}

void DestroyChild(CarUtils& utils, engine::Transform* parent, std::string_view name) {
    utils.DestroyImmadiateSafe(CarUtils::Child(parent, name));
}

// Covers the whole hierarchy, so a part that needs a different layer must be given it after this
// call.
void SetLayer(engine::GameObject* go, std::string_view layerName) {
    ZorvUtils::Instance().SetLayerRecursively(go, engine::LayerMask::NameToLayer(layerName));
}

// A kinematic body ignores forces, so gravity and impacts do not disturb the motion that playback
// sets.
void Kinematic(engine::GameObject* go) {
    if (auto* rb = go->GetComponent<engine::Rigidbody>()) rb->SetKinematic(true);
}

}  // namespace

// Looks at direct children only and returns the first live match. A null parent gives null, so
// calls can be nested without a check between them.
engine::Transform* CarUtils::Child(const engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (engine::Transform* child : parent->Children())
        if (child && child->gameObject() && !child->gameObject()->IsDestroyed() && child->gameObject()->name() == name)
            return child;
    return nullptr;
}

void CarUtils::DestroyImmadiateSafe(engine::Transform* transform) {
    if (transform) DestroyImmadiateSafe(transform->gameObject());
}

// Null and already destroyed objects are ignored, so callers can pass the result of a look-up
// directly.
void CarUtils::DestroyImmadiateSafe(engine::GameObject* object) {
    if (object && !object->IsDestroyed()) engine::Destroy(object);
}

// Returns null when there is no source or the copy fails. The clone starts at the source's
// position and rotation.
engine::GameObject* CarUtils::CreateGhostCar(engine::GameObject* source, std::string_view layerName) {
    if (!source) return nullptr;
    engine::Transform* s = source->transform();
    engine::GameObject* clone = engine::Instantiate(source, s->position(), s->rotation());
    if (!clone) return nullptr;
    engine::Transform* root = clone->transform();
    for (const char* name : {"Collider", "Positions", "COM", "Exhaust out", "SkidAudio", "Audio", "Blob Shadow Projector"})
        DestroyChild(*this, root, name);
    // The flares hang under a child that carries the car's own name, so the look-up uses the
    // source's name and not the clone's.
    DestroyChild(*this, Child(root, source->name()), "Flares");

    // Every collider but the wheels goes, with its object (the car's own root keeps itself).
    std::vector<engine::Ref<engine::Component>> colliders;
    for (auto* box : clone->GetComponentsInChildren<engine::BoxCollider>(true)) colliders.emplace_back(box);
    for (auto* mesh : clone->GetComponentsInChildren<engine::MeshCollider>(true)) colliders.emplace_back(mesh);
    // The list holds references rather than plain pointers because removing one object can take
    // other listed colliders with it; those then come up empty and are skipped.
    for (auto& ref : colliders) {
        engine::Component* c = ref.get();
        if (!c) continue;
        if (c->gameObject() == clone) engine::Destroy(c);
        else DestroyImmadiateSafe(c->gameObject());
    }

    RemoveIfPresent<CarWheelController>(clone);
    RemoveByTypeName(clone, "CarCameraSettings");
    RemoveIfPresent<CarSoundController>(clone);
    RemoveIfPresent<CarAntiRollBar>(clone);
    RemoveIfPresent<Recording::CarRecorder>(clone);
    if (auto* car = clone->GetComponent<CarController>()) {
        car->SetInterriorEnabled(false);
        car->SetExterriorEnabled(true);
    }
    Kinematic(clone);
    SetLayer(clone, layerName);
    clone->SetName(source->name() + "_Ghost");
    clone->AddComponent<Recording::CarPlayer>();
    auto* ghost = clone->AddComponent<GhostVehicleController>();
    ghost->mGhostColor = engine::Color{kGhostTint[0], kGhostTint[1], kGhostTint[2], kGhostTint[3]};
    // If the material cannot be loaded, the ghost keeps the source's materials.
    if (auto material = engine::Resources::LoadData<engine::Material>("GhostCarMaterial")) {
        // The loaded pointer is const while the slots need a non-const one. Every slot shares this
        // single material, so a change made to it shows on all of them.
        const auto shared = std::const_pointer_cast<engine::Material>(material);
        for (auto* r : clone->GetComponentsInChildren<engine::Renderer>(true)) {
            // Keeps the number of slots, so each part of a mesh stays covered: three materials
            // become three ghost slots, and a renderer with none gets one.
            std::vector<engine::MaterialPtr> slots(std::max<std::size_t>(r->sharedMaterials().size(), 1), shared);
            r->SetSharedMaterials(std::move(slots));
        }
    }
    return clone;
}

// Keeps more than a ghost does: the colliders, the wheel controller, the blob shadow and the car's
// own materials stay. It also drops the multiplayer sync, so that only the playback moves the
// clone.
engine::GameObject* CarUtils::CreateReplayCar(engine::GameObject* source, std::string_view layerName) {
    if (!source) return nullptr;
    engine::Transform* s = source->transform();
    engine::GameObject* clone = engine::Instantiate(source, s->position(), s->rotation());
    if (!clone) return nullptr;
    engine::Transform* root = clone->transform();
    for (const char* name : {"Positions", "COM", "Exhaust out", "SkidAudio", "Audio"}) DestroyChild(*this, root, name);
    RemoveByTypeName(clone, "CarCameraSettings");
    RemoveIfPresent<CarSoundController>(clone);
    RemoveIfPresent<CarAntiRollBar>(clone);
    RemoveIfPresent<Recording::CarRecorder>(clone);
    RemoveByTypeName(clone, "RtmPlayerSync");
    if (auto* car = clone->GetComponent<CarController>()) {
        car->SetInterriorEnabled(false);
        car->SetExterriorEnabled(true);
    }
    Kinematic(clone);
    SetLayer(clone, layerName);
    if (engine::Transform* flares = Child(Child(root, source->name()), "Flares")) {
        // Has to follow the SetLayer on the whole clone, which would otherwise overwrite this
        // layer.
        SetLayer(flares->gameObject(), "VehicleFlareCollider");
        std::vector<engine::Ref<engine::GameObject>> shown;
        // Collects the owners first and destroys them afterwards, so the search does not run over
        // a changing hierarchy. An owner that went with its parent comes up empty and is ignored.
        for (auto* r : flares->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            shown.emplace_back(r->gameObject());
        for (auto& o : shown) DestroyImmadiateSafe(o.get());
    }
    clone->SetName(source->name() + "_Replay");
    clone->AddComponent<Recording::CarPlayer>();
    auto* ghost = clone->AddComponent<GhostVehicleController>();
    // Set before Init is called, so the controller is already a replay when it initialises.
    ghost->NonPhysicalVehicleType = GhostVehicleController::ENonPhysicalVehicleType::REPLAY;
    ghost->Init();
    return clone;
}

void CarUtils::LoadNullVehicle(std::string_view aResourceName, engine::GameObject*& vehicle, const engine::Vector3& position,
                               const engine::Vector3& rotation, std::string_view layerName) {
    ZorvUtils::Instance().LoadItem(aResourceName, vehicle, position, rotation);
    // vehicle is filled in by the load, and stays null for the caller when nothing was loaded.
    if (!vehicle) return;
    RemoveComponents(vehicle);
    Kinematic(vehicle);
    SetLayer(vehicle, layerName);
}

// Leaves the CarController and the wheel objects in place and removes only what sits around them.
// Without a WheelColliders child, each wheel look-up gives null and is skipped.
void CarUtils::RemoveComponents(engine::GameObject*& vehicle) {
    if (!vehicle) return;
    RemoveIfPresent<CarWheelController>(vehicle);
    RemoveByTypeName(vehicle, "CarCameraSettings");
    RemoveIfPresent<CarSoundController>(vehicle);
    RemoveIfPresent<CarAntiRollBar>(vehicle);
    DestroyChild(*this, vehicle->transform(), "Audio");
    DestroyChild(*this, vehicle->transform(), "SkidAudio");
    engine::Transform* colliders = Child(vehicle->transform(), "WheelColliders");
    for (const char* name : {"Wheel_FL", "Wheel_RL", "Wheel_RR", "Wheel_FR"}) {
        engine::Transform* wheel = Child(colliders, name);
        if (!wheel) continue;
        RemoveIfPresent<CarWheel>(wheel->gameObject());
        RemoveByTypeName(wheel->gameObject(), "WheelSkidmarks");
    }
}

}  // namespace vd
