/*
 * Checks the draw items that the render server builds from renderers and widgets and hands to its
 * backend. Most tests install an ItemRecorder, step the engine, change one thing, step again and
 * compare the two recorded frames, so an item kept from an earlier frame must show the change on
 * the very next one. The UI tests share UiFrame, whose root and screen match pixel for pixel,
 * which lets positions be worked out by hand. The last test leaves the null backend in place and
 * counts how often a sprite is asked for its position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Lifetime.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderServer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/text/Utf8.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"

using namespace engine;
using engine::testkit::EngineFixture;

namespace {

// Goes through the current engine, so an EngineFixture must exist before this is called.
RenderServer& Server() { return Engine::Current().render(); }

// One corner lies at the origin, so the centre is at half the size: 0.5 for Quad(1) and 2 for
// Quad(4). The thresholds in the mesh cases rest on this.
MeshPtr Quad(float size) {
    auto mesh = Mesh::Create("Quad");
    mesh->SetVertices({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// A copy of what each frame handed the backend, taken while it draws.
class ItemRecorder final : public RenderBackend {
public:
    // Owns its data. A ScreenItem reaches its triangles and glyphs through pointers into the
    // frame, while the tests read the record after the frame is over.
    struct Flat {
        DrawKind kind;
        std::vector<ScreenVertex> triangles;
        std::string text;
        std::vector<Glyph> glyphs;
        std::uint64_t id = 0, version = 0, placement = 0;
        int fontSize = 0;
        float parentAlpha = 1;
        ScreenClip clip;
    };
    // Replaces the earlier record completely, so meshes and screen describe the latest frame, and
    // a frame with nothing to draw leaves them empty.
    void Draw(const RenderFrame& frame) override {
        meshes.assign(frame.meshes().begin(), frame.meshes().end());
        screen.clear();
        for (const ScreenItem& item : frame.screen()) {
            // The zeros and the alpha of 1 stand for items without a glyph run; the block below
            // overwrites them for labels.
            Flat flat{item.kind, {}, {}, {}, 0, 0, 0, 0, 1, item.clip};
            if (item.sprite) flat.triangles.assign(item.sprite->triangles.begin(), item.sprite->triangles.end());
            if (item.glyphRun) {
                const GlyphRunItem& run = *item.glyphRun;
                flat.glyphs.assign(run.glyphs.begin(), run.glyphs.end());
                // Turns the code points back into UTF-8, so a test can compare what is printed
                // with an ordinary string.
                for (const Glyph& g : run.glyphs) text::AppendUtf8(g.code, flat.text);
                flat.id = run.id, flat.version = run.version, flat.placement = run.placement;
                flat.fontSize = run.fontSize, flat.parentAlpha = run.parentAlpha;
            }
            screen.push_back(std::move(flat));
        }
    }
    std::vector<MeshItem> meshes;
    std::vector<Flat> screen;
};

ItemRecorder& Record() {
    auto backend = std::make_unique<ItemRecorder>();
    // The reference is taken before the pointer is moved away. The server owns the recorder from
    // then on, so the reference must not be used after the backend is replaced or the engine ends.
    ItemRecorder& recorder = *backend;
    Server().SetBackend(std::move(backend));
    return recorder;
}

}  // namespace

// A renderer's item is kept from frame to frame; each thing it was made from must still show in
// the next frame's item when it changes.
TEST(RenderItems, AMeshItemFollowsItsMaterialsMeshPoseAndLayer) {
    EngineFixture fx;
    ItemRecorder& frames = Record();
    // change touches one source of the item; shows then tells from the items before and after
    // whether it arrived.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> change;
        std::function<bool(const MeshItem& before, const MeshItem& after)> shows;
    };
    const MeshPtr other = Quad(4);
    const MaterialPtr red = Material::Create(Shader("Diffuse"));
    // The box stands at x = 1 with a unit quad, so its centre starts at x = 1.5. The mesh of size
    // 4 moves that to 1 + 2 = 3, past the 2.5 asked for. In the model matrix m03, m13 and m23 hold
    // the x, y and z translation, which is why moving the parent to y = 7 must show as m13 == 7.
    const Case cases[] = {
        {"material", [&](GameObject& go) { go.GetComponent<MeshRenderer>()->SetSharedMaterial(red); },
         [&](const MeshItem&, const MeshItem& a) { return a.materials.at(0) == red; }},
        {"own copy of the material", [](GameObject& go) { go.GetComponent<MeshRenderer>()->material()->SetColor(Color::red()); },
         [](const MeshItem& b, const MeshItem& a) { return a.materials.at(0) != b.materials.at(0) && a.materials[0]->color() == Color::red(); }},
        {"materials", [&](GameObject& go) { go.GetComponent<MeshRenderer>()->SetSharedMaterials({red, red}); },
         [](const MeshItem&, const MeshItem& a) { return a.materials.size() == 2; }},
        {"mesh", [&](GameObject& go) { go.GetComponent<MeshFilter>()->SetSharedMesh(other); },
         [&](const MeshItem&, const MeshItem& a) { return a.mesh == other && a.center.x > 2.5f; }},
        {"mesh filter's own copy", [](GameObject& go) { go.GetComponent<MeshFilter>()->mesh(); },
         [](const MeshItem& b, const MeshItem& a) { return a.mesh && a.mesh != b.mesh; }},
        {"mesh filter removed", [](GameObject& go) { Destroy(go.GetComponent<MeshFilter>()); },
         [](const MeshItem&, const MeshItem& a) { return a.mesh == nullptr; }},
        {"mesh's own vertices", [](GameObject& go) {
             // Edits the mesh the filter already holds, so no pointer changes and the item has to
             // notice the mesh's own change. The centre goes from 1.5 to 1 + 4 = 5, above the 4.5
             // asked for.
             const MeshPtr& mesh = go.GetComponent<MeshFilter>()->sharedMesh();
             mesh->SetVertices({{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}});
             mesh->RecalculateBounds();
         },
         [](const MeshItem&, const MeshItem& a) { return a.center.x > 4.5f; }},
        {"moved", [](GameObject& go) { go.transform()->SetPosition({0, 0, 30}); },
         [](const MeshItem&, const MeshItem& a) { return a.model.m23 == 30 && a.center.z > 29; }},
        {"parent moved", [](GameObject& go) { go.transform()->parent()->SetPosition({0, 7, 0}); },
         [](const MeshItem&, const MeshItem& a) { return a.model.m13 == 7; }},
        {"layer", [](GameObject& go) { go.SetLayer(9); }, [](const MeshItem&, const MeshItem& a) { return a.layer == 9; }},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("Parent");
        // The box hangs under a parent so that one case can move it without touching its own
        // transform.
        GameObject* go = GameObject::Create("Box", parent->transform());
        go->transform()->SetLocalPosition({1, 0, 0});
        go->AddComponent<MeshFilter>()->SetSharedMesh(Quad(1));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(Shader("Diffuse")));
        // Two frames pass first, so the item has already been carried from one frame to the next
        // when the change comes.
        fx.Step(2);
        ASSERT_EQ(frames.meshes.size(), 1u) << c.name;
        // A copy, because the next Draw refills the vector and a reference would then show the new
        // item.
        const MeshItem before = frames.meshes[0];
        EXPECT_NE(before.mesh, nullptr) << c.name;
        EXPECT_EQ(before.model.m03, 1) << c.name;
        c.change(*go);
        // A single frame, as the change has to be visible at once.
        fx.Step();
        ASSERT_EQ(frames.meshes.size(), 1u) << c.name;
        EXPECT_TRUE(c.shows(before, frames.meshes[0])) << c.name;
        // Takes the box with it, so the next round again finds exactly one mesh item.
        Destroy(parent);
    }
    // A filter that comes after its renderer is heard of too.
    GameObject* late = GameObject::Create("Late");
    late->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
    fx.Step();
    ASSERT_EQ(frames.meshes.size(), 1u);
    // A renderer without a filter still has an item, with a null mesh; the filter added below must
    // fill it in.
    EXPECT_EQ(frames.meshes[0].mesh, nullptr);
    late->AddComponent<MeshFilter>()->SetSharedMesh(other);
    fx.Step();
    EXPECT_EQ(frames.meshes[0].mesh, other);
}

namespace {

// A root of 1280 x 720 UI pixels on a screen of the same size, so a UI pixel is a screen pixel.
struct UiFrame {
    // The order of these members matters: fx brings up the engine that Record() needs when frames
    // is initialised.
    EngineFixture fx;
    ItemRecorder& frames = Record();
    GameObject* root;

    UiFrame() {
        // Set each time because the resolution is not part of this struct, and tests below change
        // it.
        Screen::SetResolution(1280, 720);
        root = GameObject::Create("Root");
        root->AddComponent<ui::UIRoot>();
    }
    template <typename W>
    W* Widget(const char* name, GameObject* parent = nullptr) {
        // Hangs the widget under the root unless a parent is given. The pointer returned does not
        // own the widget; its GameObject does.
        return GameObject::Create(name, (parent ? parent : root)->transform())->AddComponent<W>();
    }
};

}  // namespace

TEST(RenderItems, ASpriteItemFollowsItsSettingsItsPlaceAndItsParentsAlpha) {
    UiFrame ui;
    // The vectors hold two triangles for a plain sprite. Vertex 0 is the bottom-left corner and
    // vertex 2 lies on the right edge, which is what the checks by index rely on.
    struct Case {
        const char* name;
        std::function<void(ui::UISprite&)> change;
        std::function<bool(const std::vector<ScreenVertex>& before, const std::vector<ScreenVertex>& after)> shows;
    };
    // Half the screen, 640 by 360 pixels, is one unit of clip space. A move of 64 pixels is
    // therefore 64 / 640 = 0.1 and the parent's -72 is -72 / 360 = -0.2. Doubling the width to 128
    // puts the right edge at 64 / 640, twice the former 32 / 640. On a screen 2560 wide the same
    // sprite spans half the fraction. A radial quarter needs more than two triangles, so its check
    // asks for whole triangles rather than a fixed number.
    const Case cases[] = {
        {"size", [](ui::UISprite& s) { s.SetDimensions(128, 64); },
         [](auto& b, auto& a) { return a[2].position.x == 2 * b[2].position.x && a[2].position.y == b[2].position.y; }},
        {"pivot", [](ui::UISprite& s) { s.SetPivot(ui::Pivot::BottomLeft); },
         [](auto&, auto& a) { return a[0].position.x == 0 && a[0].position.y == 0; }},
        {"colour", [](ui::UISprite& s) { s.SetColor(Color(1, 0, 0, 0.5f)); },
         [](auto&, auto& a) { return a[0].color.g == 0 && a[0].color.a == 0.5f; }},
        {"flip", [](ui::UISprite& s) { s.flip = ui::Flip::Horizontally; },
         [](auto& b, auto& a) { return a[0].uv.x == 1 - b[0].uv.x; }},
        {"filled", [](ui::UISprite& s) { s.type = ui::SpriteType::Filled; s.fillDirection = ui::FillDirection::Horizontal; s.SetFillAmount(0.5f); },
         [](auto& b, auto& a) { return a[2].position.x < b[2].position.x && a[2].position.x > b[0].position.x; }},
        {"radial fill", [](ui::UISprite& s) { s.type = ui::SpriteType::Filled; s.SetFillAmount(0.25f); },
         [](auto&, auto& a) { return a.size() > 6 && a.size() % 3 == 0; }},
        {"empty fill", [](ui::UISprite& s) { s.type = ui::SpriteType::Filled; s.SetFillAmount(0); },
         [](auto&, auto& a) { return a.empty(); }},
        {"moved", [](ui::UISprite& s) { s.transform()->SetLocalPosition({64, 0, 0}); },
         [](auto& b, auto& a) { return std::abs(a[0].position.x - b[0].position.x - 0.1f) < 1e-6f; }},
        {"parent moved", [](ui::UISprite& s) { s.transform()->parent()->SetLocalPosition({0, -72, 0}); },
         [](auto& b, auto& a) { return std::abs(a[0].position.y - b[0].position.y + 0.2f) < 1e-6f; }},
        {"screen resized", [](ui::UISprite&) { Screen::SetResolution(2560, 720); },
         [](auto& b, auto& a) { return a[2].position.x == b[2].position.x / 2; }},
        {"parent faded", [](ui::UISprite& s) { s.transform()->parent()->GetComponent<ui::UIPanel>()->SetAlpha(0.25f); },
         [](auto& b, auto& a) { return b[0].color.a == 1 && a[0].color.a == 0.25f; }},
    };
    for (const Case& c : cases) {
        // The sprite sits in a panel of its own, so the cases that move or fade the parent leave
        // the root alone.
        auto* panel = ui.Widget<ui::UIPanel>("Panel");
        auto* sprite = ui.Widget<ui::UISprite>("Sprite", panel->gameObject());
        sprite->SetDimensions(64, 64);
        ui.fx.Step(2);
        ASSERT_EQ(ui.frames.screen.size(), 1u) << c.name;
        // Copied out, since the next frame clears the recorded screen.
        const std::vector<ScreenVertex> before = ui.frames.screen[0].triangles;
        ASSERT_EQ(before.size(), 6u) << c.name;
        // Clip space: the 1280 x 720 screen runs from -1 to 1 each way.
        EXPECT_FLOAT_EQ(before[2].position.x, 32.0f / 640.0f) << c.name;
        c.change(*sprite);
        ui.fx.Step();
        // A sprite filled to nothing may give no item or an item without triangles; both are read
        // as an empty list here.
        const std::vector<ScreenVertex> after = ui.frames.screen.empty() ? std::vector<ScreenVertex>{} : ui.frames.screen[0].triangles;
        EXPECT_TRUE(c.shows(before, after)) << c.name;
        Destroy(panel->gameObject());
        // Undoes the resize case, as the next round expects the right edge at 32 / 640 again.
        Screen::SetResolution(1280, 720);
    }
    // A texture shows its part of the image.
    auto* image = ui.Widget<ui::UITexture>("Image");
    // The rectangle is x, y, width, height: starting at 0.5 with a width of 0.5, u runs from 0.5
    // on the left to 1.0 on the right.
    image->uvRect = Vector4{0.5f, 0, 0.5f, 1};
    ui.fx.Step();
    ASSERT_EQ(ui.frames.screen.size(), 1u);
    EXPECT_EQ(ui.frames.screen[0].triangles[0].uv.x, 0.5f);
    EXPECT_EQ(ui.frames.screen[0].triangles[2].uv.x, 1.0f);
}

// A glyph run's version moves with each thing its layout reads, and only then, so the backend lays
// a label out once per change.
TEST(RenderItems, AGlyphRunsVersionMovesWithEachChangeOfItsTextAndSettingsAndOnlyThen) {
    UiFrame ui;
    // The two flags say which counter must move: version for what the layout and colours are made
    // from, placement for where the finished text stands.
    struct Case {
        const char* name;
        std::function<void(ui::UILabel&)> change;
        bool newVersion, newPlacement;
    };
    // The first three cases change nothing or write a value the label already has, so neither
    // counter may move. Many of the others assign a field directly instead of calling a setter,
    // and the version must move for those as well. The last two shift the label or resize the
    // screen, where the existing layout still holds and only placement may change.
    const Case cases[] = {
        {"nothing", [](ui::UILabel&) {}, false, false},
        {"the same text", [](ui::UILabel& l) { l.SetText("Dash 88"); }, false, false},
        {"the same font size", [](ui::UILabel& l) { l.fontSize = 16; }, false, false},
        {"text", [](ui::UILabel& l) { l.SetText("Dash 89"); }, true, false},
        {"visible characters", [](ui::UILabel& l) { l.SetVisibleCharacters(3); }, true, false},
        {"colour", [](ui::UILabel& l) { l.SetColor(Color::red()); }, true, false},
        {"size", [](ui::UILabel& l) { l.SetDimensions(50, 20); }, true, false},
        {"pivot", [](ui::UILabel& l) { l.SetPivot(ui::Pivot::Left); }, true, false},
        {"font size", [](ui::UILabel& l) { l.fontSize = 30; }, true, false},
        {"overflow", [](ui::UILabel& l) { l.overflowMethod = ui::LabelOverflow::ClampContent; }, true, false},
        {"alignment", [](ui::UILabel& l) { l.alignment = ui::TextAlignment::Right; }, true, false},
        {"line limit", [](ui::UILabel& l) { l.maxLineCount = 1; }, true, false},
        {"effect", [](ui::UILabel& l) { l.effectStyle = ui::LabelEffect::Shadow; }, true, false},
        {"effect colour", [](ui::UILabel& l) { l.effectColor = Color::white(); }, true, false},
        {"effect distance", [](ui::UILabel& l) { l.effectDistance = Vector2{2, 2}; }, true, false},
        {"markup read", [](ui::UILabel& l) { l.supportEncoding = false; }, true, false},
        {"moved", [](ui::UILabel& l) { l.transform()->SetLocalPosition({5, 0, 0}); }, false, true},
        {"screen resized", [](ui::UILabel&) { Screen::SetResolution(1600, 720); }, false, true},
    };
    for (const Case& c : cases) {
        auto* label = ui.Widget<ui::UILabel>("Label");
        label->SetText("Dash 88");
        ui.fx.Step(2);
        ASSERT_EQ(ui.frames.screen.size(), 1u) << c.name;
        // Copied, because Draw clears the vector this entry lives in; the later entry can stay a
        // reference, as no frame runs before its checks.
        const ItemRecorder::Flat before = ui.frames.screen[0];
        EXPECT_EQ(before.text, "Dash 88") << c.name;
        c.change(*label);
        ui.fx.Step();
        ASSERT_EQ(ui.frames.screen.size(), 1u) << c.name;
        const ItemRecorder::Flat& after = ui.frames.screen[0];
        // The id stays with the label while its version changes, so a backend can tell an altered
        // label from a new one.
        EXPECT_EQ(after.id, before.id) << c.name;
        // Compared with the flag in both directions: a version that moves without cause fails just
        // like one that stays put.
        EXPECT_EQ(after.version != before.version, c.newVersion) << c.name;
        EXPECT_EQ(after.placement != before.placement, c.newPlacement) << c.name;
        Destroy(label->gameObject());
        Screen::SetResolution(1280, 720);
    }
}

TEST(RenderItems, AGlyphRunHoldsThePrintedCharactersOfItsLabelInTheirColours) {
    UiFrame ui;
    // The label's own colour is half transparent, so the expected colours show where the alpha
    // comes from. A six-digit tag keeps the label's 0.5, while an eight-digit tag brings its own,
    // here ff for 1.
    const Color red{1, 0, 0, 1}, half{1, 1, 1, 0.5f};
    struct Case {
        const char* name;
        std::string text;
        bool markup;
        int visible;
        std::string printed;
        std::vector<Color> colours;  // the first glyphs'
    };
    // Tags take no place among the visible characters: cutting "[ff0000]ab[-]cd" to 3 prints
    // "abc". "[[" prints one bracket, and [-] returns to the colour before the tag. The two bytes
    // C3 A9 form one character even with tags between them, so they give one glyph. A lone E9 is
    // not valid UTF-8 and becomes U+FFFD, the bytes EF BF BD. That literal is written in two
    // pieces because the b would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"plain", "abc", true, -1, "abc", {half, half, half}},
        {"a colour tag", "a[ff0000]b[-]c", true, -1, "abc", {half, Color{1, 0, 0, 0.5f}, half}},
        {"an alpha tag", "[ff0000ff]b", true, -1, "b", {red}},
        {"an escaped bracket", "[[x]", true, -1, "[x]", {half}},
        {"markup off", "[ff0000]b", false, -1, "[ff0000]b", {half}},
        {"cut to the visible characters", "[ff0000]ab[-]cd", true, 3, "abc", {Color{1, 0, 0, 0.5f}}},
        {"none visible", "abc", true, 0, "", {}},
        {"a tag that changes nothing inside a character", "\xC3[ffffff80][-]\xA9", true, -1, "\xC3\xA9", {half}},
        {"a broken character", "a\xE9" "b", true, -1, "a\xEF\xBF\xBD" "b", {half, half, half}},
    };
    for (const Case& c : cases) {
        auto* label = ui.Widget<ui::UILabel>("Label");
        label->SetColor(half);
        label->supportEncoding = c.markup;
        label->SetText(c.text);
        // -1 sets no limit. With 0 the label still has its item, but the run holds no glyphs.
        label->SetVisibleCharacters(c.visible);
        ui.fx.Step();
        ASSERT_EQ(ui.frames.screen.size(), 1u) << c.name;
        const ItemRecorder::Flat& run = ui.frames.screen[0];
        EXPECT_EQ(run.text, c.printed) << c.name;
        // The same characters as the label's own runs.
        std::string printed;
        for (const auto& r : label->runs()) printed += r.text;
        std::string decoded;
        // Decoding and encoding again puts the label's raw bytes through the same replacement as
        // the glyphs, so the broken E9 compares equal. NextCodePoint moves i forward, which is why
        // the loop has no step of its own.
        for (std::size_t i = 0; i < printed.size();) text::AppendUtf8(text::NextCodePoint(printed, i), decoded);
        EXPECT_EQ(run.text, decoded) << c.name;
        // Stops at the shorter list, since a case may name just the first colours; the number of
        // characters is already settled by the text comparison.
        for (std::size_t i = 0; i < c.colours.size() && i < run.glyphs.size(); ++i)
            EXPECT_EQ(run.glyphs[i].color, c.colours[i]) << c.name << " glyph " << i;
        Destroy(label->gameObject());
    }
}

TEST(RenderItems, ScreenItemsComeByPanelDepthThenDepthThenTheOrderTheyEntered) {
    UiFrame ui;
    // Created before the back panel but with the higher depth, so an order by creation alone would
    // fail.
    auto* front = ui.Widget<ui::UIPanel>("Front");
    front->SetDepth(2);
    auto* back = ui.Widget<ui::UIPanel>("Back");
    back->SetDepth(1);
    auto label = [&](const char* text, ui::UIPanel* panel, int depth) {
        auto* l = ui.Widget<ui::UILabel>(text, panel->gameObject());
        l->SetText(text);
        l->SetDepth(depth);
        return l;
    };
    label("front-high", front, 5);
    label("front-low", front, 0);
    // Both have depth 3 in the same panel, which leaves the order they entered in as the
    // tie-break.
    label("back-a", back, 3);
    label("back-b", back, 3);
    ui::UILabel* hidden = label("hidden", back, 0);
    // A fully transparent label gives no item at all, so it is missing from the expected order.
    hidden->SetAlpha(0);
    ui.fx.Step();
    std::vector<std::string> order;
    for (const auto& item : ui.frames.screen) order.push_back(item.text);
    // "back-a" at depth 3 comes before "front-low" at depth 0: the panel's depth is compared first
    // and the widget's depth only within a panel.
    EXPECT_EQ(order, (std::vector<std::string>{"back-a", "back-b", "front-low", "front-high"}));
}

TEST(RenderItems, AClippingPanelGivesItsWidgetsItsWindowInScreenFractions) {
    UiFrame ui;
    auto* panel = ui.Widget<ui::UIPanel>("Panel");
    panel->clipping = ui::Clipping::SoftClip;
    // The region is centre x, centre y, width, height. 640 of 1280 pixels about the middle runs
    // from 0.5 - 0.25 to 0.5 + 0.25, hence 0.25 to 0.75, and 360 of 720 gives the same vertically.
    panel->baseClipRegion = {0, 0, 640, 360};  // the middle quarter of the screen
    ui.Widget<ui::UISprite>("Inside", panel->gameObject());
    ui.Widget<ui::UISprite>("Outside");
    ui.fx.Step();
    ASSERT_EQ(ui.frames.screen.size(), 2u);
    const ScreenClip& clip = ui.frames.screen[0].clip;
    EXPECT_TRUE(clip.on);
    EXPECT_FLOAT_EQ(clip.left, 0.25f);
    EXPECT_FLOAT_EQ(clip.right, 0.75f);
    EXPECT_FLOAT_EQ(clip.bottom, 0.25f);
    EXPECT_FLOAT_EQ(clip.top, 0.75f);
    // The second sprite hangs under the root, so the clip must not leak from the panel's widget to
    // the one drawn after it.
    EXPECT_FALSE(ui.frames.screen[1].clip.on);
}

namespace {

// A sprite that counts how often the render server asks where it stands.
class CountedSprite : public ui::UISprite {
public:
    // Counts the call and passes it on, so the sprite is still placed as usual.
    bool PlaceOnScreen(ScreenPlacement& out) const override {
        ++asked;
        return ui::UISprite::PlaceOnScreen(out);
    }
    // Mutable because the counted method is const.
    mutable int asked = 0;
};

}  // namespace

// Items are made only for a backend that reads them: headless frames keep none up to date.
TEST(RenderItems, AHeadlessFrameMakesNoItemsUnlessTheyAreKept) {
    // Record() is not called here, so the server keeps the null backend that nullBackend() returns
    // below.
    EngineFixture fx;
    auto* sprite = GameObject::Create("Sprite")->AddComponent<CountedSprite>();
    fx.Step(3);
    EXPECT_EQ(sprite->asked, 0);
    Server().nullBackend()->KeepItems(true);
    fx.Step(3);
    // Three frames with one question each. The count starts from the 0 checked above, so none of
    // it comes from the frames before KeepItems.
    EXPECT_EQ(sprite->asked, 3);
    EXPECT_EQ(Server().nullBackend()->lastItems().sprites, 1);
    // A plain sprite is one rectangle, drawn as two triangles.
    EXPECT_EQ(Server().nullBackend()->lastItems().spriteTriangles, 2);
}
