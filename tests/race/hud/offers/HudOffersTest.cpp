/*
 * Shows the timed offers of a race and checks that each is answered once at most, by a button or
 * by its time running out. The callbacks write an entry with a name and the seconds since the
 * offer was shown, so one log proves both which answer won and when. The moment of showing must be
 * stored before the offer opens, because the entries are measured from it. Durations are extended
 * by 0.18 seconds throughout, so an offer of 3.5 seconds lapses at 3.68.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/hud/HudFixture.h"
#include "race/hud/offers/UIBuyNitro.h"
#include "race/hud/offers/UIExtraLife.h"
#include "race/hud/offers/UIGameOverContinue.h"

namespace {

using namespace vd;
using engine::ui::UISprite;

class HudOffersTest : public vd::testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        offer = Add<UIGameOverContinue>("Continue");
        // The panels are created inactive, so a panel found active later was switched on by the
        // offer.
        offer->GameOverContinueWidget = Make("Gold", offer->gameObject(), 0, 0, 400, 200, false);
        offer->GameOverContinueVideoWidget = Make("Video", offer->gameObject(), 0, -200, 400, 200, false);
        offer->TimeOutAnimationSprite = Make<UISprite>("GoldBar", offer->GameOverContinueWidget->gameObject());
        offer->TimeOutAnimationSpriteWatchVideo =
            Make<UISprite>("VideoBar", offer->GameOverContinueVideoWidget->gameObject());
        offer->CoinPriceLabel = Make<engine::ui::UILabel>("Price", offer->GameOverContinueWidget->gameObject());
        offer->SetServices(engine::Ref<IHudServices>(&services));
        fx.Step();
    }
    // The time is worked out when the callback runs, not when it is made. The name is captured by
    // value, because the callback outlives this call.
    UIGameOverContinue::Action Log(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(fx.clock().Now() - shownAt)); };
    }
    void ShowContinue(int coins, bool video, bool noCoin) {
        shownAt = fx.clock().Now();
        offer->ShowGameOverContinueMenu(3.5f, coins, video, noCoin, Log("accept"), Log("reject"), Log("video"),
                                        Log("timeout"));
    }
    // Finds the first entry that starts with the name and its separator, and reads the seconds
    // behind it. The result is -1 if there is none, which a check against a real time cannot
    // mistake for an answer.
    double TimeOf(const std::string& what) const {
        for (const auto& entry : log)
            if (entry.rfind(what + "@", 0) == 0) return std::stod(entry.substr(what.size() + 1));
        return -1;
    }

    vd::testing::RecordingServices& services = *Add<vd::testing::RecordingServices>("Services");
    UIGameOverContinue* offer = nullptr;
    std::vector<std::string> log;
    double shownAt = 0;
};

TEST_F(HudOffersTest, NoGoldAndNoVideoShowsNoPanelAndTimesOutAfter368) {
    ShowContinue(1, false, true);
    fx.Step();
    EXPECT_FALSE(offer->IsActive());
    Run(3.6);
    EXPECT_TRUE(log.empty());
    Run(0.2);
    ASSERT_EQ(log.size(), 1u);
    // The tolerance is one frame, since a lapse can only be noticed on a frame.
    EXPECT_NEAR(TimeOf("timeout"), 3.68, 1.0 / 60 + 1e-6);
}

TEST_F(HudOffersTest, WithBothPanelsOnlyTheGoldBarDrains) {
    ShowContinue(1, true, false);
    EXPECT_EQ(offer->CoinPriceLabel->text(), "1");
    Run(1.0);
    EXPECT_TRUE(offer->GameOverContinueWidget->gameObject()->activeSelf());
    EXPECT_TRUE(offer->GameOverContinueVideoWidget->gameObject()->activeSelf());
    // After one second of 3.68 the bar stands near 0.728. The video bar stays full, so the player
    // sees a single countdown.
    EXPECT_NEAR(offer->TimeOutAnimationSprite->fillAmount(), 1.0 - 1.0 / 3.68, 0.02);
    EXPECT_FLOAT_EQ(offer->TimeOutAnimationSpriteWatchVideo->fillAmount(), 1.0f);
}

TEST_F(HudOffersTest, OnlyTheFirstAnswerActsAndAPressWhileClosingDoesNothing) {
    ShowContinue(3, false, false);
    Run(0.5);
    // Three later presses follow this one: in the same frame, while the panel closes, and after it
    // has closed. The single log entry shows that none of them acts, and the four further seconds
    // show that the time-out was dropped as well.
    offer->OnAcceptButtonClicked();
    offer->OnRejectButtonClicked();  // the same frame: already answered
    Run(0.1);
    offer->OnAcceptButtonClicked();  // closing
    Run(0.4);
    offer->OnWatchVideoButtonClicked();
    Run(4.0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, 7), "accept@");
    EXPECT_FALSE(offer->IsActive());
    EXPECT_GE(services.mrecHidden, 1);

    // After a time-out the buttons are dead too, until the offer is made again.
    log.clear();
    ShowContinue(3, false, false);
    Run(3.7);
    offer->OnAcceptButtonClicked();
    Run(0.3);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, 8), "timeout@");
    // Making the offer again revives the buttons, so the reject press counts this time.
    ShowContinue(3, false, false);
    Run(0.3);
    offer->OnRejectButtonClicked();
    EXPECT_EQ(log.back().substr(0, 7), "reject@");
}

TEST_F(HudOffersTest, BarsDrainAtMost0032OverTAFrame) {
    fx.SetFrameTime(0.05);  // 20 frames a second: the clamp holds the bar back
    ShowContinue(3, false, false);
    fx.Step(5);
    const float before = offer->TimeOutAnimationSprite->fillAmount();
    // A frame lasts 0.05 seconds but drains only 0.032, so 20 frames take 0.174 off the bar
    // instead of 0.272. The 25 frames cover 1.25 seconds, well before the offer lapses.
    fx.Step(20);
    const float T = 3.68f;
    EXPECT_NEAR(before - offer->TimeOutAnimationSprite->fillAmount(), 20 * 0.032f / T, 1e-4f);
}

TEST_F(HudOffersTest, ExtraLifeSlidesFromAboveAndLapses) {
    auto* life = Add<UIExtraLife>("ExtraLife");
    life->ExtraLifeWidget = Make("Panel", life->gameObject(), 0, 0, 400, 200, false);
    life->TimeOutAnimationSprite = Make<UISprite>("Bar", life->ExtraLifeWidget->gameObject());
    fx.Step();
    shownAt = fx.clock().Now();
    life->ShowExtraLifeMenu(3.5f, Log("accept"), Log("reject"), Log("timeout"));
    EXPECT_TRUE(life->IsActive());
    // The panel starts at 560, above its resting place at 0, and has arrived there within 0.3
    // seconds.
    EXPECT_FLOAT_EQ(life->ExtraLifeWidget->transform()->localPosition().y, 360.0f - 0 + 100 + 100);
    Run(0.3);
    EXPECT_NEAR(life->ExtraLifeWidget->transform()->localPosition().y, 0.0f, 1e-3f);
    // With the 0.3 seconds before, this makes 3.8, just past the lapse at 3.68, so the accept
    // press that follows must not add an entry.
    Run(3.5);
    life->OnAcceptButtonClicked();
    Run(0.3);
    EXPECT_EQ(log, std::vector<std::string>{log.front()});
    EXPECT_NEAR(TimeOf("timeout"), 3.68, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(life->IsActive());
}

TEST_F(HudOffersTest, NitroIsOfferedOncePerScene) {
    auto* nitro = Add<UIBuyNitro>("Nitro");
    nitro->BuyNitroWidget = Make("Panel", nitro->gameObject(), 0, 0, 400, 200, false);
    nitro->TimeOutAnimationSprite = Make<UISprite>("Bar", nitro->BuyNitroWidget->gameObject());
    fx.Step();
    shownAt = fx.clock().Now();
    // 3.8 / 1.4 - 0.3 is about 2.414 seconds, and with 0.18 added the offer lapses at about 2.594.
    nitro->ShowBuyNitroMenu(3.8f / 1.4f - 0.3f, Log("accept"), Log("timeout"));
    EXPECT_TRUE(nitro->IsActive());
    Run(0.3);
    EXPECT_FLOAT_EQ(nitro->TimeOutAnimationSprite->fillAmount(), 1.0f);  // drains from 0.33 s
    Run(4.0);
    EXPECT_NEAR(TimeOf("timeout"), 3.8 / 1.4 - 0.3 + 0.18, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(nitro->IsActive());
    // The second call opens nothing, and the accept press after it is ignored too, so the log
    // keeps its single time-out entry.
    nitro->ShowBuyNitroMenu(3.0f, Log("accept"), Log("timeout"));
    EXPECT_FALSE(nitro->IsActive());
    nitro->OnAcceptButtonClicked();
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
