#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace vd {

// The test drive's flat ground from content/physical/TestDrive.json: an asphalt plane (a mesh
// collider on "Asphalt"), loose patches (planes on "Gravel" and "Grass"), and light cones on
// "Cone" that the car can knock over.
struct TestDriveGround {
    struct Patch {
        std::string layer;
        float sizeX = 10, sizeZ = 10, centerX = 0, centerZ = 0;
        engine::Color color{0.5f, 0.5f, 0.5f, 1};
    };
    float sizeX = 200, sizeZ = 400, centerX = 0, centerZ = 0;
    engine::Color color{0.3f, 0.3f, 0.3f, 1};
    std::vector<Patch> patches;
    float coneMass = 2.5f, coneBase = 0.36f, coneHeight = 0.62f;
    engine::Color coneColor{1, 0.45f, 0.05f, 1};
    std::vector<engine::Vector3> cones;  // on the ground (y 0)
    engine::Vector3 start{0, 0, 0};

    struct Result;
    static Result Parse(std::string_view text, std::string_view fileName);
    static Result LoadFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();

    // The ground, patches and cones as scene objects under one root named "TestDriveGround".
    engine::GameObject* Build() const;
};

struct TestDriveGround::Result {
    TestDriveGround ground;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

}  // namespace vd
