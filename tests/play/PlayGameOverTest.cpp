#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UIWidget.h"
#include "localization/LanguageSource.h"
#include "localization/SceneTextTable.h"
#include "profile/Config.h"
#include "race/controller/GameManager.h"
#include "tests/play/PlayWindow.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd::testing {
namespace {

using engine::Color32;
using engine::KeyCode;
using engine::Texture2D;
using Info = Config::Game::GameOverInfo;

// A widget's rectangle on the screen, in pixels from the top left.
struct Rect {
    int x0, y0, x1, y1;
};

Rect OnScreen(const engine::ui::UIWidget& widget, const Texture2D& shot) {
    const engine::ui::UIRoot* root = widget.root();
    const engine::Vector2 size = root->virtualSize();
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (const engine::Vector3& c : widget.worldCorners()) {
        const engine::Vector3 p = root->transform()->InverseTransformPoint(c);
        const float x = (p.x / size.x + 0.5f) * static_cast<float>(shot.width());
        const float y = (0.5f - p.y / size.y) * static_cast<float>(shot.height());
        lo[0] = std::min(lo[0], x), lo[1] = std::min(lo[1], y);
        hi[0] = std::max(hi[0], x), hi[1] = std::max(hi[1], y);
    }
    return {std::max(static_cast<int>(lo[0]), 0), std::max(static_cast<int>(lo[1]), 0),
            std::min(static_cast<int>(hi[0]), shot.width()), std::min(static_cast<int>(hi[1]), shot.height())};
}

// How many pixels of a rectangle two frames disagree on.
int Changed(const Texture2D& a, const Texture2D& b, const Rect& r) {
    int changed = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const Color32 p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 40) ++changed;
        }
    return changed;
}

// An endless race in the window, driven and then crashed, to its game over: the results panel
// comes up over the road with its title, the race's figures counted up to what the race
// reports, the total earned and the Home button, each drawn where the layout puts it.
TEST(PlayGameOver, TheResultsPanelShowsTheRacesFiguresAndTheWayHome) {
    PlayWindow play;
    ASSERT_EQ(play.error(), "");
    ASSERT_TRUE(play.RunToScene("Menu", 60 * 15));
    ASSERT_TRUE(play.StartRace("Highway", GameScenario::ETimeOfDayType::eMORNING, 30, GameScenario::EModeType::eINFINITE));
    GameManager* race = nullptr;
    ASSERT_TRUE(play.input().RunUntil([&] {
        race = engine::FindObjectOfType<GameManager>();
        return race && race->GameState() == GameManager::EGameState::eRacing;
    }, 60 * 10));
    play.input().Hold(play.input().frame(), KeyCode::UpArrow, 60 * 6);
    play.input().Run(60 * 6);
    ASSERT_NE(race->Vehicle(), nullptr);
    const auto over = [&] { return race->GameState() == GameManager::EGameState::eGameOver; };
    // The crash that ends the round; an endless race offers one more life first, unanswered.
    for (int i = 0; i < 3 && !over(); ++i) {
        if (race->Vehicle()) race->Vehicle()->OnCrashEvent().Invoke(engine::Vector3{}, {}, true);
        play.input().RunUntil(over, 60 * 6);
    }
    ASSERT_TRUE(over());
    play.input().Run(60 * 8);  // the figures count up, then the buttons come
    const Texture2D shot = play.Shot();
    PlayWindow::Keep(shot, "game-over");

    auto& ui = play.input().driver();
    auto label = [&](const char* path) {
        engine::GameObject* go = ui.Find(std::string("RaceHud/GameOver/") + path);
        return go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
    };
    engine::ui::UILabel* title = label("Title");
    engine::ui::UILabel* distance = label("Money/Distance/Value");
    engine::ui::UILabel* distanceMoney = label("Money/Distance/Money");
    engine::ui::UILabel* overtakes = label("Money/Overtake/Value");
    engine::ui::UILabel* total = label("Money/Total/Value");
    engine::ui::UILabel* distanceCaption = label("Money/Distance/Caption");
    engine::ui::UILabel* totalCaption = label("Money/Total/Caption");
    for (auto* l : {title, distance, distanceMoney, overtakes, total, distanceCaption, totalCaption}) ASSERT_NE(l, nullptr);
    engine::GameObject* home = ui.Find("RaceHud/GameOver/Buttons/Home");
    ASSERT_NE(home, nullptr);
    auto* homeSprite = home->GetComponent<engine::ui::UIWidget>();
    ASSERT_NE(homeSprite, nullptr);

    // The labels read the race's results.
    EXPECT_FALSE(Info::GameOverType.empty());
    EXPECT_EQ(title->text(), Info::GameOverType);
    EXPECT_GT(Info::DistanceTraveled, 0.05f);
    EXPECT_NEAR(std::stof(distance->text()), Info::DistanceTraveled, 0.006f) << distance->text();
    EXPECT_EQ(distanceMoney->text(), std::to_string(Info::DistanceTravelledMoney));
    EXPECT_EQ(overtakes->text(), std::to_string(Info::CloseOvertakes));
    EXPECT_GT(Info::TotalMoneyEarned, 0);
    EXPECT_EQ(total->text(), std::to_string(Info::TotalMoneyEarned));
    EXPECT_TRUE(home->activeInHierarchy());

    // The captions carry their rows of the GUI table in the player's language.
    const auto texts = engine::Resources::LoadData<SceneTextTable>(SceneTextTable::kGUIAsset);
    ASSERT_NE(texts, nullptr);
    const std::pair<const char*, int> captions[] = {
        {"Distance", 10}, {"Speeding", 11}, {"Overtake", 12}, {"Opposite", 13}, {"Total", 15}};
    for (const auto& [row, id] : captions) {
        const engine::ui::UILabel* caption = label((std::string("Money/") + row + "/Caption").c_str());
        ASSERT_NE(caption, nullptr) << row;
        const std::string* text = texts->Find(id, LanguageSource::Current());
        ASSERT_NE(text, nullptr) << row;
        EXPECT_FALSE(text->empty()) << row;
        EXPECT_EQ(caption->text(), *text) << row;
    }

    // Each is on the screen: the same frame drawn again without them differs in their places,
    // by at least a glyph's worth of pixels.
    const std::vector<engine::ui::UIWidget*> widgets{title, distance, distanceMoney, overtakes, total,
                                                     distanceCaption, totalCaption, homeSprite};
    std::vector<Rect> places;
    for (engine::ui::UIWidget* w : widgets) places.push_back(OnScreen(*w, shot));
    for (engine::ui::UIWidget* w : widgets) w->gameObject()->SetActive(false);
    const Texture2D without = play.Shot();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Rect& r = places[i];
        EXPECT_GT(Changed(shot, without, r), 40) << widgets[i]->gameObject()->name() << " at " << r.x0 << "," << r.y0;
    }
}

}  // namespace
}  // namespace vd::testing
