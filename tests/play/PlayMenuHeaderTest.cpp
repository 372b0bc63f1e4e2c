#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/ui/events/UIHitTest.h"
#include "engine/ui/testing/UiDriver.h"
#include "tests/play/PlayWindow.h"

namespace vd::testing {
namespace {

// Relative luminance of an sRGB colour, as the contrast ratio of text to its background uses it.
double Luminance(engine::Color32 c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The contrast of a label as drawn: its brightest pixels against the commonest colour around.
double ContrastAround(const engine::Texture2D& shot, int cx, int cyFromTop, int halfWidth, int halfHeight) {
    std::map<int, int> counts;
    double text = 0;
    for (int y = cyFromTop - halfHeight; y <= cyFromTop + halfHeight; ++y)
        for (int x = cx - halfWidth; x <= cx + halfWidth; ++x) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
            const engine::Color32 c = PixelAt(shot, x, y);
            text = std::max(text, Luminance(c));
            ++counts[(c.r << 16) | (c.g << 8) | c.b];
        }
    const auto background = std::max_element(counts.begin(), counts.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    const double back = Luminance({static_cast<std::uint8_t>(background >> 16), static_cast<std::uint8_t>(background >> 8),
                                   static_cast<std::uint8_t>(background), 255});
    const double hi = std::max(text, back), lo = std::min(text, back);
    return (hi + 0.05) / (lo + 0.05);
}

// The header's name, cash and gold read against their bar (at least 4.5:1) in the window.
TEST(PlayMenuHeader, TheNameCashAndGoldAreReadable) {
    PlayWindow play;
    ASSERT_EQ(play.error(), "");
    ASSERT_TRUE(play.RunToScene("Menu", 60 * 15));
    play.input().Run(60);
    const engine::Texture2D shot = play.Shot();
    PlayWindow::Keep(shot, "menu-header");
    engine::testkit::UiDriver driver(play.fixture());
    for (const char* label : {"MainMenu/Header/PlayerNameLabel", "MainMenu/Header/CashLabel", "MainMenu/Header/CoinLabel"}) {
        SCOPED_TRACE(label);
        engine::GameObject* go = driver.Find(label);
        ASSERT_NE(go, nullptr);
        const engine::Vector2 at = engine::ui::UIHitTest::ScreenPointOf(go);  // from the bottom left
        EXPECT_GE(ContrastAround(shot, static_cast<int>(at.x), shot.height() - 1 - static_cast<int>(at.y), 40, 12), 4.5);
    }
}

}  // namespace
}  // namespace vd::testing
