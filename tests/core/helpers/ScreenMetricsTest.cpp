/*
 * Checks conversions between pixels, inches and orthographic camera units at a fixed 1920 by 1080
 * resolution. The engine's reported dpi is overwritten between checks, and the screen manager has
 * to pick up the new value on its next call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/helpers/ZorvScreenManager.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

using engine::Screen;
using engine::Vector3;
using vd::ZorvScreenManager;

namespace {

TEST(ScreenMetrics, TheDpiIsClampedBeforeEverySize) {
    engine::testkit::EngineFixture fx;
    Screen::SetResolution(1920, 1080);
    auto& screen = ZorvScreenManager::Instance();
    struct Case {
        float dpi;
        float used;
    };
    // The dpi is held between 230 and 320. NaN compares false with everything, so a plain pair of
    // comparisons could let it through; it must end up at 230 like 0 does.
    for (const Case c : {Case{480, 320}, Case{96, 230}, Case{300, 300}, Case{0, 230},
                         Case{std::numeric_limits<float>::quiet_NaN(), 230}}) {
        fx.engine().app().dpi = c.dpi;
        EXPECT_EQ(screen.GetDPI(), c.used) << c.dpi;
        EXPECT_FLOAT_EQ(screen.getScreenWidthInches(), 1920.0f / c.used) << c.dpi;
        EXPECT_FLOAT_EQ(screen.getScreenHeightInches(), 1080.0f / c.used) << c.dpi;
    }
    fx.engine().app().dpi = 480;
    EXPECT_EQ(screen.getScreenWidthInches(), 6.0f);
    // At the clamped 320 dpi, 640 and 320 pixels are 2 and 1 inches, while z passes through
    // unscaled.
    const Vector3 inches = screen.GetInchesFromScreenSpace({640, 320, 7});
    EXPECT_EQ(inches.x, 2.0f);
    EXPECT_EQ(inches.y, 1.0f);
    EXPECT_EQ(inches.z, 7.0f);
}

TEST(ScreenMetrics, OrthographicSizesStayInTheirRange) {
    engine::testkit::EngineFixture fx;
    Screen::SetResolution(1920, 1080);
    fx.engine().app().dpi = 320;
    auto& screen = ZorvScreenManager::Instance();
    // 320 px is one inch; shown as 1.5 inches: 1 / 1.5 * 0.5 * 1080 = 360.
    EXPECT_FLOAT_EQ(screen.CalcuateNeededOrthoGraphicSize(320, 1.5f), 360.0f);
    // The result is limited to 240 through 400: half an inch would need 1080, ten inches only 54,
    // and zero inches gives infinity, which lands on the upper limit.
    EXPECT_EQ(screen.CalcuateNeededOrthoGraphicSize(320, 0.5f), 400.0f);
    EXPECT_EQ(screen.CalcuateNeededOrthoGraphicSize(320, 10.0f), 240.0f);
    EXPECT_EQ(screen.CalcuateNeededOrthoGraphicSize(320, 0.0f), 400.0f);
    EXPECT_EQ(screen.CalcuateNeededOrthoGraphicSize(0, 0.0f), 240.0f);  // 0/0 is no size

    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the view height, so 540 shows 1080 by 1920 units. One unit is
    // then one pixel, and the point 960, 540 converts to itself.
    camera->orthographicSize = 540;
    EXPECT_EQ(screen.GetWidth(*camera), 1920.0f);
    EXPECT_EQ(screen.GetHeight(*camera), 1080.0f);
    const Vector3 px = screen.ConvertOthographicSizeToScreenPixels({960, 540, 3}, *camera);
    EXPECT_FLOAT_EQ(px.x, 960.0f * 1920.0f / (2.0f * 540.0f * (16.0f / 9.0f)));
    EXPECT_FLOAT_EQ(px.y, 540.0f);
    EXPECT_EQ(px.z, 3.0f);
}

}  // namespace
