/*
 * Checks a counter that writes a number running from a start to a target value into a label, one
 * step per frame, and calls back once when it is done. Constructing a PointsCounter starts it and
 * already writes the first text, so the label, the culture and a finished frame must be in place
 * before. The tests then step the fixture and read the label's text and the completion count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/text/DisplayCulture.h"
#include "core/ui/PointsCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {
namespace {

using engine::testkit::EngineFixture;
using engine::ui::UILabel;
using Format = PointsCounter::EPointsCounterFormat;

class PointsCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        // The culture is static state, shared by the whole process, so it is set before each test
        // and reset in TearDown.
        DisplayCulture::Set("");
        label = engine::GameObject::Create("Score")->AddComponent<UILabel>();
        fx.Step();  // the step is taken from the last frame's time
    }
    void TearDown() override { DisplayCulture::Reset(); }

    EngineFixture fx{1.0 / 60.0};
    UILabel* label = nullptr;
    // Callbacks write here through the captured fixture. The counters are locals of the test
    // bodies, so they are gone before this member is.
    int completions = 0;
};

TEST_F(PointsCounterTest, TextsOfEachFormat) {
    struct Case {
        const char* culture;
        Format format;
        float value;
        const char* text;
    };
    // Halves round away from zero: 12.5 gives 13 and 12.25 gives 12.3, where rounding to even
    // would give 12 and 12.2. A small negative shows no minus sign. Times cut the tenths, so 75.36
    // reads 1:15.3 and not 1:15.4. Metres get no thousands separator.
    const Case cases[] = {
        {"", Format::METER_FORMAT, 12.6f, "13 m"},
        {"", Format::INTEGER, 12.5f, "13"},
        {"", Format::INTEGER, -0.4f, "0"},
        {"", Format::ONE_DECIMAL_DIGIT, 12.25f, "12.3"},
        {"", Format::TWO_DECIMAL_DIGIT, 3.14159f, "3.14"},
        {"", Format::TIME_FORMAT, 75.36f, "1:15.3"},
        {"de-DE", Format::ONE_DECIMAL_DIGIT, 12.25f, "12,3"},
        {"de-DE", Format::TWO_DECIMAL_DIGIT, 0.0f, "0,00"},
        {"de-DE", Format::METER_FORMAT, 1234.0f, "1234 m"},
    };
    for (const Case& c : cases) {
        DisplayCulture::Set(c.culture);
        // A missing text becomes "?" and fails with the case printed.
        EXPECT_EQ(PointsCounter::FormatValue(c.value, c.format).value_or("?"), c.text)
            << c.culture << " " << static_cast<int>(c.format) << " " << c.value;
    }
    EXPECT_FALSE(PointsCounter::FormatValue(1.0f, static_cast<Format>(7)).has_value());

    // An unknown format leaves the label as the start set it.
    PointsCounter counter("x", label, static_cast<Format>(7), 0, 10, 0, [] {});
    EXPECT_EQ(label->text(), "0");
}

TEST_F(PointsCounterTest, CountsUpOverOneSecondOfFrames) {
    for (float scale : {1.0f, 1.2f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        // The step comes from the last frame's time, so one frame has to run under the new scale
        // before the counter is created.
        fx.Step();
        completions = 0;
        PointsCounter counter("cash", label, Format::INTEGER, 0, 100, 1.0f, [&] { ++completions; });
        std::vector<std::string> texts{label->text()};
        int frames = 0;
        // The frame limit keeps a counter that never completes from hanging the test.
        while (completions == 0 && frames < 200) {
            fx.Step();
            ++frames;
            texts.push_back(label->text());
        }
        ASSERT_GE(texts.size(), 3u);
        // 100 points over 60 frames make about 1.67 per frame: 1.67, 3.33 and 5 read as 2, 3 and
        // 5. At scale 1.2 a step from scaled time would be 2 and the texts 2, 4 and 6, so equal
        // texts prove that real time is used.
        EXPECT_EQ(texts[0], "2");
        EXPECT_EQ(texts[1], "3");
        EXPECT_EQ(texts[2], "5");
        EXPECT_EQ(texts.back(), "100");
        EXPECT_NEAR(frames, 60, 1) << "about one second of real time";
        // Further frames must not complete the count a second time.
        fx.Step(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(PointsCounterTest, ZeroTimeShowsTheTargetThenCompletesNextFrame) {
    PointsCounter counter("n", label, Format::INTEGER, 0, 100, 0.0f, [&] { ++completions; });
    EXPECT_EQ(label->text(), "100");
    EXPECT_EQ(completions, 0) << "exactly at the target is not past it";
    fx.Step();
    EXPECT_EQ(label->text(), "100");
    EXPECT_EQ(completions, 1);
}

TEST_F(PointsCounterTest, EqualValuesCompleteInsideCreationWithoutPrefix) {
    // The callback runs before the constructor returns, so it must not use the counter itself. The
    // text is the bare number, without the "+" and without the metre unit.
    PointsCounter counter("n", label, Format::METER_FORMAT, 50, 50, 1.0f, "+", [&] { ++completions; });
    EXPECT_EQ(label->text(), "50");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(counter.Name(), "n");
}

TEST_F(PointsCounterTest, CountsDownWithTheCulturesSeparatorAndPrefix) {
    DisplayCulture::Set("de-DE");
    PointsCounter counter("time", label, Format::TWO_DECIMAL_DIGIT, 10, 0, 0.5f, "T ",
                          [&] { ++completions; });
    // Starts above the first shown value, about 9.67, so that the strict comparison already holds
    // in the first round.
    float last = 11;
    while (completions == 0 && engine::Time::frameCount() < 200) {
        const std::string text = label->text();
        ASSERT_EQ(text.rfind("T ", 0), 0u) << text;
        // The text behind the two-character prefix is read back with the same culture, since
        // "9,67" depends on its decimal comma.
        const float value = *DisplayCulture::ParseFloat(text.substr(2));
        EXPECT_LT(value, last);
        last = value;
        fx.Step();
    }
    EXPECT_EQ(label->text(), "T 0,00");
}

TEST_F(PointsCounterTest, APauseKeepsTheStepFixedAtStart) {
    PointsCounter counter("n", label, Format::INTEGER, 0, 60, 1.0f, [&] { ++completions; });
    engine::Time::SetTimeScale(0.00001f);
    // The step is 1 per frame, the first taken at creation, so 58 frames lead to 59 of 60. The
    // next three reach the target and pass it, although the time scale is now tiny.
    fx.Step(58);
    EXPECT_EQ(completions, 0);
    fx.Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(PointsCounterTest, ADeactivatedLabelEndsTheCountWithoutCompletion) {
    PointsCounter counter("n", label, Format::INTEGER, 0, 100, 1.0f, [&] { ++completions; });
    fx.Step(10);
    label->gameObject()->SetActive(false);
    fx.Step(100);
    // Activating the label again must not resume the count, which stopped far below 100.
    label->gameObject()->SetActive(true);
    fx.Step(100);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(counter.CurrentValue() >= 100.0f);
}

TEST_F(PointsCounterTest, NoLabelOrNoNumberStartsNothing) {
    PointsCounter none("n", nullptr, Format::INTEGER, 0, 100, 1.0f, [&] { ++completions; });
    // No comparison with NaN succeeds, so a count towards it could never finish; it has to be
    // refused at the start.
    PointsCounter nan("n", label, Format::INTEGER, 0, std::numeric_limits<float>::quiet_NaN(), 1.0f,
                      [&] { ++completions; });
    fx.Step(100);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(nan.IsRunning());
    EXPECT_EQ(label->text(), "");
}

}  // namespace
}  // namespace vd
