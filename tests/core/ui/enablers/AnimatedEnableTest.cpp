/*
 * Checks the fade, position and scale enablers, which switch a widget on at the start of a show
 * and off at the end of a hide. The tests wrap a widget in an enabler, call Show, Hide or Cancel,
 * and step a paused engine frame by frame; at 0.02 s a frame, a 0.2 s animation ends on the tenth
 * step. Completions land as strings in one shared log, which Take hands over and empties, so a
 * lost, doubled or misordered one shows as a mismatch. Expectations also pin down where the three
 * kinds differ on mid-animation calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "core/ui/enablers/ScaleAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/tween/Tween.h"
#include "tests/core/WidgetHost.h"

using engine::Tween;
using engine::Vector3;
using engine::testkit::EngineFixture;
using vd::FadeAnimatedEnable;
using vd::PositionAnimatedEnable;
using vd::ScaleAnimatedEnable;
using vd::testing::Active;
using vd::testing::kPausedTimeScale;
using vd::testing::MakeWidget;
using vd::testing::Warm;
using Log = std::vector<std::string>;

namespace {

// Every test runs paused: the enablers animate on real time.
class AnimatedEnableTest : public ::testing::Test {
protected:
    AnimatedEnableTest() : fx(0.02, kPausedTimeScale) { Warm(fx); }

    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Leaves the log empty, so the next check sees just what ran since this one; a completion run
    // again in a later frame turns up there.
    Log Take() { return std::exchange(log, {}); }

    EngineFixture fx;
    Log log;
};

// --- fade ---

TEST_F(AnimatedEnableTest, FadeShowAndHideRunTheirCompletionsOnce) {
    auto* widget = MakeWidget();
    widget->SetAlpha(0.8f);
    FadeAnimatedEnable fade(widget, 0.2f, 0.0f);
    widget->gameObject()->SetActive(false);

    fade.Show(Note("shown"));
    EXPECT_TRUE(Active(widget));
    EXPECT_TRUE(fade.IsShowing());
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    // Nine steps make 0.18 s, one frame short of the 0.2 s duration; the tenth ends the fade.
    // Splitting 9 + 1 catches an early end as well as a late one.
    fx.Step(9);
    EXPECT_TRUE(log.empty());
    fx.Step(1);
    EXPECT_EQ(Take(), Log{"shown"});
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_FLOAT_EQ(widget->alpha(), 0.8f);

    fade.Hide(Note("hidden"));
    EXPECT_TRUE(fade.IsHiding());
    fx.Step(9);
    EXPECT_TRUE(Active(widget));
    fx.Step(1);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_FALSE(Active(widget));
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    fx.Step(20);
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimatedEnableTest, FadeInTheAskedStateOnlyReportsCompletion) {
    auto* widget = MakeWidget();
    // With two arguments the number is the hidden alpha, as the 0.3 at the end of this test shows;
    // the four-argument form used further down takes duration and delay first and the hidden alpha
    // last.
    FadeAnimatedEnable fade(widget, 0.3f);
    fade.Show(0.2f, 0.0f, Note("show on active"));
    EXPECT_EQ(Take(), Log{"show on active"});
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_EQ(Tween::Count(), 0);

    widget->gameObject()->SetActive(false);
    fade.Hide(0.2f, 0.0f, Note("hide on inactive"));
    EXPECT_EQ(Take(), Log{"hide on inactive"});
    EXPECT_EQ(Tween::Count(), 0);

    // A duration of 0 completes before Show returns; the hidden alpha is the one given.
    fade.Show(0.0f, 0.0f, Note("instant show"));
    EXPECT_EQ(Take(), Log{"instant show"});
    fade.Hide(0.0f, 0.0f, Note("instant hide"));
    EXPECT_EQ(Take(), Log{"instant hide"});
    EXPECT_FALSE(Active(widget));
    EXPECT_FLOAT_EQ(widget->alpha(), 0.3f);
}

// A hide switches the object off at its end, so a show arriving after 4 of the 10 frames finds the
// widget still on and reports at once. It does not stop the hide, whose remaining 6 frames run out
// and leave the widget off.
TEST_F(AnimatedEnableTest, FadeShowDuringHideCompletesAtOnceAndTheHideStillEnds) {
    auto* widget = MakeWidget();
    FadeAnimatedEnable fade(widget, 0.2f, 0.0f);
    fade.Hide(Note("hidden"));
    fx.Step(4);
    fade.Show(Note("shown"));
    EXPECT_EQ(Take(), Log{"shown"});
    fx.Step(6);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_FALSE(Active(widget));
}

// Unlike a show during a hide, a hide during a show takes over. It puts the alpha back to the
// remembered 0.9 within the call, then runs its own full 0.2 s down to the hidden alpha of 0.1.
TEST_F(AnimatedEnableTest, FadeHideDuringShowDropsTheShowAndFadesFromTheShownAlpha) {
    auto* widget = MakeWidget();
    widget->SetAlpha(0.9f);
    FadeAnimatedEnable fade(widget, 0.2f, 0.0f, 0.1f);
    widget->gameObject()->SetActive(false);
    fade.Show(Note("shown"));
    fx.Step(2);
    EXPECT_LT(widget->alpha(), 0.9f);
    fade.Hide(Note("hidden"));
    EXPECT_FLOAT_EQ(widget->alpha(), 0.9f);
    // A second hide while hiding is ignored, completion and all.
    fade.Hide(Note("second hide"));
    fx.Step(10);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_FALSE(Active(widget));
    EXPECT_FLOAT_EQ(widget->alpha(), 0.1f);
    fx.Step(20);
    EXPECT_TRUE(log.empty());
}

// Cancel(true) stops the tween where it stands: the object stays on, the alpha stays between its
// ends and no completion runs. The enabler can be used again at once.
TEST_F(AnimatedEnableTest, FadeCancelDuringHideKeepsThePartialAlpha) {
    auto* widget = MakeWidget();
    FadeAnimatedEnable fade(widget, 0.2f, 0.0f);
    fade.Hide(Note("cancelled hide"));
    fx.Step(3);
    fade.Cancel(true);
    const float partial = widget->alpha();
    EXPECT_GT(partial, 0.0f);
    EXPECT_LT(partial, 1.0f);
    EXPECT_FALSE(fade.IsRunning());
    fx.Step(20);
    EXPECT_TRUE(Active(widget));
    EXPECT_FLOAT_EQ(widget->alpha(), partial);

    fade.Show(Note("shown"));
    EXPECT_EQ(Take(), Log{"shown"});
    fade.Hide(Note("hidden"));
    fx.Step(10);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_FALSE(Active(widget));

    // Cancel(false) switches the widget off without any completion.
    fade.Show(Note("lost show"));
    fx.Step(2);
    fade.Cancel(false);
    fx.Step(20);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Active(widget));
}

// An inactive parent makes a widget inactive in the scene although its own switch is on. The
// running mark has to win: the repeated calls neither restart the animation nor log their
// completions.
TEST_F(AnimatedEnableTest, ShowMarkedRunningUnderAnInactiveParentIsNotRestarted) {
    auto* parent = engine::GameObject::Create("Screen");
    auto* a = MakeWidget("A", false);
    auto* b = MakeWidget("B", false);
    a->transform()->SetParent(parent->transform());
    b->transform()->SetParent(parent->transform());
    FadeAnimatedEnable fade(a, 0.2f, 0.0f);
    PositionAnimatedEnable slide(b, 0.2f, 0.0f);
    fade.Show(Note("fade"));
    slide.Show(Note("slide"));
    fx.Step(3);
    parent->SetActive(false);
    fade.Show(Note("fade again"));
    slide.Show(Note("slide again"));
    // The running animations still end, each with its one completion.
    fx.Step(10);
    EXPECT_EQ(Take(), (Log{"fade", "slide"}));
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_FALSE(slide.Showing());
    EXPECT_FLOAT_EQ(a->alpha(), 1.0f);
    EXPECT_EQ(b->transform()->localPosition(), Vector3(0, 0, 0));
}

// --- position ---

TEST_F(AnimatedEnableTest, PositionShortFormSlidesInFromTheDefaultOffset) {
    auto* widget = MakeWidget();
    widget->transform()->SetLocalPosition({10, 20, 30});
    PositionAnimatedEnable slide(widget);
    widget->gameObject()->SetActive(false);

    // At 0.025 s a frame the default 0.1 s takes four steps, which gives the test a frame at
    // exactly a quarter of the way.
    fx.SetFrameTime(0.025);
    slide.Show(Note("shown"));
    EXPECT_FLOAT_EQ(slide.Duration, 0.1f);
    EXPECT_FLOAT_EQ(slide.Delay, 0.0f);
    EXPECT_TRUE(Active(widget));
    EXPECT_TRUE(slide.Showing());
    // The slide starts at the resting x plus the default offset: 10 - 2000 = -1990. y and z have
    // no offset and keep 20 and 30.
    EXPECT_EQ(widget->transform()->localPosition(), Vector3(-1990, 20, 30));
    fx.Step(1);  // a quarter of the way, cubic in-out: 1/16 of the distance
    EXPECT_NEAR(widget->transform()->localPosition().x, -1990 + 2000 * 0.0625f, 1e-2);
    EXPECT_FLOAT_EQ(widget->transform()->localPosition().y, 20.0f);
    fx.Step(3);
    EXPECT_EQ(Take(), Log{"shown"});
    EXPECT_FALSE(slide.Showing());
    EXPECT_EQ(widget->transform()->localPosition(), Vector3(10, 20, 30));

    slide.Hide(Note("hidden"));
    fx.Step(4);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_FALSE(Active(widget));
    EXPECT_EQ(widget->transform()->localPosition(), Vector3(-1990, 20, 30));
}

TEST_F(AnimatedEnableTest, PositionCallsInTheAskedStateAndInstantMoves) {
    auto* widget = MakeWidget();
    PositionAnimatedEnable slide(widget, 0.2f, 0.0f, {0, 500, 0});
    // The extra offset shifts the resting place itself, from (0, 0, 0) to (5, 0, 0). The hidden
    // place is counted from there, so a hide ends at (5, 0, 0) + (0, 500, 0) = (5, 500, 0).
    slide.SetExtraOffset({5, 0, 0});
    EXPECT_EQ(slide.StartPosition(), Vector3(5, 0, 0));
    slide.Show(Note("show on active"));
    EXPECT_EQ(Take(), Log{"show on active"});
    EXPECT_EQ(Tween::Count(), 0);

    slide.Hide(0.0f, 0.0f, Note("instant hide"));
    EXPECT_EQ(Take(), Log{"instant hide"});
    EXPECT_FALSE(Active(widget));
    EXPECT_EQ(widget->transform()->localPosition(), Vector3(5, 500, 0));
    slide.Hide(Note("hide on inactive"));
    EXPECT_EQ(Take(), Log{"hide on inactive"});

    int started = 0;
    // A duration of 0 outweighs the 0.5 s delay: the widget lands in the call, and onStart is
    // skipped because no slide begins.
    slide.Show(0.0f, 0.5f, Note("instant show"), [&] { ++started; });
    EXPECT_EQ(Take(), Log{"instant show"});
    EXPECT_EQ(started, 0);
    EXPECT_EQ(widget->transform()->localPosition(), Vector3(5, 0, 0));

    // onStart of a show runs when the slide begins after its delay.
    widget->gameObject()->SetActive(false);
    slide.Show(
        0.1f, 0.1f, Note("shown"), [&] { ++started; }, 2);
    // The 0.1 s delay is five frames: onStart is still due after four and has run after the fifth.
    // The slide itself takes the next five.
    fx.Step(4);
    EXPECT_EQ(started, 0);
    fx.Step(1);
    EXPECT_EQ(started, 1);
    fx.Step(5);
    EXPECT_EQ(Take(), Log{"shown"});
}

TEST_F(AnimatedEnableTest, PositionHideDuringShow) {
    auto* widget = MakeWidget();
    PositionAnimatedEnable slide(widget, 0.2f, 0.0f);
    widget->gameObject()->SetActive(false);

    slide.Show(Note("lost show"));
    fx.Step(3);
    slide.Hide(Note("hidden"));
    slide.Hide(Note("second hide"));
    EXPECT_FALSE(slide.Showing());
    EXPECT_TRUE(slide.Hiding());
    fx.Step(20);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_FALSE(Active(widget));
    EXPECT_EQ(widget->transform()->localPosition(), Vector3(-2000, 0, 0));

    // A hide shorter than 0.03 s lands at once and leaves the show's move running.
    slide.Show(Note("shown"));
    fx.Step(3);
    slide.Hide(0.01f, 0.0f, Note("instant hide"));
    EXPECT_EQ(Take(), Log{"instant hide"});
    EXPECT_FALSE(Active(widget));
    fx.Step(20);
    EXPECT_EQ(Take(), Log{"shown"});
    EXPECT_EQ(widget->transform()->localPosition(), Vector3(0, 0, 0));
}

// --- scale ---

TEST_F(AnimatedEnableTest, ScaleShowAndHide) {
    auto* widget = MakeWidget();
    ScaleAnimatedEnable zoom(widget, 0.2f, 0.0f, {0.5f, 0.5f, 1});
    // A scale enabler stays silent when the widget is already in the asked state, where fade and
    // position report at once; a caller that chains on the completion gets no call here.
    zoom.Show(Note("show on active"));
    zoom.Show(0.0f, 0.0f, true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(zoom.Showing());

    int started = 0;
    zoom.Hide(0.2f, 0.0f, Note("hidden"), [&] { ++started; });
    fx.Step(5);
    EXPECT_NEAR(widget->transform()->localScale().x, 0.75f, 1e-4f);
    fx.Step(5);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Active(widget));
    EXPECT_FALSE(zoom.Hiding());
    EXPECT_EQ(widget->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    zoom.Hide(Note("hide on inactive"));
    EXPECT_TRUE(log.empty());

    zoom.Show(Note("shown"));
    EXPECT_TRUE(Active(widget));
    EXPECT_EQ(widget->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    fx.Step(10);
    EXPECT_EQ(Take(), Log{"shown"});
    EXPECT_EQ(widget->transform()->localScale(), Vector3::one());

    // Instant forms complete inside the call.
    zoom.Hide(0.0f, 0.0f, Note("instant hide"));
    zoom.Show(0.0f, 0.0f, Note("instant show"));
    EXPECT_EQ(Take(), (Log{"instant hide", "instant show"}));
}

// A hide that interrupts a show drops the show's completion yet leaves Showing() true, even after
// the hide has ended and the widget is off. A plain Show is then ignored, completion included;
// passing true overrides the mark, and that show clears it at its normal end.
TEST_F(AnimatedEnableTest, ScaleHideDuringShowLeavesTheShowMarked) {
    auto* widget = MakeWidget("Panel", false);
    ScaleAnimatedEnable zoom(widget, 0.2f, 0.0f, Vector3::zero());
    zoom.Show(Note("lost show"));
    fx.Step(3);
    zoom.Hide(Note("hidden"));
    zoom.Hide(Note("second hide"));
    fx.Step(10);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_FALSE(Active(widget));
    EXPECT_TRUE(zoom.Showing());

    zoom.Show(Note("ignored"));
    EXPECT_FALSE(Active(widget));
    zoom.Show(Note("shown"), true);
    fx.Step(10);
    EXPECT_EQ(Take(), Log{"shown"});
    EXPECT_FALSE(zoom.Showing());
    EXPECT_EQ(widget->transform()->localScale(), Vector3::one());
}

// Screens chain work from the panel's disable hooks; by then every enabler reads idle.
class DisableProbe : public engine::Behaviour {
public:
    std::function<void()> onDisable;
    void OnDisable() override {
        // The hook is empty until a test assigns it, and calling an empty std::function throws, so
        // it is checked first.
        if (onDisable) onDisable();
    }
};

// A hide ends in three steps: clear the running mark, switch the object off, run the completion.
// The probe fires in the middle one, so "idle" there proves the mark went first, and its place
// before "hidden" proves the completion comes last.
TEST_F(AnimatedEnableTest, HidesClearTheirMarkBeforeTheObjectGoesOff) {
    auto* a = MakeWidget("A");
    auto* b = MakeWidget("B");
    auto* c = MakeWidget("C");
    FadeAnimatedEnable fade(a, 0.2f, 0.0f);
    PositionAnimatedEnable slide(b, 0.2f, 0.0f);
    ScaleAnimatedEnable zoom(c, 0.2f, 0.0f, Vector3::zero());
    a->gameObject()->AddComponent<DisableProbe>()->onDisable = [&] {
        log.push_back(fade.IsRunning() ? "fade busy" : "fade idle");
    };
    b->gameObject()->AddComponent<DisableProbe>()->onDisable = [&] {
        log.push_back(slide.Hiding() ? "slide busy" : "slide idle");
    };
    c->gameObject()->AddComponent<DisableProbe>()->onDisable = [&] {
        log.push_back(zoom.Hiding() ? "zoom busy" : "zoom idle");
    };
    fade.Hide(Note("fade hidden"));
    slide.Hide(Note("slide hidden"));
    zoom.Hide(Note("zoom hidden"));
    fx.Step(12);
    EXPECT_EQ(Take(), (Log{"fade idle", "fade hidden", "slide idle", "slide hidden", "zoom idle",
                           "zoom hidden"}));
}

// --- lost widgets ---

TEST_F(AnimatedEnableTest, DestroyedWidgetEndsWithoutCompletionAndLaterCallsDoNothing) {
    auto* a = MakeWidget("A", false);
    auto* b = MakeWidget("B", false);
    auto* c = MakeWidget("C", false);
    FadeAnimatedEnable fade(a, 0.2f, 0.0f);
    PositionAnimatedEnable slide(b, 0.2f, 0.0f);
    ScaleAnimatedEnable zoom(c, 0.2f, 0.0f, Vector3::zero());
    fade.Show(Note("fade"));
    slide.Show(Note("slide"));
    zoom.Show(Note("zoom"));
    fx.Step(3);
    engine::Destroy(a->gameObject());
    engine::Destroy(b->gameObject());
    engine::Destroy(c->gameObject());
    fx.Step(20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tween::Count(), 0);

    // 0 takes the path that finishes in the call, 0.2 the one that starts a tween; with the widget
    // gone both must do nothing, completion included.
    for (auto instant : {0.0f, 0.2f}) {
        fade.Show(instant, 0, Note("fade show"));
        fade.Hide(instant, 0, Note("fade hide"));
        fade.Cancel(true);
        slide.Show(instant, 0, Note("slide show"));
        slide.Hide(instant, 0, Note("slide hide"));
        zoom.Show(instant, 0, Note("zoom show"));
        zoom.Hide(instant, 0, Note("zoom hide"));
    }
    fx.Step(20);
    EXPECT_TRUE(log.empty());

    // No widget at all: the same.
    FadeAnimatedEnable none(nullptr);
    none.Show(Note("none"));
    none.Hide(Note("none"));
    PositionAnimatedEnable(nullptr).Show(Note("none"));
    ScaleAnimatedEnable(nullptr).Hide(Note("none"));
    EXPECT_TRUE(log.empty());
}

// The enabler may go out of scope in mid-hide: the hide still switches the object off and reports
// on frame 10. A copy takes the widget and the settings but not the running state, so it reads
// idle while the original is hiding.
TEST_F(AnimatedEnableTest, AHideOutlivesItsEnablerAndCopiesStartIdle) {
    auto* widget = MakeWidget();
    {
        FadeAnimatedEnable fade(widget, 0.2f, 0.0f);
        fade.Hide(Note("hidden"));
        FadeAnimatedEnable copy = fade;
        EXPECT_FALSE(copy.IsRunning());
        EXPECT_EQ(copy.Rect(), widget);
        EXPECT_FLOAT_EQ(copy.Duration, 0.2f);
    }
    fx.Step(10);
    EXPECT_EQ(Take(), Log{"hidden"});
    EXPECT_FALSE(Active(widget));
}

}  // namespace
