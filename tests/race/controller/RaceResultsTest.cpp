/*
 * Checks the sums made at the end of a race without running one: a Race record is filled by hand
 * and passed to the RaceResults functions. ComputeMoney writes the breakdown to the static Info
 * fields and returns the money, PayOut books it to the profile, and CareerProgress, UpdateStats
 * and UpdateHighScores then update levels, statistics and best scores. The order matters, since
 * the career reward depends on the level not being done yet and the driver score counts the money
 * earned. Profile, scenario and Info are shared by the whole process, so they are reset before
 * each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "localization/LocalizedTexts.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "race/controller/RaceResults.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

using Mode = GameScenario::EModeType;
using Time = GameScenario::ETimeOfDayType;
using Info = Config::Game::GameOverInfo;

class RaceResultsTest : public ::testing::Test {
protected:
    // Starts from an empty store and clears the static results, as values left by an earlier test
    // would otherwise enter the sums. Cash is set to zero so that a payout can be read directly as
    // the balance.
    void SetUp() override {
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        Info::Reset();
        Info::ResetMultiplayer();
        PlayerData::Instance().SetCash(0);
    }
    // The multiplayer fields are static, so a quit penalty set in one test is cleared before other
    // suites run.
    void TearDown() override { Info::ResetMultiplayer(); }

    // The endless race of the money examples: 12.34 km, 20 s speeding, 15 overtakes, 30 s in
    // the opposite lane.
    static RaceResults::Race Endless(bool automatic, Time time) {
        RaceResults::Race race;
        race.Mode = Mode::eINFINITE;
        race.Way = GameScenario::EWayType::eTWO_WAY;
        race.TimeOfDay = time;
        race.AutomaticTransmission = automatic;
        race.DistanceMeters = 12340;
        race.SpeedingSeconds = 20;
        race.Overtakes = 15;
        race.OppositeLineSeconds = 30;
        return race;
    }
    // Returns the money before doubling, while the profile receives the doubled sum when the cash
    // doubler applies: 1325 returned, 2650 booked.
    static int Pay(const RaceResults::Race& race) {
        const int money = RaceResults::ComputeMoney(race);
        RaceResults::PayOut(money);
        return money;
    }
};

TEST_F(RaceResultsTest, EndlessMorningWithAutomaticGearboxIsPaidTwice) {
    EXPECT_EQ(Pay(Endless(true, Time::eMORNING)), 1325);
    // 12340 m at 75 per km is 925.5, and the fraction is dropped. With 20 s x 5, 15 x 10 and 30 s
    // x 5 the total is 925 + 100 + 150 + 150 = 1325.
    EXPECT_EQ(Info::DistanceTravelledMoney, 925);
    EXPECT_EQ(Info::SpeedingMoney, 100);
    EXPECT_EQ(Info::CloseOvertakeMoney, 150);
    EXPECT_EQ(Info::OppositeLineMoney, 150);
    EXPECT_EQ(Info::MissionCompletedMoney, 0);
    EXPECT_EQ(Info::TotalMoney, 1325);
    EXPECT_EQ(Info::TotalMoneyBonus1, 0);
    EXPECT_TRUE(Info::Bonus1String.empty());
    EXPECT_EQ(Info::MissionCompleted, "--");
    EXPECT_TRUE(Info::CashDoubler);
    EXPECT_EQ(Info::TotalMoneyEarned, 2650);
    EXPECT_EQ(PlayerData::Instance().Cash(), 2650);
}

// A manual gearbox adds 10%, evening 10% and midnight 20%. The first bonus that applies fills slot
// 1 and a second one builds on its rounded result: 1458 x 1.2 = 1749.6 becomes 1750, and 1458 x
// 1.1 = 1603.8 becomes 1604. An unused slot stays 0.
TEST_F(RaceResultsTest, BonusesRoundHalfToEvenInSinglePrecision) {
    struct Case {
        bool automatic;
        Time time;
        int bonus1, bonus2, money;
        const char* label1;
    };
    const Case cases[] = {
        // 1325 x 1.1 lies exactly halfway: 1457.5 goes to the even 1458; then 1458 x 1.2.
        {false, Time::eMIDNIGHT, 1458, 1750, 1750, "+ 10%   "},
        {false, Time::eEVENING, 1458, 1604, 1604, "+ 10%   "},
        {false, Time::eMORNING, 1458, 0, 1458, "+ 10%   "},
        {true, Time::eEVENING, 1458, 0, 1458, "+ 10%   "},
        {true, Time::eMIDNIGHT, 1590, 0, 1590, "+ 20%   "},
    };
    for (const Case& c : cases) {
        PlayerData::Instance().SetCash(0);
        EXPECT_EQ(Pay(Endless(c.automatic, c.time)), c.money);
        EXPECT_EQ(Info::TotalMoneyBonus1, c.bonus1);
        EXPECT_EQ(Info::TotalMoneyBonus2, c.bonus2);
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the text after it open.
        EXPECT_EQ(Info::Bonus1String.rfind(c.label1, 0), 0u);
        EXPECT_EQ(PlayerData::Instance().Cash(), 2 * c.money);
    }
    // Info still holds the last row, automatic at midnight, where the night bonus moves into slot
    // 1.
    EXPECT_EQ(Info::Bonus1String, "+ 20%   " + LocalizedTexts::Night(0));
    // Both values lie exactly halfway and go to the even neighbour, one down and one up.
    EXPECT_EQ(RaceResults::RoundBonus(2.5f), 2);
    EXPECT_EQ(RaceResults::RoundBonus(3.5f), 4);
}

TEST_F(RaceResultsTest, AQuitPenaltyLargerThanTheRaceMoneyLowersTheCash) {
    PlayerData::Instance().SetCash(1000);
    RaceResults::Race race;
    race.Mode = Mode::eMULTIPLAYER;
    race.DistanceMeters = 200;
    race.PlayerInRoom = false;  // left the room
    race.OpponentInRoom = true;
    Info::QuitPenaltyMultiplayer = true;
    // 200 m earn 15, and 15 - 500 = -485. The loss is booked once, without doubling: 1000 - 485 =
    // 515.
    EXPECT_EQ(Pay(race), -485);
    EXPECT_EQ(Info::DistanceTravelledMoney, 15);
    EXPECT_EQ(Info::MissionCompletedMoney, -500);
    EXPECT_FALSE(Info::CashDoubler);
    EXPECT_TRUE(Info::Bonus1String.empty());
    EXPECT_EQ(PlayerData::Instance().Cash(), 515);
    EXPECT_EQ(Info::MissionCompleted, LocalizedTexts::No(0));
    EXPECT_FALSE(Info::MultiplayerWin);
}

TEST_F(RaceResultsTest, CareerRewardOnlyOnTheFirstCompletionAndOnlyTheManualBonus) {
    CarrierInfo* level = CarrierInfo::FindCarrierInfo("LEVEL 2");
    ASSERT_NE(level, nullptr);
    PlayerData& profile = PlayerData::Instance();
    profile.SetCurrentCarrierStage("LEVEL 2");
    profile.SetSelectedCarrierStage("LEVEL 2");
    RaceResults::Race race;
    race.Mode = Mode::eCARRIER;
    race.TimeOfDay = Time::eEVENING;
    race.AutomaticTransmission = false;
    race.DistanceMeters = 1000;
    race.Level = level;
    race.CareerCompleted = true;
    // Called before CareerProgress, which marks the level done; the other way round the reward
    // would be lost. 1000 m add 75 to the price.
    const int money = RaceResults::ComputeMoney(race);
    EXPECT_EQ(Info::MissionCompletedMoney, level->Price());
    EXPECT_EQ(Info::TotalMoney, 75 + level->Price());
    EXPECT_EQ(money, RaceResults::RoundBonus(static_cast<float>(75 + level->Price()) * 1.1f));
    // The race is in the evening, yet a career race gets no time-of-day bonus, just the 10% for
    // the manual gearbox.
    EXPECT_EQ(Info::TotalMoneyBonus2, 0);
    RaceResults::CareerProgress(race);
    EXPECT_TRUE(level->Done());
    EXPECT_EQ(profile.CurrentCarrierStage(), "LEVEL 3");

    // Done before: no reward, and a level behind the furthest does not move it.
    RaceResults::ComputeMoney(race);
    EXPECT_EQ(Info::MissionCompletedMoney, 0);
    RaceResults::CareerProgress(race);
    EXPECT_EQ(profile.CurrentCarrierStage(), "LEVEL 3");

    // The last level stays the furthest.
    CarrierInfo* last = CarrierInfo::GetCarrierInfoByIndex(CarrierInfo::InfoCount());
    profile.SetCurrentCarrierStage(last->Name());
    profile.SetSelectedCarrierStage(last->Name());
    race.Level = last;
    RaceResults::CareerProgress(race);
    EXPECT_EQ(profile.CurrentCarrierStage(), last->Name());
}

TEST_F(RaceResultsTest, CareerDistancesInMilesLandOnATenthOfAMile) {
    // A mile is 1600 m here and results go to the nearest tenth, 160 m: 4300 / 1600 = 2.6875
    // becomes 2.7, or 4320. Halves go to the even tenth: 6000 gives 3.75, then 3.8, while 10000
    // gives 6.25, then 6.2. The 15039 is 9.4 miles falling just short of 15040 and losing its
    // fraction.
    const std::pair<int, int> cases[] = {{5000, 4960},  {4300, 4320},   {6000, 6080},
                                         {10000, 9920}, {15000, 15039}, {4960, 4960}};
    for (const auto& [metres, miles] : cases) {
        EXPECT_EQ(RaceResults::MilesDistance(metres), miles) << metres;
        // A converted goal may be converted again at the next race start, so 15039 must give 15039
        // and not drift.
        EXPECT_EQ(RaceResults::MilesDistance(miles), miles) << "stable on repeat: " << metres;
    }
}

TEST_F(RaceResultsTest, DoubleEarningsOddsByTheMoneyEarned) {
    // The offer comes when the draw from 0 to 99 reaches the limit: 39 draws in 100 below 1500, 24
    // below 3000, 9 below 6000 and none from there on. The rows sit on both sides of each limit.
    const struct {
        int earned, lowestDraw;
    } cases[] = {{0, 61}, {1499, 61}, {1500, 76}, {2999, 76}, {3000, 91}, {5999, 91}, {6000, 100}};
    for (const auto& c : cases) {
        for (int r = 0; r < 100; ++r)
            EXPECT_EQ(RaceResults::DoubleEarningsOffered(c.earned, r), r >= c.lowestDraw)
                << c.earned << " " << r;
    }
    // A watched video pays the doubled earnings once more.
    PlayerData::Instance().SetCash(2000);
    RaceResults::PayDoubledEarnings(2000);
    EXPECT_EQ(PlayerData::Instance().Cash(), 4000);
    EXPECT_EQ(PlayerData::Instance().GameStat().MoneyEarned(), 2000);
}

TEST_F(RaceResultsTest, StatisticsDriverPointsAndBoards) {
    GameStats& stats = PlayerData::Instance().GameStat();
    stats.SetMaxOvertakeCombo(5);
    RaceResults::Race race = Endless(true, Time::eMORNING);
    // 360 s is a tenth of an hour, so 12.34 km give the average speed of 123.4.
    race.RaceTime = 360;
    race.MaxOvertakeCombo = 3;
    race.MaxSpeed = 180;
    race.NitroUsed = true;
    race.Crashes = 2;
    race.Score = 1234.9f;
    // Paid first, because the statistics and the driver score below include the 2650 earned.
    Pay(race);
    RaceResults::Reports reports;
    RaceResults::UpdateStats(race, reports);
    RaceResults::UpdateHighScores(race, reports);
    // The stored record of 5 beats this race's 3 and stays. The driver score uses the record, 5 x
    // 100, while the COMBO board gets the 3 of this race.
    EXPECT_EQ(stats.MaxOvertakeCombo(), 5);
    EXPECT_FLOAT_EQ(stats.MaxSpeed(), 180);
    EXPECT_EQ(stats.NumberOfNitroUsed(), 1);
    EXPECT_EQ(stats.NumberOfGamesPlayed(), 1);
    EXPECT_EQ(stats.NumberOfCrashes(), 2);
    EXPECT_EQ(stats.MoneyEarned(), 2650);
    EXPECT_NEAR(stats.TotalDistanceTravelled(), 12.34f, 1e-4f);
    EXPECT_NEAR(stats.AverageSpeed(), 123.4f, 0.01f);
    // ceil(12.34) + 15 + 5 x 100 + ceil(30 x 0.01) + ceil(2650 x 0.01) + 1 x 200 (LEVEL 1).
    const int expected = 13 + 15 + 500 + 1 + 27 + 200;
    EXPECT_EQ(stats.DriverScore(), expected);
    EXPECT_EQ(Info::DriverScoreForRace, expected);
    // The score 1234.9 is cut to 1234, not rounded up.
    EXPECT_EQ(PlayerData::Instance().MaxInfiniteScoreTwoWay(), 1234);
    const std::map<std::string, long long> boards(reports.begin(), reports.end());
    EXPECT_EQ(boards.at("DRIVER"), expected);
    EXPECT_EQ(boards.at("DISTANCE"), 12340);
    EXPECT_EQ(boards.at("COMBO"), 3);
    EXPECT_EQ(boards.at("INFINITE_TWO"), 1234);

    // A lower score is still reported, but not stored.
    race.Score = 10;
    // Emptied so that the size below counts this call's reports alone.
    reports.clear();
    RaceResults::UpdateHighScores(race, reports);
    EXPECT_EQ(PlayerData::Instance().MaxInfiniteScoreTwoWay(), 1234);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(RaceResultsTest, NonFiniteReadOutsNeverBecomeMoney) {
    RaceResults::Race race = Endless(true, Time::eMORNING);
    race.SpeedingSeconds = std::numeric_limits<float>::quiet_NaN();
    race.OppositeLineSeconds = std::numeric_limits<float>::infinity();
    race.RaceTime = std::numeric_limits<float>::quiet_NaN();
    // Distance and overtakes still pay, 925 + 150 = 1075; the two non-finite times count as zero
    // and do not spoil the sum.
    EXPECT_EQ(Pay(race), 925 + 150);
    EXPECT_EQ(Info::SpeedingMoney, 0);
    EXPECT_EQ(Info::OppositeLineMoney, 0);
    // Converting a float beyond the int range is undefined in C++, so 3e10 has to be held at the
    // largest int.
    EXPECT_EQ(RaceResults::TowardZero(3e10f), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace vd
