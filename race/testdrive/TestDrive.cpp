/*
 * Builds a test drive around an existing car and keeps its clock, its recording and its ghost.
 * Create wires the race callbacks, camera, light and optional keyboard input, and calls MakeGhost
 * when a replay is given. Start then begins recording if asked, Update advances the clock that the
 * race callbacks read, and Finish stops the recording. The car and the ghost are held through
 * references that are checked before use, since either may be gone before the drive ends.
 */
#include "race/testdrive/TestDrive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"
#include "race/controller/GameScenario.h"
#include "race/recording/GhostVehicleController.h"
#include "race/recording/RecordingRace.h"
#include "race/testdrive/ChaseCamera.h"
#include "race/testdrive/TestDriveInput.h"
#include "vehicle/physical/CarController.h"
#include "vehicle/physical/CarUtils.h"

namespace vd {

TestDrive* TestDrive::Create(engine::GameObject* car, Options options) {
    engine::GameObject* go = engine::GameObject::Create("TestDrive");
    auto* drive = go->AddComponent<TestDrive>();
    // The options are moved from here on, so the rest of the method reads drive->mOptions.
    drive->mOptions = std::move(options);
    drive->mCar = engine::Ref<CarController>(car->GetComponent<CarController>());
    drive->mStart = car->transform()->position();

    Recording::RecordingRace race;
    // The installed callbacks can be called after the drive or the car is gone, so they hold
    // checked references and fall back to 0 or null. The car name is copied into its callback for
    // the same reason.
    engine::Ref<TestDrive> self(drive);
    engine::Ref<engine::GameObject> player(car);
    race.raceTime = [self] { return self ? self->mClock : 0.0f; };
    race.level = [] { return GameScenario::Instance().Level(); };
    race.car = [name = drive->mOptions.carName] { return name; };
    race.raceMode = [] { return 0; };
    race.playerVehicle = [player]() -> engine::Transform* { return player ? player->transform() : nullptr; };
    Recording::RecordingRace::Install(std::move(race));

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.55f, 0.7f, 0.86f, 1);
    camera->farClipPlane = 1500.0f;
    auto* chase = cameraObject->AddComponent<ChaseCamera>();
    chase->target = engine::Ref<engine::Transform>(car->transform());
    // Snap needs the target set first; without one it returns and leaves the camera unplaced.
    chase->Snap();
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->intensity = 1.1f;
    sun->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));

    if (drive->mOptions.keyboard) {
        auto* input = go->AddComponent<TestDriveInput>();
        input->car = drive->mCar;
        input->startPosition = car->transform()->position();
        input->startRotation = car->transform()->rotation();
    }
    if (drive->mOptions.replay) drive->MakeGhost();
    return drive;
}

CarController* TestDrive::Car() const { return mCar.get(); }

GhostVehicleController* TestDrive::GhostController() const {
    engine::GameObject* g = mGhost.get();
    return g ? g->GetComponent<GhostVehicleController>() : nullptr;
}

void TestDrive::MakeGhost() {
    const auto& data = mOptions.replay;
    CarController* car = mCar.get();
    // The check for an empty list also protects the front() call below. When any of these is
    // lacking, no ghost is made and GhostController returns null.
    if (!car || !data || data->RecordList.empty()) return;
    engine::GameObject* ghost = CarUtils::Instance()->CreateGhostCar(car->gameObject(), "Default");
    if (!ghost) return;
    // The recording's start lands beside the car's: the ghost moves in the anchor's frame.
    const Recording::RecordElement& first = data->RecordList.front();
    engine::GameObject* anchor = engine::GameObject::Create("GhostAnchor");
    // The anchor takes up the difference between the recorded start and the wanted one, along the
    // world axes. With the car at x = 10, an offset of -3.5 and a first sample at x = 100, the
    // anchor sits at -93.5, so that sample shows at 6.5.
    anchor->transform()->SetPosition({mStart.x + mOptions.ghostOffset.x - first.mPosition.x,
                                      mStart.y + mOptions.ghostOffset.y - first.mPosition.y,
                                      mStart.z + mOptions.ghostOffset.z - first.mPosition.z});
    ghost->transform()->SetParent(anchor->transform(), true);
    mGhost = engine::Ref<engine::GameObject>(ghost);
    auto* controller = ghost->GetComponent<GhostVehicleController>();
    controller->Init();
    controller->StartPlay(true, data);
    controller->SeekIndex(0);
    engine::Ref<GhostVehicleController> replay(controller);
    // Reaching the end starts playback again from sample 0. The capture copies the shared pointer,
    // although data is a reference here, so the recording stays alive independently of mOptions,
    // and the controller is checked before use.
    controller->OnFinishedEvent.Subscribe(this, [replay, data] {
        if (GhostVehicleController* g = replay.get()) {
            g->StartPlay(true, data);
            g->SeekIndex(0);
        }
    });
}

void TestDrive::Start() {
    CarController* car = mCar.get();
    if (!car) return;
    car->SetEnableSoundState(true);
    if (mOptions.record) car->StartRecord();
}

// Race time is read from this clock, so it starts at zero with the drive and follows scaled time,
// unlike the chase camera.
void TestDrive::Update() { mClock += engine::Time::deltaTime(); }

void TestDrive::Finish() {
    // An explicit call, quitting and destruction can all lead here, and only the first has an
    // effect. The flag is set before the car is checked, so a first call without a car also uses
    // up the one chance to stop the recording.
    if (mFinished) return;
    mFinished = true;
    CarController* car = mCar.get();
    if (mOptions.record && car) {
        // A null result means there is nothing to report, and the log line is skipped.
        if (auto data = car->StopRecord(true, true))
            engine::Log::Info("Test drive recorded as " + data->mFileName + " (" + std::to_string(data->RecordList.size()) +
                              " samples)");
    }
}

}  // namespace vd
