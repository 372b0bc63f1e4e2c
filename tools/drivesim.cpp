// Drives the wheel-collider car headless through a scripted course on the test-drive ground
// (full throttle through the gears, a stop, a slalom through the cones, a stop) and prints a
// trace: speed, revolutions, gear and each wheel's forward and sideways slip at every sample,
// every gear change, every leg and every cone hit. The same course gives the same trace, byte
// for byte, in any process; the last line holds the final pose bit for bit.
// With --record DIR the run is also saved there as a recording ("<level>_<car>_srvl"), to be
// replayed as a ghost in the test drive.
// Usage: drivesim [--car NAME] [--every SECONDS] [--seconds SECONDS] [--record DIR] [--content-dir DIR]
// Exit codes: 0 done, 1 the game data is not usable, 2 bad arguments.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/ContentFolder.h"
#include "content/physical/PhysicalCarLoader.h"
#include "content/physical/PhysicalCarTemplates.h"
#include "content/physical/TestDriveGround.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/DynamicsWorld.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/physics/dynamics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "engine/storage/DataFolder.h"
#include "race/testdrive/CourseDriver.h"
#include "race/testdrive/TestDrive.h"
#include "vehicle/physical/CarController.h"

namespace {

constexpr const char* kUsage = "usage: drivesim [--car NAME] [--every SECONDS] [--seconds SECONDS] [--record DIR] [--content-dir DIR]\n";

bool ParseNumber(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

int Fail(const std::string& message) {
    std::cerr << "drivesim: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string carName = "Giulia";
    std::string recordDir;
    std::optional<std::string> contentDir;
    float every = 0.5f, seconds = 120.0f;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) return Fail("missing value after " + std::string(arg));
        const std::string_view value = argv[++i];
        if (arg == "--car") {
            carName = value;
        } else if (arg == "--every") {
            if (!ParseNumber(value, every) || !(every >= 0.02f && every <= 60.0f)) return Fail("every is seconds from 0.02 to 60");
        } else if (arg == "--seconds") {
            if (!ParseNumber(value, seconds) || !(seconds > 0.0f && seconds <= 3600.0f))
                return Fail("seconds is a number above 0 and at most 3600");
        } else if (arg == "--record") {
            recordDir = value;
        } else if (arg == "--content-dir") {
            contentDir = std::string(value);
        } else {
            return Fail("unknown option " + std::string(arg));
        }
    }

    if (std::string error; !vd::ContentFolder::Use(contentDir, error)) {
        std::cerr << "drivesim: " << error << "\n";
        return 1;
    }
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    if (!recordDir.empty() && !engine::DataFolder::SetPath(recordDir)) return Fail("cannot use the folder " + recordDir);
    engine::testkit::EngineFixture fx(1.0 / 60.0, 1.2f);
    fx.engine().dynamics().SetBackend(engine::CreateBulletDynamicsBackend());

    const auto available = vd::PhysicalCarLoader::Available();
    if (std::find(available.begin(), available.end(), carName) == available.end()) {
        std::string names;
        for (const auto& n : available) names += (names.empty() ? "" : ", ") + n;
        std::cerr << "drivesim: no wheel-collider car named '" << carName << "' (there is: " << names << ")\n";
        return 2;
    }
    if (!vd::PhysicalCarTemplates::Register(carName)) return 1;
    const auto groundFile = vd::TestDriveGround::LoadFile(vd::TestDriveGround::DefaultFile());
    if (!groundFile.ok()) {
        for (const auto& e : groundFile.errors) std::cerr << "drivesim: " << e << "\n";
        return 1;
    }
    const vd::TestDriveGround& ground = groundFile.ground;
    ground.Build();
    engine::GameObject* carObject =
        engine::Resources::Instantiate(vd::PhysicalCarTemplates::kPathPrefix + carName, ground.start);
    auto* car = carObject ? carObject->GetComponent<vd::CarController>() : nullptr;
    if (!car) return 1;

    vd::TestDrive::Options options;
    options.carName = carName;
    options.keyboard = false;
    options.record = !recordDir.empty();
    vd::TestDrive* drive = vd::TestDrive::Create(carObject, options);

    float now = 0;
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<vd::CourseDriver>();
    driver->car = engine::Ref<vd::CarController>(car);
    driver->legs = vd::CourseDriver::StandardCourse(ground.cones);
    driver->onLeg = [&](int leg, const std::string& name) { std::printf("%7.2f leg %d %s\n", now, leg, name.c_str()); };
    car->OnShiftGear.Subscribe([&](int gear) {
        std::printf("%7.2f shift %s (%d)\n", now, gear == 0 ? "R" : gear == 1 ? "N" : std::to_string(gear - 1).c_str(), gear);
    });
    // The car tells that it hit a cone; its body's touch tells which one (told just before).
    carObject->GetComponent<engine::Rigidbody>()->OnCollisionEnter.Subscribe([&](const engine::Collision& c) {
        for (const auto& p : c.contacts)
            if (p.otherLayer == engine::LayerMask::NameToLayer("Cone") && p.otherCollider) {
                std::printf("%7.2f touch %s\n", now, p.otherCollider->gameObject()->name().c_str());
                break;
            }
    });
    car->OnConeHitEvent.Subscribe([&] {
        const auto p = car->transform()->position();
        std::printf("%7.2f cone hit at z %.1f\n", now, p.z);
    });

    std::printf("drivesim %s: t speed(km/h) rpm gear z x | slip forward/sideways FL FR RL RR\n", carName.c_str());
    const int frames = static_cast<int>(seconds * 60.0f);
    const int sampleFrames = std::max(1, static_cast<int>(every * 60.0f + 0.5f));
    int doneFrames = -1;
    for (int frame = 1; frame <= frames; ++frame) {
        fx.Step();
        now = static_cast<float>(frame) / 60.0f * 1.2f;
        if (frame % sampleFrames == 0) {
            const auto p = car->transform()->position();
            std::printf("%7.2f %6.1f %5.0f %s %7.1f %6.2f |", now, car->GetSpeed(), car->GetRPM(), car->GetGearStr().c_str(), p.z, p.x);
            for (engine::WheelCollider* w : {car->WheelCollFL.get(), car->WheelCollFR.get(), car->WheelCollRL.get(), car->WheelCollRR.get()}) {
                engine::WheelHit hit;
                if (w && w->GetGroundHit(hit)) std::printf(" %5.2f/%5.2f", hit.forwardSlip, hit.sidewaysSlip);
                else std::printf("   air/air  ");
            }
            std::printf("\n");
        }
        if (driver->Done() && doneFrames < 0) doneFrames = frame;
        if (doneFrames >= 0 && frame - doneFrames > 60) break;
    }
    drive->Finish();
    const auto p = car->transform()->position();
    const auto q = car->transform()->rotation();
    std::printf("final %a %a %a %a %a %a %a collisions %d distance %d\n", p.x, p.y, p.z, q.x, q.y, q.z, q.w,
                car->GetCollisionCount(), car->GetDistanceMeters());
    return 0;
}
