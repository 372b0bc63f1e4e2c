#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/UILabel.h"
#include "race/controller/GameManager.h"
#include "tests/play/PlayWindow.h"
#include "vehicle/IVehicleControlInterface.h"
#include "world/traffic/AIVehicle.h"

namespace vd::testing {
namespace {

using engine::Color32;
using engine::KeyCode;
using engine::Texture2D;
using Time = GameScenario::ETimeOfDayType;

int Distance(Color32 a, Color32 b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// The start-up screens as the game boots: the loading screen's bar under the title, then the
// menu on its own background with its label.
TEST(PlayScreens, TheLoadingScreenShowsItsBarAndTheMenuFollows) {
    PlayWindow play;
    ASSERT_EQ(play.error(), "");
    const Texture2D loading = play.Shot();
    PlayWindow::Keep(loading, "loading");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
    // The bar is 640 wide, 160 below the middle: its dark back (or yellow fill) across it.
    const auto bar = [](Color32 c) { return Near(c, {38, 38, 46}, 20) || Near(c, {255, 185, 0}, 30); };
    EXPECT_GT(Share(loading, 330, 515, 950, 525, bar), 0.95);
    EXPECT_LT(Share(loading, 330, 560, 950, 600, bar), 0.05);
    EXPECT_TRUE(Near(PixelAt(loading, 100, 100), {5, 5, 13}, 8));
    // The title's letters above it.
    EXPECT_GT(Share(loading, 340, 200, 940, 280, [](Color32 c) { return Brightness(c) > 180; }), 0.03);

    ASSERT_TRUE(play.RunToScene("Menu", 60 * 15));
    play.input().Run(10);
    const Texture2D menu = play.Shot();
    PlayWindow::Keep(menu, "menu");
    // The main menu's bottom bar of buttons with the green Next button at its right end, each
    // with its caption.
    EXPECT_GT(Share(menu, 1100, 640, 1260, 700, [](Color32 c) { return c.g > c.r + 60 && c.g > c.b + 60; }), 0.7);
    EXPECT_GT(Share(menu, 140, 640, 300, 700, [](Color32 c) { return c.b > c.r + 30 && Brightness(c) > 50; }), 0.7);
    const auto letter = [](Color32 c) { return Brightness(c) > 180; };
    EXPECT_GT(Share(menu, 1140, 660, 1220, 680, letter), 0.05);  // "NEXT"
    EXPECT_GT(Share(menu, 180, 660, 260, 680, letter), 0.05);    // "GARAGE"
}

struct RaceLight {
    Time time;
    const char* scene;
    const char* shot;
};

class PlayRace : public ::testing::TestWithParam<RaceLight> {};

// A free ride from the menu through the game's loader, driven with the throttle key held: the
// road's band across the lower screen, the traffic cars drawn where the camera sees them, the
// land in the time of day's light and the HUD's speed label reading what the car reports.
TEST_P(PlayRace, TheRoadTrafficAndSpeedShowInTheLightOfTheTimeOfDay) {
    PlayWindow play;
    ASSERT_EQ(play.error(), "");
    ASSERT_TRUE(play.RunToScene("Menu", 60 * 15));
    ASSERT_TRUE(play.StartRace("Highway", GetParam().time, 30));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GetParam().scene);
    GameManager* race = engine::FindObjectOfType<GameManager>();
    ASSERT_NE(race, nullptr);
    ASSERT_NE(race->Vehicle(), nullptr);
    play.input().Hold(play.input().frame(), KeyCode::UpArrow, 60 * 30);

    // Drive until a traffic car is well in view ahead of the player.
    engine::Camera* camera = nullptr;
    std::vector<engine::Vector3> ahead;
    const auto carsInView = [&] {
        camera = engine::Camera::main();
        ahead.clear();
        if (!camera || race->GameState() != GameManager::EGameState::eRacing) return false;
        for (AIVehicle* car : engine::FindObjectsOfType<AIVehicle>()) {
            const engine::Vector3 at = car->transform()->position() + engine::Vector3(0, 1.0f, 0);
            const engine::Vector3 s = camera->WorldToScreenPoint(at);
            const float y = 720.0f - s.y;
            // In front, on the road's part of the screen and clear of the HUD's widgets.
            if (s.z > 5 && s.z < 150 && s.x > 300 && s.x < 900 && y > 80 && y < 690 && !(s.x > 570 && s.x < 710 && y > 290 && y < 430))
                ahead.push_back(s);
        }
        return !ahead.empty() && race->Vehicle()->GetSpeed() > 40;
    };
    ASSERT_TRUE(play.input().RunUntil(carsInView, 60 * 20)) << "no traffic car came into view";
    const Texture2D shot = play.Shot();
    PlayWindow::Keep(shot, GetParam().shot);

    // The road: a wide band of one colour across the bottom of the screen, apart from the land
    // beside it (the chase camera looks down on the road: the sky is above the frame).
    const Color32 land = PixelAt(shot, 200, 120);
    const Color32 road = PixelAt(shot, 560, 700);
    const auto asphalt = [road](Color32 c) { return Distance(c, road) <= 14; };
    EXPECT_GT(Share(shot, 300, 695, 900, 700, asphalt), 0.75);
    if (GetParam().time != Time::eMIDNIGHT) {
        EXPECT_GE(Distance(road, land), 12) << +road.r << " " << +road.g << " " << +road.b;
    }
    // The verge in the time of day's light: green by day, warm and dimmer in the evening, dark at night.
    switch (GetParam().time) {
        case Time::eMORNING: EXPECT_TRUE(land.g > land.b + 20 && Brightness(land) > 100) << +land.r << " " << +land.g << " " << +land.b; break;
        case Time::eEVENING: EXPECT_TRUE(land.r > land.b + 25 && Brightness(land) < 100) << +land.r << " " << +land.g << " " << +land.b; break;
        case Time::eMIDNIGHT: EXPECT_LT(Brightness(land), 30) << +land.r << " " << +land.g << " " << +land.b; break;
    }
    // The speed label reads the car's speed in whole km/h, and its digits are drawn.
    engine::GameObject* speedObject = engine::GameObject::Find("Speed");
    ASSERT_NE(speedObject, nullptr);
    auto* label = speedObject->GetComponent<engine::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    const float speed = race->Vehicle()->GetSpeed();
    ASSERT_FALSE(label->text().empty());
    EXPECT_NEAR(std::stof(label->text()), speed, 1.0f) << label->text();
    EXPECT_GT(Share(shot, 110, 365, 190, 395, [](Color32 c) { return Brightness(c) > 150; }), 0.008);

    // The traffic cars in view are drawn: the same frame drawn again without them differs there.
    for (AIVehicle* car : engine::FindObjectsOfType<AIVehicle>()) car->gameObject()->SetActive(false);
    const Texture2D empty = play.Shot();
    int drawn = 0;
    for (const engine::Vector3& s : ahead) {
        const int x = static_cast<int>(s.x), y = 719 - static_cast<int>(s.y);
        int changed = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Distance(PixelAt(shot, x + dx, y + dy), PixelAt(empty, x + dx, y + dy)) > 4) ++changed;
        if (changed > 12) ++drawn;
    }
    EXPECT_EQ(drawn, static_cast<int>(ahead.size()));
}

INSTANTIATE_TEST_SUITE_P(TimesOfDay, PlayRace,
                         ::testing::Values(RaceLight{Time::eMORNING, "Highway", "race-day"},
                                           RaceLight{Time::eEVENING, "Highway", "race-evening"},
                                           RaceLight{Time::eMIDNIGHT, "HighwayNight", "race-night"}),
                         [](const auto& info) { return std::string(info.param.shot).substr(5); });

}  // namespace
}  // namespace vd::testing
