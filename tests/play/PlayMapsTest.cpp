/*
 * Drives a car on three maps and measures how much of the frame the cars take up. The body runs
 * once for each MapShot: it starts the race, holds the throttle until traffic is in view, then
 * draws the scene with the cars and again with them switched off. The pixels that differ between
 * the two frames give both the covered share and the spread of colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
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

// The shot string serves twice, as the name of the kept picture and as the source of the test's
// name.
struct MapShot {
    const char* map;
    Time time;
    const char* shot;
};

class PlayMap : public ::testing::TestWithParam<MapShot> {};

// A free ride on each map (each at another time of day): the player's car and the traffic ahead
// cover a plausible share of the frame, in more than one colour, where the same frame drawn
// without them shows the road and the land.
TEST_P(PlayMap, ThePlayersCarAndTheTrafficStandOutOnTheRoad) {
    PlayWindow play;
    ASSERT_EQ(play.error(), "");
    ASSERT_TRUE(play.RunToScene("Menu", 60 * 15));
    ASSERT_TRUE(play.StartRace(GetParam().map, GetParam().time, 30));
    GameManager* race = engine::FindObjectOfType<GameManager>();
    ASSERT_NE(race, nullptr);
    ASSERT_NE(race->Vehicle(), nullptr);
    // The key is held for 1800 frames, longer than the 1200 the wait below may take, so the car
    // does not coast while traffic is still being sought.
    play.input().Hold(play.input().frame(), KeyCode::UpArrow, 60 * 30);
    const auto trafficAhead = [&] {
        engine::Camera* camera = engine::Camera::main();
        if (!camera || race->GameState() != GameManager::EGameState::eRacing) return false;
        int ahead = 0;
        for (AIVehicle* car : engine::FindObjectsOfType<AIVehicle>()) {
            // The z of the screen point is the depth in front of the camera; a car behind it has a
            // negative z and fails the first bound.
            const engine::Vector3 s = camera->WorldToScreenPoint(car->transform()->position());
            if (s.z > 5 && s.z < 80 && s.x > 200 && s.x < 1080) ++ahead;
        }
        return ahead >= 1 && race->Vehicle()->GetSpeed() > 40;
    };
    ASSERT_TRUE(play.input().RunUntil(trafficAhead, 60 * 20)) << "no traffic car came near";
    const Texture2D shot = play.Shot();
    PlayWindow::Keep(shot, GetParam().shot);

    // The cars away: what changes is theirs.
    for (AIVehicle* car : engine::FindObjectsOfType<AIVehicle>()) car->gameObject()->SetActive(false);
    engine::GameObject* player = race->Vehicle()->GetTrasnform()->gameObject();
    player->SetActive(false);
    const Texture2D empty = play.Shot();
    player->SetActive(true);

    int changed = 0;
    std::set<int> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const Color32 a = shot.GetPixel32(x, y), b = empty.GetPixel32(x, y);
            // The largest channel difference decides: 12 still counts as the same pixel, 13 as
            // changed.
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 12) continue;
            ++changed;
            // Each channel falls into one of six steps of 48, so near shades share a bin: (200,
            // 100, 50) gives 4 * 36 + 2 * 6 + 1 = 157.
            colours.insert((a.r / 48) * 36 + (a.g / 48) * 6 + a.b / 48);
        }
    const double share = static_cast<double>(changed) / (shot.width() * shot.height());
    EXPECT_GT(share, 0.01) << "the cars are too small or not drawn";
    EXPECT_LT(share, 0.4) << "the cars cover the road";
    EXPECT_GE(colours.size(), 4u) << "the cars are drawn in one flat colour";
}

// Dropping the first four characters turns "map-desert" into "desert"; gtest accepts no hyphen in
// a test name.
INSTANTIATE_TEST_SUITE_P(Maps, PlayMap,
                         ::testing::Values(MapShot{"Highway", Time::eMORNING, "map-highway"},
                                           MapShot{"Desert", Time::eEVENING, "map-desert"},
                                           MapShot{"City", Time::eMIDNIGHT, "map-city"}),
                         [](const auto& info) { return std::string(info.param.shot).substr(4); });

}  // namespace
}  // namespace vd::testing
