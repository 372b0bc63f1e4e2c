/*
 * Feeds small JSON layouts to LayoutLoader and checks the tree, values and handlers it builds, or
 * the first fault it reports. The fixture registers two probe components beside the widget
 * bindings, so a layout can set members and call methods that a test reads back directly. Most
 * tests pass a list of nodes through Wrap, which gives them a 1280 by 720 root named Hud, and hand
 * the text to Parse; one writes real files to exercise the caching in LoadFile. Failed loads are
 * also checked against the list of UI roots, since a refused layout must leave nothing behind.
 */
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
#include "tests/content/ContentFileSupport.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using namespace vd;
using engine::GameObject;

// A component a layout can create, set and call.
struct LayoutProbe : engine::Behaviour {
    float speed = 0;
    int count = 0;
    // Filled through the Targets property from a list of node paths, in the order the layout gives
    // them.
    std::vector<GameObject*> targets;
    // Each bound method appends its own word, so the vector shows the order of the handlers as
    // well as which ones ran.
    std::vector<std::string> calls;
};

// A component that cannot work without its panel.
struct NeedyProbe : engine::Behaviour {
    GameObject* panel = nullptr;
};

// `levels` nodes, each the only child of the one before.
std::string Nested(int levels) {
    std::string text;
    // One level costs 27 characters to open and 2 to close, so 40 a level covers the whole text
    // without regrowth, even at the 100000 levels used below.
    text.reserve(static_cast<std::size_t>(levels) * 40);
    // All the openings come first and then all the closings, so Nested(2) is a node N holding a
    // node N whose children list is empty. Building it in loops rather than by recursion keeps
    // this helper's own stack flat at any depth.
    for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// Base of the loader tests. It sets the screen, the culture and the bindings before each test, and
// supplies an engine to step and a driver to click with.
class LayoutLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The same size as the root that Wrap writes, so layout units and pixels agree and the
        // left edge lies at x = -640, which the anchoring test relies on.
        engine::Screen::SetResolution(1280, 720);
        DisplayCulture::Set("");
        // The registry is a singleton while SetUp runs before each test, so the same type names
        // are registered again whenever several tests share a process.
        auto& reg = engine::ui::BindingRegistry::Instance();
        engine::ui::RegisterWidgetBindings(reg);
        // The names in quotes are what a layout must write; the C++ member names play no part. The
        // value type given to Property decides what the JSON may hold: Count is an int, so 1.5 is
        // refused as no whole number.
        reg.Type<LayoutProbe>("LayoutProbe")
            .Property<float>("Speed", [](LayoutProbe& p, float v) { p.speed = v; })
            .Property<int>("Count", [](LayoutProbe& p, int v) { p.count = v; })
            .Property<std::vector<GameObject*>>("Targets",
                                                [](LayoutProbe& p, const std::vector<GameObject*>& v) { p.targets = v; })
            .Method("Pressed", [](LayoutProbe& p) { p.calls.push_back("pressed"); })
            .Method("Released", [](LayoutProbe& p) { p.calls.push_back("released"); })
            .Method("Clicked", [](LayoutProbe& p) { p.calls.push_back("clicked"); });
        // Panel is the required member. Extra stores nothing; it lets a layout give this component
        // a set block that still lacks Panel.
        reg.Type<NeedyProbe>("NeedyProbe")
            .Property<GameObject*>("Panel", [](NeedyProbe& p, GameObject* go) { p.panel = go; })
            .Property<GameObject*>("Extra", [](NeedyProbe&, GameObject*) {})
            .Required({"Panel"});
    }
    // The culture is set through a static call and would otherwise outlast the test that set it.
    void TearDown() override { DisplayCulture::Reset(); }

    // Takes the nodes as a comma-separated list without the outer brackets. The root's name is why
    // expected faults read Hud/A for a node called A.
    static std::string Wrap(const std::string& nodes) {
        return R"({"name": "Hud", "width": 1280, "height": 720, "nodes": [)" + nodes + "]}";
    }

    // Must stay above driver: members are constructed in the order they are declared, and driver
    // is built from fx.
    engine::testkit::EngineFixture fx;
    engine::testkit::UiDriver driver{fx};
};

// A node list for Wrap, not a whole file. Logic stands first yet names Left and Left/Speed, which
// come after it, so references can only be resolved once the whole tree is known. Target paths
// start below the root: Left/Speed, not Hud/Left/Speed.
const char* kGood = R"(
  {"name": "Logic", "components": [{"type": "LayoutProbe",
      "set": {"Speed": 2.5, "Count": 3, "Targets": ["Left", "Left/Speed"]}}]},
  {"name": "Left", "kind": "panel", "depth": 2, "anchor": "left", "x": 120, "y": 0, "children": [
     {"name": "Speed", "kind": "label", "width": 200, "height": 40,
      "outputs": [{"channel": 1, "component": "UILabel", "property": "text", "format": "0", "suffix": " KM/H"}]},
     {"name": "Caption", "kind": "label", "textRow": 3, "width": 200, "height": 30, "y": 40}
  ]},
  {"name": "Brake", "kind": "sprite", "sprite": "pedal_brake", "width": 160, "height": 160, "x": 500, "y": -250,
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
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFile opens it. A named stream could still be holding the text in its buffer.
    std::ofstream(file) << Wrap(R"({"name": "First"})");
    auto first = LayoutLoader::LoadFile(file);
    ASSERT_TRUE(first.ok());
    // The file now holds other nodes under the same path. Finding First and not Second in the next
    // load shows that the text came from the cache, while the differing roots show that the
    // objects did not.
    std::ofstream(file, std::ios::trunc) << Wrap(R"({"name": "Second"})");
    auto again = LayoutLoader::LoadFile(file);
    ASSERT_TRUE(again.ok());
    EXPECT_NE(again.root, first.root);
    EXPECT_NE(again.root->transform()->Find("First"), nullptr);
    EXPECT_EQ(again.root->transform()->Find("Second"), nullptr);

    // A file that could not be read, or read as no layout, is tried again next time.
    const auto late = folder / "Late.json";
    // Nothing exists at this path yet, then it holds an unfinished object, then a sound layout.
    // Were either failure cached, the third load would fail as well.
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
    // The name is the last part of the path: Left/Speed gives the object called Speed.
    EXPECT_EQ(logic->targets[1]->name(), "Speed");

    GameObject* left = root->transform()->Find("Left")->gameObject();
    // The same figure as before the two frames. Anchoring has to set the position rather than add
    // to it, or the 120 would be counted again.
    EXPECT_NEAR(left->transform()->localPosition().x, -640 + 120, 0.01);

    // ONE is the layout's channel 1. The format 0 rounds 87.6 to 88 and the suffix brings its own
    // leading space. No frame is stepped before the label is read, so the value must arrive
    // without one.
    OutputManager::Instance()->SetData(EOutputChannel::ONE, 87.6f);
    auto* speed = root->transform()->Find("Left/Speed")->gameObject()->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(speed->text(), "88 KM/H");
    // The layout lists no component for Caption; its textRow alone adds this element, with the row
    // number as ID.
    auto* caption = root->transform()->Find("Left/Caption")->gameObject()->GetComponent<UILocalizationElement>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->ID, 3);

    // The driver's path includes the root's name, unlike the paths given to Find on the root's
    // transform. One click must run all three handler lists, with the release reported before the
    // click.
    EXPECT_TRUE(driver.Click("Hud/Brake"));
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"pressed", "released", "clicked"}));
    EXPECT_FALSE(root->transform()->Find("Spare")->gameObject()->activeSelf());
}

// A tagged label, shown at once or only later, starts with its row in the player's language:
// nothing writes the texts again for a label that wakes after its scene has loaded.
TEST_F(LayoutLoaderTest, ATaggedLabelStartsWithItsRowInThePlayersLanguage) {
    vd::testing::StartOnEmptyStore();
    // Languages index the columns of a row from 0, so 2 picks the third: JA from the first row and
    // NEIN from the second.
    ASSERT_TRUE(PlayerData::Instance().SetLanguage(2));
    SceneTextTable::Row yes{"YES", "EVET", "JA"}, no{"NO", "HAYIR", "NEIN"};
    engine::Resources::RegisterData("Texts/Probe", std::make_shared<SceneTextTable>(std::vector{yes, no}));
    LayoutLoader::Options options;
    // The count bounds textRow, so rows 0 and 1 are allowed here. With the default options the
    // highest row is 38, as the refusal of 39 in the next test shows.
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
    // Both texts are read with no frame stepped since Parse. Later is inactive, so its caption
    // cannot depend on having been shown.
    EXPECT_EQ(text(result.root, "Shown"), "JA");
    EXPECT_EQ(text(result.root, "Later/Caption"), "NEIN");

    // Without the table registered the labels start empty; the layout itself is sound.
    options.textTable = "Texts/Missing";
    auto bare = LayoutLoader::Parse(Wrap(nodes), "Hud.json", options);
    ASSERT_TRUE(bare.ok());
    EXPECT_EQ(text(bare.root, "Later/Caption"), "");
    // The registered table and the chosen language are held in static state, not in the fixture,
    // so they are put back here for whatever test runs next.
    engine::Resources::Clear();
    PlayerData::Instance().SetLanguage(0);
}

TEST_F(LayoutLoaderTest, RefusesWhatTheRegistryDoesNotKnowNamingFileAndNode) {
    struct Case {
        std::string nodes;
        std::string expected;  // part of the first fault
    };
    // Each expected text has the file, a colon, the node's path from the root, the field with its
    // index, and then the reason. A handler without a target looks for the component on its own
    // node, which is why the plain onClick case reports no LayoutProbe on the object.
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
        // The count is compared with its value before this case, not with zero, so roots that
        // already exist do not matter. No frame is stepped in between, so a refused tree must be
        // gone by the time Parse returns.
        const int before = static_cast<int>(engine::ui::UIRoot::list().size());
        auto result = LayoutLoader::Parse(Wrap(c.nodes), "Hud.json");
        EXPECT_FALSE(result.ok()) << c.nodes;
        ASSERT_FALSE(result.errors.empty()) << c.nodes;
        // A substring match, because a message may go on after the expected part, for instance
        // with the value that was refused.
        EXPECT_NE(result.errors.front().find(c.expected), std::string::npos)
            << c.nodes << "\n got: " << result.errors.front();
        EXPECT_EQ(static_cast<int>(engine::ui::UIRoot::list().size()), before) << "nothing built stays";
    }
}

// Faults in a file's values: nesting past the cap (however deep the file goes: no stack is spent
// on it), positions, depths and tween groups out of the kit's ranges, and a member a component
// cannot work without. Each names the node; nothing built stays.
TEST_F(LayoutLoaderTest, ValuesOutsideTheKitsRangesAreFaultsNamingTheNode) {
    // Becomes Hud followed by 32 times /N, the path of the deepest node allowed. The fault is put
    // on that node's children field, since those children would be level 33.
    std::string deepPath = "Hud";
    for (int i = 0; i < 32; ++i) deepPath += "/N";
    struct Case {
        std::string nodes;
        std::string expected;
    };
    // The three nesting cases expect the same text, so the loader must stop at the cap instead of
    // reporting deeper levels. The depth and group cases include the ends of a 32-bit int, and y
    // comes close to the limit of a float. The NeedyProbe pair shows that a set block without
    // Panel and no set block at all give the same fault.
    const std::vector<Case> cases{
        {Nested(33), "Hud.json: " + deepPath + ".children: nested deeper than 32 levels"},
        {Nested(10000), "Hud.json: " + deepPath + ".children: nested deeper than 32 levels"},
        {Nested(100000), "Hud.json: " + deepPath + ".children: nested deeper than 32 levels"},
        {R"({"name": "P", "kind": "panel", "depth": 3000000})", "Hud.json: Hud/P.depth: must lie in [-10000, 10000] (is 3000000)"},
        {R"({"name": "P", "kind": "panel", "depth": -2147483648})", "Hud.json: Hud/P.depth: must lie in [-10000, 10000]"},
        {R"({"name": "W", "kind": "sprite", "depth": 2147483647})", "Hud.json: Hud/W.depth: must lie in [-10000, 10000]"},
        {R"({"name": "W", "kind": "widget", "x": 1e30})", "Hud.json: Hud/W.x: must lie in [-100000, 100000] (is 1e+30)"},
        {R"({"name": "W", "kind": "widget", "y": -3.4e38})", "Hud.json: Hud/W.y: must lie in [-100000, 100000]"},
        {R"({"name": "W", "kind": "widget", "tweeners": [{"type": "alpha", "from": [0], "to": [1], "group": 2147483647}]})",
         "Hud.json: Hud/W.tweeners[0].group: must lie in [0, 1000]"},
        {R"({"name": "A", "components": [{"type": "NeedyProbe", "set": {"Extra": "A"}}]})",
         "Hud.json: Hud/A.components[0].set.Panel: missing (NeedyProbe cannot work without it)"},
        {R"({"name": "A", "components": [{"type": "NeedyProbe"}]})",
         "Hud.json: Hud/A.components[0].set.Panel: missing (NeedyProbe cannot work without it)"},
    };
    for (const auto& c : cases) {
        const int before = static_cast<int>(engine::ui::UIRoot::list().size());
        auto result = LayoutLoader::Parse(Wrap(c.nodes), "Hud.json");
        // The deepest case is about 2.9 million characters long, so a failure message quotes just
        // the first 80.
        const std::string what = c.nodes.substr(0, 80);
        EXPECT_FALSE(result.ok()) << what;
        ASSERT_FALSE(result.errors.empty()) << what;
        EXPECT_NE(result.errors.front().find(c.expected), std::string::npos)
            << what << "\n got: " << result.errors.front();
        // Exactly one fault a case: a bad value must not set off follow-up messages, and excess
        // nesting must not be reported once a level.
        EXPECT_EQ(result.errors.size(), 1u) << what << "\n" << result.errors.back();
        EXPECT_EQ(static_cast<int>(engine::ui::UIRoot::list().size()), before) << "nothing built stays";
    }
    // At the cap, and with the member set, the same files load.
    EXPECT_TRUE(LayoutLoader::Parse(Wrap(Nested(32)), "Hud.json").ok());
    // B is declared after A, so the required member may point forward in the file.
    auto needy = LayoutLoader::Parse(
        Wrap(R"({"name": "A", "components": [{"type": "NeedyProbe", "set": {"Panel": "B"}}]}, {"name": "B"})"),
        "Hud.json");
    ASSERT_TRUE(needy.ok()) << vd::testing::Joined(needy.errors);
    EXPECT_EQ(needy.root->transform()->Find("A")->gameObject()->GetComponent<NeedyProbe>()->panel->name(), "B");
}

// A file that is not JSON says where it stops being JSON: line and column of the first fault.
TEST_F(LayoutLoaderTest, JsonSyntaxErrorsNameLineAndColumn) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The column is where the parser stopped, often the last character of the bad token: the stray
    // "nodes" fills columns 16 to 22 and is reported at 22. At the end of the text it is one past
    // the last character, so 11 characters give 12. Columns count characters, not bytes: each é
    // takes two bytes in UTF-8, yet the wrong closing bracket is at 28, not 30. The byte C3 needs
    // a continuation byte, which 28 is not, so that case fails at the second of the two.
    const std::vector<Case> cases{
        {"{\n  \"name\": \"Hud\",\n  \"nodes\": [}\n", "Hud.json: not valid JSON at line 3, column 13: syntax error"},
        {"{\"name\": \"Hud\" \"nodes\": []}", "Hud.json: not valid JSON at line 1, column 22: syntax error while parsing object - unexpected string literal"},
        {"", "Hud.json: not valid JSON at line 1, column 1: syntax error"},
        {"{\"nodes\": [", "Hud.json: not valid JSON at line 1, column 12: syntax error"},
        {"{\"nodes\": [],\n \"x\": NaN}", "Hud.json: not valid JSON at line 2, column 7: syntax error"},
        {"{\"nodes\": [],\n\n \"width\": 1e400}", "Hud.json: not valid JSON at line 3, column 15: number overflow parsing '1e400'"},
        {"{\"name\": \"\xC3\x28\", \"nodes\": []}", "Hud.json: not valid JSON at line 1, column 12: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
        {"{\"name\": \"\u00e9\u00e9\", \"nodes\": [] ]", "Hud.json: not valid JSON at line 1, column 28: syntax error"},
    };
    for (const auto& c : cases) {
        auto result = LayoutLoader::Parse(c.text, "Hud.json");
        EXPECT_FALSE(result.ok()) << c.text;
        ASSERT_FALSE(result.errors.empty()) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the message must begin with the expected text.
        EXPECT_EQ(result.errors.front().rfind(c.expected, 0), 0u) << c.text << "\n got: " << result.errors.front();
        // The JSON library's own messages quote the offending input after these words, so the
        // loader has to leave that part out.
        EXPECT_EQ(result.errors.front().find("last read"), std::string::npos) << "the raw bytes stay out of the log";
    }
}

}  // namespace
