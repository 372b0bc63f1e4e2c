/*
 * Plays tweens, springs, a scroll view, a grid and a typewriter in a small UI scene and checks
 * where they stand after a known time. Each test builds its own UiScene, whose clock moves 0.02 s
 * a step, so 50 steps are one real second. The usual order is to set the fields, step once to get
 * going, then step a counted number of frames and compare. Callbacks add to counters or lists,
 * which shows that an end is reported once or not at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/tween/SpringPanel.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenColor.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenRotation.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/tween/TypewriterEffect.h"
#include "engine/ui/widgets/UIDragScrollView.h"
#include "engine/ui/widgets/UIGrid.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIScrollView.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace uitest;

namespace {

// Builds a one-second move from x 0 to 100, so x reads as a percentage of the way. The object's
// name tells which clock it follows and turns up in the test's list of finished tweens.
TweenPosition* MakeMove(UiScene& s, bool ignoreTimeScale) {
    auto* go = s.Child(ignoreTimeScale ? "Real" : "Scaled");
    auto* t = go->AddComponent<TweenPosition>();
    t->SetEnabled(false);  // set up in the scene, played by code
    t->from = {0, 0, 0};
    t->to = {100, 0, 0};
    t->duration = 1;
    t->ignoreTimeScale = ignoreTimeScale;
    return t;
}

}  // namespace

TEST(UiTweener, ForwardReverseAndFinishedOnRealOrScaledTime) {
    UiScene s;
    Time::SetTimeScale(0.5f);
    TweenPosition* real = MakeMove(s, true);
    TweenPosition* scaled = MakeMove(s, false);
    std::vector<std::string> finished;
    for (TweenPosition* t : {real, scaled})
        t->onFinished.Add([&finished] {
            // current() gives the tween whose callback is running. Its enabled state is read at
            // that moment, so " off" in the list shows that a tween is switched off before its
            // callbacks run, and a callback could start it again.
            finished.push_back(UITweener::current()->gameObject()->name() + (UITweener::current()->enabled() ? " on" : " off"));
        });
    // Both tweens are still off, so this moves neither; it gets the engine past its first frame,
    // whose length does not follow the clock.
    s.fx.Step();
    real->PlayForward();
    scaled->PlayForward();
    s.fx.Step(25);  // 0.5 s of real time
    EXPECT_NEAR(real->value().x, 50.0f, 1e-3f);
    // The scale of 0.5 makes 25 frames count as 0.25 s here, a quarter of the way.
    EXPECT_NEAR(scaled->value().x, 25.0f, 1e-3f);
    EXPECT_NEAR(real->tweenFactor(), 0.5f, 1e-4f);
    s.fx.Step(25);
    EXPECT_EQ(finished, (std::vector<std::string>{"Real off"}));
    EXPECT_FALSE(real->enabled());
    EXPECT_EQ(real->value(), Vector3(100, 0, 0));

    // Reverse from the end runs back to the start and finishes again.
    real->PlayReverse();
    EXPECT_EQ(real->direction(), UITweener::Direction::Reverse);
    s.fx.Step(25);
    EXPECT_NEAR(real->value().x, 50.0f, 1e-3f);
    s.fx.Step(25);
    EXPECT_EQ(real->value(), Vector3(0, 0, 0));
    // Two real seconds in, the scaled tween has run its one second too.
    EXPECT_EQ(finished, (std::vector<std::string>{"Real off", "Real off", "Scaled off"}));
    EXPECT_EQ(scaled->value(), Vector3(100, 0, 0));
    s.fx.Step(50);
    // Another second adds nothing: tweens that have ended stay silent until played again.
    EXPECT_EQ(finished.size(), 3u);

    // Playing again waits out the delay first; ResetToBeginning samples the start at once.
    real->delay = 0.2f;
    real->PlayForward();
    EXPECT_EQ(real->value(), Vector3(0, 0, 0));
    s.fx.Step(5);
    EXPECT_NEAR(real->value().x, 0.0f, 1e-3f);
    // Twenty frames since PlayForward make 0.4 s. Less the 0.2 s delay, that leaves 0.2 of the
    // one-second move, so x is 20.
    s.fx.Step(15);
    EXPECT_NEAR(real->value().x, 20.0f, 1e-3f);
    real->ResetToBeginning();
    EXPECT_EQ(real->value(), Vector3(0, 0, 0));
    EXPECT_TRUE(real->enabled());
}

// The fading and colouring tweeners keep the widget they found; a copy changes its own.
TEST(UiTweener, FadesKeepTheirOwnObjectsWidget) {
    UiScene s;
    auto* go = s.Child("Badge");
    auto* sprite = go->AddComponent<UISprite>();
    auto* alpha = go->AddComponent<TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    alpha->duration = 1;
    auto* tinted = s.Child("Tinted");
    auto* tintedSprite = tinted->AddComponent<UISprite>();
    auto* color = tinted->AddComponent<TweenColor>();
    color->to = Color::red();
    color->duration = 1;
    s.fx.Step(5);
    EXPECT_LT(sprite->alpha(), 1.0f);
    EXPECT_NE(tintedSprite->color(), Color::white());

    // The copy is made after the tweeners have run and found their widgets. If a copied tweener
    // held on to the original's widget, the fade below would change the wrong sprite.
    GameObject* copy = Instantiate(go, {0, 0, 0}, Quaternion::identity(), s.root->transform());
    auto* copySprite = copy->GetComponent<UISprite>();
    // A value that differs from the fade's end, 0, so that a write to the wrong sprite would show.
    sprite->SetAlpha(0.25f);
    copy->GetComponent<TweenAlpha>()->SetTweenFactor(1);
    EXPECT_FLOAT_EQ(copySprite->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.25f) << "the original's widget is not the copy's";

    GameObject* tintedCopy = Instantiate(tinted, {0, 0, 0}, Quaternion::identity(), s.root->transform());
    tintedSprite->SetColor(Color::black());
    tintedCopy->GetComponent<TweenColor>()->SetTweenFactor(1);
    EXPECT_EQ(tintedCopy->GetComponent<UISprite>()->color(), Color::red());
    EXPECT_EQ(tintedSprite->color(), Color::black());
}

TEST(UiTweener, LoopPingPongEasingAndTheValueTweeners) {
    UiScene s;
    auto* go = s.Child("Badge");
    auto* sprite = go->AddComponent<UISprite>();
    auto* alpha = go->AddComponent<TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    alpha->duration = 0.4f;
    alpha->style = UITweener::Style::PingPong;
    auto* spin = go->AddComponent<TweenRotation>();
    spin->to = {0, 0, 360};
    spin->duration = 1;
    spin->style = UITweener::Style::Loop;
    auto* scale = go->AddComponent<TweenScale>();
    scale->to = {2, 2, 2};
    scale->duration = 0.5f;
    scale->method = UITweener::Method::EaseInOut;
    auto* color = go->AddComponent<TweenColor>();
    color->from = Color::white();
    color->to = Color::red();
    color->duration = 0.2f;
    int finishes = 0;
    // Only the repeating tweens are counted; the scale and colour tweens play once and do end
    // within the test.
    for (UITweener* t : std::vector<UITweener*>{alpha, spin}) t->onFinished.Add([&] { ++finishes; });

    s.fx.Step();      // start
    s.fx.Step(30);    // 0.6 s
    // 0.6 s is one and a half passes of 0.4 s, so the factor has gone up to 1 and back to 0.5.
    EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-4f);  // there and half way back
    EXPECT_EQ(alpha->direction(), UITweener::Direction::Reverse);
    EXPECT_NEAR(spin->tweenFactor(), 0.6f, 1e-4f);
    EXPECT_EQ(scale->value(), Vector3(2, 2, 2));
    EXPECT_FALSE(scale->enabled());
    // The alpha is still half way when the colour tween has ended on red, so the colour tween must
    // leave the alpha as it finds it.
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, sprite->alpha()));  // colour and alpha share the widget
    s.fx.Step(25);
    // 55 frames are 1.1 s. The loop wraps and keeps the remainder, 0.1, instead of starting again
    // from zero.
    EXPECT_NEAR(spin->tweenFactor(), 0.1f, 1e-4f);
    EXPECT_EQ(finishes, 0);  // repeating styles never finish

    // Ease-in-out: slow at the ends, half way at the middle.
    EXPECT_FLOAT_EQ(scale->EasedFactor(0.5f), 0.5f);
    EXPECT_LT(scale->EasedFactor(0.1f), 0.1f);
    EXPECT_GT(scale->EasedFactor(0.9f), 0.9f);
    scale->animationCurve = [](float f) { return f * 2; };
    // The curve takes part in the result: easing alone gives 0.5 for 0.5, and with the doubling
    // curve it becomes 1.
    EXPECT_FLOAT_EQ(scale->EasedFactor(0.5f), 1.0f);

    // Begin with no duration lands at once.
    auto* instant = TweenPosition::Begin(s.Child("Instant"), 0, {5, 6, 0});
    EXPECT_EQ(instant->value(), Vector3(5, 6, 0));
    EXPECT_FALSE(instant->enabled());
}

TEST(UiSpring, SpringPanelMovesContentUnderAFixedWindow) {
    UiScene s;
    UIPanel* panel = s.Panel("Bar", 1);
    panel->clipping = Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 400, 100};
    s.fx.Step();  // past the engine's first frame, whose length is 1 / frame rate
    auto* sp = SpringPanel::Begin(panel->gameObject(), {-300, 0, 0}, 6);
    int finished = 0;
    sp->onFinished = [&] { ++finished; };
    s.fx.Step(10);  // 0.2 s: 1 - e^(-1.2) of the way
    // e^(-1.2) is about 0.301, so the panel should be near x = -209.7 after these ten frames.
    const float expected = -300.0f * (1.0f - std::exp(-6.0f * 0.2f));
    EXPECT_NEAR(panel->transform()->localPosition().x, expected, 0.5f);
    // The window stays where it was on screen.
    EXPECT_NEAR(panel->transform()->localPosition().x + panel->finalClipRegion().x, 0.0f, 1e-3f);
    s.fx.StepSeconds(3);
    // The comparison is exact: an exponential approach alone would only come near the target, so
    // the spring has to set it at the end and then switch itself off.
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(-300, 0, 0));
    // The clip offset runs opposite to the position, and -300 + 300 keeps the window in place.
    EXPECT_NEAR(panel->clipOffset.x, 300.0f, 1e-3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sp->enabled());
}

TEST(UiSpring, ScrollViewDraggedPastTheEndSpringsBack) {
    UiScene s;
    UIPanel* panel = s.Panel("List", 1);
    panel->clipping = Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 400, 100};
    panel->clipSoftness = {0, 0};
    auto* view = panel->gameObject()->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Horizontal;
    for (int i = 0; i < 8; ++i) {  // a row from x -200 to 600
        UISprite* item = s.Box("Item" + std::to_string(i), panel->gameObject(), -150.0f + 100.0f * static_cast<float>(i), 0, 100, 80, 1);
        item->gameObject()->AddComponent<UIDragScrollView>();
    }
    s.fx.Step();
    // The window spans x -200 to 200 and the row begins at -200, so nothing needs correcting yet.
    EXPECT_EQ(view->ConstrainOffset(), Vector3(0, 0, 0));

    s.driver.Drag(UiScene::Screen(0, 0), UiScene::Screen(150, 0), 5);  // pull the row's start right
    EXPECT_NEAR(panel->transform()->localPosition().x, 150.0f, 1e-3f);
    // The pull moved the row's start from -200 to -50. The offset is the move that would bring it
    // back, hence -150.
    EXPECT_NEAR(view->ConstrainOffset().x, -150.0f, 1e-3f);
    s.fx.StepSeconds(3);
    EXPECT_NEAR(panel->transform()->localPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(view->ConstrainOffset().x, 0.0f, 0.5f);

    // A drag within the row stays where it was left, apart from the coasting.
    s.driver.Drag(UiScene::Screen(0, 0), UiScene::Screen(-200, 0), 4);
    s.fx.StepSeconds(3);
    const float x = panel->transform()->localPosition().x;
    EXPECT_LE(x, -200.0f);
    // The row ends at 600 and the window at 200, so content can go 400 to the left before a gap
    // opens. The drag accounts for 200 and coasting may add the rest; the half unit allows for the
    // spring's tolerance.
    EXPECT_GE(x, -400.5f);
    EXPECT_NEAR(view->ConstrainOffset().x, 0.0f, 0.5f);
}

TEST(UiGrid, RepositionLaysOutActiveChildrenInRows) {
    UiScene s;
    auto* grid = s.Child("Grid")->AddComponent<UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 2;
    int calls = 0;
    grid->onReposition = [&] { ++calls; };
    std::vector<GameObject*> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(s.Child("Row" + std::to_string(i), grid->gameObject()));
    // An inactive child takes no cell, so Row2 moves up into the second one.
    rows[1]->SetActive(false);
    s.fx.Step();
    std::vector<Vector3> expected{{0, 0, 0}, {100, 0, 0}, {0, -50, 0}, {100, -50, 0}};
    std::vector<GameObject*> shown{rows[0], rows[2], rows[3], rows[4]};
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->transform()->localPosition(), expected[i]) << i;
    // Setting the fields and adding five children leads to a single layout, done by the step.
    EXPECT_EQ(calls, 1);

    // Rows added later join at the end; the centre pivot centres the block.
    GameObject* extra = GameObject::Create("Extra");
    grid->pivot = Pivot::Center;
    grid->AddChild(extra->transform());
    // The index counts laid-out children: four active rows take 0 to 3 and the inactive one is
    // passed over.
    EXPECT_EQ(grid->GetIndex(extra->transform()), 4);
    // Five children in lines of two make three lines, 100 wide and 100 high between cell origins.
    // Half of each is taken off, so the first cell goes from (0, 0) to (-50, 50) and the fifth
    // from (0, -100) to (-50, -50).
    EXPECT_EQ(rows[0]->transform()->localPosition(), Vector3(-50, 50, 0));
    EXPECT_EQ(extra->transform()->localPosition(), Vector3(-50, -50, 0));

    grid->arrangement = UIGrid::Arrangement::Vertical;
    grid->pivot = Pivot::TopLeft;
    grid->Reposition();
    // In a vertical arrangement maxPerLine limits a column: Row0 and Row2 fill the first, and Row3
    // opens the next at x 100.
    EXPECT_EQ(rows[2]->transform()->localPosition(), Vector3(0, -50, 0));
    EXPECT_EQ(rows[3]->transform()->localPosition(), Vector3(100, 0, 0));
}

TEST(UiTypewriter, RevealsOnRealTimeAndReportsTheEndOnce) {
    UiScene s;
    Time::SetTimeScale(0.00001f);  // the race is paused; the title still types
    auto* go = s.Child("Title");
    auto* label = go->AddComponent<UILabel>();
    auto* typewriter = go->AddComponent<TypewriterEffect>();
    typewriter->SetEnabled(false);
    typewriter->charsPerSecond = 10;
    int done = 0;
    typewriter->onFinished.Add([&] { ++done; });
    s.fx.Step();

    // Emptied before the typewriter is switched on, so that typing begins with the text set after
    // it.
    label->SetText("");
    typewriter->SetEnabled(true);
    label->SetText("[ff0000]CRASHED[-] !");
    s.fx.Step();
    EXPECT_EQ(label->printedText(), "C");
    s.fx.Step(25);  // 0.5 s
    // One character came with the first frame, and 0.5 s at ten a second adds five more. The
    // colour tags use up no typing time.
    EXPECT_EQ(label->printedText(), "CRASHE");
    EXPECT_TRUE(typewriter->isActive());
    s.fx.StepSeconds(1);
    EXPECT_EQ(label->printedText(), "CRASHED !");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(typewriter->isActive());
    s.fx.Step(10);
    EXPECT_EQ(done, 1);

    // Disabling mid-way shows everything without reporting an end.
    label->SetText("TIME IS UP!");
    s.fx.Step(12);
    // The first frame shows one character and the other eleven make 0.22 s, enough for two more.
    EXPECT_EQ(label->printedText(), "TIM");
    typewriter->SetEnabled(false);
    // The full text is there as soon as SetEnabled returns, without another frame.
    EXPECT_EQ(label->printedText(), "TIME IS UP!");
    EXPECT_EQ(done, 1);
}
