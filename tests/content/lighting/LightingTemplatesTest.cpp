/*
 * Loads the lighting file of each listed scene, breaks a copy of one in several ways, and follows
 * registered lighting into the TimeOfDayManager. Good files go through LoadFile and edited ones
 * through Parse as text, and both give a result holding either the lighting or a list of errors.
 * The last test depends on order: RegisterAll must run before the data can be loaded by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "content/lighting/LightingTemplates.h"
#include "engine/render/Cubemap.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "world/environment/LightingSet.h"
#include "world/environment/TimeOfDayManager.h"

namespace vd {
namespace {

using json = nlohmann::json;

// Returns the file as editable JSON. If the file cannot be opened the text is empty and
// json::parse throws, which fails the calling test.
json Shipped(std::string_view scene) {
    std::ifstream in(LightingTemplates::DefaultFolder() / (std::string(scene) + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

TEST(LightingTemplatesTest, EveryShippedSceneHasSixPresetsWithSkiesAndMaterials) {
    for (std::string_view scene : LightingTemplates::kScenes) {
        const auto result = LightingTemplates::LoadFile(
            LightingTemplates::DefaultFolder() / (std::string(scene) + ".json"), scene);
        // Stops the test before result.lighting is dereferenced on the next line.
        ASSERT_TRUE(result.ok()) << result.errors.front();
        const LightingSet& set = *result.lighting;
        for (const auto& preset : set.Presets) {
            ASSERT_NE(preset.SkyBox, nullptr) << scene;
            // The cast gives null when the sky's texture is missing or is not a Cubemap.
            EXPECT_NE(std::dynamic_pointer_cast<engine::Cubemap>(preset.SkyBox->GetTexture("_Tex")),
                      nullptr);
        }
        // Midnight is darker than morning, and the tunnel target is the first midnight preset.
        EXPECT_LT(set.Presets[4].SunIntensity, set.Presets[0].SunIntensity) << scene;
        EXPECT_LT(set.Presets[4].Ambient.r, set.Presets[0].Ambient.r) << scene;
        EXPECT_FALSE(set.DayNight.empty());
        EXPECT_FALSE(set.Colored.empty());
        EXPECT_LE(set.Colored.size(), 25u);
    }
}

TEST(LightingTemplatesTest, BadValuesNameFileAndField) {
    struct Case {
        std::function<void(json&)> change;
        std::string fault;
    };
    // A fault points as deep as the trouble goes: one bad number is named by its index, as in
    // ambient[1], but a list of the wrong length is named as a whole. Erasing preset 5 leaves
    // five, so "presets" itself is at fault. Of two equal names, the second is reported.
    const Case cases[] = {
        {[](json& j) { j["presets"][2]["sunIntensity"] = 12.0; }, "City.json: presets[2].sunIntensity"},
        {[](json& j) { j["presets"][0]["ambient"][1] = 1.5; }, "City.json: presets[0].ambient[1]"},
        {[](json& j) { j["presets"][5]["fog"] = json::array({0.1, 0.2}); }, "City.json: presets[5].fog"},
        {[](json& j) { j["presets"].erase(5); }, "City.json: presets"},
        {[](json& j) { j["colorMaterials"][0]["colors"].erase(0); }, "City.json: colorMaterials[0].colors"},
        {[](json& j) { j["colorMaterials"][1]["colors"][3][0] = -0.2; },
         "City.json: colorMaterials[1].colors[3][0]"},
        {[](json& j) { j["dayNightMaterials"][1]["name"] = j["dayNightMaterials"][0]["name"]; },
         "City.json: dayNightMaterials[1].name"},
        {[](json& j) { j["presets"][1]["glow"] = 1; }, "City.json: presets[1].glow"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that edits do not add up.
        json j = Shipped("City");
        c.change(j);
        const auto result = LightingTemplates::Parse(j.dump(), "City.json", "City");
        ASSERT_FALSE(result.ok()) << c.fault;
        // The expected fault must be the first one reported; its wording after the path is not
        // checked.
        EXPECT_EQ(result.errors.front().rfind(c.fault, 0), 0u) << result.errors.front();
    }
}

TEST(LightingTemplatesTest, RegisteredLightingReachesTheTimeOfDay) {
    // Declared first, so it is destroyed after the other locals.
    engine::testkit::EngineFixture fx;
    ASSERT_TRUE(LightingTemplates::RegisterAll());
    auto data = engine::Resources::LoadData<LightingSet>(LightingSet::DataName("Desert"));
    ASSERT_NE(data, nullptr);
    auto* manager = engine::GameObject::Create("TimeOfDay")->AddComponent<TimeOfDayManager>();
    ASSERT_TRUE(manager->LoadSceneLighting("Desert"));
    EXPECT_EQ(manager->AmbientColor.size(), 6u);
    EXPECT_EQ(manager->Materials.size(), data->Colored.size());
    EXPECT_EQ(manager->MaterialColors[0].size(), 6u);
}

}  // namespace
}  // namespace vd
