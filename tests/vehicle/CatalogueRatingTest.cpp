/*
 * Builds cars from their data files and checks them two ways, by measured performance and by
 * driving. The rating test collects one result per catalogue entry, then checks that the sequence
 * climbs with price and lies between fixed ends. The driving test puts a single built car on the
 * rig's straight road and steps it frame by frame with full steering. Both use the rig's engine
 * fixture and road but not its hand-built car.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CarRig.h"
#include "content/cars/CarTemplateLoader.h"
#include "content/cars/CarTemplates.h"
#include "engine/core/Lifetime.h"
#include "profile/CarCatalogue.h"
#include "profile/VehicleInfo.h"
#include "vehicle/VehiclePerformanceRating.h"

namespace vd::testing {
namespace {

// Every catalogue car as the garage rates it: built from its data file, set up as a fresh car
// record leaves it, then the performance test and the rating.
class CatalogueRating : public CarRig {
protected:
    struct Rated {
        std::string name;
        int price;
        VehiclePerformanceData data;
    };

    // Returns a value, so gtest's ASSERT macros, which need a void function, cannot be used here.
    // Failures are recorded and the loop goes on, leaving the result shorter than the catalogue.
    std::vector<Rated> RateAll() {
        fx.LoadScene(8, [](engine::Scene) {});
        const CarTemplateLoader::Catalogue catalogue =
            CarTemplateLoader::LoadCatalogue(CarTemplateLoader::DefaultCarsFolder());
        EXPECT_TRUE(catalogue.ok());
        std::vector<Rated> rated;
        for (const CarCatalogueEntry& entry : CarCatalogue::Entries()) {
            const auto it = catalogue.cars.find(entry.name);
            if (it == catalogue.cars.end()) {
                ADD_FAILURE() << entry.name << " has no data file";
                continue;
            }
            engine::GameObject* built = CarTemplates::Build(it->second);
            auto* controller = built->GetComponent<PlayerVehicleController>();
            auto* carSetup = built->GetComponent<PlayerVehicleSetup>();
            if (!controller || !carSetup) {
                ADD_FAILURE() << entry.name << " is not drivable";
                continue;
            }
            fx.Step();
            // The adjustments must come before MeasurePerformance, or the rating would describe a
            // different setup.
            carSetup->SetFinalDriveAdjustment(VehicleInfo::kDefaultGearRatios);
            carSetup->SetRideHeightAdjusment(0);
            carSetup->SetFrontCamberAdjustment(VehicleInfo::kDefaultFrontCamber);
            carSetup->SetRearCamberAdjustment(VehicleInfo::kDefaultRearCamber);
            rated.push_back({std::string(entry.name), entry.price, MeasurePerformance(*controller)});
            engine::Destroy(built);
        }
        return rated;
    }
};

TEST_F(CatalogueRating, RatingsRiseWithPriceFromAboutOneHundredToAboutFourHundred) {
    const std::vector<Rated> rated = RateAll();
    // Stops here if a car was skipped, since the comparisons below would otherwise pair cars that
    // are not neighbours.
    ASSERT_EQ(rated.size(), CarCatalogue::Entries().size());
    for (std::size_t i = 1; i < rated.size(); ++i) {
        // Equal prices are allowed, but the later entry must still rate strictly higher.
        ASSERT_GE(rated[i].price, rated[i - 1].price);
        EXPECT_GT(rated[i].data.PerformanceRating, rated[i - 1].data.PerformanceRating)
            << rated[i].name << " after " << rated[i - 1].name;
    }
    EXPECT_NEAR(rated.front().data.PerformanceRating, 100, 20) << rated.front().name;
    EXPECT_NEAR(rated.back().data.PerformanceRating, 400, 30) << rated.back().name;
    for (const Rated& car : rated) {
        EXPECT_GT(car.data.AccTime, 0.0f) << car.name;
        EXPECT_GT(car.data.BrakingTime, 0.0f) << car.name;
        EXPECT_GT(car.data.TopSpeed, 150.0f) << car.name << " never crosses the band";
    }
}

// A car built from its data file, with everything its template hook attaches, on the test road.
class TemplateCar : public CarRig {};

TEST_F(TemplateCar, DrivesOnTheRoadAsBuiltFromItsDataFile) {
    fx.LoadScene(2, [](engine::Scene) { LayRoad(); });
    auto data = CarTemplateLoader::LoadFile(CarTemplateLoader::DefaultCarsFolder() / "bmw_1.json");
    // Checked before data.data is dereferenced below.
    ASSERT_TRUE(data.ok());
    engine::GameObject* built = CarTemplates::Build(*data.data);
    car = built->GetComponent<PlayerVehicleController>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(built->GetComponent<WheelController>(), nullptr);
    ASSERT_NE(car->GetMainCollider(), nullptr);
    ASSERT_NE(car->GetDriverTransform(), nullptr);
    ASSERT_NE(car->GetTopCamTransform(), nullptr);
    fx.Step();
    car->SetAutomaticTransmission(true);
    car->StartRace(true);
    // Read after StartRace, so the final check measures speed gained during the run.
    const float start = car->GetSpeedMs();
    for (int i = 0; i < 600; ++i) {
        car->SetThrottle(1.0f);
        car->SetBrake(0.0f);
        // Full lock one way for 300 frames, then the other, so both road edges are tried.
        car->SetSteer(i < 300 ? 1.0f : -1.0f);
        fx.Step();
        // Barriers are centred at 7.2 and 0.5 thick, so their inner faces stand at 6.95.
        ASSERT_LE(std::fabs(car->GetTrasnform()->position().x), 7.0f);
        ASSERT_GE(car->GetSpeedMs(), PlayerVehicleController::Conf::MinSpeedMs);
    }
    EXPECT_GT(car->GetSpeedMs(), start + 5.0f);
    EXPECT_GT(car->GetDistanceMeters(), 200);
}

}  // namespace
}  // namespace vd::testing
