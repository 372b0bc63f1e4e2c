#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/ui/LayoutLoader.h"
#include "core/text/DisplayCulture.h"
#include "engine/app/Application.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "engine/ui/binding/WidgetBindings.h"
#include "engine/ui/testing/UiDriver.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "localization/SceneTextTable.h"
#include "localization/UILocalizationElement.h"
#include "profile/PlayerData.h"
#include "profile/ProfileFixture.h"
#include "race/hud/output/OutputManager.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using namespace vd;
using engine::GameObject;

// A component a layout can create, set and call.
struct LayoutProbe : engine::Behaviour {
    float speed = 0;
    int count = 0;
    std::vector<GameObject*> targets;
    std::vector<std::string> calls;
};

class LayoutLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        DisplayCulture::Set("");
        auto& reg = engine::ui::BindingRegistry::Instance();
        engine::ui::RegisterWidgetBindings(reg);
        reg.Type<LayoutProbe>("LayoutProbe")
            .Property<float>("Speed", [](LayoutProbe& p, float v) { p.speed = v; })
            .Property<int>("Count", [](LayoutProbe& p, int v) { p.count = v; })
            .Property<std::vector<GameObject*>>("Targets",
                                                [](LayoutProbe& p, const std::vector<GameObject*>& v) { p.targets = v; })
            .Method("Pressed", [](LayoutProbe& p) { p.calls.push_back("pressed"); })
            .Method("Released", [](LayoutProbe& p) { p.calls.push_back("released"); })
            .Method("Clicked", [](LayoutProbe& p) { p.calls.push_back("clicked"); });
    }
    void TearDown() override { DisplayCulture::Reset(); }

    static std::string Wrap(const std::string& nodes) {
        return R"({"name": "Hud", "width": 1280, "height": 720, "nodes": [)" + nodes + "]}";
    }

    engine::testkit::EngineFixture fx;
    engine::testkit::UiDriver driver{fx};
};

const char* kGood = R"(
  {"name": "Logic", "components": [{"type": "LayoutProbe",
      "set": {"Speed": 2.5, "Count": 3, "Targets": ["Left", "Left/Speed"]}}]},
  {"name": "Left", "kind": "panel", "depth": 2, "anchor": "left", "x": 120, "y": 0, "children": [
     {"name": "Speed", "kind": "label", "width": 200, "height": 40,
      "outputs": [{"channel": 1, "component": "UILabel", "property": "text", "format": "0", "suffix": " KM/H"}]},
     {"name": "Caption", "kind": "label", "textRow": 3, "width": 200, "height": 30, "y": 40}
  ]},
  {"name": "Brake", "kind": "sprite", "sprite": "pedal", "width": 160, "height": 160, "x": 500, "y": -250,
   "touch": true,
   "onPress": [{"target": "Logic", "component": "LayoutProbe", "method": "Pressed"}],
   "onRelease": [{"target": "Logic", "component": "LayoutProbe", "method": "Released"}],
   "onClick": [{"target": "Logic", "component": "LayoutProbe", "method": "Clicked"}],
   "tweeners": [{"type": "scale", "from": [1, 1, 1], "to": [1.2, 1.2, 1], "duration": 0.2}]},
  {"name": "Spare", "kind": "panel", "active": false}
)";

// A screen is built anew at each load, but its file is parsed once a process: the start-up
// check has read it, and the scene's first frame then builds without parsing.
TEST_F(LayoutLoaderTest, AFileIsReadOnceAndBuiltAtEveryLoad) {
    engine::testing::TempFolder folder;
    const auto file = folder / "Once.json";
    std::ofstream(file) << Wrap(R"({"name": "First"})");
    auto first = LayoutLoader::LoadFile(file);
    ASSERT_TRUE(first.ok());
    std::ofstream(file, std::ios::trunc) << Wrap(R"({"name": "Second"})");
    auto again = LayoutLoader::LoadFile(file);
    ASSERT_TRUE(again.ok());
    EXPECT_NE(again.root, first.root);
    EXPECT_NE(again.root->transform()->Find("First"), nullptr);
    EXPECT_EQ(again.root->transform()->Find("Second"), nullptr);

    // A file that could not be read, or read as no layout, is tried again next time.
    const auto late = folder / "Late.json";
    EXPECT_FALSE(LayoutLoader::LoadFile(late).ok());
    std::ofstream(late) << "{";
    EXPECT_FALSE(LayoutLoader::LoadFile(late).ok());
    std::ofstream(late, std::ios::trunc) << Wrap(R"({"name": "Now"})");
    auto now = LayoutLoader::LoadFile(late);
    ASSERT_TRUE(now.ok());
    EXPECT_NE(now.root->transform()->Find("Now"), nullptr);
}

TEST_F(LayoutLoaderTest, BuildsTheTreeWithItsBindingsValuesAndHandlers) {
    auto result = LayoutLoader::Parse(Wrap(kGood), "Hud.json");
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    GameObject* root = result.root;
    // Anchored at once, before any frame: the panel sits 120 px in from x = -640.
    EXPECT_NEAR(root->transform()->Find("Left")->localPosition().x, -640 + 120, 0.01);
    fx.Step(2);
    auto* logic = root->transform()->Find("Logic")->gameObject()->GetComponent<LayoutProbe>();
    ASSERT_NE(logic, nullptr);
    EXPECT_FLOAT_EQ(logic->speed, 2.5f);
    EXPECT_EQ(logic->count, 3);
    ASSERT_EQ(logic->targets.size(), 2u);
    EXPECT_EQ(logic->targets[1]->name(), "Speed");

    GameObject* left = root->transform()->Find("Left")->gameObject();
    EXPECT_NEAR(left->transform()->localPosition().x, -640 + 120, 0.01);

    OutputManager::Instance()->SetData(EOutputChannel::ONE, 87.6f);
    auto* speed = root->transform()->Find("Left/Speed")->gameObject()->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(speed->text(), "88 KM/H");
    auto* caption = root->transform()->Find("Left/Caption")->gameObject()->GetComponent<UILocalizationElement>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->ID, 3);

    EXPECT_TRUE(driver.Click("Hud/Brake"));
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"pressed", "released", "clicked"}));
    EXPECT_FALSE(root->transform()->Find("Spare")->gameObject()->activeSelf());
}

// A tagged label, shown at once or only later, starts with its row in the player's language:
// nothing writes the texts again for a label that wakes after its scene has loaded.
TEST_F(LayoutLoaderTest, ATaggedLabelStartsWithItsRowInThePlayersLanguage) {
    vd::testing::StartOnEmptyStore();
    ASSERT_TRUE(PlayerData::Instance().SetLanguage(2));
    SceneTextTable::Row yes{"YES", "EVET", "JA"}, no{"NO", "HAYIR", "NEIN"};
    engine::Resources::RegisterData("Texts/Probe", std::make_shared<SceneTextTable>(std::vector{yes, no}));
    LayoutLoader::Options options;
    options.textRowCount = 2;
    options.textTable = "Texts/Probe";
    const std::string nodes = R"(
      {"name": "Shown", "kind": "label", "textRow": 0},
      {"name": "Later", "kind": "panel", "active": false, "children": [
         {"name": "Caption", "kind": "label", "textRow": 1}]})";
    auto result = LayoutLoader::Parse(Wrap(nodes), "Hud.json", options);
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    auto text = [&](GameObject* root, const char* path) {
        return root->transform()->Find(path)->gameObject()->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(text(result.root, "Shown"), "JA");
    EXPECT_EQ(text(result.root, "Later/Caption"), "NEIN");

    // Without the table registered the labels start empty; the layout itself is sound.
    options.textTable = "Texts/Missing";
    auto bare = LayoutLoader::Parse(Wrap(nodes), "Hud.json", options);
    ASSERT_TRUE(bare.ok());
    EXPECT_EQ(text(bare.root, "Later/Caption"), "");
    engine::Resources::Clear();
    PlayerData::Instance().SetLanguage(0);
}

TEST_F(LayoutLoaderTest, RefusesWhatTheRegistryDoesNotKnowNamingFileAndNode) {
    struct Case {
        std::string nodes;
        std::string expected;  // part of the first fault
    };
    const std::vector<Case> cases{
        {R"({"name": "A", "components": [{"type": "Rocket"}]})",
         "Hud.json: Hud/A.components[0].type: \"Rocket\" is not a registered component"},
        {R"({"name": "A", "kind": "label", "outputs": [{"channel": 1, "component": "UILabel", "property": "colour"}]})",
         "Hud.json: Hud/A.outputs[0]: UILabel has no property or method \"colour\""},
        {R"({"name": "A", "kind": "label", "outputs": [{"channel": 21, "component": "UILabel", "property": "text"}]})",
         "Hud.json: Hud/A.outputs[0].channel: must be between 0 and 20"},
        {R"({"name": "A", "kind": "label", "outputs": [{"channel": 2, "component": "LayoutProbe", "property": "Speed"}]})",
         "Hud.json: Hud/A.outputs[0]: no LayoutProbe on the object"},
        {R"({"name": "A", "kind": "label", "outputs": [{"channel": 2, "component": "UILabel", "property": "text", "format": "#.#"}]})",
         "Hud.json: Hud/A.outputs[0].format: must be a digit pattern"},
        {R"({"name": "A", "kind": "sprite", "touch": true, "onClick": [{"component": "LayoutProbe", "method": "Clicked"}]})",
         "Hud.json: Hud/A.onClick[0]: no LayoutProbe on the object"},
        {R"({"name": "A", "kind": "sprite", "touch": true, "onClick": [{"target": "B", "component": "LayoutProbe", "method": "Clicked"}]})",
         "Hud.json: Hud/A.onClick[0].target: no node \"B\""},
        {R"({"name": "L", "components": [{"type": "LayoutProbe"}]}, {"name": "A", "kind": "sprite", "touch": true, "onClick": [{"target": "L", "component": "LayoutProbe", "method": "Launch"}]})",
         "Hud.json: Hud/A.onClick[0]: LayoutProbe has no property or method \"Launch\""},
        {R"({"name": "A", "kind": "sprite", "onClick": [{"component": "UISprite", "method": "x"}]})",
         "Hud.json: Hud/A: has handlers but takes no touches"},
        {R"({"name": "A", "kind": "label", "text": "HELLO"})", "Hud.json: Hud/A.text: unknown field"},
        {R"({"name": "A", "kind": "label", "textRow": 39})", "Hud.json: Hud/A.textRow: must lie in [0, 38]"},
        {R"({"name": "A", "kind": "widget", "width": -4})", "Hud.json: Hud/A.width: must lie in [0, 8192]"},
        {R"({"name": "A", "components": [{"type": "LayoutProbe", "set": {"Count": 1.5}}]})",
         "Hud.json: Hud/A.components[0].set.Count: must be a whole number"},
        {R"({"name": "A", "components": [{"type": "LayoutProbe", "set": {"Targets": ["Nowhere"]}}]})",
         "Hud.json: Hud/A.components[0].set.Targets[0]: no node \"Nowhere\""},
        {R"({"name": "A", "anchor": "middle"})", "Hud.json: Hud/A.anchor: must be left"},
        {R"({"name": "A"}, {"name": "A"})", "Hud.json: Hud/A: is given twice"},
    };
    for (const auto& c : cases) {
        const int before = static_cast<int>(engine::ui::UIRoot::list().size());
        auto result = LayoutLoader::Parse(Wrap(c.nodes), "Hud.json");
        EXPECT_FALSE(result.ok()) << c.nodes;
        ASSERT_FALSE(result.errors.empty()) << c.nodes;
        EXPECT_NE(result.errors.front().find(c.expected), std::string::npos)
            << c.nodes << "\n got: " << result.errors.front();
        EXPECT_EQ(static_cast<int>(engine::ui::UIRoot::list().size()), before) << "nothing built stays";
    }
}

}  // namespace
