/*
 * Picks the car, reads the recording and loads the ground, then builds the test drive's world and
 * hands the car to TestDrive. Each of these checks can return false with a message in `error`
 * before the physics backend or the time scale is touched. The car has to be registered as a
 * template first, because it is instantiated later by its template path.
 */
#include "app/TestDriveScene.h"

#include <algorithm>
#include <filesystem>

#include "content/physical/PhysicalCarLoader.h"
#include "content/physical/PhysicalCarTemplates.h"
#include "content/physical/TestDriveGround.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/dynamics/DynamicsWorld.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "race/controller/RaceRecording.h"
#include "race/recording/RecordFile.h"
#include "race/recording/Tools.h"
#include "race/testdrive/TestDrive.h"

namespace vd::app {

bool StartTestDrive(const Options& options, std::string& error) {
    const auto available = PhysicalCarLoader::Available();
    std::string car = options.testDrive ? *options.testDrive : "";
    // With no name given and no cars available, `car` stays empty and the search below fails, so
    // that case ends in the error message and front() is not called on an empty list.
    if (car.empty() && !available.empty()) car = available.front();
    if (std::find(available.begin(), available.end(), car) == available.end()) {
        std::string names;
        for (const auto& n : available) names += (names.empty() ? "" : ", ") + n;
        error = "no wheel-collider car named '" + car + "' (there is: " + names + ")";
        return false;
    }
    std::shared_ptr<Recording::RecordData> replay;
    if (options.replay) {
        // A bare record name is looked up in the data folder; anything else is a file path.
        std::filesystem::path file = *options.replay;
        if (auto inData = Recording::Tools::RecordPath(*options.replay)) file = *inData;
        replay = Recording::RecordFile::Read(file);
        if (!replay) {
            error = "cannot replay '" + *options.replay + "': no such recording, or not one that can be read";
            return false;
        }
    }
    if (!PhysicalCarTemplates::Register(car)) {
        error = "the wheel-collider car '" + car + "' has faults in its data (see the log above)";
        return false;
    }
    PhysicalCarTemplates::RegisterGhostMaterial();
    const auto ground = TestDriveGround::LoadFile(TestDriveGround::DefaultFile());
    if (!ground.ok()) {
        error = ground.errors.front();
        return false;
    }

    engine::Engine::Current().dynamics().SetBackend(engine::CreateBulletDynamicsBackend());
    // A frame of 1/60 s is one physics step at the game's time scale.
    engine::Time::SetTimeScale(Config::Game::TimeScale);
    ground.ground.Build();
    engine::GameObject* object =
        engine::Resources::Instantiate(PhysicalCarTemplates::kPathPrefix + car, ground.ground.start);
    // By now the backend, the time scale and the ground have been changed, so a false from here
    // does not leave the engine as it was.
    if (!object) {
        error = "the wheel-collider car '" + car + "' could not be built";
        return false;
    }
    TestDrive::Options drive;
    drive.carName = car;
    // main sets this switch from --record or VANTOR_DASH_RECORD before calling here; set
    // afterwards, it would not reach this drive.
    drive.record = RaceRecording::Enabled();
    drive.replay = std::move(replay);
    TestDrive::Create(object, std::move(drive));
    return true;
}

}  // namespace vd::app
