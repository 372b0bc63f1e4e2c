/*
 * Checks that the label-based text factory gives the on-screen log a red label, and that lines
 * reach it joined by newlines with their colour markup printed literally.
 */
#include <gtest/gtest.h>

#include "core/diagnostics/DebugStreamer.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {
namespace {

TEST(DebugStreamerLabel, TheDefaultTextIsARedLabelOfTheWidgetKit) {
    engine::testkit::EngineFixture fx;
    DebugStreamer::SetTextFactory(DebugStreamer::LabelTextFactory());
    DebugStreamer* streamer = DebugStreamer::Instance();
    ASSERT_NE(streamer->textObject(), nullptr);
    auto* label = streamer->textObject()->GetComponent<engine::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color(), engine::Color(1, 0, 0, 1));

    streamer->messages = {"speed [ff0000]120", "gear 3"};
    fx.Step();
    EXPECT_EQ(label->text(), "speed [ff0000]120\ngear 3");
    EXPECT_EQ(label->printedText(), "speed [ff0000]120\ngear 3") << "log lines print as they stand";
    // The factory is static state that outlives the fixture, so it is cleared for the tests that
    // follow.
    DebugStreamer::SetTextFactory(nullptr);
}

}  // namespace
}  // namespace vd
