/*
 * Checks how labels turn marked-up text into coloured runs, how widgets work out alpha, corners
 * and size, and how the root and the anchors place things on screen. The markup tests call the
 * parser directly, while the others build widgets in a scene and read results back straight after
 * each setter, without stepping a frame. Expected positions count from the centre of the root,
 * with y pointing up. Anchors do not follow a changed offset by themselves here: the tests call
 * the update after editing them.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets/Markup.h"
#include "engine/ui/widgets/UIAnchor.h"
#include "engine/ui/widgets/UILabel.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace uitest;

TEST(UiMarkup, ParsesColourRunsEscapesAndStrayTags) {
    const Color base{0.5f, 0.5f, 0.5f, 0.8f};
    const Color red{1, 0, 0, 0.8f};  // a six-digit tag keeps the alpha in force
    // The hex pair B9 is 185, hence 185 / 255 for green.
    const Color yellow{1, 185.0f / 255.0f, 0, 0.8f};
    // Tags nest like a stack. In the third case yellow is opened, then red; the first closer
    // returns to yellow and the second to the base colour. An eight-digit tag brings its own
    // alpha, so hex 80 becomes 128 / 255.
    struct Case {
        const char* text;
        std::vector<MarkupRun> runs;
    } cases[] = {
        {"PLAIN", {{"PLAIN", base}}},
        {"A [ff0000]B[-] C", {{"A ", base}, {"B", red}, {" C", base}}},
        {"[FFB900]1[ff0000]2[-]3[-]4", {{"1", yellow}, {"2", red}, {"3", yellow}, {"4", base}}},
        {"[-]x[-]", {{"x", base}}},                         // stray closers are ignored
        {"[ff0000]open", {{"open", red}}},                  // unclosed runs to the end
        {"[00ff0080]half", {{"half", Color{0, 1, 0, 128.0f / 255.0f}}}},
        {"[b]not a tag[zz0000]", {{"[b]not a tag[zz0000]", base}}},
        {"[[ff0000]", {{"[ff0000]", base}}},                // escaped: prints as it stands
        {"a[", {{"a[", base}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseMarkup(c.text, base), c.runs) << c.text;
}

TEST(UiMarkup, EscapedOutsideTextPrintsExactly) {
    // Each string looks like markup in part or in whole. After escaping it has to come back as one
    // run with the same characters, in the default white.
    for (std::string raw : {"[ff0000]HACK[-]", "[[", "name[", "[-]", "ÇAĞRI [00ff00]"}) {
        const auto runs = ParseMarkup(EscapeMarkup(raw));
        ASSERT_EQ(runs.size(), 1u) << raw;
        EXPECT_EQ(runs[0].text, raw);
        EXPECT_EQ(runs[0].color, Color::white());
    }
    // The outer tag and its closer are real and vanish, while the escaped one in the middle
    // survives as text.
    EXPECT_EQ(StripMarkup("[ff0000]" + EscapeMarkup("[ff0000]") + "[-]"), "[ff0000]");
}

TEST(UiLabel, PrintedTextCountsCodePointsAndHonoursEncoding) {
    UiScene s;
    auto* label = s.Child("Label")->AddComponent<UILabel>();
    label->SetColor({0, 0, 1, 1});
    // Ç, İ and Ö take two bytes each in UTF-8, so counting bytes would give 8 where the label must
    // say 5.
    label->SetText("[ff0000]ÇİÖ[-]ab");
    EXPECT_EQ(label->printedText(), "ÇİÖab");
    EXPECT_EQ(label->printedLength(), 5);
    // The limit counts printed characters and not those of the tag, so two letters of the red run
    // remain.
    label->SetVisibleCharacters(2);
    EXPECT_EQ(label->printedText(), "Çİ");
    ASSERT_EQ(label->runs().size(), 1u);
    EXPECT_EQ(label->runs()[0].color, Color(1, 0, 0, 1));
    // Three red letters and one more: the cut falls in the second run, which keeps its own colour.
    label->SetVisibleCharacters(4);
    EXPECT_EQ(label->runs(), (std::vector<MarkupRun>{{"ÇİÖ", {1, 0, 0, 1}}, {"a", {0, 0, 1, 1}}}));
    // A negative limit shows the whole text again.
    label->SetVisibleCharacters(-1);
    // With encoding off the tags are plain characters and are printed as they stand.
    label->supportEncoding = false;
    EXPECT_EQ(label->printedText(), "[ff0000]ÇİÖ[-]ab");
}

TEST(UiWidget, AlphaMultipliesThroughPanelsAndContainers) {
    UiScene s;
    UIPanel* outer = s.Panel("Outer", 0);
    outer->SetAlpha(0.5f);
    auto* container = s.Child("Container", outer->gameObject())->AddComponent<UIWidget>();
    container->SetAlpha(0.5f);
    GameObject* plain = s.Child("Plain", container->gameObject());  // no rectangle: passes through
    UIPanel* inner = s.Panel("Inner", 1, plain);
    inner->SetAlpha(0.8f);
    auto* leaf = s.Child("Leaf", inner->gameObject())->AddComponent<UISprite>();
    leaf->SetColor({1, 0, 0, 0.5f});

    // Leaf, inner panel, container and outer panel: 0.5 * 0.8 * 0.5 * 0.5 = 0.1, which is also the
    // alpha in the final colour.
    EXPECT_FLOAT_EQ(leaf->finalAlpha(), 0.5f * 0.8f * 0.5f * 0.5f);
    EXPECT_EQ(leaf->finalColor(), Color(1, 0, 0, 0.1f));
    EXPECT_EQ(leaf->panel(), inner);
    // The leaf sets no depth of its own, so the 1000 comes from its panel's depth of 1.
    EXPECT_EQ(leaf->raycastDepth(), 1000);
    EXPECT_TRUE(leaf->isVisible());

    // One zero anywhere up the chain makes the product zero, and the widget then counts as not
    // visible.
    container->SetAlpha(0);
    EXPECT_FLOAT_EQ(leaf->finalAlpha(), 0.0f);
    EXPECT_FALSE(leaf->isVisible());
}

TEST(UiWidget, CornersFollowPivotAndSizeClampsAtZero) {
    UiScene s;
    auto* w = s.Child("W")->AddComponent<UIWidget>();
    w->transform()->SetLocalPosition({10, 20, 0});
    w->SetDimensions(100, 40);
    w->SetPivot(Pivot::TopLeft);
    // The pivot is the top left, so 10, 20 is that corner. Index 0 is the bottom left, at 20 - 40
    // = -20, and index 2 is the top right, at 10 + 100 = 110.
    auto c = w->worldCorners();
    EXPECT_EQ(c[0], Vector3(10, -20, 0));
    EXPECT_EQ(c[2], Vector3(110, 20, 0));
    EXPECT_EQ(w->worldCenter(), Vector3(60, 0, 0));
    w->SetWidth(-5);
    EXPECT_EQ(w->width(), 0);
}

TEST(UiRoot, ActiveHeightByScalingStyle) {
    UiScene s;
    auto* root = s.root->GetComponent<UIRoot>();
    Screen::SetResolution(2340, 1080);
    EXPECT_EQ(root->activeHeight(), 720);
    // 720 * 2340 / 1080 = 1560: the height is fixed and the width follows the screen.
    EXPECT_FLOAT_EQ(root->virtualSize().x, 1560.0f);
    root->fitWidth = true;  // wider than 16:9: the height still fits
    EXPECT_EQ(root->activeHeight(), 720);
    Screen::SetResolution(1024, 768);  // narrower: the manual width must stay on screen
    // Keeping a width of 1280 on a 1024 by 768 screen needs a height of 1280 * 768 / 1024 = 960.
    EXPECT_EQ(root->activeHeight(), 960);
    root->scalingStyle = UIRoot::Scaling::Flexible;
    // The flexible style takes the pixel height as it is, but 2000 pixels are capped at 1536.
    EXPECT_EQ(root->activeHeight(), 768);
    Screen::SetResolution(4000, 2000);
    EXPECT_EQ(root->activeHeight(), 1536);
    EXPECT_EQ(UIRoot::First(), root);
}

TEST(UiAnchors, EdgesFollowTargetWithOffsets) {
    UiScene s;
    auto* box = s.Child("Box")->AddComponent<UIWidget>();
    box->SetDimensions(400, 200);  // centred: x -200..200, y -100..100
    auto* w = s.Child("W")->AddComponent<UIWidget>();
    // Each edge is a fraction of the target plus an offset. Left is -200 + 10 = -190 and right is
    // -200 + 0.5 * 400 - 20 = -20; the widget is then centred between them at -105.
    w->leftAnchor.Set(box->transform(), 0, 10);
    w->rightAnchor.Set(box->transform(), 0.5f, -20);
    w->bottomAnchor.Set(box->transform(), 0, 5);
    w->topAnchor.Set(box->transform(), 1, -5);
    w->UpdateAnchors();
    EXPECT_EQ(w->width(), 170);  // -190 .. -20
    EXPECT_EQ(w->height(), 190);
    EXPECT_EQ(w->transform()->localPosition(), Vector3(-105, 0, 0));

    // Changing an offset in code and re-anchoring moves the edge (the menus' options row).
    w->leftAnchor.absolute = 100;
    // The left edge moves to -200 + 100 = -100 while the right one stays at -20, which leaves 80.
    w->ResetAndUpdateAnchors();
    EXPECT_EQ(w->width(), 80);

    // Anchored to the root: the screen's edges.
    auto* bar = s.Child("Bar")->AddComponent<UIWidget>();
    // The 20 and -20 pull in the left and right edges: 1280 - 40 = 1240. The zeros keep the full
    // height.
    bar->SetAnchor(s.root->transform(), 20, 0, -20, 0);
    EXPECT_EQ(bar->width(), 1240);
    EXPECT_EQ(bar->height(), 720);
}

TEST(UiAnchor, PlacesOnScreenSideWithPixelOffset) {
    UiScene s;
    auto* a = s.Child("Corner")->AddComponent<UIAnchor>();
    a->side = UIAnchor::Side::TopRight;
    a->pixelOffset = {-30, -10};
    a->Apply();
    // The corner is at 640, 360, and the offset moves it inwards to 610, 350.
    EXPECT_EQ(a->transform()->position(), Vector3(610, 350, 0));
    auto* panelBox = s.Child("Box")->AddComponent<UIWidget>();
    panelBox->SetDimensions(200, 100);
    a->container = panelBox->gameObject();
    a->side = UIAnchor::Side::Left;
    // The relative offset is a share of the container's size: the left edge at -100 plus 0.25 *
    // 200 gives -50.
    a->relativeOffset = {0.25f, 0};
    a->pixelOffset = {0, 0};
    a->Apply();
    EXPECT_EQ(a->transform()->position(), Vector3(-50, 0, 0));
}
