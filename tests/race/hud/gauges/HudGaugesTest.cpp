/*
 * Drives race gauges frame by frame through the HUD fixture and checks the needle angles, fill
 * amounts, marker positions and texts they end up with. One fixture builds an RPM dial with its
 * needle and marks. The other builds a centre progress gauge and a right-hand twin with the same
 * set of widgets and links them, so that one call on the centre gauge can be followed into either
 * layout. Widgets are wired first, then a frame is stepped, and only then are values fed in. Sizes
 * in the setup, such as the 600 wide track, are the base of the expected pixel numbers.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/hud/gauges/AnalogGauge.h"
#include "race/hud/HudFixture.h"
#include "race/hud/gauges/RPMMeterCircular.h"
#include "race/hud/gauges/UICarrierMultiplayerGauge.h"

namespace {

using namespace vd;
using engine::GameObject;
using engine::ui::UISprite;
using engine::ui::UIWidget;

class HudGaugesTest : public vd::testing::HudFixture {
protected:
    // An RPM dial 0..10000 with a needle and the three kinds of marks.
    RPMMeterCircular* Dial() {
        // Init runs last, once the needle, the range and the marks are in place. The needle sweeps
        // 270 degrees over 10000, which gives the 0.027 degrees per unit used in the expectations.
        auto* dial = Add<RPMMeterCircular>("Dial");
        dial->needle = GameObject::Create("Needle", dial->transform());
        dial->maxValue = 10000;
        limit = Make<UISprite>("Limit", dial->gameObject());
        red = Make<UISprite>("Red", dial->gameObject());
        numbers = Make<UISprite>("Numbers", dial->gameObject());
        dial->MaxRPMSprites = {limit};
        dial->RedLineSprite = red;
        dial->NumberSprite = numbers;
        dial->Init();
        return dial;
    }
    UISprite* limit = nullptr;
    UISprite* red = nullptr;
    UISprite* numbers = nullptr;
};

// The target of 5000 is far beyond one step, so the value shows the cap itself: 160 after the
// first call and 320 after a further frame. The angle is then 135 - 320 * 0.027 = 126.36.
TEST_F(HudGaugesTest, RpmNeedleMovesAtMost160PerRealFrameAlsoWhilePaused) {
    auto* dial = Dial();
    fx.Step();
    engine::Time::SetTimeScale(0.00001f);  // paused: the step uses real time
    fx.Step();
    dial->SetValue(5000);
    EXPECT_NEAR(dial->Value(), 160.0f, 0.01f);
    fx.Step();
    dial->SetValue(5000);
    EXPECT_NEAR(dial->Value(), 320.0f, 0.01f);
    // 135 at 0, -135 at 10000.
    EXPECT_NEAR(dial->NeedleAngle(), 135.0f - 320.0f * 0.027f, 1e-3f);
}

TEST_F(HudGaugesTest, NeedlePassesTheScaleEndByFivePercentAtMost) {
    auto* dial = Dial();
    // A huge speed takes the per-frame cap out of play, so a single call reaches the end stop.
    // 20000 is held at 10000 * 1.05 = 10500, and the needle stands 13.5 degrees past -135, at
    // -148.5.
    dial->MaxSpeed = 1e9f;
    fx.Step();
    dial->SetValue(20000);
    EXPECT_FLOAT_EQ(dial->Value(), 10500.0f);
    EXPECT_NEAR(dial->NeedleAngle(), -135.0f - 0.05f * 270.0f, 1e-3f);
}

TEST_F(HudGaugesTest, MarksFollowTheCarsLimitsAndASpanOfZeroLeavesThem) {
    auto* dial = Dial();
    // 0.9 is a value that the calculations below do not produce, so finding it again proves that
    // the call left the mark alone.
    limit->SetFillAmount(0.9f);
    red->SetFillAmount(0.9f);
    dial->SetRMPLimit(5000, 5000, 10000, 0.5f, 0.122f);  // at the lowest limit: unchanged
    EXPECT_FLOAT_EQ(limit->fillAmount(), 0.9f);
    // The fill falls from 0.5 at 5000 to 0.122 at 10000, a range of 0.378. 7500 is halfway, so
    // 0.189 is taken off and 0.311 remains.
    dial->SetRMPLimit(7500, 5000, 10000, 0.5f, 0.122f);
    EXPECT_NEAR(limit->fillAmount(), 0.5f - 2500.0f * 0.378f / 5000.0f, 1e-6f);
    // The same rule with a range of 1 - 0.265 = 0.735: 7000 lies 2000 into a span of 5000, so the
    // fill is 1 - 0.294 = 0.706.
    dial->SetRedline(7000, 5000, 10000, 1, 0.265f);
    EXPECT_NEAR(red->fillAmount(), 1 - 2000.0f * 0.735f / 5000.0f, 1e-6f);

    // 7500 and 8500 both round to 8 (halves to even): the numbers are cut at 8500.
    dial->SetRMPLimitNumber(7500, 5000, 10000, 0.5f, 0.122f);
    // The numbers fill the other way: the amount grows with the limit. A cut at 8500 gives 0.5 +
    // 0.378 * 3500 / 5000 = 0.7646.
    const float at7500 = numbers->fillAmount();
    dial->SetRMPLimitNumber(8500, 5000, 10000, 0.5f, 0.122f);
    EXPECT_FLOAT_EQ(numbers->fillAmount(), at7500);
    EXPECT_NEAR(at7500, 0.5f + 0.378f * (8500.0f - 5000.0f) / 5000.0f, 1e-6f);

    // Scale data whose end equals the lowest limit: no inf or NaN, the marks stay.
    dial->maxValue = 5000;
    // Only the dial's maxValue has changed, the arguments still say 10000, so it is the dial's own
    // scale that makes the span zero. A limit of 7000 on the earlier span would give 0.3488;
    // finding 0.311 shows that nothing was written.
    dial->SetRMPLimit(7000, 5000, 10000, 0.5f, 0.122f);
    dial->SetRedline(7000, 5000, 10000, 1, 0.265f);
    dial->SetRMPLimitNumber(7000, 5000, 10000, 0.5f, 0.122f);
    EXPECT_NEAR(limit->fillAmount(), 0.5f - 2500.0f * 0.378f / 5000.0f, 1e-6f);
    EXPECT_NEAR(red->fillAmount(), 1 - 2000.0f * 0.735f / 5000.0f, 1e-6f);
    EXPECT_FLOAT_EQ(numbers->fillAmount(), at7500);
}

// Covers the two ways a value arrives: at once for the first value after the gauge becomes active,
// and as a sweep after that. Switching the object off and on makes the next value a first one
// again, so a gauge that returns does not sweep from an outdated reading.
TEST_F(HudGaugesTest, AnAnalogGaugeShownAgainJumpsToTheValue) {
    auto* gauge = Add<AnalogGauge>("Analog");
    gauge->needle = GameObject::Create("Needle", gauge->transform());
    gauge->MaxSpeed = 100;
    fx.Step();
    gauge->SetValue(100);
    EXPECT_FLOAT_EQ(gauge->Value(), 100.0f);  // the first value is taken at once
    gauge->SetValue(0);
    EXPECT_GT(gauge->Value(), 0.0f);  // then it sweeps
    gauge->gameObject()->SetActive(false);
    gauge->gameObject()->SetActive(true);
    gauge->SetValue(0);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.0f);
}

// Holds a centre gauge and its right-hand twin, each under its own parent, because switching the
// layout turns a whole parent on or off.
class ProgressGaugeTest : public vd::testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        centreParent = GameObject::Create("Centre", root->transform());
        rightParent = GameObject::Create("Right", root->transform());
        gauge = Build<UICarrierMultiplayerGauge>(centreParent);
        twin = Build<UICarrierMultiplayerGauge2>(rightParent);
        // The links to the twin and to both parents are set before the frame is stepped, so the
        // gauge starts with its layout complete.
        gauge->RightGauges = twin;
        gauge->CenterGaugesParent = centreParent;
        gauge->RightGaugesParent = rightParent;
        gauge->RaceInfoWidget = Make("Info", centreParent);
        gauge->RaceInfoLabel = Make<engine::ui::UILabel>("InfoLabel", gauge->RaceInfoWidget->gameObject());
        fx.Step();
    }
    // Gives either gauge type the same widgets, so an expectation in pixels holds for both. The
    // track is 600 wide, the duel strip 300 by 30, and the bar starts with a width of 0.
    template <typename G>
    G* Build(GameObject* parent) {
        auto* g = Add<G>("Gauge", parent);
        g->RaceProgressWidget = Make("Progress", parent, 0, 300, 600, 80);
        auto* panel = g->RaceProgressWidget->gameObject();
        g->CheckPointRace = Make("CheckPoints", panel);
        g->TimeRace = Make("Time", panel);
        g->OvertakeRace = Make("Overtakes", panel);
        g->PointBasedRace = Make("Points", panel);
        g->MultiplayerRace = Make("Duel", panel, 0, 0, 300, 30);
        g->PlayerVehicle = Make("Player", g->MultiplayerRace->gameObject());
        g->OpponentVehicle = Make("Opponent", g->MultiplayerRace->gameObject());
        g->DistanceSprite = Make("Track", panel, 0, 0, 600, 10);
        // Five marks are more than the three checkpoints used below, which lets a test see that
        // the surplus ones are switched off.
        for (int i = 0; i < 5; ++i) g->MarkSprites.push_back(Make("Mark", panel));
        g->PlayerCarSprite = Make("Bar", panel, 0, 0, 0, 10);
        g->TimeRaceRemainingDistance = Make<engine::ui::UILabel>("Distance", panel);
        g->TimeRaceRemainingTime = Make<engine::ui::UILabel>("TimeLeft", panel);
        g->TimeAdded = Make("TimeAdded", panel);
        g->TimeAddedLabel = Make<engine::ui::UILabel>("TimeAddedLabel", g->TimeAdded->gameObject());
        return g;
    }
    GameObject* centreParent = nullptr;
    GameObject* rightParent = nullptr;
    UICarrierMultiplayerGauge* gauge = nullptr;
    UICarrierMultiplayerGauge2* twin = nullptr;
};

// Three checkpoints of 1000 make a track of 3000 over 600 pixels. The marks stand at 200, 400 and
// 600, and 1500 travelled gives a bar of 300. The remaining 1234 is shown in thousands with two
// decimals and a leading zero.
TEST_F(ProgressGaugeTest, CheckpointsSitAlongTheTrackAndTheBarGrowsWithTheDistance) {
    gauge->SetGaugeMode(false, CarrierInfo::ECarrierInfoType::eCheckPoint, "REACH", "", 1000, 60, 3);
    ASSERT_TRUE(gauge->CheckPointRace->gameObject()->activeSelf());
    EXPECT_FALSE(gauge->OvertakeRace->gameObject()->activeSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(gauge->MarkSprites[i]->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(gauge->MarkSprites[i]->transform()->localPosition().x, 200.0f * (i + 1));
    }
    EXPECT_FALSE(gauge->MarkSprites[3]->gameObject()->activeSelf());
    gauge->UpdateCheckpointRace(1500, 1234, 30);
    EXPECT_EQ(gauge->PlayerCarSprite->width(), 300);
    EXPECT_EQ(gauge->TimeRaceRemainingDistance->text(), "01.23");

    // A count or a distance of 0 keeps the bar at width 0.
    for (auto [distance, count] : {std::pair{0, 3}, std::pair{1000, 0}}) {
        gauge->SetGaugeMode(false, CarrierInfo::ECarrierInfoType::eCheckPoint, "", "", distance, 60, count);
        gauge->UpdateCheckpointRace(1500, 0, 30);
        EXPECT_EQ(gauge->PlayerCarSprite->width(), 0) << distance << " x " << count;
    }
}

TEST_F(ProgressGaugeTest, MilesDivideByOnePointSixAndTheTimeTurnsRedOnlyOnACrossing) {
    // The units are chosen before this gauge is built and started; the two gauges of the fixture
    // were started before the change. 1234 / 1600 is 0.771, shown as 00.77.
    PlayerData::Instance().SetUnits(1);
    auto* miles = Build<UICarrierMultiplayerGauge2>(root);
    fx.Step();
    miles->UpdateTimeRace(1234, 10);
    EXPECT_EQ(miles->TimeRaceRemainingDistance->text(), "00.77");
    EXPECT_EQ(miles->TimeRaceRemainingTime->color(), engine::Color::white());  // exactly 10: no change
    miles->UpdateTimeRace(1234, 9.9f);
    EXPECT_EQ(miles->TimeRaceRemainingTime->color(), engine::Color::white());  // 10 is no crossing
    // Going up to 11 first gives the next update a previous time above 10, and the fall to 9.9
    // then counts as a crossing.
    miles->UpdateTimeRace(1234, 11);
    miles->UpdateTimeRace(1234, 9.9f);
    EXPECT_EQ(miles->TimeRaceRemainingTime->color(), Config::Menu::RedColor);
}

TEST_F(ProgressGaugeTest, TheRightLayoutTakesTheUpdatesWhileItIsOn) {
    gauge->SetGaugeMode(false, CarrierInfo::ECarrierInfoType::eCheckPoint, "", "", 1000, 60, 3);
    // 600 of 3000 on a 600 wide track makes the centre bar 120, a width that differs from the 300
    // the twin gets later, so the two cannot be confused.
    gauge->UpdateCheckpointRace(600, 400, 30);
    gauge->SetRightGauges(true);
    EXPECT_FALSE(centreParent->activeSelf());
    // The call still goes to the centre gauge, which passes it on. The twin reaches 300 only if it
    // also knows the distance and count that were set before the switch.
    gauge->UpdateCheckpointRace(1500, 500, 30);
    EXPECT_EQ(twin->PlayerCarSprite->width(), 300);
    EXPECT_EQ(gauge->PlayerCarSprite->width(), 120);  // its last own update
    // Switching back does not replay what the twin received: the centre bar keeps 120 until its
    // own next update.
    gauge->SetRightGauges(false);
    EXPECT_TRUE(centreParent->activeSelf());
    EXPECT_EQ(gauge->PlayerCarSprite->width(), 120);
}

// The chase view puts the gauge on the right: the centre's goal text cannot show there, and the
// right panel comes down all the same.
TEST_F(ProgressGaugeTest, InTheRightLayoutTheRightPanelComesDownAtTheStart) {
    gauge->Hide(0, 0);
    twin->Hide(0, 0);
    gauge->SetRightGauges(true);
    gauge->Show(0.27f, 1.7f, 1.2f);
    // Five seconds outlast the three durations given to Show, which add up to 3.17.
    Run(5.0);
    EXPECT_TRUE(twin->RaceProgressWidget->gameObject()->activeSelf());
}

// In a duel the 3000 is the whole length and is not multiplied by the count of 10. The strip is
// 300 wide around its middle, so a full distance lies at 150 and none at -150. The second number
// moves a marker across the strip with its sign turned: 7.5 becomes -15, half the height of 30.
TEST_F(ProgressGaugeTest, DuelMarkersRunAlongTheStrip) {
    gauge->SetGaugeMode(true, CarrierInfo::ECarrierInfoType::eCheckPoint, "WIN", "", 3000, 100, 10);
    EXPECT_TRUE(gauge->MultiplayerRace->gameObject()->activeSelf());
    EXPECT_FALSE(gauge->CheckPointRace->gameObject()->activeSelf());
    gauge->UpdateMultiplayerRace({3000, 0}, {0, 7.5f});
    EXPECT_FLOAT_EQ(gauge->PlayerVehicle->transform()->localPosition().x, 150.0f);
    EXPECT_FLOAT_EQ(gauge->OpponentVehicle->transform()->localPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(gauge->OpponentVehicle->transform()->localPosition().y, -15.0f);
}

TEST_F(ProgressGaugeTest, TheGoalTextShowsOnceThenThePanelComesDown) {
    gauge->Hide(0, 0);  // as the HUD does when it starts
    gauge->Show(0.27f, 1.7f, 1.2f);
    // At 1.9 seconds the text is still up and the panel has not come yet; by 4.9 seconds they have
    // changed places. Checking both widgets each time shows that they do not overlap at these
    // moments.
    Run(1.9);
    EXPECT_TRUE(gauge->RaceInfoWidget->gameObject()->activeSelf());
    EXPECT_FALSE(gauge->RaceProgressWidget->gameObject()->activeSelf());
    Run(3.0);
    EXPECT_FALSE(gauge->RaceInfoWidget->gameObject()->activeSelf());
    EXPECT_TRUE(gauge->RaceProgressWidget->gameObject()->activeSelf());
    gauge->Hide(0.1f, 0);
    Run(0.3);
    gauge->Show(0.1f, 1.7f, 1.2f);  // after a continue: the panel only
    Run(0.4);
    EXPECT_FALSE(gauge->RaceInfoWidget->gameObject()->activeSelf());
    EXPECT_TRUE(gauge->RaceProgressWidget->gameObject()->activeSelf());
}

}  // namespace
