/*
 * Plays the race HUD over a fake car and race and reads the steering, pedals and labels that
 * result; further tests walk the layout files themselves as JSON. SetUp loads the HUD and brings
 * in its panels, and Race then connects the input manager and picks a control layout, so tests
 * that drive call Race first. Script frames are counted from the start of a test, while Run takes
 * the number of further frames. Find takes paths below the root, whereas the script and its driver
 * take paths that begin with RaceHud.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "race/hud/controls/IOManager.h"
#include "race/hud/controls/UIControllerManager.h"
#include "race/hud/UIManager.h"
#include "race/hud/controls/UISteeringWheel.h"
#include "tests/content/ContentFileSupport.h"
#include "tests/core/LayoutFixture.h"

namespace {

using namespace vd;
using engine::GameObject;
using engine::KeyCode;

// The game's own race HUD file, loaded over a fake car and race controller and played through
// the scripted input driver at 60 frames a second and the race's time scale.
class RaceHudLayoutTest : public vd::testing::LayoutFixture {
protected:
    RaceHudLayoutTest() : LayoutFixture(1.2f) {}

    void SetUp() override {
        LayoutFixture::SetUp();
        // As the race scene does: the HUD is built with the scene, so its captions are written
        // when the scene has loaded.
        ASSERT_NO_FATAL_FAILURE(LoadRaceHud());
        hud = root;
        controls = Find("HUD")->GetComponent<UIControllerManager>();
        ASSERT_NE(controls, nullptr);
        fx.Step(2);
        // Racing has started: the facade has brought the panels in.
        auto* facade = Find("HUD")->GetComponent<UIManager>();
        ASSERT_NE(facade, nullptr);
        facade->ShowGamePlayMenu(true, 0, 0, nullptr);
        fx.Step(2);
    }

    // Starts racing in a stored controller mode.
    void Race(int mode, bool phone = false) {
        // The mode goes to the input manager here and to the HUD's controller below; both need the
        // same number, or the layout on screen would not be the one being read. Modes used in this
        // file are 0 for tilt, 2 for buttons and 4 for the wheel.
        IOManager::Instance()->Init(race, car, 0.5f, mode);
        IOManager::Instance()->SetPhoneInput(phone);
        IOManager::Instance()->SetInputsEnabled(true);
        controls->SetControllerMode(mode);
        // The shift buttons follow the gearbox of the fake car. A test that needs them showing
        // calls this again with false after Race.
        controls->SetGearboxUIController(car->automatic);
    }

    GameObject* hud = nullptr;
    UIControllerManager* controls = nullptr;
};

TEST_F(RaceHudLayoutTest, PanelsThatSlideAwaySitAtTheirScreenEdges) {
    // Positions are measured from the middle of the screen with y upwards, so the edges lie at
    // -640 and 640 across and at -360 and 360 up.
    const float W = 1280, H = 720;
    struct Edge {
        const char* path;
        char side;
    };
    for (const Edge& e : std::vector<Edge>{{"LeftGauges", 'l'}, {"SelectorButtonWidget", 'l'}, {"RightGauges", 'r'},
                                           {"N2OButtonWidget", 'r'}, {"DownButtonsWidget", 'b'}, {"TopWidgets", 't'}}) {
        auto* w = Widget(e.path);
        const auto p = w->transform()->localPosition();
        // A position is the middle of a widget, so half its size leads to its outer edge. A left
        // panel 200 wide at x = -530 has its edge at -630, a gap of 10.
        const float halfW = static_cast<float>(w->width() / 2), halfH = static_cast<float>(w->height() / 2);
        float gap = 0;
        switch (e.side) {
            case 'l': gap = (p.x - halfW) + W / 2; break;
            case 'r': gap = W / 2 - (p.x + halfW); break;
            case 'b': gap = (p.y - halfH) + H / 2; break;
            case 't': gap = H / 2 - (p.y + halfH); break;
        }
        // A negative gap would mean that the panel is partly off the screen; more than 20 would
        // mean that it floats away from its edge.
        EXPECT_GE(gap, 0) << e.path;
        EXPECT_LE(gap, 20) << e.path;
    }
}

TEST_F(RaceHudLayoutTest, CaptionsTakeTheirRowsOfTheTextTable) {
    EXPECT_EQ(Find("LeftGauges/DistanceCaption")->GetComponent<engine::ui::UILabel>()->text(), "DISTANCE");
    EXPECT_EQ(Find("TopWidgets/ScoreCaption")->GetComponent<engine::ui::UILabel>()->text(), "GAME SCORE");
}

TEST_F(RaceHudLayoutTest, EachStoredModeShowsItsOwnControlLayout) {
    // The index in this list is the stored mode number, so the order matters.
    const std::vector<std::string> names{"Tilt", "TiltAutoThrottle", "Buttons", "ButtonsAutoThrottle", "Wheel",
                                         "WheelAutoThrottle"};
    // Modes are switched one after another on the same HUD, so each pass also checks that the
    // layout of the pass before has been hidden.
    for (int mode = 0; mode < 6; ++mode) {
        controls->SetControllerMode(mode);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Find("DownButtonsWidget/Controls/" + names[i])->activeSelf(), i == mode) << mode;
    }
    // The automatic-throttle layouts have no throttle pedal.
    EXPECT_EQ(Find("DownButtonsWidget/Controls/ButtonsAutoThrottle/Throttle"), nullptr);
    controls->SetGearboxUIController(false);
    EXPECT_TRUE(Find("RightGauges/ShiftUp")->activeSelf());
    controls->SetGearboxUIController(true);
    EXPECT_FALSE(Find("RightGauges/ShiftDown")->activeSelf());
}

TEST_F(RaceHudLayoutTest, PedalsButtonsKeysAndThePauseButtonDriveTheRace) {
    Race(2);
    car->speed = 123.4f;
    const std::string pad = "RaceHud/DownButtonsWidget/Controls/Buttons/";
    // The runs below add up: 1 frame plays frame 0, 3 more reach frame 3 with the release, 2 more
    // reach frame 5 with the turn buttons and the key, and 5 more reach frame 10 with the pause
    // tap. Changing one run shifts what all later checks see.
    script.Press(0, pad + "Brake").Release(3, pad + "Brake");
    script.Press(5, pad + "TurnLeft").Press(5, pad + "TurnRight");
    script.Hold(5, KeyCode::UpArrow, 2);
    script.Tap(10, "RaceHud/TopButtons/Pause");
    script.Run(1);
    // The pedal is eased in, not switched: one frame brings it to 0.12. A frame is 1/60 s at time
    // scale 1.2, or 0.02 s of race time. On release it is back at exactly 0.
    EXPECT_NEAR(car->brake, 0.12f, 1e-6);
    script.Run(3);
    EXPECT_EQ(car->brake, 0);
    script.Run(2);
    EXPECT_LT(car->steer, 0) << "both turn buttons steer left";
    EXPECT_NEAR(car->throttle, 0.24f, 1e-6);
    script.Run(5);
    // The whole list is compared, so the pause must make these two calls in this order and nothing
    // before it may have called the race.
    EXPECT_EQ(race->calls, (std::vector<std::string>{"PauseRace(true)", "SetPausedState(true)"}));
    // The text after the check is evaluated only when the check fails, and then the list has a
    // front element to read.
    EXPECT_TRUE(script.faults().empty()) << script.faults().front();
    EXPECT_EQ(Find("LeftGauges/Speed")->GetComponent<engine::ui::UILabel>()->text(), "123");
    EXPECT_EQ(Find("RightGauges/Gear")->GetComponent<engine::ui::UILabel>()->text(), "N");
}

TEST_F(RaceHudLayoutTest, TheWheelSteersLeftWhenTurnedCounterClockwise) {
    Race(4);
    // From the wheel's right edge, straight up: counter-clockwise.
    script.Drag(0, "RaceHud/DownButtonsWidget/Controls/Wheel/Wheel", {0, 0}, 1);  // a touch, no turn
    // A touch that does not move must not steer, even though it lands on the wheel.
    script.Run(3);
    EXPECT_EQ(car->steer, 0);
    auto* wheel = Find("DownButtonsWidget/Controls/Wheel/Wheel")->GetComponent<UISteeringWheel>();
    ASSERT_NE(wheel, nullptr);
    auto& driver = script.driver();
    const engine::Vector2 centre = driver.ScreenPointOf(wheel->gameObject());
    // Starts 100 px right of the middle. Five moves of 20 px upwards end at 100 across and 100 up,
    // which is 45 degrees round the centre.
    engine::Vector2 at{centre.x + 100, centre.y};
    driver.Press(at);
    for (int i = 0; i < 5; ++i) {
        at.y += 20;
        driver.Move(at);
        script.Run(1);
    }
    script.Run(1);
    // The two signs are opposite: counter-clockwise is a positive wheel angle, while steering left
    // is negative.
    EXPECT_GT(wheel->Angle(), 0);
    EXPECT_LT(car->steer, 0);
    driver.Release(at);
}

TEST_F(RaceHudLayoutTest, TiltSteersOnAPhoneInTheTiltLayouts) {
    Race(0, true);
    // Leaning to the positive x side must steer right, which is positive, as left is negative in
    // the tests above.
    script.Tilt(0, {0.5f, -1, 0});
    script.Run(2);
    EXPECT_GT(car->steer, 0);
}

TEST(ScreenLayoutsTest, StartUpCheckPassesTheGamesFilesAndRefusesABrokenOne) {
    // These tests have no fixture class, so each sets up its own engine and registers the bindings
    // before any layout is checked; component names in the files are looked up among them.
    engine::testkit::EngineFixture fx;
    ScreenLayouts::RegisterBindings();
    EXPECT_TRUE(ScreenLayouts::CheckAll());
    const auto folder =
        std::filesystem::temp_directory_path() / ("vd-layout-check-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Broken.json") << R"({"nodes": [{"name": "A", "components": [{"type": "Rocket"}]}]})";
    EXPECT_FALSE(ScreenLayouts::CheckAll(folder));
    std::filesystem::remove_all(folder);
    // The folder itself has been removed by now, so a path that does not exist must give false as
    // well.
    EXPECT_FALSE(ScreenLayouts::CheckAll(folder)) << "no layouts at all is a fault too";
}

// Sprites draw as flat quads of their colour, white when none is set: a screen-sized one left
// without a colour hides everything under it.
TEST(ScreenLayoutsTest, NoScreenSizedSpriteIsLeftWithoutAColour) {
    std::vector<std::string> bare;
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LayoutLoader::DefaultFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json file = nlohmann::json::parse(in);
        // Uses the size a file gives for itself, and 1280 by 720 where it gives none.
        const int width = file.value("width", 1280), height = file.value("height", 720);
        // Nodes still to visit, each with the path of its parent. The pointers lead into file,
        // which stays alive and unchanged until this stack is empty.
        std::vector<std::pair<const nlohmann::json*, std::string>> open;
        for (const auto& node : file.at("nodes")) open.emplace_back(&node, entry.path().filename().string() + ": ");
        while (!open.empty()) {
            // The pair is copied before pop_back destroys it; a reference would be left dangling.
            auto [node, parent] = open.back();
            open.pop_back();
            const std::string path = parent + "/" + node->value("name", std::string());
            // Both sides must reach the screen's size, so a strip across the full width does not
            // count. A sprite that gives no size is taken as 100 by 100 and passes over.
            if (node->value("kind", std::string()) == "sprite" && node->value("width", 100) >= width &&
                node->value("height", 100) >= height) {
                ++checked;
                if (!node->contains("color")) bare.push_back(path);
            }
            if (node->contains("children"))
                for (const auto& child : node->at("children")) open.emplace_back(&child, path);
        }
    }
    EXPECT_GT(checked, 0) << "no screen-sized sprite found: the walk is broken";
    EXPECT_TRUE(bare.empty()) << vd::testing::Joined(bare);
}

// On a desktop the pedals and buttons fade out while the keyboard drives and come back at a
// mouse press; the pause and camera buttons stay. Played through the real hit test.
TEST_F(RaceHudLayoutTest, TheTouchControlsStepAsideForTheKeyboardAndComeBackAtAPress) {
    Race(2);
    // Shows the shift buttons, so that finding ShiftUp gone later is due to the keyboard and not
    // to an automatic gearbox.
    controls->SetGearboxUIController(false);
    const std::string pad = "RaceHud/DownButtonsWidget/Controls/Buttons/";
    auto& driver = script.driver();
    // An empty answer means that the control can be tapped; otherwise the text is the reason why
    // not. This first check shows that Brake was reachable before the key was held.
    EXPECT_EQ(driver.WhyNotTappable(driver.Find(pad + "Brake")), "");
    script.Hold(0, KeyCode::UpArrow, 40);
    script.Run(41);
    EXPECT_GT(car->throttle, 0.0f);
    for (const char* hidden : {"DownButtonsWidget/Controls/Buttons/Brake", "DownButtonsWidget/Controls/Buttons/TurnLeft",
                               "N2OButtonWidget/Nitro", "SelectorButtonWidget/Selector", "RightGauges/ShiftUp"})
        EXPECT_NE(driver.WhyNotTappable(driver.Find(std::string("RaceHud/") + hidden)), "") << hidden << " still shows";
    for (const char* kept : {"TopButtons/Pause", "TopButtons/Camera"})
        EXPECT_EQ(driver.WhyNotTappable(driver.Find(std::string("RaceHud/") + kept)), "") << kept;
    // The camera key is no driving key: the controls stay aside.
    script.Hold(script.frame(), KeyCode::C, 2);
    script.Run(20);
    EXPECT_NE(driver.WhyNotTappable(driver.Find(pad + "Brake")), "");

    // A press anywhere (here on the road, where no control is) brings them back, then they work.
    script.TapAt(script.frame(), {640, 300});
    // Gives the controls 30 frames to come back. Only then is the brake pressed, as a touch of its
    // own.
    script.Run(30);
    EXPECT_EQ(driver.WhyNotTappable(driver.Find(pad + "Brake")), "");
    script.Press(script.frame(), pad + "Brake");
    script.Run(2);
    EXPECT_GT(car->brake, 0.0f);
    script.Release(script.frame(), pad + "Brake");
    script.Run(2);
    EXPECT_TRUE(script.faults().empty()) << script.faults().front();
}

TEST_F(RaceHudLayoutTest, SpeedAndDistanceShowTheirUnits) {
    // The unit is a label beside the number: the Speed label itself reads just 123 in the driving
    // test above.
    EXPECT_EQ(Find("LeftGauges/SpeedUnit")->GetComponent<engine::ui::UILabel>()->text(), "KM/H");
    EXPECT_EQ(Find("LeftGauges/DistanceUnit")->GetComponent<engine::ui::UILabel>()->text(), "KM");
}

}  // namespace

// Every reference a screen's component cannot work without (the race HUD's background, its
// count-down and game-over screen, each dialog's panel, ...) is a required member: each left out
// of the game's own files in turn is a load error naming the file, the component and the member.
TEST(ScreenLayoutsTest, EachRequiredMemberLeftOutOfAGameFileIsALoadErrorNamingIt) {
    engine::testkit::EngineFixture fx;
    ScreenLayouts::RegisterBindings();
    const auto& registry = engine::ui::BindingRegistry::Instance();
    struct Spot {
        std::filesystem::path file;
        // The place of the component's set block, kept as a JSON path and not as an address, since
        // the file is parsed afresh for each spot and an address would belong to a copy long gone.
        nlohmann::json::json_pointer set;
        std::string member, expected;
    };
    std::vector<Spot> spots;
    for (const auto& entry : std::filesystem::directory_iterator(LayoutLoader::DefaultFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json file = nlohmann::json::parse(in);
        const std::string fileName = entry.path().filename().string();
        struct Open {
            nlohmann::json::json_pointer at;
            std::string path;
        };
        std::vector<Open> open;
        for (std::size_t i = 0; i < file.at("nodes").size(); ++i)
            open.push_back({nlohmann::json::json_pointer("/nodes/" + std::to_string(i)), file.value("name", "Layout")});
        while (!open.empty()) {
            // Copied for the same reason as in the colour check: the element is gone after
            // pop_back, and its path is still needed for the children.
            const Open o = open.back();
            open.pop_back();
            const nlohmann::json& node = file.at(o.at);
            const std::string path = o.path + "/" + node.value("name", std::string());
            if (node.contains("components"))
                for (std::size_t c = 0; c < node.at("components").size(); ++c) {
                    const std::string type = node.at("components").at(c).value("type", std::string());
                    // The list comes from the registry, so a member newly marked as required is
                    // covered here without a change to the test. A component without required
                    // members adds no spot.
                    for (const std::string& member : registry.RequiredProperties(type))
                        spots.push_back({entry.path(), o.at / "components" / c / "set", member,
                                         fileName + ": " + path + ".components[" + std::to_string(c) + "].set." +
                                             member + ": missing (" + type + " cannot work without it)"});
                }
            if (node.contains("children"))
                for (std::size_t i = 0; i < node.at("children").size(); ++i) open.push_back({o.at / "children" / i, path});
        }
    }
    // The race HUD's facade alone needs seven; every dialog its panel.
    EXPECT_GE(spots.size(), 15u);
    for (const Spot& spot : spots) {
        // A fresh copy each time, so exactly one member is missing in each load and the members
        // erased for earlier spots are back.
        nlohmann::json file = nlohmann::json::parse(vd::testing::ReadText(spot.file));
        // The shipped file has to hold the member first; erasing one that is not there would
        // change nothing, and the load would prove nothing.
        ASSERT_TRUE(file.at(spot.set).contains(spot.member)) << spot.expected;
        file.at(spot.set).erase(spot.member);
        const std::string name = spot.file.filename().string();
        // Each file is parsed with the options that belong to its name, so that the erased member
        // is what makes it fail. Only the errors are looked at, so the screen is not activated.
        LayoutLoader::Options options = ScreenLayouts::OptionsFor(name);
        options.activate = false;
        auto result = LayoutLoader::Parse(file.dump(), name, options);
        EXPECT_FALSE(result.ok()) << spot.expected;
        bool named = false;
        // Looks through all the errors, since leaving one member out may raise others too, but one
        // of them must equal the expected text in full.
        for (const std::string& e : result.errors) named = named || e == spot.expected;
        EXPECT_TRUE(named) << "expected: " << spot.expected << "\n got:\n" << vd::testing::Joined(result.errors);
    }
}
