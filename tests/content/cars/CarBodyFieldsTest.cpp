/*
 * Damages copies of a real car file and checks that the loader refuses each one with a useful
 * fault. Each table row pairs a lambda that edits the parsed JSON with the text its fault must
 * contain. The edited JSON is dumped back to text and passed to CarTemplateLoader::Parse, so text
 * reading is exercised too, without writing to disk. The second test goes the other way and checks
 * that alternative style spellings are accepted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/cars/CarTemplateLoader.h"
#include "tests/content/ContentFileSupport.h"

namespace vd {
namespace {

using json = nlohmann::json;
using testing::Joined;

// Parses the file anew on each call, so a caller may change the result freely. json::parse throws
// on malformed text, which gtest reports as a failure of the calling test.
json Good(const char* car) {
    return json::parse(testing::ReadText(CarTemplateLoader::DefaultCarsFolder() / (std::string(car) + ".json")));
}

// Each case breaks the body of a good file; the fault names the file and the field, and says why.
TEST(CarBodyFields, BadFiguresAreFaultsNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* fault;  // expected after "MiniCooper.json: "
    };
    // Some rows are wrong only in relation to MiniCooper's other figures, such as Track 1.72
    // against the body's width, so editing that car file can make a row harmless.
    const Case cases[] = {
        {"unknown style", [](json& j) { j["body"]["Style"] = "limousine"; }, "body.Style: must be one of"},
        {"style not text", [](json& j) { j["body"]["Style"] = 3; }, "body.Style"},
        {"missing wheelbase", [](json& j) { j["body"].erase("Wheelbase"); }, "body.Wheelbase: missing"},
        {"too narrow", [](json& j) { j["body"]["Width"] = 0.4; }, "body.Width: must lie in"},
        {"too long", [](json& j) { j["body"]["Length"] = 40.0; }, "body.Length: must lie in"},
        {"wheels wider than the body", [](json& j) { j["body"]["Track"] = 1.72; }, "body.Track: the wheels"},
        {"wheelbase longer than the car", [](json& j) { j["body"]["Wheelbase"] = 3.6; },
         "body.Wheelbase: the wheels"},
        {"clearance above the axles", [](json& j) { j["body"]["GroundClearance"] = 0.4; },
         "body.GroundClearance: the body floats"},
        {"window line at the roof", [](json& j) { j["body"]["Beltline"] = 0.84; }, "body.Beltline"},
        {"cabin longer than the car", [](json& j) { j["body"]["Roof"] = 0.9; }, "body.Roof: the bonnet"},
        {"paint of two parts", [](json& j) { j["body"]["Paint"] = {0.5, 0.5}; }, "body.Paint: needs three"},
        {"paint out of range", [](json& j) { j["body"]["Paint"][1] = 1.5; }, "body.Paint[1]: must lie in"},
        {"not a number", [](json& j) { j["body"]["Bonnet"] = "long"; }, "body.Bonnet: must be a number"},
        {"wheels reaching the windows", [](json& j) { j["setup"]["WheelRadius"] = 0.45; },
         "setup.WheelRadius: the wheels"},
    };
    for (const Case& c : cases) {
        json j = Good("MiniCooper");
        c.breakIt(j);
        const auto result = CarTemplateLoader::Parse(j.dump(), "MiniCooper.json");
        EXPECT_FALSE(result.ok()) << c.what;
        bool named = false;
        // One breakage may raise several faults, so the whole list is searched. The expected text
        // may stop early: "body.Style" accepts whatever reason follows.
        for (const std::string& e : result.errors)
            named = named || e.find(std::string("MiniCooper.json: ") + c.fault) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ":\n" << Joined(result.errors);
    }
}

// The accented spelling and the hyphenated one are the same styles.
TEST(CarBodyFields, StylesReadInEitherSpelling) {
    // The accented literal must be UTF-8 in this source, because json::dump throws on invalid
    // UTF-8.
    for (const char* style : {"coupé", "coupe"}) {
        json j = Good("ToyotaGT86");
        j["body"]["Style"] = style;
        EXPECT_TRUE(CarTemplateLoader::Parse(j.dump(), "ToyotaGT86.json").ok()) << style;
    }
    json j = Good("VWAmarok");
    j["body"]["Style"] = "pick-up";
    const auto result = CarTemplateLoader::Parse(j.dump(), "VWAmarok.json");
    EXPECT_TRUE(result.ok()) << Joined(result.errors);
}

}  // namespace
}  // namespace vd
