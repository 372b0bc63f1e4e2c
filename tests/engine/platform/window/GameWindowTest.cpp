/*
 * Runs a window with the OpenGL backend frame by frame and judges it by pixels read back, by the
 * backend's counters and by the pause and quit state. The fixture gives each test a new engine and
 * window; a test builds its objects, calls Frames, and looks at points found through the camera or
 * the UI root's scale. Picture rows run the same way as the y of WorldToScreenPoint, so these
 * points index the picture directly. The fallback tests open windows without the fixture, to check
 * starts that fail.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/platform/window/GameWindow.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/RenderServer.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/testing/CountingNew.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"

using namespace engine;
using engine::platform::GameWindow;
using engine::platform::Window;

namespace {

// A unit cube around the origin with eight shared corners. Bit 0 of the index picks the x side,
// bit 1 the y side and bit 2 the z side, so corner 5 (binary 101) is (0.5, -0.5, 0.5). Each call
// makes a new mesh, so a test can change one box's mesh alone. No normals are set here.
MeshPtr Box() {
    auto mesh = Mesh::Create("Box");
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    mesh->SetVertices(v);
    // Two triangles a side, wound clockwise as seen from outside. For a camera at negative z, 0,
    // 2, 3 runs lower left, upper left, upper right; a triangle wound the other way would face
    // inwards.
    mesh->SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                        1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4});
    return mesh;
}

// Compares each channel by itself and leaves alpha out. The tolerance is inclusive: at the default
// 40, a channel of 215 passes for 255 and 214 does not.
bool Near(Color32 c, int r, int g, int b, int tolerance = 40) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// A window around a fresh engine on a fake clock; frames are read back as drawn.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto window = Window::Open({});
        // A fatal failure here skips the test's body, but TearDown still runs, with whichever
        // pointers were set so far.
        ASSERT_TRUE(window) << "no window on the test display";
        mEngine = std::make_unique<Engine>(std::make_unique<FakeClock>());
        std::string error;
        platform::GameWindowSettings settings;
        settings.sound = false;
        mFront = GameWindow::Create(*mEngine, std::move(window), settings, error);
        ASSERT_TRUE(mFront) << error;
    }
    void TearDown() override {
        // The log is captured from the fixture's construction on, so an OpenGL error logged in
        // set-up or in any frame fails the test, even one that checks nothing else about drawing.
        EXPECT_FALSE(mLog.Contains("OpenGL error"));
        // The front was created on a reference to the engine, so it has to go before the engine
        // does.
        mFront.reset();
        mEngine.reset();
    }

    // Runs frames and returns the last one as drawn.
    Texture2D Frames(int count = 2) {
        Texture2D shot;
        // Only the last frame is read back; the earlier ones get a null picture. Each frame must
        // return true, so a test that expects the game to quit calls RunFrame itself.
        for (int i = 0; i < count; ++i) EXPECT_TRUE(mFront->RunFrame(i + 1 == count ? &shot : nullptr));
        return shot;
    }

    // The camera stands five units before the origin with its rotation left alone, looking along
    // positive z. A box at z 0 therefore shows it the face at z -0.5.
    Camera* MakeCamera(const Color& background) {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        camera->transform()->SetPosition({0, 0, -5});
        return camera;
    }

    // Each box has a mesh and a material of its own, so changing them through the shared accessors
    // leaves the other boxes as they are.
    GameObject* MakeBox(const Vector3& at, const Color& color) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Box());
        auto material = Material::Create(Shader("Diffuse"));
        material->SetColor(color);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }

    std::unique_ptr<Engine> mEngine;
    std::unique_ptr<GameWindow> mFront;
    LogCapture mLog;
};

TEST_F(WindowTest, OpensAtTheDefaultSizeAndGivesTheScreenItsSize) {
    EXPECT_EQ(mFront->window().drawableWidth(), 1280);
    EXPECT_EQ(mFront->window().drawableHeight(), 720);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    const Texture2D shot = Frames(1);
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    // Reading the picture back must not count as a second frame.
    EXPECT_EQ(mFront->framesDrawn(), 1);
}

TEST_F(WindowTest, BoxesReachTheFrameWhereTheCameraSeesThem) {
    Camera* camera = MakeCamera(Color(0, 0, 1));
    MakeBox({0, 0, 0}, Color(1, 0, 0));
    MakeBox({2, 1, 0}, Color(0, 1, 0));
    GameObject* hidden = MakeBox({-2, -1, 0}, Color(1, 1, 0));
    hidden->SetActive(false);
    const Texture2D shot = Frames();

    // The points are the middles of the near faces, which are the surfaces the camera sees; the
    // boxes' own centres lie half a unit behind them.
    const Vector3 red = camera->WorldToScreenPoint({0, 0, -0.5f});
    const Vector3 green = camera->WorldToScreenPoint({2, 1, -0.5f});
    const Vector3 yellow = camera->WorldToScreenPoint({-2, -1, -0.5f});
    EXPECT_TRUE(Near(shot.GetPixel32(static_cast<int>(red.x), static_cast<int>(red.y)), 255, 0, 0));
    EXPECT_TRUE(Near(shot.GetPixel32(static_cast<int>(green.x), static_cast<int>(green.y)), 0, 255, 0));
    // The inactive box is not drawn; the background shows there and in the corners.
    EXPECT_TRUE(Near(shot.GetPixel32(static_cast<int>(yellow.x), static_cast<int>(yellow.y)), 0, 0, 255));
    EXPECT_TRUE(Near(shot.GetPixel32(5, 5), 0, 0, 255));
    EXPECT_TRUE(Near(shot.GetPixel32(1275, 715), 0, 0, 255));
}

TEST_F(WindowTest, EveryKindOfMaterialAndEffectDrawsWithoutADriverError) {
    Camera* camera = MakeCamera(Color(0, 0, 0));
    camera->clearFlags = CameraClearFlags::Skybox;
    // A sky of one flat colour: blue 0.5 reads back as about 128, so the checks below can
    // recognise it to within 10 wherever it shows.
    auto sky = std::make_shared<Cubemap>(4);
    for (int face = 0; face < 6; ++face)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) sky->SetPixel(static_cast<CubemapFace>(face), x, y, Color(0, 0, 0.5f));
    auto skybox = Material::Create(Shader("Skybox/Day"));
    skybox->SetTexture("_Tex", sky);
    RenderSettings::SetSkybox(skybox);
    // Render settings are static and outlive the fixture, hence the Reset at the end of this test.
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogEndDistance(100);
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Spot;
    lamp->transform()->SetPosition({0, 0, -3});
    auto texture = std::make_shared<Texture2D>(2, 2);
    const char* shaders[] = {"Diffuse", "Self-Illumin/Diffuse", "Body", "Glass", "Vertex Alpha", "Transparent/Diffuse"};
    std::vector<Vector3> centres;
    for (int i = 0; i < 6; ++i) {
        // The boxes stand 1.2 apart, at x -3, -1.8 and so on up to 3. Being one unit wide they
        // leave gaps of 0.2, so no box covers the middle of another's near face.
        GameObject* go = MakeBox({static_cast<float>(i) * 1.2f - 3.0f, 0, 0}, Color(1, 1, 1));
        // Box() leaves the normals out, so they are worked out here for the shaders that light a
        // surface.
        go->GetComponent<MeshFilter>()->sharedMesh()->RecalculateNormals();
        auto material = Material::Create(Shader(shaders[i]));
        material->SetMainTexture(texture);
        // Each material gets the same texture, cubemap and emission, whether or not its shader
        // reads them.
        material->SetTexture("_Cube", sky);
        material->SetFloat("_Emission", 1);
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        centres.push_back(camera->WorldToScreenPoint({static_cast<float>(i) * 1.2f - 3.0f, 0, -0.5f}));
    }
    auto* flare = GameObject::Create("Flare")->AddComponent<LensFlare>();
    flare->flare = std::make_shared<Flare>();
    flare->transform()->SetPosition({0, 2, 0});
    auto* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    smoke->transform()->SetPosition({0, -2, 0});
    smoke->Emit(5);

    const Texture2D shot = Frames();
    // What colour a box takes depends on its shader, the lamp and the fog, so the check asks only
    // that it differs from the sky. The driver errors are looked for in TearDown.
    for (const Vector3& c : centres)
        EXPECT_FALSE(Near(shot.GetPixel32(static_cast<int>(c.x), static_cast<int>(c.y)), 0, 0, 128, 10)) << c.x;
    // The sky shows where nothing is in front of it.
    EXPECT_TRUE(Near(shot.GetPixel32(5, 5), 0, 0, 128, 10));
    RenderSettings::Reset();
}

TEST_F(WindowTest, WidgetsDrawInTheRootsVirtualScreen) {
    MakeCamera(Color(0, 0, 0));
    GameObject* rootObject = GameObject::Create("UI Root");
    auto* root = rootObject->AddComponent<ui::UIRoot>();
    // A virtual screen half the window's size: one UI pixel is two screen pixels.
    root->manualWidth = 640;
    root->manualHeight = 360;

    auto* sprite = GameObject::Create("Sprite", rootObject->transform())->AddComponent<ui::UISprite>();
    sprite->transform()->SetLocalPosition({-200, 100, 0});
    sprite->SetDimensions(40, 40);
    sprite->SetColor(Color(0, 1, 0));

    auto* bar = GameObject::Create("Bar", rootObject->transform())->AddComponent<ui::UISprite>();
    bar->transform()->SetLocalPosition({0, -100, 0});
    bar->SetDimensions(200, 20);
    bar->SetColor(Color(1, 0, 0));
    bar->type = ui::SpriteType::Filled;
    bar->fillDirection = ui::FillDirection::Horizontal;
    // The bar runs from x -100 to 100, so half of it ends at 0: the point at -50 is lit and the
    // one at 50 is not.
    bar->SetFillAmount(0.5f);

    auto* label = GameObject::Create("Label", rootObject->transform())->AddComponent<ui::UILabel>();
    label->SetDimensions(300, 40);
    label->fontSize = 30;
    label->SetText("[ffff00]Vantor[-] Dash");

    const Texture2D shot = Frames();
    // Root space (x, y) lands at the window's centre plus twice that.
    auto at = [&](float x, float y) { return shot.GetPixel32(640 + static_cast<int>(x * 2), 360 + static_cast<int>(y * 2)); };
    EXPECT_TRUE(Near(at(-200, 100), 0, 255, 0));
    // The sprite is 40 units tall around y 100 and so ends at 120; 125 lies just above it.
    EXPECT_TRUE(Near(at(-200, 125), 0, 0, 0));
    // Half the bar is filled, from the left.
    EXPECT_TRUE(Near(at(-50, -100), 255, 0, 0));
    EXPECT_TRUE(Near(at(50, -100), 0, 0, 0));

    // The label's text shows as lit pixels inside its rectangle, some of them in the markup's
    // yellow, and nothing outside it.
    int lit = 0, yellow = 0, outside = 0;
    // The whole window is read, so text spilling out to the left or right of the label is found
    // too.
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const Color32 c = shot.GetPixel32(x, y);
            // The label's 300 by 40 units are 600 by 80 pixels, which is 300 and 40 to either side
            // of the window's centre.
            const bool inLabel = std::abs(x - 640) <= 300 && std::abs(y - 360) <= 40;
            // The sprite starts 160 rows from the middle and the bar 180, so skipping what is
            // further than 100 leaves both out. Spilled text is thus looked for only within 100
            // rows of the middle.
            const bool inWidgets = std::abs(y - 360) > 100;
            // A pixel whose channels add up to less than 60 counts as dark, which ignores the
            // faintest edges of the glyphs.
            if (c.r + c.g + c.b < 60 || inWidgets) continue;
            if (!inLabel) ++outside;
            ++lit;
            if (c.r > 150 && c.g > 150 && c.b < 80) ++yellow;
        }
    EXPECT_GT(lit, 500);
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(outside, 0);

    // Too narrow for both words, a label wraps at the space: its text spans two lines.
    auto* narrow = GameObject::Create("Narrow", rootObject->transform())->AddComponent<ui::UILabel>();
    narrow->transform()->SetLocalPosition({200, 120, 0});
    narrow->SetDimensions(110, 80);
    narrow->fontSize = 30;
    narrow->overflowMethod = ui::LabelOverflow::ClampContent;
    narrow->SetText("Vantor Dash");
    const Texture2D wrapped = Frames(1);
    // Both start beyond any row of the window, so the first lit pixel replaces them. A top still
    // at -1 means that nothing was drawn, which is checked before the difference is used.
    int top = -1, bottom = 100000;
    // The label covers x 145 to 255 and y 80 to 160 in root units. The scan takes those rows and
    // five units more on either side, at two pixels a unit from the window's centre.
    for (int y = 360 + 2 * 80; y < 360 + 2 * 160; ++y)
        for (int x = 640 + 2 * 140; x < 640 + 2 * 260; ++x)
            if (const Color32 c = wrapped.GetPixel32(x, y); c.r + c.g + c.b > 60) {
                top = std::max(top, y);
                bottom = std::min(bottom, y);
            }
    ASSERT_GE(top, 0);
    EXPECT_GT(top - bottom, 2 * 45);  // more than one line of 30-unit text

    // A faded label draws nothing.
    label->SetAlpha(0);
    const Texture2D faded = Frames(1);
    int still = 0;
    // One row through the middle of the label, over its full 600 pixels, is enough to find any
    // letters left.
    for (int x = 340; x < 940; ++x)
        if (const Color32 c = faded.GetPixel32(x, 360); c.r + c.g + c.b > 60) ++still;
    EXPECT_EQ(still, 0);
}

// The lit pixels of a frame inside a window rectangle: how many, how many red, and their extent.
struct Ink {
    int lit = 0, red = 0;
    // The extent starts inside out so that the first lit pixel sets all four ends. With no lit
    // pixel, width() and height() come out negative, so check lit before relying on them.
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// Scans the columns from x0 up to but not including x1, and the rows likewise. Red pixels are a
// part of the lit ones: 200, 30, 30 counts as both, while white counts as lit only.
Ink InkIn(const Texture2D& shot, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color32 c = shot.GetPixel32(x, y);
            if (c.r + c.g + c.b < 60) continue;
            ++ink.lit;
            if (c.r > 150 && c.g < 80 && c.b < 80) ++ink.red;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

// Labels keep their layout from frame to frame; whatever the layout reads must still show at once.
TEST_F(WindowTest, ALabelShowsEachChangeOnTheNextFrame) {
    MakeCamera(Color(0, 0, 0));
    GameObject* rootObject = GameObject::Create("UI Root");
    auto* root = rootObject->AddComponent<ui::UIRoot>();
    // The root is as large as the window, so one UI unit is one pixel and sizes can be compared
    // directly.
    root->manualWidth = 1280;
    root->manualHeight = 720;
    // One row is one kind of change: before prepares the label for the first picture, change makes
    // the edit under test, and shows compares the ink of the two pictures.
    struct Case {
        const char* name;
        std::function<void(ui::UILabel&)> before, change;
        std::function<bool(const Ink& before, const Ink& after)> shows;
    };
    // The limits leave room for glyph shapes: going from 11 to 1111 about doubles the width, and
    // half as much again is enough. In the markup row the tags are first drawn as plain letters;
    // once read they vanish and turn the word red, so the text gets narrower as well. The moved
    // row is exact, since a shift by whole pixels must keep the same number of lit pixels.
    const Case cases[] = {
        {"text", [](ui::UILabel& l) { l.SetText("11"); }, [](ui::UILabel& l) { l.SetText("1111"); },
         [](const Ink& b, const Ink& a) { return a.width() > b.width() * 3 / 2; }},
        {"colour", [](ui::UILabel&) {}, [](ui::UILabel& l) { l.SetColor(Color(1, 0, 0)); },
         [](const Ink& b, const Ink& a) { return b.red == 0 && a.red > 100; }},
        {"font size", [](ui::UILabel&) {}, [](ui::UILabel& l) { l.fontSize = 60; },
         [](const Ink& b, const Ink& a) { return a.height() > b.height() * 3 / 2; }},
        {"width, wrapping", [](ui::UILabel& l) { l.overflowMethod = ui::LabelOverflow::ClampContent; },
         [](ui::UILabel& l) { l.SetDimensions(110, 160); },
         [](const Ink& b, const Ink& a) { return a.height() > b.height() * 3 / 2 && a.width() < b.width(); }},
        {"height, shrinking", [](ui::UILabel&) {}, [](ui::UILabel& l) { l.SetDimensions(400, 14); },
         [](const Ink& b, const Ink& a) { return a.height() < b.height() * 3 / 4; }},
        {"visible characters", [](ui::UILabel& l) { l.SetVisibleCharacters(2); },
         [](ui::UILabel& l) { l.SetVisibleCharacters(-1); },
         [](const Ink& b, const Ink& a) { return a.width() > b.width() * 2; }},
        {"markup read", [](ui::UILabel& l) { l.supportEncoding = false; l.SetText("[ff0000]Dash[-]"); },
         [](ui::UILabel& l) { l.supportEncoding = true; },
         [](const Ink& b, const Ink& a) { return b.red == 0 && a.red > 100 && a.width() < b.width(); }},
        {"outline", [](ui::UILabel&) {},
         [](ui::UILabel& l) { l.effectStyle = ui::LabelEffect::Outline; l.effectColor = Color(1, 0, 0); },
         [](const Ink& b, const Ink& a) { return b.red == 0 && a.red > 50; }},
        {"moved", [](ui::UILabel&) {}, [](ui::UILabel& l) { l.transform()->SetLocalPosition({100, 0, 0}); },
         [](const Ink& b, const Ink& a) { return a.minX == b.minX + 100 && a.lit == b.lit; }},
    };
    for (const Case& c : cases) {
        auto* label = GameObject::Create("Label", rootObject->transform())->AddComponent<ui::UILabel>();
        label->SetDimensions(400, 160);
        label->fontSize = 30;
        label->SetText("Vantor Dash");
        c.before(*label);
        // The rectangle holds the label's 400 by 160 pixels around the centre, and still does
        // after the move by 100, when the label reaches from x 540 to 940.
        const Ink before = InkIn(Frames(), 300, 200, 980, 520);
        c.change(*label);
        // One frame only: a layout kept from before the change would show here, and a second frame
        // could hide it.
        const Ink after = InkIn(Frames(1), 300, 200, 980, 520);
        EXPECT_GT(before.lit, 0) << c.name;
        EXPECT_TRUE(c.shows(before, after)) << c.name << ": " << before.lit << " lit, " << before.width() << "x"
                                            << before.height() << " -> " << after.lit << " lit, " << after.width()
                                            << "x" << after.height() << ", red " << before.red << " -> " << after.red;
        // The label is destroyed and a frame is run, so that its pixels are not counted in the
        // next row's pictures.
        Destroy(label->gameObject());
        Frames(1);
    }
}

// What lies wholly outside the view is not drawn at all: behind the camera, far beside it and
// beyond the far plane; a box partly in view is drawn.
TEST_F(WindowTest, WhatLiesOutsideTheViewIsNotDrawn) {
    Camera* camera = MakeCamera(Color(0, 0, 1));
    MakeBox({0, 0, 0}, Color(1, 0, 0));
    // The draw call counter belongs to the OpenGL backend and not to the interface, hence the
    // cast.
    auto* backend = dynamic_cast<gl::GlRenderBackend*>(&mEngine->render().backend());
    ASSERT_NE(backend, nullptr);
    Frames(2);
    // The count is that of the latest frame, not a running total, so later frames can be compared
    // with it.
    const int alone = backend->drawCalls();
    // The camera is at z -5, so -20 lies behind it; the next two boxes lie far to its right and
    // beyond its far plane. If one of them were submitted, the count would rise.
    MakeBox({0, 0, -20}, Color(0, 1, 0));
    MakeBox({500, 0, 0}, Color(0, 1, 0));
    MakeBox({0, 0, camera->farClipPlane + 100}, Color(0, 1, 0));
    const Texture2D shot = Frames(1);
    EXPECT_EQ(backend->drawCalls(), alone);
    const Vector3 red = camera->WorldToScreenPoint({0, 0, -0.5f});
    EXPECT_TRUE(Near(shot.GetPixel32(static_cast<int>(red.x), static_cast<int>(red.y)), 255, 0, 0));
    // Straddling the left edge of the view.
    const Vector3 edge = camera->ScreenToWorldPoint({0, 360, 5});
    MakeBox({edge.x, 0, 0}, Color(0, 1, 0));
    Frames(1);
    EXPECT_EQ(backend->drawCalls(), alone + 1);
}

// A label is laid out when something its layout reads changes, not in every frame that draws it,
// and moving it lays nothing out.
TEST_F(WindowTest, ALabelIsLaidOutOncePerChange) {
    MakeCamera(Color(0, 0, 0));
    GameObject* rootObject = GameObject::Create("UI Root");
    rootObject->AddComponent<ui::UIRoot>();
    auto* speed = GameObject::Create("Speed", rootObject->transform())->AddComponent<ui::UILabel>();
    speed->SetText("120");
    auto* title = GameObject::Create("Title", rootObject->transform())->AddComponent<ui::UILabel>();
    title->transform()->SetLocalPosition({0, 200, 0});
    title->SetText("[ffcc00]Vantor[-] Dash");
    auto* backend = dynamic_cast<gl::GlRenderBackend*>(&mEngine->render().backend());
    ASSERT_NE(backend, nullptr);
    Frames(3);
    // Unlike the draw calls, this is a running total. Both labels have been laid out at least once
    // by now, and the three frames give them time to settle.
    const long settled = backend->labelLayouts();
    EXPECT_GE(settled, 2);
    Frames(10);
    EXPECT_EQ(backend->labelLayouts(), settled);
    for (int i = 0; i < 5; ++i) {
        // The first new text is 121, not the 120 already shown, so each of the five rounds is a
        // real change. The title moves along with it, and layouts caused by its moves would push
        // the total above settled plus 5.
        speed->SetText(std::to_string(121 + i));
        title->transform()->SetLocalPosition({static_cast<float>(i), 200, 0});
        Frames(1);
    }
    EXPECT_EQ(backend->labelLayouts(), settled + 5);
}

// The glyph atlas fills up and starts again: a label laid out before then is laid out anew
// rather than drawn from glyph places that now hold other glyphs.
TEST_F(WindowTest, ALabelStillReadsRightAfterTheGlyphAtlasStartsAgain) {
    MakeCamera(Color(0, 0, 0));
    GameObject* rootObject = GameObject::Create("UI Root");
    auto* root = rootObject->AddComponent<ui::UIRoot>();
    root->manualWidth = 1280;
    root->manualHeight = 720;
    auto* small = GameObject::Create("Small", rootObject->transform())->AddComponent<ui::UILabel>();
    small->transform()->SetLocalPosition({0, 300, 0});
    small->SetDimensions(600, 40);
    small->fontSize = 30;
    small->SetText("Vantor Dash 0123");
    // The small label's middle is at row 660, so it covers rows 640 to 680 at the top of the
    // window. The big labels are centred on row 110 and stay out of this rectangle.
    auto area = [](const Texture2D& shot) { return InkIn(shot, 300, 640, 980, 700); };
    const Ink first = area(Frames());
    ASSERT_GT(first.lit, 200);
    // Two labels of big glyphs, one after the other, do not fit in the atlas together.
    for (const char* text : {"ABCDEFGHIJKLMNOPQRST", "abcdefghijklmnopqrst"}) {
        auto* big = GameObject::Create("Big", rootObject->transform())->AddComponent<ui::UILabel>();
        big->transform()->SetLocalPosition({0, -250, 0});
        big->SetDimensions(1200, 300);
        big->fontSize = 256;
        big->overflowMethod = ui::LabelOverflow::ResizeFreely;
        big->SetText(text);
        // The small label is still alive and drawn in these frames, so its glyphs are in use when
        // the atlas starts again.
        Frames(3);
        Destroy(big->gameObject());
    }
    const Ink after = area(Frames(2));
    // The amount of ink may differ by two percent, but the left and right ends must match to the
    // pixel; wrong glyphs would hardly keep all three.
    EXPECT_NEAR(after.lit, first.lit, first.lit / 50);
    EXPECT_EQ(after.minX, first.minX);
    EXPECT_EQ(after.maxX, first.maxX);
}

// Once everything is laid out and uploaded, a frame of widgets (labels with markup, an outline,
// wrapping, sprites, a radial fill, a widget outside any root) allocates nothing.
TEST_F(WindowTest, ASteadyFrameOfWidgetsAllocatesNothing) {
    if (!VD_COUNTING_NEW) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    MakeCamera(Color(0, 0, 0));
    MakeBox({0, 0, 0}, Color(1, 0, 0));
    GameObject* rootObject = GameObject::Create("UI Root");
    rootObject->AddComponent<ui::UIRoot>();
    for (int i = 0; i < 4; ++i) {
        auto* label = GameObject::Create("Label", rootObject->transform())->AddComponent<ui::UILabel>();
        label->transform()->SetLocalPosition({0, -200.0f + 100.0f * static_cast<float>(i), 0});
        // The text is too long for one line of this width at the default size, so the labels take
        // turns at wrapping and shrinking it, each with its own effect.
        label->SetDimensions(200, 60);
        label->SetText("[ffff00]" + std::to_string(i * 1234) + "[-] km/h over a long road");
        label->overflowMethod = i % 2 ? ui::LabelOverflow::ClampContent : ui::LabelOverflow::ShrinkContent;
        label->effectStyle = i % 2 ? ui::LabelEffect::Outline8 : ui::LabelEffect::Shadow;
    }
    auto* dial = GameObject::Create("Dial", rootObject->transform())->AddComponent<ui::UISprite>();
    dial->SetDimensions(80, 80);
    dial->type = ui::SpriteType::Filled;
    dial->fillDirection = ui::FillDirection::Radial360;
    dial->SetFillAmount(0.7f);
    GameObject::Create("Loose")->AddComponent<ui::UISprite>()->SetDimensions(20, 20);
    // The first frames may allocate, for layouts, glyphs and buffers that grow to their final
    // size; only what comes after them is counted.
    Frames(5);
    // RunFrame is called directly because Frames builds a picture, which needs memory of its own.
    const long news = testkit::CountNews([&] { mFront->RunFrame(); });
    EXPECT_EQ(news, 0);
}

TEST_F(WindowTest, HidingTheWindowPausesTheGameAndShowingItResumes) {
    Frames(1);
    EXPECT_FALSE(Application::isPaused());
    mFront->window().SetShown(false);
    // The window system may report the change some frames later, so the loop allows up to ten
    // frames and stops as soon as the state turns.
    for (int i = 0; i < 10 && !Application::isPaused(); ++i) mFront->RunFrame();
    EXPECT_TRUE(Application::isPaused());
    mFront->window().SetShown(true);
    for (int i = 0; i < 10 && Application::isPaused(); ++i) mFront->RunFrame();
    EXPECT_FALSE(Application::isPaused());
}

TEST_F(WindowTest, MinimisingPausesButLosingFocusDoesNot) {
    Frames(1);
    // Window events are queued by hand, so the test does not depend on a window manager to
    // minimise or focus anything.
    auto push = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(2);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
    push(SDL_WINDOWEVENT_MINIMIZED);
    Frames(2);
    EXPECT_TRUE(Application::isPaused());
    // Both events are queued before the next frame, so one round of event handling has to undo the
    // pause and the lost focus together.
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(2);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::isFocused());
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
    Frames(1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(mFront->RunFrame());
    EXPECT_TRUE(Application::quitRequested());
    // Quitting lasts: a further frame after the quit also returns false.
    EXPECT_FALSE(mFront->RunFrame());
}

TEST(WindowFallback, NoDisplayOrABrokenOneGivesNoWindowAndOneLine) {
    const std::string display = std::getenv("DISPLAY");
    for (const char* value : {"", ":4242"}) {
        // A new capture for each value, so that the single line expected is counted per attempt.
        LogCapture log;
        setenv("DISPLAY", value, 1);
        EXPECT_FALSE(Window::Open({})) << value;
        EXPECT_EQ(log.Lines().size(), 1u) << value;
        EXPECT_TRUE(log.Contains("running headless")) << value;
    }
    // The environment belongs to the whole process, and later tests open windows on the real
    // display.
    setenv("DISPLAY", display.c_str(), 1);
}

TEST(WindowFallback, ADriverOlderThanOpenGl33GivesNoWindowAndOneLine) {
    // Mesa reads this variable and reports the given version instead of its own. It is removed
    // right after the attempt, before any later test creates a context.
    setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
    LogCapture log;
    EXPECT_FALSE(Window::Open({}));
    unsetenv("MESA_GL_VERSION_OVERRIDE");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("running headless"));
}

TEST(WindowFallback, AMissingFontIsAStartUpErrorNamingTheFile) {
    auto window = Window::Open({});
    ASSERT_TRUE(window);
    Engine engine(std::make_unique<FakeClock>());
    platform::GameWindowSettings settings;
    settings.fontPath = "/nonexistent/Font.ttf";
    settings.sound = false;
    std::string error;
    // The window itself opens here, so this is not the headless fallback: Create returns nothing
    // and leaves the reason in error.
    EXPECT_FALSE(GameWindow::Create(engine, std::move(window), settings, error));
    EXPECT_NE(error.find("/nonexistent/Font.ttf"), std::string::npos) << error;
}

}  // namespace
