/*
 * Checks the start count-down, the overtake popups with their combo counter, and the score
 * multiplier badges by running them on the fake clock. Each test wires the public fields of a
 * component by hand, lets a frame or more pass so that it starts, calls it as the race would, and
 * then reads labels, positions, scales and active flags. The waits are chosen to fall clearly
 * before or after the moment a change is due, so changing a duration in a component means working
 * out the waits here again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timers/ZorvTimer.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "race/hud/HudFixture.h"
#include "race/hud/popups/ScoreMultipliedHandler.h"
#include "race/hud/popups/StartTimer.h"
#include "race/hud/popups/UIOvertake.h"
#include "race/hud/popups/UIOvertakeCombo.h"

namespace {

using namespace vd;
using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UIWidget;

// An empty behaviour, used where a test needs some component to stand as the owner of a timer.
struct Plain : engine::Behaviour {};

class HudWidgetsTest : public vd::testing::HudFixture {};

TEST_F(HudWidgetsTest, CountDownShowsDigitsThenGoAtTwoPointSevenOneSecondsReal) {
    auto* timer = Add<StartTimer>("StartTimer");
    timer->Widget = Make("Panel");
    timer->timeLabel = Make<UILabel>("Digits", timer->Widget->gameObject());
    fx.Step();
    int completions = 0;
    timer->OnComplete.Subscribe([&] { ++completions; });

    // The digit shown at each real time, read every frame (03 is set again when crossing 3).
    std::vector<std::pair<double, std::string>> changes;
    timer->Run();
    const double start = fx.clock().Now();
    std::string last;
    while (fx.clock().Now() - start < 3.0) {
        // Compares text rather than counting writes, so setting 03 a second time adds no entry and
        // four changes remain: 03, 02, 01, GO.
        if (timer->timeLabel->text() != last) {
            last = timer->timeLabel->text();
            changes.emplace_back(fx.clock().Now() - start, last);
        }
        fx.Step();
    }
    // The digits change after 1.8, 2.8 and 3.8 units of a count that runs 1.4 times as fast as
    // real time: 1.286 s, 2.0 s and 2.714 s. The tolerance is one frame, because the text is read
    // once a frame.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].second, "03");
    EXPECT_EQ(changes[1].second, "02");
    EXPECT_NEAR(changes[1].first, 1.8 / 1.4, 1.0 / 60 + 1e-6);
    EXPECT_EQ(changes[2].second, "01");
    EXPECT_NEAR(changes[2].first, 2.8 / 1.4, 1.0 / 60 + 1e-6);
    EXPECT_EQ(changes[3].second, "GO");
    EXPECT_NEAR(changes[3].first, 3.8 / 1.4, 1.0 / 60 + 1e-6);
    EXPECT_EQ(completions, 1);

    // GO stays 0.5 s, then the panel fades out over 0.5 s.
    Run(0.1);
    // The loop ended near 3.0 s, about 0.29 s after GO. This wait makes it 0.39 s, inside the
    // hold; the next makes it 1.19 s, past hold and fade together.
    EXPECT_TRUE(timer->Widget->gameObject()->activeSelf());
    Run(0.8);
    EXPECT_FALSE(timer->Widget->gameObject()->activeSelf());
    // The fade must give the alpha back once the panel is off, or the next count-down would run
    // unseen.
    EXPECT_FLOAT_EQ(timer->Widget->alpha(), 1.0f);

    // A stopped count-down runs again from its full length, and reaches its new subscriber.
    timer->OnComplete.Subscribe([&] { ++completions; });
    timer->Run();
    Run(1.0);
    timer->Stop();
    EXPECT_FALSE(timer->Widget->gameObject()->activeSelf());
    timer->Run();
    EXPECT_EQ(timer->timeLabel->text(), "03");
    // 2.6 s is just short of the 2.714 s that a full run takes, so a run resumed from where Stop
    // left it would already have completed here.
    Run(2.6);
    EXPECT_EQ(completions, 1);
    Run(0.2);
    // Up by one, not two: the subscriber of the first run is not called again, while the one added
    // before the stopped run has survived Stop.
    EXPECT_EQ(completions, 2);
}

TEST_F(HudWidgetsTest, PopupsRiseInTurnAndTheComboShowsFromTheSecondOvertake) {
    auto* popups = Add<UIOvertake>("Popups");
    for (int i = 0; i < 2; ++i) {
        auto* container = Make("Container", popups->gameObject());
        popups->Containers.push_back(container);
        // Labels start switched off, so finding one active later proves that Overtake turned it
        // on.
        popups->OvertakeLabels.push_back(Make<UILabel>("Label", container->gameObject(), 0, 0, 100, 40, false));
    }
    auto* combo = Add<UIOvertakeCombo>("Combo");
    combo->AnimationRoot = Make("Area", nullptr, 0, 0, 1280, 200);
    combo->ComboWidget = Make("ComboWidget", combo->AnimationRoot->gameObject(), 500, 0, 120, 60);
    combo->ComboLabel = Make<UILabel>("Count", combo->ComboWidget->gameObject());
    combo->ComboSprite = Make<engine::ui::UISprite>("Bar", combo->ComboWidget->gameObject());
    auto* raceObject = Add<Plain>("Race");
    ZorvTimer comboTimer(4.0f, "Combo", 1.0f, true);
    fx.Step(2);
    EXPECT_FALSE(combo->ComboWidget->gameObject()->activeSelf());

    // The sign picks the side: 1 puts the container at x = 250 and -1 at x = -250. The text gets a
    // plus sign in front.
    popups->Overtake(1, "100");
    combo->SetCombo(1, engine::RefToPart(&comboTimer, raceObject));
    comboTimer.Start(raceObject);
    Run(0.15);
    EXPECT_EQ(popups->OvertakeLabels[0]->text(), "+100");
    EXPECT_FLOAT_EQ(popups->Containers[0]->transform()->localPosition().x, 250.0f);
    EXPECT_TRUE(popups->OvertakeLabels[0]->gameObject()->activeSelf());
    // A combo of one is no combo yet, so the widget stays hidden although its timer is running.
    EXPECT_FALSE(combo->ComboWidget->gameObject()->activeSelf());

    // The second popup takes the next container while the first is still rising, so the two do not
    // disturb each other.
    popups->Overtake(-1, "2s.");
    // Stopped and started again so that the bar counts a full 4 s from this overtake.
    comboTimer.Stop();
    combo->SetCombo(2, engine::RefToPart(&comboTimer, raceObject));
    comboTimer.Start(raceObject);
    Run(0.3);
    EXPECT_EQ(popups->OvertakeLabels[1]->text(), "+2s.");
    EXPECT_FLOAT_EQ(popups->Containers[1]->transform()->localPosition().x, -250.0f);
    EXPECT_TRUE(combo->ComboWidget->gameObject()->activeSelf());
    EXPECT_EQ(combo->ComboLabel->text(), "2");
    // The bar shows the share of time left: 3.7 / 4 = 0.925 after 0.3 s.
    EXPECT_NEAR(combo->ComboSprite->fillAmount(), (4.0 - 0.3) / 4.0, 0.02);

    // Popups have risen and gone after their 1.1 s; the combo leaves when its timer runs out.
    Run(1.0);
    EXPECT_FALSE(popups->OvertakeLabels[0]->gameObject()->activeSelf());
    EXPECT_NEAR(popups->OvertakeLabels[1]->transform()->localPosition().y, 300.0f, 1e-3f);
    // 0.3 + 1.0 + 3.0 = 4.3 s since the restart, past the 4 s of the combo timer.
    Run(3.0);
    EXPECT_FALSE(combo->IsActive());
    EXPECT_FALSE(combo->ComboWidget->gameObject()->activeSelf());
}

class MultiplierBadgeTest : public vd::testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        badge = Add<ScoreMultipliedHandler>("Badge");
        // Both badges are made active, so the first test's check that they are off shows the
        // handler hiding them by itself.
        badge->MultiplierWidget1 = Make("X2", badge->gameObject())->gameObject();
        badge->MultiplierWidget2 = Make("X4", badge->gameObject())->gameObject();
        badge->Widget1ScaleTween = Scale(badge->MultiplierWidget1.get());
        badge->Widget2ScaleTween = Scale(badge->MultiplierWidget2.get());
        auto* move = badge->MultiplierWidget1->AddComponent<engine::ui::TweenPosition>();
        move->from = {0, 0, 0};
        move->to = {-40, 0, 0};
        move->duration = 0.25f;
        move->SetEnabled(false);
        badge->Widget1PositionTween = move;
        fx.Step();
    }
    // Leaves the tween disabled and the object at scale zero, so a badge grows only once the
    // handler starts its tween. The 0.25 s duration is shorter than the 0.4 s the tests wait, so
    // scales are read at rest.
    static engine::ui::TweenScale* Scale(GameObject* go) {
        auto* s = go->AddComponent<engine::ui::TweenScale>();
        s->from = {0, 0, 0};
        s->to = {1, 1, 1};
        s->duration = 0.25f;
        s->SetEnabled(false);
        go->transform()->SetLocalScale({0, 0, 0});
        return s;
    }
    // Any index other than 1 means the second badge.
    bool On(int i) const { return (i == 1 ? badge->MultiplierWidget1 : badge->MultiplierWidget2)->activeSelf(); }
    float ScaleOf(int i) const {
        return (i == 1 ? badge->MultiplierWidget1 : badge->MultiplierWidget2)->transform()->localScale().x;
    }
    ScoreMultipliedHandler* badge = nullptr;
};

TEST_F(MultiplierBadgeTest, BadgesFollowTheMultiplierUpAndDown) {
    EXPECT_FALSE(On(1));
    EXPECT_FALSE(On(2));
    badge->SetMultiplier(2);
    Run(0.4);
    EXPECT_TRUE(On(1));
    EXPECT_FALSE(On(2));
    EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f);
    badge->SetMultiplier(4);
    Run(0.4);
    EXPECT_TRUE(On(2));
    EXPECT_FLOAT_EQ(ScaleOf(2), 1.0f);
    badge->SetMultiplier(2);
    Run(0.4);
    EXPECT_FALSE(On(2));  // shrunk, then switched off
    EXPECT_TRUE(On(1));
    badge->SetMultiplier(1);
    Run(0.4);
    EXPECT_FALSE(On(1));
}

TEST_F(MultiplierBadgeTest, FourToOneSwitchesBothOffAtOnce) {
    badge->SetMultiplier(2);
    // No frame passes between the two calls, so the second arrives while the first badge has not
    // begun to grow.
    badge->SetMultiplier(4);
    Run(0.4);
    badge->SetMultiplier(1);
    // Read without a frame in between: this drop skips the shrinking. The tween must be stopped
    // too, or it would go on scaling a badge that is off.
    EXPECT_FALSE(On(1));
    EXPECT_FALSE(On(2));
    EXPECT_FALSE(badge->Widget2ScaleTween->enabled());
}

TEST_F(MultiplierBadgeTest, OneStraightToFourGrowsBothBadges) {
    // Skipping 2 must still bring up the first badge, since a multiplier of 4 shows both.
    badge->SetMultiplier(4);
    Run(0.4);
    EXPECT_TRUE(On(1));
    EXPECT_TRUE(On(2));
    EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(2), 1.0f);
}

}  // namespace
