/*
 * Checks how tweens move, scale and feed values over time, and when they start, complete, stop or
 * die with their target. Each test starts tweens, steps the fixture frame by frame and compares
 * positions, counts and logs at exact frames. A step lasts 0.02 s, so 0.1 s is five steps.
 * Starting a tween returns a handle whose setters chain. Completion runs once, and only for a
 * tween that reached its end: stopping it, destroying its target or an exception in its callback
 * skips it. Callbacks capture test locals by reference, so those must outlive the tweens.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/tween/Tween.h"

using namespace engine;

namespace {

// Frames of 0.02 s; one warm-up frame first, because the engine's first frame always lasts
// 1 / target frame rate whatever the clock says.
class TweenTest : public ::testing::Test {
protected:
    // The fixture member is built before this body runs, so stepping it here is allowed.
    TweenTest() { fx.Step(); }
    testkit::EngineFixture fx{0.02};
};

// One row for each function that moves or scales an object, paired with the reader for the
// property it changes, so a single test body covers all three.
struct MoveCase {
    const char* what;
    TweenHandle (*start)(GameObject*, const Vector3&, float);
    Vector3 (*read)(const GameObject*);
};

Vector3 LocalPosition(const GameObject* go) {
    return go->transform()->localPosition();
}
Vector3 WorldPosition(const GameObject* go) {
    return go->transform()->position();
}
Vector3 LocalScale(const GameObject* go) {
    return go->transform()->localScale();
}

}  // namespace

TEST_F(TweenTest, MovesAndScalesLandExactlyOnTheEndInTheFrameTheTimeIsUpAndCompleteOnce) {
    const std::vector<MoveCase> cases{
        {"MoveLocal", &Tween::MoveLocal, &LocalPosition},
        {"Move", &Tween::Move, &WorldPosition},
        {"ScaleTo", &Tween::ScaleTo, &LocalScale},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* parent = GameObject::Create("parent");
        // Shifts the parent so that local and world positions differ; mixing them up in Move or
        // MoveLocal would show.
        parent->transform()->SetPosition({100, 0, 0});
        auto* go = GameObject::Create("panel", parent->transform());
        go->transform()->SetLocalPosition({0, 0, 0});
        const Vector3 start = c.read(go);
        // These fractions have no exact float form, so adding up small steps would be unlikely to
        // hit the end exactly. The test wants the end value itself.
        const Vector3 end = start + Vector3{0.3f, -7.1f, 2.9f};
        int completions = 0;
        c.start(go, end, 0.2f).SetOnComplete([&] { ++completions; });

        // Five frames are 0.1 of 0.2 s, so y has covered half of -7.1, which is -3.55.
        fx.Step(5);  // half way, linear by default
        const Vector3 half = c.read(go);
        EXPECT_NEAR(half.y, start.y - 3.55f, 1e-4f);
        // Nine frames are 0.18 s, one short of the end: nothing may have completed yet.
        fx.Step(4);
        EXPECT_EQ(completions, 0);
        EXPECT_NE(c.read(go).y, end.y);
        fx.Step();
        EXPECT_EQ(completions, 1);
        const Vector3 now = c.read(go);
        // A world position is rebuilt through the parent and may be rounded on the way, so the
        // stored local y is compared instead. The parent's y is 0, so both should be -7.1.
        if (c.read == &WorldPosition) {
            EXPECT_EQ(go->transform()->localPosition().y, -7.1f);  // world move through a parent
        } else {
            EXPECT_EQ(now.x, end.x);
            EXPECT_EQ(now.y, end.y);
            EXPECT_EQ(now.z, end.z);
        }
        EXPECT_FALSE(Tween::IsTweening(go));
        // Further frames must not complete it a second time.
        fx.Step(10);
        EXPECT_EQ(completions, 1);
        Destroy(parent);
    }
}

TEST_F(TweenTest, DelayHoldsTheTargetThenStartsFromWhereItIsAndRunsOnStartOnce) {
    auto* go = GameObject::Create("panel");
    std::vector<std::string> log;
    // Both the delay and the move last five frames. The start callback logs the position it finds,
    // which shows the tween's starting point.
    auto h = Tween::MoveLocal(go, {10, 0, 0}, 0.1f)
                 .SetDelay(0.1f)
                 .SetEase(Ease::InOutCubic)
                 .SetOnStart([&] {
                     log.push_back("start@" + std::to_string(go->transform()->localPosition().x));
                 })
                 .SetOnComplete([&] { log.push_back("complete"); });
    fx.Step(2);
    go->transform()->SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
    // Four frames are 0.08 s, still inside the delay, so neither callback has run.
    fx.Step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(Tween::Count(go, TweenKind::Move), 1);  // a waiting tween counts
    fx.Step();  // the delay is over: begins with no progress yet
    EXPECT_EQ(log, std::vector<std::string>{"start@4.000000"});
    // The start is read when the delay ends and not when the tween is made: it moves from 4, not
    // from 0.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 4.0f);
    // Progress 0.4 gives 4 * 0.064 = 0.256, and 6 * 0.256 added to 4 is 5.536.
    fx.Step(2);  // 0.04 of 0.1 s: ease-in-out cubic gives 4 * 0.4^3
    EXPECT_NEAR(go->transform()->localPosition().x, 4.0f + 6.0f * 0.256f, 1e-4f);
    // Three more frames make up the full 0.1 s.
    fx.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start@4.000000", "complete"}));
    EXPECT_EQ(go->transform()->localPosition().x, 10.0f);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(TweenTest, RealTimeTweensKeepTheirPaceWhileTheGameIsPaused) {
    // So small a scale stands for a paused game: nine frames add up to less than two millionths of
    // a second of scaled time.
    Time::SetTimeScale(0.00001f);
    auto* go = GameObject::Create("panel");
    auto* other = GameObject::Create("scaled");
    bool done = false;
    float scaledValue = 0;
    // Tweens ignore the time scale unless told otherwise, as the value tween below is. At 0.18 s
    // this one needs nine frames, so after eight it is still running.
    Tween::MoveLocal(go, {0, 50, 0}, 0.18f).SetOnComplete([&] { done = true; });
    Tween::Value(other, 0.0f, 1.0f, 0.18f, [&](float v) {
        scaledValue = v;
    }).SetIgnoreTimeScale(false);
    fx.Step(8);
    EXPECT_FALSE(done);
    fx.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(go->transform()->localPosition().y, 50.0f);
    // The one that follows the time scale has hardly begun.
    EXPECT_LT(scaledValue, 0.001f);
    EXPECT_EQ(Tween::Count(other), 1);

    Time::SetTimeScale(0.0f);  // tolerated too
    // The flag can be used again because the first move has ended and will not set it any more.
    done = false;
    Tween::ScaleTo(go, {2, 2, 2}, 0.1f).SetOnComplete([&] { done = true; });
    fx.Step(5);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ValueTweensDeliverEasedValuesAndTheExactEndLast) {
    std::vector<float> floats;
    Vector3 vec;
    Color colour;
    int completions = 0;
    // A value tween needs no object: with a null target it runs until its time is up.
    Tween::Value(nullptr, 63.0f, 30.0f, 0.1f, [&](float v) {
        floats.push_back(v);
    }).SetOnComplete([&] { ++completions; });
    Tween::Value(nullptr, Vector3{0, 0, 0}, Vector3{1, 2, 3}, 0.1f, [&](const Vector3& v) {
        vec = v;
    }).SetEase(Ease::OutQuad);
    Tween::Value(nullptr, Color::white(), Color::clear(), 0.1f, [&](const Color& c) {
        colour = c;
    }).SetEase(Ease::OutExpo);
    // One frame is progress 0.2. Linear gives 63 - 6.6 = 56.4, out-quad gives 0.36 of 3 = 1.08,
    // and out-expo has already covered 0.75 of the fade.
    fx.Step();
    EXPECT_NEAR(floats.back(), 63.0f - 33.0f * 0.2f, 1e-4f);
    EXPECT_NEAR(vec.z, 3.0f * 0.36f, 1e-5f);     // 1 - 0.8^2
    EXPECT_NEAR(colour.a, 1.0f - 0.75f, 1e-5f);  // 1 - 2^-2
    fx.Step(4);
    // One value for each frame and no extra call at the end: the fifth call itself delivers the
    // exact 30.
    ASSERT_EQ(floats.size(), 5u);
    EXPECT_EQ(floats.back(), 30.0f);
    EXPECT_EQ(vec.x, 1.0f);
    EXPECT_EQ(vec.y, 2.0f);
    EXPECT_EQ(vec.z, 3.0f);
    EXPECT_EQ(colour.r, 0.0f);
    EXPECT_EQ(colour.a, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, ZeroDurationEndsInTheFirstFrameAfterItsDelayAndBadTimesReadAsZero) {
    auto* go = GameObject::Create("panel");
    std::vector<std::string> log;
    Tween::MoveLocal(go, {1, 0, 0}, 0.0f)
        .SetOnStart([&] { log.push_back("start"); })
        .SetOnComplete([&] { log.push_back("complete"); });
    // NaN as a duration and a negative delay both count as zero, so this scale also ends in the
    // next frame.
    Tween::ScaleTo(go, {3, 3, 3}, std::numeric_limits<float>::quiet_NaN()).SetDelay(-1.0f);
    EXPECT_EQ(go->transform()->localPosition().x, 0.0f);  // nothing inside the call
    // Start and completion come in the same frame, still in that order and once each.
    fx.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(go->transform()->localPosition().x, 1.0f);
    EXPECT_EQ(go->transform()->localScale().x, 3.0f);
}

TEST_F(TweenTest, StopByNameEndsOnlyThoseTweensWithoutCompletion) {
    auto* rig = GameObject::Create("rig");
    auto* other = GameObject::Create("other");
    float speed = 10;
    float otherSpeed = 10;
    int completions = 0;
    // Shared by the two tweens on the rig; the one on the other object is left without it, so the
    // final count speaks for the rig alone.
    auto count = [&] { ++completions; };
    Tween::Value(rig, speed, 0.0f, 1.5f, [&](float v) { speed = v; })
        .SetName("StopConstantSpeed")
        .SetOnComplete(count);
    Tween::Value(rig, 0.0f, 1.0f, 0.5f, [](float) {})
        .SetName("StartConstantSpeed")
        .SetOnComplete(count);
    Tween::Value(other, otherSpeed, 0.0f, 1.5f, [&](float v) {
        otherSpeed = v;
    }).SetName("StopConstantSpeed");
    // After 0.1 of 1.5 s both speeds have dropped from 10 to about 9.33.
    fx.Step(5);
    const float held = speed;

    EXPECT_EQ(Tween::StopByName(rig, "StopConstantSpeed"), 1);
    EXPECT_EQ(Tween::StopByName(rig, "StopConstantSpeed"), 0);  // twice is harmless
    // Five more frames take the other object's speed to about 8.67, while the stopped one stays
    // where it was.
    fx.Step(5);
    EXPECT_EQ(speed, held);           // left where it was
    EXPECT_LT(otherSpeed, held);      // another object's tween of that name goes on
    EXPECT_EQ(Tween::Count(rig), 1);  // the other name goes on

    // Without an object the name is looked up everywhere. The rig's tween is already gone, so the
    // only match is on the other object.
    EXPECT_EQ(Tween::StopByName("StopConstantSpeed"), 1);  // any object
    EXPECT_EQ(Tween::StopByName("no such tween"), 0);
    // Long enough for the remaining 0.5 s tween to end and report the only completion.
    fx.StepSeconds(1.0);
    EXPECT_EQ(completions, 1);  // only "StartConstantSpeed" completed
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, StopAllOfAKindEndsEveryOneOnThatObjectAtOnceWithoutCompletions) {
    auto* go = GameObject::Create("panel");
    auto* neighbour = GameObject::Create("neighbour");
    std::vector<std::string> log;
    Tween::ScaleTo(go, {2, 2, 2}, 0.2f).SetOnComplete([&] { log.push_back("scale"); });
    // Still waiting in its delay when the stop comes, to show that a waiting tween is counted and
    // stopped like a running one.
    Tween::ScaleFrom(go, {0, 0, 0}, 0.2f).SetDelay(0.3f).SetOnComplete([&] {
        log.push_back("scale-from");
    });
    Tween::MoveLocal(go, {5, 0, 0}, 0.2f).SetOnComplete([&] { log.push_back("move"); });
    Tween::Value(go, 0.0f, 1.0f, 0.2f, [](float) {}).SetOnComplete([&] { log.push_back("value"); });
    Tween::ScaleTo(neighbour, {3, 3, 3}, 0.2f).SetOnComplete([&] { log.push_back("neighbour"); });
    EXPECT_EQ(Tween::Count(go, TweenKind::Scale), 2);
    fx.Step(4);
    // The scale at the moment of stopping: it must stay there, neither jumping to the end nor
    // going back.
    const Vector3 held = go->transform()->localScale();

    EXPECT_EQ(Tween::StopAll(go, TweenKind::Scale), 2);
    EXPECT_FALSE(Tween::IsTweening(go, TweenKind::Scale));
    EXPECT_TRUE(Tween::IsTweening(go, TweenKind::Move));
    fx.StepSeconds(1.0);
    // The three survivors last 0.2 s each and end in the same frame, so the log also shows that
    // they complete in the order they were made.
    EXPECT_EQ(log, (std::vector<std::string>{"move", "value", "neighbour"}));
    EXPECT_EQ(go->transform()->localScale(), held);
    EXPECT_EQ(go->transform()->localPosition().x, 5.0f);

    Tween::MoveLocal(go, {0, 0, 0}, 0.2f).SetOnComplete([&] { log.push_back("late"); });
    Tween::Value(go, 0.0f, 1.0f, 0.2f, [](float) {});
    // Without a kind, the move and the value tween both go; the last log entry stays the old one
    // because the late completion never runs.
    EXPECT_EQ(Tween::StopAll(go), 2);  // every kind
    fx.StepSeconds(0.5);
    EXPECT_EQ(log.back(), "neighbour");
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensWithoutCompletionAndNothingBreaks) {
    auto* go = GameObject::Create("panel");
    auto* owner = GameObject::Create("owner");
    int completions = 0;
    int updatesAfterDeath = 0;
    bool dead = false;
    auto move = Tween::MoveLocal(go, {5, 0, 0}, 0.2f).SetOnComplete([&] { ++completions; });
    Tween::PunchScale(go, {1, 1, 1}, 0.2f).SetOnComplete([&] { ++completions; });
    Tween::Value(owner, 0.0f, 1.0f, 0.2f, [&](float) {
        // Counts only calls made after the owner is gone, since earlier updates are expected.
        updatesAfterDeath += dead ? 1 : 0;
    }).SetOnComplete([&] { ++completions; });
    // A tween whose start callback destroys its own target never updates it afterwards.
    auto* selfDestroying = GameObject::Create("self");
    Tween::ScaleTo(selfDestroying, {9, 9, 9}, 0.1f)
        .SetOnStart([&] { Destroy(selfDestroying); })
        .SetOnComplete([&] { ++completions; });
    fx.Step(3);
    // Four were made, but the one that destroyed its own target is already gone.
    EXPECT_EQ(Tween::Count(), 3);

    Destroy(go);
    Destroy(owner);
    // Set after both objects are destroyed, so an update arriving from now on is counted.
    dead = true;
    EXPECT_FALSE(move.IsRunning());  // at once, not only after the next frame
    EXPECT_EQ(Tween::Count(), 0);
    fx.StepSeconds(0.5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updatesAfterDeath, 0);
    // Stale handles and calls on nothing are harmless.
    move.Stop();
    // Setters on a handle whose tween has ended do nothing, so this completion is never attached
    // to anything.
    move.SetDelay(1).SetOnComplete([&] { ++completions; });
    // Unlike a value tween, a move needs an object: null gives an invalid handle and starts
    // nothing.
    EXPECT_FALSE(Tween::MoveLocal(nullptr, {1, 1, 1}, 0.1f).valid());
    EXPECT_EQ(Tween::Count(nullptr), 0);
    EXPECT_EQ(Tween::StopAll(nullptr), 0);
    fx.Step(20);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ADeactivatedTargetKeepsTweeningAndCompletes) {
    auto* parent = GameObject::Create("screen");
    auto* go = GameObject::Create("panel", parent->transform());
    bool done = false;
    Tween::MoveLocal(go, {-2000, 0, 0}, 0.1f).SetOnComplete([&] { done = true; });
    fx.Step(2);
    // Hides the panel through its parent with three frames to go. The tween must finish, so that a
    // screen closed halfway leaves its panel at the end position.
    parent->SetActive(false);
    EXPECT_EQ(Tween::Count(go), 1);
    fx.Step(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(go->transform()->localPosition().x, -2000.0f);
}

TEST_F(TweenTest, PunchIsSkippedOnlyByAScaleTweenOnTheSameObject) {
    auto* scaling = GameObject::Create("scaling");
    auto* moving = GameObject::Create("moving");
    auto* label = GameObject::Create("label");
    label->transform()->SetLocalScale({2, 2, 2});
    Tween::ScaleTo(scaling, {3, 3, 3}, 0.2f);
    Tween::MoveLocal(moving, {1, 0, 0}, 0.2f);

    // The punch gives way to the running scale tween, since both would write the same scale. The
    // handle is invalid and the count stays at 1.
    EXPECT_FALSE(Tween::PunchScale(scaling, {1, 1, 1}, 0.3f).valid());
    EXPECT_EQ(Tween::Count(scaling), 1);
    EXPECT_TRUE(Tween::PunchScale(moving, {1, 1, 1}, 0.3f).valid());  // a move does not block it
    // A scale tween elsewhere in the scene does not block it either.
    ASSERT_GT(Tween::Count(TweenKind::Scale), 0);
    int completions = 0;
    auto punch =
        Tween::PunchScale(label, {0.5f, 0.5f, 0}, 0.8f).SetOnComplete([&] { ++completions; });
    ASSERT_TRUE(punch.valid());
    // A second punch on the same object is a scale tween on it, so it is skipped too.
    EXPECT_FALSE(Tween::PunchScale(label, {1, 1, 1}, 0.3f).valid());

    fx.Step(3);  // t = 0.06 / 0.8: the first crest of the punch curve
    const Vector3 crest = label->transform()->localScale();
    EXPECT_NEAR(crest.x, 2.0f + 0.5f * 0.59460356f, 1e-4f);
    EXPECT_EQ(crest.z, 2.0f);  // no amount on z
    // 39 frames in all, or 0.78 of 0.8 s; the next frame is the one that ends it.
    fx.Step(36);
    EXPECT_EQ(completions, 0);
    fx.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(label->transform()->localScale().x, 2.0f);  // back exactly where it started
    EXPECT_EQ(label->transform()->localScale().y, 2.0f);

    // The scale-to on the first object has ended: a punch there runs now.
    EXPECT_TRUE(Tween::PunchScale(scaling, {1, 1, 1}, 0.3f).valid());
}

TEST_F(TweenTest, CountsPerObjectAndKindFollowStartsAndEnds) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    Tween::MoveLocal(a, {1, 0, 0}, 0.1f);
    Tween::MoveLocal(a, {2, 0, 0}, 0.3f);
    // With its delay this one ends after 0.3 s, in the same frame as the second move.
    Tween::ScaleTo(a, {2, 2, 2}, 0.1f).SetDelay(0.2f);
    Tween::Value(b, 0.0f, 1.0f, 0.1f, [](float) {});
    // Has no object, so it shows up only in the totals: 3 on a, 1 on b and this one make 5.
    Tween::Value(nullptr, 0.0f, 1.0f, 0.1f, [](float) {});

    EXPECT_EQ(Tween::Count(a), 3);
    EXPECT_EQ(Tween::Count(a, TweenKind::Move), 2);
    EXPECT_EQ(Tween::Count(a, TweenKind::Scale), 1);
    EXPECT_EQ(Tween::Count(a, TweenKind::Value), 0);
    EXPECT_EQ(Tween::Count(b), 1);
    EXPECT_TRUE(Tween::IsTweening(b, TweenKind::Value));
    EXPECT_FALSE(Tween::IsTweening(b, TweenKind::Move));
    EXPECT_EQ(Tween::Count(), 5);
    EXPECT_EQ(Tween::Count(TweenKind::Value), 2);

    fx.Step(5);  // the 0.1 s tweens are over
    // The longer move and the scale tween still in its delay are left.
    EXPECT_EQ(Tween::Count(a), 2);
    EXPECT_EQ(Tween::Count(a, TweenKind::Move), 1);
    EXPECT_FALSE(Tween::IsTweening(b));
    EXPECT_EQ(Tween::Count(), 2);
    fx.Step(10);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, ACompletionSeesItsTweenEndedAndMayChainTheNextOne) {
    auto* go = GameObject::Create("badge");
    int steps = 0;
    // Starts at -1 so that a completion that never ran cannot pass for a count of zero.
    int countSeen = -1;
    // A std::function because the callback has to name itself to pass itself on. It refers to this
    // variable, which must therefore outlive the chain.
    std::function<void()> next = [&] {
        // Read before the next tween is made, so it shows whether the ending one still counts.
        countSeen = Tween::Count(go, TweenKind::Scale);
        if (++steps < 3)
            Tween::ScaleTo(go, {1.0f + static_cast<float>(steps), 1, 1}, 0.04f).SetOnComplete(next);
    };
    Tween::ScaleTo(go, {1, 1, 1}, 0.04f).SetOnComplete(next);
    // Each link lasts 0.04 s, which is two frames.
    fx.Step(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(countSeen, 0);
    // The chained tween was made inside this frame's pass and has not moved yet.
    EXPECT_EQ(go->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Tween::Count(go), 1);
    // Two more links run, to 2 and then to 3; the third completion makes steps 3 and starts
    // nothing.
    fx.Step(4);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(go->transform()->localScale().x, 3.0f);
}

TEST_F(TweenTest, ScaleFromShowsTheFromScaleAtOnceAndReturnsToTheScaleItHad) {
    auto* go = GameObject::Create("text");
    go->transform()->SetLocalScale({1.5f, 1.5f, 1});
    bool started = false;
    Tween::ScaleFrom(go, {0, 0, 0}, 0.1f).SetDelay(0.1f).SetEase(Ease::OutBack).SetOnStart([&] {
        started = true;
    });
    // The from scale is applied inside the call, before any frame and in spite of the delay, so
    // the object never flashes at full size while it waits.
    EXPECT_EQ(go->transform()->localScale(), Vector3::zero());
    // The five frames of the delay; the start callback runs in the last of them, with no progress
    // yet.
    fx.Step(5);
    EXPECT_TRUE(started);
    // At progress 0.6 out-back stands at about 1.1, so x is near 1.65, above its target.
    fx.Step(3);
    EXPECT_GT(go->transform()->localScale().x, 1.5f);  // out-back overshoots
    fx.Step(2);
    EXPECT_EQ(go->transform()->localScale().x, 1.5f);
    EXPECT_EQ(go->transform()->localScale().z, 1.0f);
}

TEST_F(TweenTest, AnExceptionInACallbackEndsThatTweenOnlyAndIsLogged) {
    Log::SetEchoLevel(LogLevel::Error);
    LogCapture log;
    auto* go = GameObject::Create("panel");
    int completions = 0;
    Tween::Value(go, 0.0f, 1.0f, 0.1f, [](float v) {
        // Linear progress goes 0.2, 0.4, 0.6, so the third frame throws, in the middle of the pass
        // over the tweens.
        if (v > 0.5f) throw std::runtime_error("bad update");
    }).SetOnComplete([&] { ++completions; });
    Tween::MoveLocal(go, {1, 0, 0}, 0.1f).SetOnComplete([&] { ++completions; });
    fx.StepSeconds(0.2);
    // The one completion belongs to the move, made after the throwing tween: the exception neither
    // stopped the pass nor counted as a finish.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("bad update"));
    EXPECT_EQ(Tween::Count(), 0);
}
