/*
 * Covers the one-shot tweened transitions (fade, move, scale, punch) and the component that
 * replays an object's tweeners. A transition starts when it is constructed, and the tests often
 * build it as a temporary, since the animation goes on after the transition object is gone; a
 * named one gives access to Cancel, IsRunning or OnComplete. Frame lengths and step counts are
 * chosen to fall on exact fractions of an animation, while local counters or logs record onStart
 * and completion. Very short durations finish inside construction, and a missing or destroyed
 * target never completes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/transitions/TweenedFadeTransition.h"
#include "core/ui/transitions/TweenedPositionObjectTransition.h"
#include "core/ui/transitions/TweenedPositionTransition.h"
#include "core/ui/transitions/TweenedPunchScaleTransition.h"
#include "core/ui/transitions/TweenedScaleFromTransition.h"
#include "core/ui/transitions/TweenedScaleToTransition.h"
#include "core/ui/UITweenStarter.h"
#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/Tween.h"
#include "tests/core/WidgetHost.h"

using engine::Tween;
using engine::TweenKind;
using engine::Vector3;
using engine::testkit::EngineFixture;
using vd::TweenedFadeTransition;
using vd::TweenedPositionObjectTransition;
using vd::TweenedPositionTransition;
using vd::TweenedPunchScaleTransition;
using vd::TweenedScaleFromTransition;
using vd::TweenedScaleToTransition;
using vd::testing::kPausedTimeScale;
using vd::testing::MakeWidget;
using vd::testing::Warm;

namespace {

// --- fade ---

TEST(TweenedFadeTransition, ImmediateFadeCompletesInsideCreationOrAfterTheRealTimeDelay) {
    EngineFixture fx(0.02, kPausedTimeScale);
    Warm(fx);
    auto* widget = MakeWidget();
    int done = 0;
    TweenedFadeTransition(widget, 0.25f, 0.75f, 0.0f, 0.0f, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.75f);

    // A delay of 0.03 s or less does not defer an immediate fade either.
    TweenedFadeTransition(widget, 1.0f, 0.5f, 0.02f, 0.03f, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);

    // The start alpha is set in the call and the end alpha arrives with the completion, 0.5 / 0.02
    // = 25 frames later. Checking each frame from 1 to 30 pins the jump to frame 25 and shows that
    // no value lies in between.
    TweenedFadeTransition(widget, 0.0f, 1.0f, 0.0f, 0.5f, [&] { ++done; });
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    for (int frame = 1; frame <= 30; ++frame) {
        fx.Step();
        const bool due = frame >= 25;  // 0.5 s of real time
        ASSERT_EQ(done, due ? 3 : 2) << "frame " << frame;
        ASSERT_FLOAT_EQ(widget->alpha(), due ? 1.0f : 0.0f) << "frame " << frame;
    }
}

// Delay 0.1 s and duration 0.2 s are four and eight steps of 0.025 s, so the checks fall on the
// end of the delay, the middle and the end of the fade. The curve is 1 - 2^(-10t): at t = 0.5 that
// is 1 - 1/32 = 0.96875, where a linear fade would give 0.5.
TEST(TweenedFadeTransition, FadesOnRealTimeWithExponentialEaseOut) {
    EngineFixture fx(0.025, kPausedTimeScale);
    Warm(fx);
    auto* widget = MakeWidget();
    int done = 0;
    TweenedFadeTransition fade(widget, 0.0f, 1.0f, 0.2f, 0.1f, [&] { ++done; });
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    fx.Step(4);  // the delay
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    fx.Step(4);  // half-way: 1 - 2^-5
    EXPECT_NEAR(widget->alpha(), 0.96875f, 1e-4f);
    EXPECT_EQ(done, 0);
    fx.Step(4);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
    fx.Step(10);
    EXPECT_EQ(done, 1);
}

TEST(TweenedFadeTransition, CancelLeavesTheAlphaAndDropsTheCompletion) {
    EngineFixture fx(0.025, kPausedTimeScale);
    Warm(fx);
    auto* widget = MakeWidget();
    // Tweens of other owners that carry plain numbers as names, as fades and punches do.
    auto* other = MakeWidget("Other");
    // A cancel that went by name alone could hit one of these 1000. They last 5 s and the test
    // runs 24 frames, 0.6 s, before counting, so all must still be there.
    for (int i = 0; i < 1000; ++i)
        Tween::Value(other->gameObject(), 0.0f, 1.0f, 5.0f, [](float) {
        }).SetName(std::to_string(i));

    int done = 0;
    TweenedFadeTransition fade(widget, 1.0f, 0.0f, 0.2f, 0.0f, [&] { ++done; });
    fx.Step(4);
    const float partial = widget->alpha();
    EXPECT_GT(partial, 0.0f);
    EXPECT_LT(partial, 1.0f);
    fade.Cancel();
    fade.Cancel();
    fx.Step(20);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(widget->alpha(), partial);
    EXPECT_EQ(Tween::Count(TweenKind::Value), 1000);

    // The delayed form is cancelled as well.
    TweenedFadeTransition later(widget, 0.5f, 1.0f, 0.0f, 0.2f, [&] { ++done; });
    fx.Step(2);
    later.Cancel();
    fx.Step(20);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
}

// --- moves ---

TEST(TweenedPositionTransition, ShortMovesLandAtOnceWithoutOnStart) {
    struct Case {
        bool object;
        float time;
        bool immediate;
    };
    // The two classes have different limits for landing at once: a widget move does so at 0.02 s
    // but not at 0.03 s, an object move still at 0.04 s but not at 0.06 s. An immediate move
    // ignores the 0.5 s delay and skips onStart.
    const Case cases[] = {
        {false, 0.02f, true}, {false, 0.03f, false}, {true, 0.04f, true}, {true, 0.06f, false}};
    for (const Case& c : cases) {
        EngineFixture fx(0.02, kPausedTimeScale);
        Warm(fx);
        auto* widget = MakeWidget();
        const Vector3 target{10, 20, 30};
        int done = 0;
        int started = 0;
        auto onDone = [&] { ++done; };
        auto onStart = [&] { ++started; };
        if (c.object)
            TweenedPositionObjectTransition(widget->gameObject(), target, c.time, 0.5f, onDone,
                                            onStart, 0, true);
        else
            TweenedPositionTransition(widget, target, c.time, 0.5f, onDone, onStart, 0, true);
        const std::string what = (c.object ? "object " : "widget ") + std::to_string(c.time);
        EXPECT_EQ(done, c.immediate ? 1 : 0) << what;
        EXPECT_EQ(widget->transform()->localPosition() == target, c.immediate) << what;
        fx.Step(40);
        EXPECT_EQ(done, 1) << what;
        EXPECT_EQ(started, c.immediate ? 0 : 1) << what;
        EXPECT_EQ(widget->transform()->localPosition(), target) << what;
    }
}

// The same code can mean different curves for the two classes: 0 is in-out for a widget but linear
// for an object, and 2 is linear for a widget but out for an object. Of the codes tested here just
// 1 and -1 agree, so swapping one class for the other can change the motion.
TEST(TweenedPositionTransition, EasingCodesOfWidgetAndObjectMoves) {
    // Progress at a quarter of the way through a move.
    constexpr float kLinear = 0.25f, kIn = 0.015625f, kOut = 0.578125f, kInOut = 0.0625f;
    // At t = 0.25 the cubic curves give 0.25^3 = 0.015625 for in, 1 - 0.75^3 = 0.578125 for out
    // and 4 x 0.25^3 = 0.0625 for in-out, far enough apart that one sample identifies the curve.
    struct Case {
        int type;
        float widget;
        float object;
    };
    const Case cases[] = {{-1, kIn, kIn},  {-2, kInOut, kIn},  {0, kInOut, kLinear},
                          {1, kOut, kOut}, {2, kLinear, kOut}, {7, kInOut, kOut}};
    for (const Case& c : cases) {
        EngineFixture fx(0.025, kPausedTimeScale);
        Warm(fx);
        auto* a = MakeWidget("A");
        auto* b = MakeWidget("B");
        TweenedPositionTransition(a, {100, 0, 0}, 0.2f, 0.0f, {}, {}, c.type, true);
        TweenedPositionObjectTransition(b->gameObject(), {100, 0, 0}, 0.2f, 0.0f, {}, {}, c.type,
                                        true);
        fx.Step(2);
        EXPECT_NEAR(a->transform()->localPosition().x, 100 * c.widget, 1e-3) << "type " << c.type;
        EXPECT_NEAR(b->transform()->localPosition().x, 100 * c.object, 1e-3) << "type " << c.type;
    }
}

// The parent stands at x = 100, so a world move and a local one end in different places: the last
// argument false makes 7 a world coordinate, local -93. The second widget move stops the first,
// whose completion is lost.
TEST(TweenedPositionTransition, WorldMovesAndANewWidgetMoveReplacingTheOld) {
    EngineFixture fx(0.02, kPausedTimeScale);
    Warm(fx);
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({100, 0, 0});
    auto* widget = MakeWidget();
    widget->transform()->SetParent(parent->transform(), false);

    std::vector<std::string> log;
    TweenedPositionTransition(widget, {5, 0, 0}, 0.2f, 0.0f, [&] { log.push_back("first"); });
    fx.Step(3);
    TweenedPositionTransition second(
        widget, {7, 0, 0}, 0.1f, 0.0f, [&] { log.push_back("second"); }, {}, 2, false);
    // Subscribed after construction, yet in time, as a 0.1 s move does not finish in the call; the
    // listener runs after the callback given to the constructor.
    second.OnComplete().Subscribe([&] { log.push_back("listener"); });
    fx.Step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "listener"}));
    EXPECT_EQ(widget->transform()->position(), Vector3(7, 0, 0));

    // Scene-object moves do not stop one another: both run to their ends.
    auto* a = engine::GameObject::Create("A");
    int done = 0;
    TweenedPositionObjectTransition(a, {0, 10, 0}, 0.2f, 0.0f, [&] { ++done; });
    TweenedPositionObjectTransition(a, {0, 20, 0}, 0.1f, 0.0f, [&] { ++done; });
    fx.Step(20);
    EXPECT_EQ(done, 2);
}

// --- scales ---

TEST(TweenedScaleToTransition, RepeatsEndWithTheTargetAndOneCompletion) {
    // Three repeats of 0.1 s are 15 frames, which the steps 5, 9 and 1 add up to. From the second
    // repeat on the scale starts at its target and has nowhere to go, but the time is still spent.
    // onStart runs once for the whole, not per repeat.
    EngineFixture fx(0.02, kPausedTimeScale);
    Warm(fx);
    auto* object = engine::GameObject::Create("Badge");
    int done = 0;
    int started = 0;
    TweenedScaleToTransition(
        object, {2, 2, 2}, 0.1f, 0.0f, 3, 2, [&] { ++done; }, [&] { ++started; });
    fx.Step(5);  // first tween ends at the target, the second starts from it
    EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(Tween::Count(object, TweenKind::Scale), 1);
    fx.Step(9);
    EXPECT_EQ(done, 0);
    fx.Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Tween::Count(object, TweenKind::Scale), 0);
    EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 2));
}

// The new scale stops the running one, whose completion never comes, and its own 0.01 s is short
// enough to finish in the call despite the 0.3 s delay. Unlike a short move, it still runs
// onStart, ahead of the completion.
TEST(TweenedScaleToTransition, StopsRunningScalesAndEndsShortStepsAtOnce) {
    EngineFixture fx(0.02, kPausedTimeScale);
    Warm(fx);
    auto* object = engine::GameObject::Create("Badge");
    std::vector<std::string> log;
    TweenedScaleToTransition(object, {3, 3, 3}, 0.2f, 0.0f, 1, 0, [&] { log.push_back("lost"); });
    fx.Step(2);
    TweenedScaleToTransition(
        object, {0.5f, 0.5f, 0.5f}, 0.01f, 0.3f, 1, 0, [&] { log.push_back("done"); },
        [&] { log.push_back("start"); });
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
    EXPECT_EQ(object->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    fx.Step(20);
    EXPECT_EQ(log.size(), 2u);

    // Missing object: nothing at all, never completes.
    TweenedScaleToTransition(nullptr, {1, 1, 1}, 0.0f, 0.0f, 1, 0, [&] { log.push_back("none"); });
    TweenedScaleFromTransition(nullptr, {1, 1, 1}, 0.0f, 0.0f, 1, "linear",
                               [&] { log.push_back("none"); });
    TweenedPositionObjectTransition(nullptr, {1, 1, 1}, 0.0f, 0.0f, [&] { log.push_back("none"); });
    TweenedPositionTransition(nullptr, {1, 1, 1}, 0.0f, 0.0f, [&] { log.push_back("none"); });
    TweenedFadeTransition(nullptr, 0, 1, 0.0f, 0.0f, [&] { log.push_back("none"); });
    TweenedPunchScaleTransition(nullptr, {1, 1, 1}, 0.0f, 0.0f, 1, [&] { log.push_back("none"); });
    fx.Step(5);
    EXPECT_EQ(log.size(), 2u);
}

// Two repeats of 0.1 s end on frame 10, and onStart runs for both, where the scale-to form runs it
// once. The scale is copied inside the completion to prove that the initial (2, 2, 2) is back
// before the callback, not merely after it.
TEST(TweenedScaleFromTransition, GrowsFromTheGivenScaleAndRestoresTheInitialOne) {
    EngineFixture fx(0.02, kPausedTimeScale);
    Warm(fx);
    auto* object = engine::GameObject::Create("Badge");
    object->transform()->SetLocalScale({2, 2, 2});
    int done = 0;
    int started = 0;
    Vector3 atCompletion;
    TweenedScaleFromTransition(
        object, {0, 0, 0}, 0.1f, 0.0f, 2, "easeOutBack",
        [&] {
            ++done;
            atCompletion = object->transform()->localScale();
        },
        [&] { ++started; });
    EXPECT_EQ(object->transform()->localScale(), Vector3(0, 0, 0));
    fx.Step(7);
    EXPECT_EQ(done, 0);
    fx.Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(atCompletion, Vector3(2, 2, 2));
    EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 2));
}

// Two punches of ten frames each: 1 + 18 steps leave the second one frame short, and the next step
// ends it. The punch also raises the alpha from 0.2 to 1 as it is created, and the zero z amount
// leaves z at 1.5.
TEST(TweenedPunchScaleTransition, PunchesRepeatAndRestoreTheScale) {
    EngineFixture fx(0.02, kPausedTimeScale);
    Warm(fx);
    auto* widget = MakeWidget();
    widget->SetAlpha(0.2f);
    widget->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    // A scale tween elsewhere in the scene does not hold the punch back.
    auto* other = engine::GameObject::Create("Other");
    Tween::ScaleTo(other, {3, 3, 3}, 5.0f);

    int done = 0;
    TweenedPunchScaleTransition punch(widget, {0.5f, 0.5f, 0}, 0.2f, 0.0f, 2, [&] { ++done; });
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
    EXPECT_TRUE(punch.IsRunning());
    fx.Step(1);  // a tenth of the way: 1.5 + 0.5 x 2^-1 x sin(120 degrees)
    EXPECT_NEAR(widget->transform()->localScale().x, 1.5f + 0.5f * 0.5f * 0.8660254f, 1e-4f);
    EXPECT_FLOAT_EQ(widget->transform()->localScale().z, 1.5f);
    fx.Step(18);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(punch.IsRunning());
    fx.Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(punch.IsRunning());
    EXPECT_EQ(widget->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));

    // Cancelled: stays where it is, never completes.
    TweenedPunchScaleTransition again(widget, {0.5f, 0.5f, 0}, 0.2f, 0.0f, 1, [&] { ++done; });
    fx.Step(3);
    again.Cancel();
    const Vector3 held = widget->transform()->localScale();
    fx.Step(20);
    EXPECT_FALSE(again.IsRunning());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(widget->transform()->localScale(), held);
}

// --- destroyed targets ---

TEST(TweenedTransitions, DestroyedTargetEndsWithoutCompletion) {
    // A fresh engine per kind keeps the final Tween::Count free of what another kind left behind.
    // The destroy comes on frame 3, inside the delay or the first tween of each kind, and the 30
    // frames after it outlast the longest, three scale repeats of 0.1 s.
    enum class Kind { Fade, DelayedFade, Move, ObjectMove, ScaleTo, ScaleFrom, Punch };
    for (Kind kind : {Kind::Fade, Kind::DelayedFade, Kind::Move, Kind::ObjectMove, Kind::ScaleTo,
                      Kind::ScaleFrom, Kind::Punch}) {
        EngineFixture fx(0.02, kPausedTimeScale);
        Warm(fx);
        auto* widget = MakeWidget();
        engine::GameObject* object = widget->gameObject();
        int done = 0;
        auto onDone = [&] { ++done; };
        bool punchRunning = false;
        switch (kind) {
            case Kind::Fade:
                TweenedFadeTransition(widget, 0, 1, 0.2f, 0, onDone);
                break;
            case Kind::DelayedFade:
                TweenedFadeTransition(widget, 0, 1, 0, 0.2f, onDone);
                break;
            case Kind::Move:
                TweenedPositionTransition(widget, {5, 0, 0}, 0.2f, 0, onDone);
                break;
            case Kind::ObjectMove:
                TweenedPositionObjectTransition(object, {5, 0, 0}, 0.2f, 0, onDone);
                break;
            case Kind::ScaleTo:
                TweenedScaleToTransition(object, {2, 2, 2}, 0.1f, 0, 3, 0, onDone);
                break;
            case Kind::ScaleFrom:
                TweenedScaleFromTransition(object, {0, 0, 0}, 0.2f, 0, 1, "linear", onDone);
                break;
            // Kept in a named object, since IsRunning has to be read after the destroy and the
            // object's scope ends with this case; hence its own step and destroy here, which are
            // skipped below.
            case Kind::Punch: {
                TweenedPunchScaleTransition punch(widget, {1, 1, 1}, 0.2f, 0, 1, onDone);
                fx.Step(3);
                engine::Destroy(object);
                punchRunning = punch.IsRunning();
                break;
            }
        }
        if (kind != Kind::Punch) {
            fx.Step(3);
            engine::Destroy(object);
        }
        fx.Step(30);
        EXPECT_EQ(done, 0) << static_cast<int>(kind);
        EXPECT_FALSE(punchRunning);
        EXPECT_EQ(Tween::Count(), 0) << static_cast<int>(kind);
    }
}

// --- tween starter ---

TEST(UITweenStarter, ReplaysTheObjectsTweenersOnEveryEnable) {
    // The tweener is added and set up before the starter, which finds it by itself: the list
    // already has one entry when AddComponent returns. Switching the object off and on puts the
    // position back to the start at once and plays the slide again; five of its ten frames later x
    // lies strictly between the ends.
    EngineFixture fx(0.02, kPausedTimeScale);
    Warm(fx);
    auto* object = engine::GameObject::Create("Banner");
    auto* slide = object->AddComponent<engine::ui::TweenPosition>();
    slide->from = {0, 0, 0};
    slide->to = {100, 0, 0};
    slide->duration = 0.2f;
    auto* starter = object->AddComponent<vd::UITweenStarter>();
    ASSERT_EQ(starter->Tweeners.size(), 1u);
    EXPECT_TRUE(slide->enabled());
    fx.Step(20);
    EXPECT_EQ(object->transform()->localPosition(), Vector3(100, 0, 0));

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(slide->enabled());
    EXPECT_EQ(object->transform()->localPosition(), Vector3(0, 0, 0));
    fx.Step(5);
    const float x = object->transform()->localPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 100.0f);
}

}  // namespace
