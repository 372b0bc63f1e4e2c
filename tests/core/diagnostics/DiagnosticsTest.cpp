/*
 * Exercises a frame-rate meter, an on-screen log and a console logger against a simulated engine
 * whose frames are stepped by hand. The meter tests step a frame and then ask for the reading, so
 * each call stands for one frame. The screen tests send lines through the logger into a streamer,
 * which handles them on the next step and passes the text to a fake that records it. The display
 * culture and the text factory are process-wide, so the fixtures set them up and reset them around
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/diagnostics/DebugStreamer.h"
#include "core/text/DisplayCulture.h"
#include "core/diagnostics/ZorvFPS.h"
#include "core/diagnostics/ZorvLogger.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"

namespace vd {
namespace {

using engine::testkit::EngineFixture;

// Fresh meters and loggers per test; the game uses the process-wide instances.
struct FreshFPS : ZorvFPS {};
struct FreshLogger : ZorvLogger {};

class FpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The culture is pinned because it decides the decimal separator: 60 reads as "60.00" here
        // and as "60,00" under de-DE.
        DisplayCulture::Set("en-US");
        fx.Step();  // the engine's first frame has a fixed length; keep it out of the windows
    }
    void TearDown() override { DisplayCulture::Reset(); }

    // Runs frames at the given rate until a window ends (its text differs from the last one).
    std::string Window(double rate) {
        fx.SetFrameTime(1.0 / rate);
        // The cap makes a meter that never ends a window fail the caller's check instead of
        // hanging the test.
        for (int i = 0; i < 1000; ++i) {
            fx.Step();
            const std::string text = fps.GetFPS();
            // Two windows in a row with the same text can't be told apart here, so callers change
            // the rate between calls; repeating a rate would run through all 1000 frames.
            if (text != last) {
                last = text;
                break;
            }
        }
        return last;
    }

    EngineFixture fx{1.0 / 60.0};
    FreshFPS fps;
    std::string last;
};

TEST_F(FpsTest, FirstTextAfterHalfASecond) {
    // At 60 frames per second half a second takes 30 frames, so calls 1 to 29 still give the empty
    // text and the 30th ends the window.
    for (int i = 1; i < 30; ++i) {
        fx.Step();
        EXPECT_EQ(fps.GetFPS(), "") << "call " << i;
    }
    fx.Step();
    EXPECT_EQ(fps.GetFPS(), "60.00");
    EXPECT_NEAR(fps.GetAverageFPS(), 60.0f, 1e-3f);
}

TEST_F(FpsTest, TextUsesTheDisplayCulture) {
    DisplayCulture::Set("de-DE");
    EXPECT_EQ(Window(60), "60,00");
}

TEST_F(FpsTest, ImplausibleWindowsUpdateTheTextButNotTheHistory) {
    // A frame at 1.5 per second lasts about 0.667 s, so the limit on delta time is raised to let
    // it reach the meter uncut.
    engine::Time::SetMaximumDeltaTime(1.0f);
    EXPECT_EQ(Window(1.5), "1.50");
    EXPECT_EQ(Window(95), "95.00");
    for (float sample : fps.history()) EXPECT_EQ(sample, 0.0f);
    // With no stored reading the average must be 0 and not the NaN of 0 / 0.
    EXPECT_EQ(fps.GetAverageFPS(), 0.0f);
}

TEST_F(FpsTest, HistoryAveragesTheStoredReadings) {
    Window(30);
    Window(40);
    Window(50);
    // (30 + 40 + 50) / 3 = 40: slots not yet filled are left out of the average. Index 0 holds the
    // newest reading.
    EXPECT_NEAR(fps.GetAverageFPS(), 40.0f, 1e-3f);
    EXPECT_NEAR(fps.history()[0], 50.0f, 1e-3f);
    EXPECT_NEAR(fps.history()[2], 30.0f, 1e-3f);

    // Seven more readings fill the history and push out the first three, leaving 10 in the last
    // slot. The 75 that follows pushes out that 10 as well, and the average becomes 345 / 7.
    for (double rate : {10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0}) Window(rate);
    EXPECT_NEAR(fps.history()[6], 10.0f, 1e-3f);
    Window(75);
    EXPECT_NEAR(fps.history()[0], 75.0f, 1e-3f);
    EXPECT_NEAR(fps.history()[6], 20.0f, 1e-3f) << "the oldest reading dropped out";
    EXPECT_NEAR(fps.GetAverageFPS(), (20 + 30 + 40 + 50 + 60 + 70 + 75) / 7.0f, 1e-3f);
}

TEST_F(FpsTest, StoppedTimeNeitherEndsAWindowNorSpoilsTheText) {
    // At time scale 0 frames have no length, so no window can fill up, and a rate worked out from
    // them would divide by zero.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 100; ++i) {
        fx.Step();
        EXPECT_EQ(fps.GetFPS(), "");
    }
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Window(60), "60.00") << "no NaN carried over from the stopped frames";
}

TEST_F(FpsTest, SecondMeterUsesItsOwnInterval) {
    // The first window has the default half second; later ones the interval given.
    auto callsUntilWindowEnds = [this](float& rate) {
        const float before = rate;
        int calls = 0;
        // The end of a window shows only as a changed rate, so the two windows measured must run
        // at different speeds, here 60 and then 40.
        while (rate == before && calls < 100) {
            fx.Step();
            rate = fps.GetFPSInterval(0.25f);
            ++calls;
        }
        return calls;
    };
    float rate = 0;
    EXPECT_EQ(callsUntilWindowEnds(rate), 30);
    EXPECT_NEAR(rate, 60.0f, 1e-3f);
    fx.SetFrameTime(1.0 / 40.0);
    // 10 frames of 1/40 s make up the 0.25 s asked for, as 30 frames of 1/60 s made up the first
    // half second.
    EXPECT_EQ(callsUntilWindowEnds(rate), 10);
    EXPECT_NEAR(rate, 40.0f, 1e-3f);
    EXPECT_EQ(fps.GetFPS(), "") << "the main meter is separate";
}

// Records what the streamer shows.
struct FakeText : IScreenText {
    // Kept apart from the fake and shared by pointer, because the streamer receives the fake as a
    // unique_ptr and may destroy it while the test still needs the record.
    struct Seen {
        std::string text;
        engine::Color color;
        int sets = 0;
    };
    explicit FakeText(std::shared_ptr<Seen> seen) : seen(std::move(seen)) {}
    void SetText(const std::string& text) override {
        seen->text = text;
        ++seen->sets;
    }
    void SetColor(const engine::Color& color) override { seen->color = color; }
    std::shared_ptr<Seen> seen;
};

class ScreenLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugStreamer::SetTextFactory(
            [seen = seen](engine::GameObject&) { return std::make_unique<FakeText>(seen); });
    }
    void TearDown() override { DebugStreamer::SetTextFactory(nullptr); }

    EngineFixture fx;
    FreshLogger logger;
    std::shared_ptr<FakeText::Seen> seen = std::make_shared<FakeText::Seen>();
};

TEST_F(ScreenLogTest, OffByDefaultAndCreatesNothing) {
    EXPECT_FALSE(logger.logScreenEnabled());
    // With the switch off, the call must not create the streamer as a side effect.
    logger.LogToScreen("hello");
    fx.Step();
    EXPECT_EQ(engine::CountObjectsOfType<DebugStreamer>(), 0);
    EXPECT_EQ(engine::GameObject::Find("Debug Streamer"), nullptr);
}

TEST_F(ScreenLogTest, KeepsTheNewestLinesWithTheNewestAtTheBottom) {
    logger.SetLogScreenEnabled(true);
    for (int i = 1; i <= 17; ++i) logger.LogToScreen("line " + std::to_string(i));
    DebugStreamer* streamer = DebugStreamer::Instance();
    ASSERT_NE(streamer, nullptr);
    // Lines only queue up until the next step, which moves them into the history.
    EXPECT_EQ(streamer->messages.size(), 17u);
    fx.Step();

    EXPECT_TRUE(streamer->messages.empty());
    ASSERT_EQ(streamer->messageHistory.size(), 16u);
    EXPECT_EQ(streamer->messageHistory.front(), "line 17");
    std::string expected;
    for (int i = 2; i <= 17; ++i) expected += (i > 2 ? "\n" : "") + ("line " + std::to_string(i));
    EXPECT_EQ(streamer->displayText, expected);
    EXPECT_EQ(seen->text, expected);
    EXPECT_EQ(seen->sets, 17) << "shown after every line";

    engine::GameObject* text = engine::GameObject::Find("Debug Streamer");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(streamer->textObject(), text);
    EXPECT_EQ(text->transform()->position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(seen->color, engine::Color(1, 0, 0, 1));

    logger.LogToScreen("line 18");
    fx.Step();
    EXPECT_EQ(streamer->messageHistory.back(), "line 3");
}

TEST_F(ScreenLogTest, LineMovementAppendsTheSpinner) {
    logger.SetLogScreenEnabled(true);
    logger.LogToScreen("first");
    DebugStreamer* streamer = DebugStreamer::Instance();
    fx.Step();  // the index moves with every line, shown or not
    streamer->showLineMovement = true;
    for (const char* line : {"a", "b", "c", "d", "e"}) logger.LogToScreen(line);
    fx.Step();
    // The spinner has four signs, so "e" gets the same one as "a". Each line keeps the form it was
    // stored in, which is why "first" stays bare after the switch is turned on.
    EXPECT_EQ(streamer->displayText, "first\na\t\\\nb\t|\nc\t/\nd\t-\ne\t\\");
}

TEST_F(ScreenLogTest, NoRoomForLinesShowsNothing) {
    logger.SetLogScreenEnabled(true);
    DebugStreamer* streamer = DebugStreamer::Instance();
    for (int limit : {0, -3}) {
        // A negative limit has to act like 0: the lines are taken in, but neither history nor
        // display keeps them.
        streamer->numberOfLines = limit;
        logger.LogToScreen("x");
        logger.LogToScreen("y");
        fx.Step();
        EXPECT_TRUE(streamer->messageHistory.empty());
        EXPECT_EQ(streamer->displayText, "");
    }
}

TEST_F(ScreenLogTest, DisablingDestroysTheTextObjectAtOnce) {
    logger.SetLogScreenEnabled(true);
    DebugStreamer* streamer = DebugStreamer::Instance();
    // A Ref turns false once its object is destroyed, so it can be checked afterwards where a raw
    // pointer would dangle. No frame is stepped before that check, so the destruction must happen
    // inside SetEnabled.
    engine::Ref<engine::GameObject> text(streamer->textObject());
    ASSERT_TRUE(text);
    streamer->SetEnabled(false);
    EXPECT_FALSE(text);
    EXPECT_EQ(streamer->textObject(), nullptr);

    streamer->SetEnabled(true);
    logger.LogToScreen("still logged");
    fx.Step();
    EXPECT_EQ(streamer->displayText, "still logged");
}

TEST_F(ScreenLogTest, SceneLoadTakesTheStreamerAndItsTextAway) {
    logger.SetLogScreenEnabled(true);
    logger.LogToScreen("before");
    engine::Ref<DebugStreamer> old(DebugStreamer::Instance());
    engine::Ref<engine::GameObject> text(old->textObject());
    engine::SceneManager::LoadScene(2);
    EXPECT_FALSE(old);
    EXPECT_FALSE(text);

    // The logger's switch survives the load, and this line goes to a newly created streamer. The
    // old history is gone with the old one, so only "after" is shown.
    logger.LogToScreen("after");
    fx.Step();
    DebugStreamer* fresh = DebugStreamer::Instance();
    EXPECT_EQ(fresh->displayText, "after");
    EXPECT_EQ(engine::CountObjectsOfType<DebugStreamer>(), 1);
}

TEST_F(ScreenLogTest, WithoutAWidgetTheLogStillKeepsItsLines) {
    // This undoes the factory from SetUp, so the streamer runs without a widget and the fake is
    // never called.
    DebugStreamer::SetTextFactory(nullptr);
    logger.SetLogScreenEnabled(true);
    logger.LogToScreen("quiet");
    fx.Step();
    EXPECT_EQ(DebugStreamer::Instance()->displayText, "quiet");
    EXPECT_EQ(seen->sets, 0);
}

TEST(ZorvLoggerTest, DebugLogNamesTheCaller) {
    FreshLogger logger;
    engine::LogCapture log;
    logger.DebugLog("hello");
    logger.DebugLog(engine::Vector3(1, 2, 3));
    ASSERT_EQ(log.Lines().size(), 2u);
    const std::string& line = log.Lines()[0].second;
    // rfind with position 0 matches only at the start of the line, which makes this a prefix test.
    EXPECT_EQ(line.rfind("ZorvLogger ", 0), 0u) << line;
    // The logged caller is this very test, so renaming the test means changing this string too.
    EXPECT_NE(line.find("DebugLogNamesTheCaller"), std::string::npos) << line;
    EXPECT_NE(line.find(" : hello"), std::string::npos) << line;
    EXPECT_NE(log.Lines()[1].second.find(" : (1, 2, 3)"), std::string::npos);

    logger.SetDebugLogEnabled(false);
    logger.DebugLog("muted");
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace vd
