#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/GameServices.h"
#include "app/DesktopServices.h"
#include "app/Options.h"
#include "content/ui/LayoutLoader.h"
#include "content/ui/ScreenLayouts.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Launcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/controls/UISlider.h"
#include "engine/ui/controls/UIToggle.h"
#include "engine/ui/events/UIHitTest.h"
#include "engine/ui/testing/UiDriver.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/DailyBonusController.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/MenuCarrierManager.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "profile/CipherSettings.h"
#include "profile/PlayerData.h"
#include "profile/PlayerPrefsCryp.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::testkit::UiDriver;

// A widget a layout file binds a handler or a control to, by its path from its file's root.
struct Bound {
    std::string path;
    bool rowItem = false;  // an item of a row the player drags (the car bar, the career list)
};

// Every node of the menu scene's layout files (all of them but the race HUD's) that takes touches
// and has a handler or a control on it, in file order.
std::vector<Bound> BoundWidgets() {
    static const std::set<std::string> controls = {"UIButton", "UIToggle", "UIPopupList", "UISlider",
                                                   "UIInput", "UIDragScrollView"};
    std::vector<Bound> out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(LayoutLoader::DefaultFolder()))
        if (entry.path().extension() == ".json" && entry.path().filename() != ScreenLayouts::kRaceHud)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        const nlohmann::json layout = nlohmann::json::parse(in);
        std::vector<std::pair<const nlohmann::json*, std::string>> open;
        const std::string root = layout.value("name", std::string());
        for (auto it = layout.at("nodes").rbegin(); it != layout.at("nodes").rend(); ++it) open.emplace_back(&*it, root);
        while (!open.empty()) {
            auto [node, parent] = open.back();
            open.pop_back();
            const std::string path = parent + "/" + node->value("name", std::string());
            bool handler = node->contains("onClick") || node->contains("onPress") || node->contains("onRelease");
            bool row = false;
            if (node->contains("components"))
                for (const auto& c : node->at("components")) {
                    const std::string type = c.value("type", std::string());
                    handler = handler || controls.count(type) > 0;
                    row = row || type == "UIDragScrollView";
                }
            if (handler && node->value("touch", false)) out.push_back({path, row});
            if (node->contains("children"))
                for (auto it = node->at("children").rbegin(); it != node->at("children").rend(); ++it)
                    open.emplace_back(&*it, path);
        }
    }
    return out;
}

// The links the game asks the desktop to open, instead of a browser.
struct RecordingLauncher : engine::ILauncher {
    bool Launch(const std::vector<std::string>& argv) override {
        launched.push_back(argv);
        return true;
    }
    std::vector<std::vector<std::string>> launched;
};

// The game as the desktop runs it: its data folder with the SQLite profile, the desktop's
// services and game service, every content file and scene, booted into the menu.
class Game {
public:
    explicit Game(const std::filesystem::path& folder) {
        engine::DataFolder::SetPath(folder);
        CipherSettings::RestoreDefaults();
        PlayerPrefsCryp::ClearCache();
        engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(folder / "preferences.db"));
        std::string error;
        services = app::InstallDesktopServices(app::Options{}, folder, error);
        EXPECT_TRUE(services) << error;
        GameScenario::ResetForTesting();
        NetworkUtils::ResetForTesting();
        app::InstallGameService(folder / "preferences.db");
        run = std::make_unique<engine::testkit::EngineFixture>(1.0 / 60.0);
        run->engine().app().dataPath = folder.string();
        content = app::RegisterGame(error);
        EXPECT_TRUE(content) << error;
        if (!content) return;
        run->engine().Boot();
        inMenu = run->StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 3000);
        run->Step(10);
    }
    ~Game() {
        run->engine().Quit();
        run.reset();
        testing::ServicesFixture::Uninstall();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    bool ok() const { return services && content && inMenu; }

    std::unique_ptr<engine::testkit::EngineFixture> run;
    bool services = false, content = false, inMenu = false;
};

// What a player could tell apart on the screen and in the profile: the visible widgets with their
// texts, pictures and values, the menu's state and dialogs, and everything the profile keeps.
std::string Snapshot(const RecordingLauncher& launcher) {
    std::ostringstream s;
    s << "scene " << engine::SceneManager::GetActiveScene().name() << "\n";
    if (auto* view = engine::FindObjectOfType<MenuManager>()) s << "state " << static_cast<int>(view->MenuState()) << "\n";
    if (auto* showroom = engine::FindObjectOfType<GarageManager>()) s << "car " << showroom->CurrentVehicleIndex() << "\n";
    if (auto* list = engine::FindObjectOfType<MenuCarrierManager>())
        if (const CarrierInfo* level = list->SelectedCarrierInfo()) s << "level " << level->Name() << "\n";
    if (UIMessageBox* box = UIMessageBox::Instance()) s << "box " << box->IsOpen() << "\n";
    if (auto* cloud = engine::FindObjectOfType<UISaveLoad>(true)) s << "cloud " << cloud->IsOpen() << "\n";
    s << "links " << launcher.launched.size() << " quit " << engine::Application::quitRequested() << "\n";
    const GameScenario& race = GameScenario::Instance();
    s << "race " << static_cast<int>(race.ModeType()) << " " << race.TrafficDensity() << " " << race.UseNitro() << "\n";
    const std::vector<std::uint8_t> profile = PlayerData::Instance().GetSaveGameData();
    s << "profile " << std::string(profile.begin(), profile.end()) << "\n";
    for (const auto& scene : engine::Engine::Current().SceneList())
        for (const auto& go : scene->objects) {
            if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
            auto* widget = go->GetComponent<engine::ui::UIWidget>();
            if (!widget || !widget->isVisible()) continue;
            s << engine::ui::UIHitTest::PathOf(go.get());
            if (auto* label = go->GetComponent<engine::ui::UILabel>()) s << " \"" << label->text() << "\"";
            if (auto* sprite = go->GetComponent<engine::ui::UISprite>()) s << " [" << sprite->spriteName() << "]";
            if (auto* toggle = go->GetComponent<engine::ui::UIToggle>()) s << " on=" << toggle->value();
            if (auto* bar = go->GetComponent<engine::ui::UIProgressBar>()) s << " v=" << bar->value();
            if (auto* button = go->GetComponent<engine::ui::UIButton>()) s << (button->isEnabled() ? "" : " off");
            s << "\n";
        }
    return s.str();
}

// The first line where two snapshots differ, to say what a press changed.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string l, r;
    while (true) {
        const bool more = static_cast<bool>(std::getline(x, l)), also = static_cast<bool>(std::getline(y, r));
        if (!more && !also) return "";
        if (!more || !also || l != r) return (more ? l.substr(0, 120) : "<none>") + "  ->  " + (also ? r.substr(0, 120) : "<none>");
    }
}

// From a fresh profile, the whole menu walked as a player walks it: every widget a layout binds a
// handler to is reached from the main menu by taps, pressed, and seen to do something (or it is
// disabled, or hidden, where the game means it to be); Escape then leads home one step at a time
// with nothing left open; the last press quits, and a restart on the same folder finds the cash,
// gold and goods the presses paid for.
class MenuWalk : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        engine::Desktop::SetLauncher(launcher);
        game = std::make_unique<Game>(folder.Path());
        ASSERT_TRUE(game->ok());
        // The daily bonus reads the wall clock: here a clock that moves only when the walk lets
        // time pass, as a player who leaves the game and comes back.
        if (auto* bonus = engine::FindObjectOfType<DailyBonusController>(true)) {
            const std::int64_t start = DailyBonusController::SystemSeconds();
            std::shared_ptr<std::int64_t> passed = away;
            bonus->SetClock([start, passed] { return start + *passed; });
        }
    }
    void TearDown() override {
        game.reset();
        engine::Desktop::SetLauncher(nullptr);
        engine::DataFolder::SetPath(previous);
    }

    engine::testkit::EngineFixture& run() { return *game->run; }
    MenuManager* View() { return engine::FindObjectOfType<MenuManager>(); }
    std::string Now() { return Snapshot(*launcher); }
    // Empty when a player could tap the widget at `path` now, else why not.
    std::string Why(const std::string& path) {
        UiDriver driver(run());
        return driver.WhyNotTappable(driver.Find(path));
    }
    // A tap and the frames its screen needs to settle; false, with the fault, when it was refused.
    bool Tap(const std::string& path, int frames = 50) {
        engine::testkit::ScriptedInput input(run());
        input.Tap(0, path);
        input.Run(frames);
        for (const auto& fault : input.faults()) ADD_FAILURE() << fault;
        return input.faults().empty();
    }
    void Escape() {
        run().TapKey(engine::KeyCode::Escape);
        run().Step(50);
    }

    engine::testing::TempFolder folder;
    std::filesystem::path previous = engine::DataFolder::Path();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<std::int64_t> away = std::make_shared<std::int64_t>(0);  // seconds let pass
    std::unique_ptr<Game> game;
};

// How a player gets from the main menu to the widgets below each path (the longest prefix of a
// widget's path counts): taps, "escape", "wait <seconds>", or "pick <colour picker>" (a tap off
// the picker's centre).
const std::map<std::string, std::vector<std::string>>& Routes() {
    static const std::map<std::string, std::vector<std::string>> routes = {
        {"MainMenu", {}},
        {"MainMenu/BackButton", {"MainMenu/NextButton"}},
        {"MainMenu/ModeSelectionMenu", {"MainMenu/NextButton"}},
        {"MainMenu/TrackSelectionMenu", {"MainMenu/NextButton", "MainMenu/ModeSelectionMenu/FreeRide"}},
        {"MainMenu/ScenerioOptionsMenu",
         {"MainMenu/NextButton", "MainMenu/ModeSelectionMenu/FreeRide", "MainMenu/TrackSelectionMenu/HighWay"}},
        {"MainMenu/ScenerioOptionsMenu/MultiplayerRaceTypeWidget",
         {"MainMenu/NextButton", "MainMenu/ModeSelectionMenu/Multiplayer", "MainMenu/TrackSelectionMenu/HighWay"}},
        {"MainMenu/SettingsMenu", {"MainMenu/MainDownMenu/Settings"}},
        {"MainMenu/GameServicesMenu", {"MainMenu/MainRightMenu/Achievements"}},
        {"MainMenu/StatsMenu", {"MainMenu/MainDownMenu/Stats"}},
        {"MainMenu/GiftsMenu", {"MainMenu/MainDownMenu/Gifts"}},
        {"MainMenu/ExitDialog", {"escape"}},
        {"MainMenu/RateUs", {"MainMenu/MainRightMenu/RateUsButton"}},
        {"MainMenu/DailyBonus", {"MainMenu/MainDownMenu/DailyBonusButton"}},
        // A day's bonus waits two minutes into a fresh profile, the next a day later; the panel
        // opens by itself when one is ready.
        {"MainMenu/DailyBonus/Panel/GetButtons/Get", {"wait 125"}},
        {"MainMenu/DailyBonus/Panel/GetButtons/GetDouble", {"wait 86400"}},
        {"MainMenu/MessageBox", {"MainMenu/MainRightMenu/MoreGames"}},
        {"MainMenu/NotEnoughCashMenu",
         {"MainMenu/NextButton", "MainMenu/ModeSelectionMenu/FreeRide", "MainMenu/TrackSelectionMenu/HighWay",
          "MainMenu/ScenerioOptionsMenu/UseNitroWidget/Nitro"}},
        {"MainMenu/MessageBox/Panel/Close", {"MainMenu/MainDownMenu/Settings", "MainMenu/SettingsMenu/Calibrate"}},
        {"GarageScreen", {"MainMenu/MainDownMenu/Garage"}},
        {"GarageScreen/Garage/Owned/Content/Tuning", {"MainMenu/MainDownMenu/Garage", "GarageScreen/Garage/Tabs/Tuning"}},
        {"GarageScreen/Garage/Owned/Paint", {"MainMenu/MainDownMenu/Garage", "GarageScreen/Garage/Tabs/Paint"}},
        {"GarageScreen/Garage/Owned/Paint/Body/BodyColorChangeButtons",
         {"MainMenu/MainDownMenu/Garage", "GarageScreen/Garage/Tabs/Paint", "GarageScreen/Garage/Owned/Paint/Sides/Body",
          "pick GarageScreen/Garage/Owned/Paint/Body/BodyColorPicker"}},
        {"GarageScreen/Garage/Owned/Paint/Rim",
         {"MainMenu/MainDownMenu/Garage", "GarageScreen/Garage/Tabs/Paint", "GarageScreen/Garage/Owned/Paint/Sides/Rim"}},
        {"GarageScreen/Garage/Owned/Paint/Rim/RimColorChangeButtons",
         {"MainMenu/MainDownMenu/Garage", "GarageScreen/Garage/Tabs/Paint", "GarageScreen/Garage/Owned/Paint/Sides/Rim",
          "pick GarageScreen/Garage/Owned/Paint/Rim/RimColorPicker"}},
        {"GarageScreen/Garage/Unlock", {"MainMenu/MainDownMenu/Garage", "GarageScreen/Garage/ChangeCar/NextCar"}},
        {"CareerListScreen", {"MainMenu/NextButton", "MainMenu/ModeSelectionMenu/Career"}},
        {"CloudSaveScreen", {"MainMenu/MainDownMenu/Settings", "MainMenu/SettingsMenu/SaveLoad"}},
        // The first opening saves at once; the columns show from the next one.
        {"CloudSaveScreen/SaveLoad/Panel/Columns",
         {"MainMenu/MainDownMenu/Settings", "MainMenu/SettingsMenu/SaveLoad", "escape", "MainMenu/SettingsMenu/SaveLoad"}},
        {"CloudSaveScreen/SaveLoad/Panel/Confirmation",
         {"MainMenu/MainDownMenu/Settings", "MainMenu/SettingsMenu/SaveLoad", "escape", "MainMenu/SettingsMenu/SaveLoad",
          "SaveLoad/Panel/Columns/Save"}},
        {"LeaderboardsScreen", {"MainMenu/MainRightMenu/Achievements", "MainMenu/GameServicesMenu/Services/Leaderboards"}},
        {"AdOverlays/DesktopAds", {"MainMenu/MainDownMenu/Gifts", "MainMenu/GiftsMenu/WatchVideo"}},
    };
    return routes;
}

// Widgets a fresh profile on the desktop never meets in the menu, and why.
const std::map<std::string, std::string>& NeverShown() {
    static const std::map<std::string, std::string> never = {
        {"AdOverlays/NativeAd", "a race's ad"},
        {"AdOverlays/BreakAd", "a race's ad break"},
        {"MenuOverlays/Connectivity", "shown only without a network"},
        {"MainMenu/AchievementPopup", "opens on a reached goal's claim"},
        {"MainMenu/MessageBox/Panel/Done",
         "a one-button box: the news after an update, or a one-against-one race asked for by a player not signed in"},
        {"MainMenu/MainRightMenu/RateUsButton", "offered after ten races, when the remote settings ask for ratings"},
        {"MainMenu/RateUs", "offered after ten races, when the remote settings ask for ratings"},
    };
    return never;
}

// Presses that change nothing a player could see on a fresh profile, and why.
const std::map<std::string, std::string>& Quiet() {
    static const std::map<std::string, std::string> quiet = {
        {"GarageScreen/Garage/Owned/Select", "the only car owned is the race car already"},
        {"GarageScreen/Garage/ChangeCar/PrevCar", "the first car is shown, and the row does not wrap"},
        {"GarageScreen/Garage/Owned/Paint/Sides/Body", "the body's colours show first"},
        {"GarageScreen/Garage/Specs/CarData/PlateInput", "a tap only puts the caret in the plate for typing"},
        {"MainMenu/GameServicesMenu/Services/Achievements",
         "the desktop's game service has no achievements screen; the panel's list is the game's"},
    };
    return quiet;
}

template <typename Map>
const typename Map::value_type* LongestPrefix(const Map& map, const std::string& path) {
    const typename Map::value_type* best = nullptr;
    for (const auto& entry : map)
        if ((path == entry.first || path.rfind(entry.first + "/", 0) == 0) &&
            (!best || entry.first.size() > best->first.size()))
            best = &entry;
    return best;
}

// The file's root name as the scene names it: the first node of a layout whose root is not a
// scene object of its own.
std::string ScenePath(const std::string& path) {
    static const std::map<std::string, std::string> roots = {{"CloudSaveScreen/", ""}, {"LeaderboardsScreen/", ""}};
    for (const auto& [root, replacement] : roots)
        if (path.rfind(root, 0) == 0) return replacement + path.substr(root.size());
    return path;
}

// The goods money buys, to tell a purchase from a charge for nothing.
std::string Goods() {
    std::ostringstream s;
    for (VehicleInfo* car : VehicleInfo::GetVehicleInfoList())
        s << car->Name() << " " << car->Owned() << " " << car->EngineUpgrade() << " " << car->BrakeUpgrade() << " "
          << car->HandlingUpgrade() << " " << car->BodyColorThumbPos().x << "," << car->BodyColorThumbPos().y << " "
          << car->RimColorThumbPos().x << "," << car->RimColorThumbPos().y << "\n";
    const PlayerData& p = PlayerData::Instance();
    s << p.DesertTrackEnabled() << p.CityTrackEnabled() << p.HighwayEveningEnabled() << p.HighwayNightEnabled()
      << p.DesertEveningEnabled() << p.DesertNightEnabled() << p.CityEveningEnabled() << p.CityNightEnabled() << " nitro "
      << GameScenario::Instance().UseNitro() << "\n";
    return s.str();
}

TEST_F(MenuWalk, EveryBoundWidgetOfTheMenuDoesItsJobAndEscapeLeadsHome) {
    std::vector<Bound> widgets = BoundWidgets();
    ASSERT_GT(widgets.size(), 100u) << "the layouts were not read";
    // A row is walked from its far end, so that each press moves the choice (the first item is
    // chosen on a fresh profile).
    for (auto it = widgets.begin(); it != widgets.end();) {
        auto end = std::find_if(it, widgets.end(), [&](const Bound& b) {
            return !b.rowItem || b.path.substr(0, b.path.rfind('/')) != it->path.substr(0, it->path.rfind('/'));
        });
        if (it->rowItem) std::reverse(it, end);
        it = end == it ? it + 1 : end;
    }
    // The quit goes last: the restart after it checks what the walk paid for.
    std::stable_partition(widgets.begin(), widgets.end(),
                          [](const Bound& b) { return b.path.find("ExitDialog/Panel/Quit") == std::string::npos; });
    std::vector<std::string> home;
    for (const Bound& b : widgets)
        if (!LongestPrefix(NeverShown(), b.path) && LongestPrefix(Routes(), b.path) &&
            LongestPrefix(Routes(), b.path)->second.empty())
            home.push_back(b.path);

    // At home every main-menu widget takes a tap, nothing else does, and the figures are current.
    // Empty on the main menu with every one of its widgets tappable; else what is missing.
    auto awayFromHome = [&]() -> std::string {
        if (View()->MenuState() != EMenuState::eMainMenu)
            return "the menu is in state " + std::to_string(static_cast<int>(View()->MenuState()));
        for (const std::string& path : home)
            if (std::string why = Why(ScenePath(path)); !why.empty()) return path + ": " + why;
        return "";
    };
    auto checkHome = [&](const std::string& after) {
        for (const Bound& b : widgets) {
            if (std::find(home.begin(), home.end(), b.path) == home.end()) {
                EXPECT_NE(Why(ScenePath(b.path)), "") << b.path << " takes taps on the main menu after " << after;
            }
        }
        const PlayerData& p = PlayerData::Instance();
        UiDriver driver(run());
        auto text = [&](const char* path) {
            GameObject* go = driver.Find(path);
            auto* label = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
            return label ? label->text() : std::string("<none>");
        };
        EXPECT_EQ(text("MainMenu/Header/CashLabel"), std::to_string(p.Cash())) << "after " << after;
        EXPECT_EQ(text("MainMenu/Header/CoinLabel"), std::to_string(p.Gold())) << "after " << after;
    };
    // Escape leads home one step at a time: each press changes what is shown.
    auto goHome = [&](const std::string& after) {
        // On the main menu only something left over it is for Escape to close.
        auto leftOver = [&] {
            const std::string away = awayFromHome();
            return View()->MenuState() != EMenuState::eMainMenu || away.find("covered") != std::string::npos;
        };
        for (int step = 0; step < 8 && leftOver(); ++step) {
            const std::string before = Now();
            Escape();
            if (Now() == before) {
                ADD_FAILURE() << "Escape changed nothing after " << after;
                break;
            }
        }
        EXPECT_EQ(awayFromHome(), "") << "Escape did not lead home after " << after;
        // A reward paid as a dialog closes counts up on the header within two seconds.
        run().Step(120);
        checkHome(after);
    };
    auto follow = [&](const std::string& step) {
        if (step == "escape") {
            Escape();
        } else if (step.rfind("wait ", 0) == 0) {
            *away += std::stoll(step.substr(5));
            run().StepSeconds(2.5);
        } else if (step.rfind("pick ", 0) == 0) {
            UiDriver driver(run());
            GameObject* picker = driver.Find(ScenePath(step.substr(5)));
            ASSERT_EQ(driver.WhyNotTappable(picker), "") << step;
            const engine::Vector2 centre = driver.ScreenPointOf(picker);
            engine::testkit::ScriptedInput input(run());
            input.TapAt(0, {centre.x + 40, centre.y - 30});
            input.Run(30);
        } else {
            Tap(ScenePath(step));
        }
    };
    // Drags a row by an item in view until `path` can be tapped.
    auto reveal = [&](const std::string& path) {
        const std::string row = path.substr(0, path.rfind('/') + 1);
        UiDriver driver(run());
        for (int attempt = 0; attempt < 40 && !Why(path).empty(); ++attempt) {
            GameObject* target = driver.Find(path);
            if (!target) return;
            GameObject* visible = nullptr;
            for (int i = 0; i < target->transform()->parent()->childCount() && !visible; ++i) {
                GameObject* item = target->transform()->parent()->GetChild(i)->gameObject();
                if (driver.WhyNotTappable(item).empty()) visible = item;
            }
            if (!visible) return;
            const float dx = driver.ScreenPointOf(target).x > driver.ScreenPointOf(visible).x ? -300.0f : 300.0f;
            engine::testkit::ScriptedInput input(run());
            input.Load("0 drag " + row + visible->name() + " " + std::to_string(static_cast<int>(dx)) + " 0 10\n");
            input.Run(40);
        }
    };

    // The idle menu shows nothing new by itself, or a press would seem to act.
    goHome("the start");
    {
        const std::string idle = Now();
        run().Step(120);
        ASSERT_EQ(FirstDifference(idle, Now()), "") << "the idle menu changes by itself";
    }

    const int startCash = PlayerData::Instance().Cash();
    std::string lastRoute = "-", lastPressed = "the start";
    int pressed = 0;
    for (const Bound& b : widgets) {
        SCOPED_TRACE(b.path);
        const std::string path = ScenePath(b.path);
        if (const auto* never = LongestPrefix(NeverShown(), b.path)) {
            EXPECT_NE(Why(path), "") << b.path << " is shown, though " << never->second;
            continue;
        }
        const auto* route = LongestPrefix(Routes(), b.path);
        if (!route) {
            ADD_FAILURE() << "no way to reach " << b.path << ": give its screen a route";
            continue;
        }
        // Items of one row are walked one after another on their screen.
        if (!(b.rowItem && lastRoute == route->first)) {
            goHome(lastPressed);
            for (const std::string& step : route->second) follow(step);
        }
        lastRoute = b.rowItem ? route->first : "-";
        if (b.rowItem) reveal(path);
        UiDriver driver(run());
        const std::string why = Why(path);
        if (why.rfind("it is covered by \"", 0) == 0) {
            // A locked choice lies under its purchase widget, which takes the tap (walked itself).
            const std::string cover = why.substr(18, why.size() - 19);
            if (cover.rfind(path + "/", 0) == 0 &&
                std::any_of(widgets.begin(), widgets.end(), [&](const Bound& w) { return ScenePath(w.path) == cover; }))
                continue;
        }
        if (!why.empty()) {
            ADD_FAILURE() << b.path << " cannot be pressed: " << why;
            continue;
        }
        GameObject* go = driver.Find(path);
        auto* button = go->GetComponent<engine::ui::UIButton>();
        auto* toggle = go->GetComponent<engine::ui::UIToggle>();
        const bool off = button && !button->isEnabled();
        const bool chosen = toggle && toggle->value();
        const std::string before = Now(), goods = Goods();
        const int cash = PlayerData::Instance().Cash(), gold = PlayerData::Instance().Gold();
        {
            engine::testkit::ScriptedInput input(run());
            // A slider is slid, as a finger does; everything else is tapped.
            if (go->GetComponent<engine::ui::UISlider>())
                input.Load("0 drag " + path + " 80 0 10\n");
            else
                input.Tap(0, path);
            input.Run(12);
            for (const auto& fault : input.faults()) ADD_FAILURE() << fault;
            if (!input.faults().empty()) continue;
        }
        // Some effects come a moment later (a page's gift, a delayed dialog): up to four seconds.
        std::string after = Now();
        for (int wait = 0; wait < 6 && after == before; ++wait) {
            run().Step(40);
            after = Now();
        }
        run().Step(50);
        after = Now();
        ++pressed;
        lastPressed = b.path;
        // VD_WALK_LOG=1 lists each press and the first thing it changed.
        if (std::getenv("VD_WALK_LOG")) std::cerr << "PRESS " << b.path << (off ? " (disabled)" : "") << " | " << FirstDifference(before, after) << "\n";
        if (off) {
            EXPECT_EQ(FirstDifference(before, after), "") << b.path << " is disabled, yet its press acted";
        } else if (before == after && !chosen && !LongestPrefix(Quiet(), b.path)) {
            ADD_FAILURE() << b.path << ": the press changed nothing";
        }
        if (PlayerData::Instance().Cash() < cash || PlayerData::Instance().Gold() < gold) {
            EXPECT_NE(Goods(), goods) << b.path << " charged " << cash - PlayerData::Instance().Cash() << " cash and "
                                      << gold - PlayerData::Instance().Gold() << " gold for nothing";
        }
        if (engine::Application::quitRequested()) break;
    }
    EXPECT_GT(pressed, 150);
    ASSERT_TRUE(engine::Application::quitRequested()) << "the exit dialog's Quit was not pressed";

    // What the presses paid for is what a restart finds.
    const int cash = PlayerData::Instance().Cash(), gold = PlayerData::Instance().Gold();
    const std::string goods = Goods();
    EXPECT_NE(cash, startCash);
    game.reset();
    game = std::make_unique<Game>(folder.Path());
    ASSERT_TRUE(game->ok());
    EXPECT_EQ(PlayerData::Instance().Cash(), cash);
    EXPECT_EQ(PlayerData::Instance().Gold(), gold);
    EXPECT_EQ(FirstDifference(Goods(), goods), "");
}

}  // namespace
}  // namespace vd
