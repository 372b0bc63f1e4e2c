// Runs the garage's performance test on every catalogue car, as a fresh record sets it up, and
// prints a table: acceleration and braking between 50 and 150 km/h (real seconds), top speed,
// handling and the garage rating, in catalogue (price) order.
// Exits with 2 when the ratings stop rising with price.
// Usage: perf_table [cars folder] [--trace <car>]
// Without a cars folder it reads the content folder's (the game's rule: $VANTOR_DASH_CONTENT_DIR,
// the install prefix's, else the source tree's).
// --trace prints one car's full-throttle run from 40 km/h, second by second (for tuning).
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentFolder.h"
#include "content/cars/CarTemplateLoader.h"
#include "content/cars/CarTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/CarCatalogue.h"
#include "profile/Config.h"
#include "profile/VehicleInfo.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/VehiclePerformanceRating.h"
#include "vehicle/WheelController.h"

namespace {

// The car's longitudinal model at full throttle, driven straight on the engine.
void Trace(const vd::CarTemplateData& data) {
    engine::GameObject* car = engine::Resources::Instantiate(data.Name);
    auto* engineSim = car->GetComponent<vd::EngineSimulator>();
    engineSim->mAutomaticTransmission = true;
    engineSim->SetGear(2, false, true);
    engineSim->mInputThrottle = 1.0f;
    const float dt = 0.01f;
    const float r = data.setup.WheelRadius;
    const float f = data.setup.StandartFrictionCefficient;
    const float m = data.setup.Mass;
    float v = 11.111f;
    for (int i = 0; i <= 6000; ++i) {
        const float torque = engineSim->Simulate(dt, vd::WheelController::Rpm(v, r), true);
        const float drive = engineSim->ClutchEffect() ? 0.0f : (torque / r - (18.0f * f * v + f * v * v)) / m;
        v += dt * drive;
        if (i % 100 == 0)
            std::printf("t %5.1f  v %6.1f km/h  gear %d  rpm %6.0f  wheel torque %7.1f  acc %5.2f\n", i * dt,
                        v * 3.6f, engineSim->GetCurrentGear() - 1, engineSim->RPM(), torque, drive);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::string trace;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace" && i + 1 < argc)
            trace = argv[++i];
        else
            folder = arg;
    }
    if (folder.empty()) {
        if (std::string error; !vd::ContentFolder::Use(std::nullopt, error)) {
            std::fprintf(stderr, "perf_table: %s\n", error.c_str());
            return 1;
        }
        folder = vd::CarTemplateLoader::DefaultCarsFolder();
    }

    // Headless, on a fake clock, with a throw-away profile: nothing touches the player's files.
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::testkit::EngineFixture fixture(1.0 / vd::Config::Game::TargetFrameRate,
                                           vd::Config::Game::TimeScale);
    fixture.LoadScene(8, [](engine::Scene) {});  // the garage, where the game rates its cars

    const vd::CarTemplateLoader::Catalogue catalogue = vd::CarTemplateLoader::LoadCatalogue(folder);
    if (!catalogue.ok()) {
        for (const std::string& error : catalogue.errors) std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!trace.empty()) {
        // Only the traced car is registered, from the files already read.
        const auto it = catalogue.cars.find(trace);
        if (it == catalogue.cars.end()) {
            std::fprintf(stderr, "%s: no such car\n", trace.c_str());
            return 1;
        }
        vd::CarTemplates::Register(it->second);
        Trace(it->second);
        return 0;
    }

    std::printf("%-22s %8s %8s %8s %9s %8s %7s\n", "car", "price", "acc s", "brake s", "top km/h",
                "handling", "rating");
    std::vector<std::string> outOfOrder;
    int previous = -1;
    int lowest = 0, highest = 0;
    bool first = true;
    for (const vd::CarCatalogueEntry& entry : vd::CarCatalogue::Entries()) {
        const auto it = catalogue.cars.find(entry.name);
        if (it == catalogue.cars.end()) {
            std::fprintf(stderr, "%s: no data file\n", std::string(entry.name).c_str());
            return 1;
        }
        engine::GameObject* car = vd::CarTemplates::Build(it->second);
        auto* controller = car ? car->GetComponent<vd::PlayerVehicleController>() : nullptr;
        auto* setup = car ? car->GetComponent<vd::PlayerVehicleSetup>() : nullptr;
        if (!controller || !setup) {
            std::fprintf(stderr, "%s: the template does not build a drivable car\n",
                         std::string(entry.name).c_str());
            return 1;
        }
        fixture.Step();  // the car's first frame
        // What a fresh car record applies in the garage.
        setup->SetFinalDriveAdjustment(vd::VehicleInfo::kDefaultGearRatios);
        setup->SetRideHeightAdjusment(0);
        setup->SetFrontCamberAdjustment(vd::VehicleInfo::kDefaultFrontCamber);
        setup->SetRearCamberAdjustment(vd::VehicleInfo::kDefaultRearCamber);

        const vd::VehiclePerformanceData data = vd::MeasurePerformance(*controller);
        std::printf("%-22s %8d %8.2f %8.2f %9.1f %8.2f %7d\n", std::string(entry.name).c_str(),
                    entry.price, data.AccTime, data.BrakingTime, data.TopSpeed, setup->Handling(),
                    data.PerformanceRating);
        if (!first && data.PerformanceRating <= previous) outOfOrder.emplace_back(entry.name);
        if (first) lowest = data.PerformanceRating;
        highest = data.PerformanceRating;
        previous = data.PerformanceRating;
        first = false;
        engine::Destroy(car);
    }

    std::printf("\nrating range %d .. %d (cheapest .. dearest)\n", lowest, highest);
    if (outOfOrder.empty()) {
        std::printf("ratings rise with price\n");
    } else {
        std::printf("not above the car before:");
        for (const std::string& name : outOfOrder) std::printf(" %s", name.c_str());
        std::printf("\n");
    }
    return outOfOrder.empty() ? 0 : 2;
}
