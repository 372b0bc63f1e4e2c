#pragma once

#include <memory>
#include <string>

#include "content/physical/PhysicalCarLoader.h"
#include "content/physical/PhysicalCarTemplates.h"
#include "content/physical/TestDriveGround.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/DynamicsWorld.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "vehicle/physical/CarController.h"

namespace vd::testing {

// The shipped wheel-collider car on the test-drive ground, on Bullet, one 0.02 s physics step a frame.
struct PhysicalCarRig {
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.2f};
    engine::GameObject* object = nullptr;
    CarController* car = nullptr;
    engine::Rigidbody* body = nullptr;

    explicit PhysicalCarRig(bool start = true) {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        fx.engine().dynamics().SetBackend(engine::CreateBulletDynamicsBackend());
        TestDriveGround::LoadFile(TestDriveGround::DefaultFile()).ground.Build();
        const auto loaded = PhysicalCarLoader::LoadFile(PhysicalCarLoader::Folder() / "Giulia.json");
        PhysicalCarTemplates::Register(loaded.car);
        PhysicalCarTemplates::RegisterGhostMaterial();
        object = engine::Resources::Instantiate(std::string(PhysicalCarTemplates::kPathPrefix) + "Giulia");
        car = object->GetComponent<CarController>();
        body = object->GetComponent<engine::Rigidbody>();
        if (start) fx.Step();
    }
    ~PhysicalCarRig() { engine::PlayerPrefs::SetStore(nullptr); }

    // The car moves straight ahead at this speed as the car shows it (km/h); its next physics
    // step reads it.
    void MoveAt(float shownKmh) {
        body->SetVelocity(object->transform()->forward() * (shownKmh / 3.6f / 1.2f));
        body->SetAngularVelocity({0, 0, 0});
    }
};

}  // namespace vd::testing
