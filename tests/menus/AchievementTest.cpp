/*
 * Runs the achievement manager against small hand-made lists and checks the progress and cash it
 * leaves in PlayerData. Progress is driven either by calling Check with overtakes, speed and
 * metres, or by letting Run make the checks as frames pass. A reached entry can then be claimed
 * through claimID, singly or doubled by a rewarded video.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "menus/achievements/ZorvAchievementManager.h"
#include "profile/PlayerData.h"
#include "profile/ProfileFixture.h"
#include "services/ads/AdManager.h"
#include "services/startup/SDKManager.h"
#include "tests/services/ServicesFixture.h"

namespace {

using namespace vd;
using T = EACHIEVEMENTTYPE;

// The ID carries a prefix that the progress lookup does not: tests read progress under the bare
// key but set claimID to the full ID.
ZorvAchievement Entry(const std::string& key, T type, float threshold, int reward) {
    ZorvAchievement a;
    a.ID = "ACHIEVEMENT-" + key;
    a.AchievementType = type;
    a.AchieveThreshold = threshold;
    a.Reward = reward;
    return a;
}

class AchievementTest : public ::testing::Test {
protected:
    void SetUp() override {
        vd::testing::StartOnEmptyStore();
        fx.LoadScene(2, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        SDKManager::Instance()->Init();
        fx.Step(5);
    }
    ZorvAchievementManager& Manager(std::vector<ZorvAchievement> list) {
        AchievementSO::SetList(std::move(list));
        auto* m = engine::GameObject::Create("Achievements")->AddComponent<ZorvAchievementManager>();
        m->Init();
        return *m;
    }
    static float Progress(const std::string& key) { return PlayerData::Instance().GetAchievementPercentage(key); }

    // Declared before fx, so the services are constructed first and destroyed last.
    vd::testing::ServicesFixture services;
    engine::testkit::EngineFixture fx{0.02};
};

TEST_F(AchievementTest, OneReachedPerCheckAndASpecialEntryStopsTheWalk) {
    auto& m = Manager({Entry("speed100", T::eSPEED, 100, 500), Entry("speed150", T::eSPEED, 150, 900),
                       Entry("special", T::eSPECIAL, 0, 0), Entry("meters", T::eMETERS, 5, 100)});
    m.Check(0, 100, 100);  // equal to the threshold: not reached
    EXPECT_EQ(Progress("speed100"), 0);
    // 160 is above both speed thresholds, yet one call completes only the first open entry in list
    // order; speed150 needs the next call.
    m.Check(0, 160, 100);
    EXPECT_EQ(Progress("speed100"), 100);
    EXPECT_EQ(Progress("speed150"), 0);
    m.Check(0, 160, 100);
    EXPECT_EQ(Progress("speed150"), 100);
    m.Check(0, 160, 100);
    EXPECT_EQ(Progress("meters"), 0);  // behind the special entry
}

TEST_F(AchievementTest, WithoutACarTheCheckUsesTenKmhAndTenMetresAndStandsStillWhilePaused) {
    // Both thresholds lie just under the default 10. As one check completes one entry, "short" has
    // to wait for a second check, which reveals whether the wait between checks runs while paused.
    auto& m = Manager({Entry("slow", T::eSPEED, 9, 10), Entry("short", T::eMETERS, 9, 10)});
    engine::Time::SetTimeScale(0.0f);  // a paused race
    m.Run(nullptr, nullptr);
    fx.Step();
    EXPECT_EQ(Progress("slow"), 100);  // the first check at once
    fx.Step(100);
    EXPECT_EQ(Progress("short"), 0);
    engine::Time::SetTimeScale(1.0f);
    fx.StepSeconds(0.3);
    EXPECT_EQ(Progress("short"), 100);
}

TEST_F(AchievementTest, AClaimPaysOnceAndTheDoubleOnlyAfterAWatchedVideo) {
    auto& m = Manager({Entry("combo", T::eOVERTAKE, 3, 1000), Entry("far", T::eMETERS, 100, 300)});
    PlayerData::Instance().SetCash(0);
    m.claimID = "ACHIEVEMENT-combo";
    EXPECT_FALSE(m.ClaimReward());  // not reached yet
    m.Check(4, 0, 0);
    EXPECT_TRUE(m.ClaimReward());
    EXPECT_FALSE(m.ClaimReward());
    // The single claim has already used up this entry, so the double adds nothing and cash stays
    // at 1000.
    m.ClaimRewardx2();
    fx.Step(5);
    EXPECT_EQ(PlayerData::Instance().Cash(), 1000);

    m.Check(0, 0, 200);
    m.claimID = "ACHIEVEMENT-far";
    services.ads->SetRewardEarned(false);
    m.ClaimRewardx2();
    fx.Step(50);
    EXPECT_EQ(PlayerData::Instance().Cash(), 1000);  // closed without the reward
    // The unrewarded video left the entry unclaimed, so the same claimID can be tried again. This
    // time it pays 2 x 300, taking cash from 1000 to 1600.
    services.ads->SetRewardEarned(true);
    fx.Step(50);
    m.ClaimRewardx2();
    fx.Step(50);
    EXPECT_EQ(PlayerData::Instance().Cash(), 1600);
}

}  // namespace
