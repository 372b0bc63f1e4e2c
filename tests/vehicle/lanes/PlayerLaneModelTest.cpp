/*
 * Checks how the lane model picks a hold in CheckStep and then shifts the car's transform in
 * MoveStep. The model carries lateral speed and eased steering from one step to the next, so the
 * order of moves and checks matters. Expected positions follow from the car's width and the frame
 * times set in the shared frame builder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "vehicle/lanes/PlayerLaneModel.h"

namespace vd::testing {
namespace {

using Hold = PlayerLaneModel::Hold;

// A 2 m by 4 m car whose body box is its own frame.
class LaneModel : public ::testing::Test {
protected:
    void SetUp() override { car = engine::GameObject::Create("Car")->transform(); }

    // Also moves the car, so building a new frame discards the position the last step left.
    PlayerLaneModel::Frame At(float x, float steer) {
        car->SetPosition({x, 0.0f, 0.0f});
        PlayerLaneModel::Frame frame;
        frame.car = car;
        frame.box = car;
        frame.width = 2.0f;
        frame.length = 4.0f;
        frame.steer = steer;
        frame.smoothing = 6.0f;
        frame.handlingConstant = 8.0f;
        frame.speedKmh = 100.0f;
        frame.maxHandlingDamp = 5.0f;
        frame.maxRotationDamp = 50.0f;
        frame.dT = 1.0f / 60.0f;
        // The frame time over the 1.2 that fx is built with: 0.016667 / 1.2 = 0.013889 s.
        frame.dtl = frame.dT / 1.2f;
        return frame;
    }
    float X() const { return car->position().x; }

    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.2f};
    engine::Transform* car = nullptr;
    PlayerLaneModel lanes;
};

TEST_F(LaneModel, FreeSteeringSlidesByTheRealFrameTimeAndFeedsTheNextScrape) {
    const PlayerLaneModel::Frame frame = At(0.0f, 1.0f);
    ASSERT_EQ(lanes.CheckStep(frame).hold, Hold::Free);
    lanes.MoveStep(frame, Hold::Free);
    EXPECT_GT(lanes.MoveSteer(), 0.0f);
    EXPECT_LT(lanes.MoveSteer(), 1.0f);  // eased in, not jumped
    EXPECT_FLOAT_EQ(lanes.LateralSpeed(), lanes.MoveSteer() * frame.handlingConstant);
    EXPECT_FLOAT_EQ(X(), frame.dtl * lanes.LateralSpeed());
    EXPECT_FALSE(lanes.Scraping());
    EXPECT_FLOAT_EQ(lanes.CheckStep(frame).scrapeMagnitude, std::abs(lanes.LateralSpeed() / 11.0f));
}

TEST_F(LaneModel, AnEdgeHoldsOnlyWhileSteeringIntoItAndPullsTheCarBackInside) {
    EXPECT_EQ(lanes.CheckStep(At(6.5f, 0.5f)).hold, Hold::RightEdge);
    // Zero steering still counts as held here; steering away is what frees the car.
    EXPECT_EQ(lanes.CheckStep(At(6.5f, 0.0f)).hold, Hold::RightEdge);
    EXPECT_EQ(lanes.CheckStep(At(6.5f, -0.5f)).hold, Hold::Free);
    EXPECT_EQ(lanes.CheckStep(At(-6.5f, -0.5f)).hold, Hold::LeftEdge);
    EXPECT_EQ(lanes.CheckStep(At(-6.5f, 0.5f)).hold, Hold::Free);

    // Builds up lateral speed first, so the zeros below prove that the edge step cleared it.
    lanes.MoveStep(At(0.0f, 1.0f), Hold::Free);
    ASSERT_GT(lanes.LateralSpeed(), 0.0f);
    lanes.MoveStep(At(6.5f, 0.5f), Hold::RightEdge);
    EXPECT_FLOAT_EQ(X(), 6.3f);  // 0.2 m a step toward 6.03
    EXPECT_EQ(lanes.LateralSpeed(), 0.0f);
    EXPECT_EQ(lanes.MoveSteer(), 0.0f);
    EXPECT_TRUE(lanes.Scraping());
}

TEST_F(LaneModel, ABlockerHoldsTheCarBesideItWithoutScraping) {
    PlayerLaneModel::Frame frame = At(0.0f, -0.5f);
    frame.blocked = true;
    // Centred on 0 and 2 m wide, the car has its left side at x = -1, level with this blocker.
    frame.leftBlockerX = -1.0f;
    frame.rightBlockerX = 5.0f;
    EXPECT_EQ(lanes.CheckStep(frame).hold, Hold::LeftBlocker);
    frame.steer = 0.5f;
    EXPECT_EQ(lanes.CheckStep(frame).hold, Hold::Free);  // steering away
    frame.steer = -0.5f;
    // The blocker positions stay set, which shows they count only while blocked is true.
    frame.blocked = false;
    EXPECT_EQ(lanes.CheckStep(frame).hold, Hold::Free);

    frame.blocked = true;
    lanes.MoveStep(frame, Hold::LeftBlocker);
    EXPECT_NEAR(X(), 0.0005f, 1e-6f);  // its width off the blocker's near side
    EXPECT_EQ(lanes.MoveSteer(), 0.0f);
    EXPECT_FALSE(lanes.Scraping());
}

}  // namespace
}  // namespace vd::testing
