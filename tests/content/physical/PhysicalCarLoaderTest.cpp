/*
 * Checks the shipped physical car and the test ground against expected figures, then makes one
 * text edit at a time to the car file and looks for the fault it causes. Shipped supplies the
 * file's text, Replace makes the edit and Parse judges the result. The edits match the file's
 * exact spelling and spacing, so reformatting or retuning Giulia.json means updating the cases
 * here.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/physical/PhysicalCarLoader.h"
#include "content/physical/TestDriveGround.h"
#include "content/fields/FieldReader.h"

namespace vd {
namespace {

// The errors are not looked at here. If no text comes back, the search in Replace fails and
// reports it.
std::string Shipped() {
    std::string text;
    std::vector<std::string> errors;
    ReadDataFile(PhysicalCarLoader::Folder() / "Giulia.json", text, errors);
    return text;
}

// Changes the first match only. The text is taken by value, so the caller's copy stays whole for
// the next case. When nothing matches, the test is marked as failed and the text returns
// unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(PhysicalCarData, TheShippedSaloonAndTheTestGroundAreClean) {
    const auto car = PhysicalCarLoader::LoadFile(PhysicalCarLoader::Folder() / "Giulia.json");
    ASSERT_TRUE(car.ok()) << car.errors.front();
    EXPECT_EQ(car.car.Name, "Giulia");
    EXPECT_NEAR(car.car.Mass, 1400, 100);
    EXPECT_NEAR(car.car.WheelRadius, 0.34f, 0.02f);
    EXPECT_EQ(car.car.GearRatio.size(), 8u);  // reverse, neutral and six forward gears
    EXPECT_TRUE(car.car.Rwd && !car.car.Fwd);
    EXPECT_NEAR(car.car.FinalGearRatio, 3.7f, 0.1f);
    // The list holds names without the .json ending, so adding another car file there changes this
    // expectation.
    EXPECT_EQ(PhysicalCarLoader::Available(), std::vector<std::string>{"Giulia"});
    const auto ground = TestDriveGround::LoadFile(TestDriveGround::DefaultFile());
    ASSERT_TRUE(ground.ok()) << ground.errors.front();
    EXPECT_GE(ground.ground.cones.size(), 6u);
}

// A bad value names the file and the field, and the file gives no car.
TEST(PhysicalCarData, FaultsNameTheFileAndTheField) {
    const std::string text = Shipped();
    struct Case {
        std::string from, to, fault;
    };
    // Indexes count from reverse: 0 is reverse, 1 neutral, 2 the first forward gear. Swapping 3.8
    // and 2.3 makes gear 3 rise from 2.3 to 3.8, so the fault is on [3]. A minSpeed of 300 is
    // reported at maxSpeed, the field that holds the comparison.
    const Case cases[] = {
        {"\"mass\": 1420", "\"mass\": -5", "Giulia.json: body.mass: "},
        {"\"gearRatios\": [-3.4, 0,", "\"gearRatios\": [-3.4, 1,", "Giulia.json: engine.gearRatios[1]: the neutral ratio must be 0"},
        {"\"gearRatios\": [-3.4,", "\"gearRatios\": [3.4,", "Giulia.json: engine.gearRatios[0]: the reverse ratio"},
        {"3.8, 2.3,", "2.3, 3.8,", "Giulia.json: engine.gearRatios[3]: forward ratios must fall"},
        {"\"maxRPM\": 6800", "\"maxRPM\": 1000", "Giulia.json: engine.maxRPM: "},
        {"\"rwd\": true", "\"rwd\": false", "Giulia.json: engine.rwd: one axle must be driven"},
        {"\"radius\": 0.34", "\"radius\": \"big\"", "Giulia.json: wheels.radius: "},
        {"\"forwardSlip\": [0.9, 3.5]", "\"forwardSlip\": [3.5, 0.9]", "Giulia.json: wheels.forwardSlip: "},
        {"\"steerAngle\": 32", "\"steerAngel\": 32", "Giulia.json: handling.steerAngel: "},
        {"\"length\": 0.12", "\"length\": 0", "Giulia.json: sounds.gearShift.length: "},
        {"\"minSpeed\": 10", "\"minSpeed\": 300", "Giulia.json: sounds.transmission.maxSpeed: must be above minSpeed"},
    };
    for (const Case& c : cases) {
        const auto result = PhysicalCarLoader::Parse(Replace(text, c.from, c.to), "Giulia.json", "Giulia");
        ASSERT_FALSE(result.ok()) << c.to;
        bool found = false;
        // One edit may cause several faults, so the wanted one may stand anywhere in the list.
        for (const auto& e : result.errors) found = found || e.rfind(c.fault, 0) == 0;
        EXPECT_TRUE(found) << c.fault << " in: " << result.errors.front();
    }
    EXPECT_FALSE(PhysicalCarLoader::Parse("{", "Giulia.json", "Giulia").ok());
    EXPECT_FALSE(PhysicalCarLoader::LoadFile(PhysicalCarLoader::Folder() / "Nothing.json").ok());
}

}  // namespace
}  // namespace vd
