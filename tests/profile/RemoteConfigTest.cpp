/*
 * Checks how a remote text of numbers is parsed and how its download reaches the callers waiting
 * for it. The first test calls the static Parse directly; the others drive the RemoteConfig
 * singleton through Retreive, with a scripted web transport as the network and a clock that moves
 * when the fixture steps it. Callers leave strings in heard, so one comparison covers the result,
 * the order and the second of each callback. SetUp has to put the static flag and the link in
 * place before a test calls Retreive.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/PlatformFakes.h"
#include "engine/time/Time.h"
#include "profile/RemoteConfig.h"
#include "profile/ZorvStringKeys.h"

using engine::testkit::EngineFixture;
using engine::testkit::PlatformFakes;
using engine::testkit::ScriptedWebTransport;
using vd::RemoteConfig;
using vd::ZorvStringKeys;
using Values = RemoteConfig::Values;

namespace {

constexpr const char* kLink = "https://config.example.com/vantor/remote.txt";

Values V(int ai, int ci, int ar, int cr, int third, int thirdOn, int period, int rateUs) {
    return {ai, ci, ar, cr, third, thirdOn, period, rateUs};
}

TEST(RemoteConfigText, ReadsGoodTextsAndRefusesShortOrGarbageOnes) {
    struct Case {
        const char* text;
        std::optional<Values> expected;
    };
    // Parts are separated by ':' and the numbers inside a part by ';'. The first part needs five
    // numbers and may carry a sixth as the switch; the next two parts give one number each, and
    // what is left over is ignored. So "1;2;3;4;5;6;7;8:9;10:11;12:junk" gives 1 to 6, then 9 and
    // 11. With five numbers the switch is 1.
    const std::vector<Case> cases = {
        {"100;0;100;0;0;1:40:1:1", V(100, 0, 100, 0, 0, 1, 40, 1)},
        {"100;0;100;0;0:40:0", V(100, 0, 100, 0, 0, 1, 40, 0)},
        {"  50;50;25; 25 ;50;0 : 60 :1\r\n", V(50, 50, 25, 25, 50, 0, 60, 1)},
        {"+1;-2;3;4;5;x:40:1", V(1, -2, 3, 4, 5, 1, 40, 1)},  // unreadable switch: on
        {"::100;;0;100;0;0::40::1:", V(100, 0, 100, 0, 0, 1, 40, 1)},  // empty parts dropped
        {"1;2;3;4;5;6;7;8:9;10:11;12:junk", V(1, 2, 3, 4, 5, 6, 9, 11)},
        {"2147483647;-2147483648;0;0;0:0:0", V(2147483647, -2147483648, 0, 0, 0, 1, 0, 0)},
        // short
        {"100;0;100;0:40:1", std::nullopt},
        {"100;0;100;0;0;1:40", std::nullopt},
        {"100;0;100;0;0;1", std::nullopt},
        {"100;0;100;0;0;1:40:;", std::nullopt},
        {"", std::nullopt},
        {"   \n", std::nullopt},
        // garbage and numbers not in the invariant integer form
        {"<html><body>502 Bad Gateway</body></html>", std::nullopt},
        {"100;0;100;0;0;1:4.5:1", std::nullopt},
        {"100;0;100;0;0;1:40,0:1", std::nullopt},
        {"100;0;100;0;1e2:40:1", std::nullopt},
        {"2147483648;0;0;0;0:40:1", std::nullopt},
        {"1 0;0;100;0;0:40:1", std::nullopt},
        {"100;0;100;0;0:+:1", std::nullopt},
        {"0x10;0;100;0;0:40:1", std::nullopt},
        {"100;0;100;0;0:\xd9\xa4\xd9\xa0:1", std::nullopt},  // Arabic-Indic digits
    };
    for (const auto& c : cases) EXPECT_EQ(RemoteConfig::Parse(c.text), c.expected) << c.text;
}

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        // The flag is static and would carry one test's state into the next, so it is set here and
        // again in TearDown.
        RemoteConfig::mRetrieveOnce = true;
        ZorvStringKeys::Instance()->RmtcfgAndroidLink = kLink;
    }
    void TearDown() override { RemoteConfig::mRetrieveOnce = true; }

    // A frame is 0.1 s of real time, and game time runs 1.2 times as fast. Step(2) therefore moves
    // the clock by 0.2 s, and 10 real seconds are 12 game seconds.
    EngineFixture fx{0.1, 1.2f};
    PlatformFakes fakes;
    std::vector<std::string> heard;
    // Each callback is written down as name, result and real second. Adding 0.5 before the cast
    // rounds to the nearest second, so a call at 0.2 s reads "at 0" and one at 8.1 s "at 8". The
    // name is captured by copy because the callback runs long after the argument is gone.
    std::function<void(bool)> Listener(const std::string& name) {
        return [this, name](bool ok) {
            heard.push_back(name + (ok ? " true" : " false") + " at " +
                            std::to_string(static_cast<int>(engine::Time::realtimeSinceStartup() + 0.5)));
        };
    }
};

// The object starts with zeros and false, not with the defaults: those show up once a retrieve has
// ended, as the failure test below sees with 100 and 40.
TEST_F(RemoteConfigTest, BeforeAnyDownloadEverythingReadsOff) {
    auto* config = RemoteConfig::Instance();
    EXPECT_FALSE(config->RateUsEnabled());
    EXPECT_FALSE(config->ToyotaGT86EnabledInMultiplayer());
    EXPECT_FALSE(config->ThirdNetworkEnabled());
    EXPECT_EQ(config->ShowAdsTimePeriod(), 0.0f);
    EXPECT_EQ(config->AdmobInterstitial(), 0);
    // It survives a scene load.
    engine::SceneManager::LoadScene(2);
    EXPECT_FALSE(RemoteConfig::IsDestroyed());
    EXPECT_EQ(RemoteConfig::Instance(), config);
}

TEST_F(RemoteConfigTest, AGoodTextStoresItsValuesAndLaterCallersHearAtOnce) {
    fakes.web->Serve(kLink, ScriptedWebTransport::Ok("60;40;70;20;10:45:0"));
    auto* config = RemoteConfig::Instance();
    config->Retreive(Listener("first"), 5.0f);
    fx.Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first true at 0"}));
    EXPECT_TRUE(config->mIsFinished);
    EXPECT_TRUE(config->mIsRetreived);
    EXPECT_EQ(config->AdmobInterstitial(), 60);
    EXPECT_EQ(config->ChartboostInterstitial(), 40);
    EXPECT_EQ(config->AdmobRewarded(), 70);
    EXPECT_EQ(config->ChartboostRewarded(), 20);
    EXPECT_EQ(config->ThirdRewarded(), 10);
    EXPECT_TRUE(config->ThirdNetworkEnabled());
    EXPECT_EQ(config->ShowAdsTimePeriod(), 45.0f);
    EXPECT_FALSE(config->RateUsEnabled());
    EXPECT_TRUE(config->ToyotaGT86EnabledInMultiplayer());  // from the defaults only

    fx.StepSeconds(6);  // the time-out passes after the end: nothing more
    // No Step lies between this call and the comparison, so a finished config has to answer inside
    // Retreive itself. The request count below shows that it does so without a second download.
    config->Retreive(Listener("later"), 1.0f);
    config->Retreive({}, 1.0f);  // an empty callback is allowed
    EXPECT_EQ(heard, (std::vector<std::string>{"first true at 0", "later true at 6"}));
    EXPECT_EQ(fakes.web->started.size(), 1u);
}

TEST_F(RemoteConfigTest, AFailedOrUnreadableDownloadKeepsTheDefaults) {
    struct Case {
        const char* name;
        engine::WebResponse response;
        const char* link;
    };
    // The last two texts would parse, and their values differ from the defaults, so a result taken
    // from them would show. The 404 case must fail on its status, and the file link must be
    // refused although the transport has an answer ready for it.
    const std::vector<Case> cases = {
        {"short", ScriptedWebTransport::Ok("100;0;100;0:40:1"), kLink},
        {"garbage", ScriptedWebTransport::Ok("<html>Sign in to the Wi-Fi</html>"), kLink},
        {"empty", ScriptedWebTransport::Ok(""), kLink},
        {"error", ScriptedWebTransport::Fail("could not resolve host"), kLink},
        {"404", ScriptedWebTransport::Ok("1;2;3;4;5:6:0", 404), kLink},
        {"refused", ScriptedWebTransport::Ok("1;2;3;4;5:6:0"), "file:///etc/remote.txt"},
    };
    for (const auto& c : cases) {
        // Set back in every pass so that each case starts a download of its own instead of hearing
        // the result of the case before.
        RemoteConfig::mRetrieveOnce = true;
        heard.clear();
        fakes.web->served.clear();
        fakes.web->Serve(c.link, c.response);
        ZorvStringKeys::Instance()->RmtcfgAndroidLink = c.link;
        auto* config = RemoteConfig::Instance();
        config->Retreive(Listener("done"), 5.0f);
        fx.Step(2);
        ASSERT_EQ(heard.size(), 1u) << c.name;
        // "done false" is ten characters long. The second that follows is cut off because the
        // clock runs on from case to case.
        EXPECT_EQ(heard[0].substr(0, 10), "done false") << c.name;
        EXPECT_TRUE(config->mIsFinished) << c.name;
        EXPECT_FALSE(config->mIsRetreived) << c.name;
        EXPECT_EQ(config->AdmobInterstitial(), 100) << c.name;
        EXPECT_EQ(config->AdmobRewarded(), 100) << c.name;
        EXPECT_EQ(config->ShowAdsTimePeriod(), 40.0f) << c.name;
        EXPECT_TRUE(config->RateUsEnabled()) << c.name;
        EXPECT_TRUE(config->ThirdNetworkEnabled()) << c.name;
        EXPECT_TRUE(config->ToyotaGT86EnabledInMultiplayer()) << c.name;
    }
}

TEST_F(RemoteConfigTest, TheTimeOutAnswersFirstAndTheDownloadAnswersAgainWhenItEnds) {
    auto* config = RemoteConfig::Instance();
    config->Retreive(Listener("first"), 5.0f);
    // The caller's time-out counts real seconds: 4.9 of them are already 5.88 game seconds, and
    // still nothing has been heard. The next 0.2 s pass the limit of 5.
    fx.StepSeconds(4.9);
    EXPECT_TRUE(heard.empty());
    fx.StepSeconds(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first false at 5"}));

    fx.StepSeconds(1);
    config->Retreive(Listener("second"), 1.0f);  // joins; its own time-out is not used
    // The second caller joined at 6.1 s, so its own 1 s would have run out at 7.1 s. At 8.0 s the
    // list still holds one line, which shows that joining a running download sets no new time-out.
    fx.StepSeconds(1.9);
    EXPECT_EQ(heard.size(), 1u);
    fakes.web->Answer(ScriptedWebTransport::Ok("100;0;100;0;0;1:40:1:1"));
    fx.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"first false at 5", "first true at 8",
                                               "second true at 8"}));
}

// Two clocks meet here: the caller's 5 s time-out is real time, while the wait for the download
// ends after 30 s of game time.
TEST_F(RemoteConfigTest, AServerThatNeverAnswersEndsWithoutValuesAfterThirtyGameSeconds) {
    auto* config = RemoteConfig::Instance();
    config->Retreive(Listener("first"), 5.0f);
    fx.StepSeconds(10);
    config->Retreive(Listener("joined"), 1.0f);
    // This brings the clock to 24.8 s, which is 29.76 game seconds and just short of the limit.
    // The 0.5 s after it lead to 30.36.
    fx.StepSeconds(14.8);
    EXPECT_EQ(heard, (std::vector<std::string>{"first false at 5"}));
    // 30 s of game time at 1.2 is 25 s: the wait gives up, and so does the download.
    fx.StepSeconds(0.5);
    // The first caller was told "false" at its time-out and is not told it again.
    EXPECT_EQ(heard, (std::vector<std::string>{"first false at 5", "joined false at 25"}));
    EXPECT_TRUE(fakes.web->started[0]->stopRequested());
    EXPECT_TRUE(config->mIsFinished);
    EXPECT_FALSE(config->mIsRetreived);
    config->Retreive(Listener("after"), 1.0f);
    EXPECT_EQ(heard.back(), "after false at 25");
    // A late answer changes nothing.
    fakes.web->started[0]->Finish(ScriptedWebTransport::Ok("1;2;3;4;5:6:0"));
    // Gives the late text some frames in which it could be taken up. Its first number is 1, so an
    // interstitial value of 100 afterwards means the defaults stayed.
    fx.Step(3);
    EXPECT_EQ(config->AdmobInterstitial(), 100);
    EXPECT_TRUE(config->RateUsEnabled());
}

}  // namespace
