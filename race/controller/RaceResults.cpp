/*
 * Turns a finished race into money, progress, lifetime statistics and best scores. The steps share
 * Config::Game::GameOverInfo: ComputeMoney resets and fills it, PayOut and CareerProgress add the
 * money and gold really paid, and UpdateStats reads those amounts back into the profile's
 * statistics. So UpdateStats has to come after the other three, and CareerProgress after
 * ComputeMoney, which still needs to see whether the level was done before. Integer sums saturate
 * instead of wrapping, and floats are converted through TowardZero.
 */
#include "race/controller/RaceResults.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "localization/LocalizedTexts.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"

namespace vd {

namespace {

using Info = Config::Game::GameOverInfo;
using Mode = GameScenario::EModeType;

// A NaN or an infinity added to a lifetime total would stay there for good, so such a reading
// counts as 0.
float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

int Language() {
    return PlayerData::Instance().Language();
}

// Sums that cannot wrap.
int Add(int a, long long b) {
    // The sum is taken in 64 bits and then clamped: 2147483000 + 1000 gives 2147483647, not a
    // negative balance.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

// Converting a float outside int's range is undefined in C++, so the limits are tested before the
// cast.
int RaceResults::TowardZero(float value) {
    if (!std::isfinite(value)) return 0;
    // 2147483520 is the largest float below 2^31; the next one up no longer fits an int. The
    // negative limit is itself an exact float.
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    // The cast drops the fraction on both sides of zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(value);
}

// Ties go to the even number: a total of 15 with 10% more is 16.5 and pays 16, while 25 becomes
// 27.5 and pays 28.
int RaceResults::RoundBonus(float value) {
    return TowardZero(engine::Mathf::RoundHalfEven(value));
}

// Counts a mile as 1600 m. 5000 m is 3.125 miles, or 31.25 tenths, which rounds to 31 and comes
// back as 4960 m.
int RaceResults::MilesDistance(int metres) {
    const float tenths =
        engine::Mathf::RoundHalfEven(static_cast<float>(metres) / 1000.0f / 1.6f * 10.0f);
    return TowardZero(tenths / 10.0f * 1600.0f);
}

// TotalMoney keeps the sum before bonuses; each bonus step stores its own total, and the last one
// computed is returned for PayOut.
int RaceResults::ComputeMoney(const Race& race) {
    Info::Reset();
    // Kilometres from here on, both for the money below and for the lifetime distance in
    // UpdateStats.
    Info::DistanceTraveled = static_cast<float>(race.DistanceMeters) / 1000.0f;
    Info::SpeedingSeconds = Finite(race.SpeedingSeconds);
    Info::CloseOvertakes = race.Overtakes;
    Info::RaceTime = Finite(race.RaceTime);
    Info::OppositeLineSeconds = Finite(race.OppositeLineSeconds);

    // Each part loses its fraction before the sum, so the total matches the parts as stored: 2500
    // m pays 187, not 187.5.
    Info::DistanceTravelledMoney = TowardZero(Info::DistanceTraveled * 75.0f);
    Info::SpeedingMoney = TowardZero(Info::SpeedingSeconds * 5.0f);
    Info::CloseOvertakeMoney = TowardZero(static_cast<float>(Info::CloseOvertakes) * 10.0f);
    Info::OppositeLineMoney = TowardZero(Info::OppositeLineSeconds * 5.0f);
    Info::MissionCompletedMoney = 0;

    const int language = Language();
    if (race.Mode == Mode::eCARRIER) {
        if (race.CareerCompleted) {
            Info::MissionCompleted = LocalizedTexts::Ok(language);
            // The price is paid for the first completion only. CareerProgress marks the level
            // done, so running it earlier would lose this money.
            if (race.Level && !race.Level->Done())
                Info::MissionCompletedMoney = race.Level->Price();
        } else {
            Info::MissionCompleted = LocalizedTexts::No(language);
        }
    } else if (race.Mode == Mode::eMULTIPLAYER) {
        Info::isMultiplayerRace = true;
        // A player who has left the room cannot win. Otherwise the referee's verdict outranks the
        // clocks; without one, an absent opponent or a finish time no later than the opponent's
        // wins.
        Info::MultiplayerWin =
            race.PlayerInRoom &&
            (race.RefereeFirstIsPlayer ? *race.RefereeFirstIsPlayer
                                       : (!race.OpponentInRoom || race.PlayerFinishTime <= race.OpponentFinishTime));
        if (Info::MultiplayerWin) {
            Info::MissionCompleted = LocalizedTexts::Ok(language);
            Info::MissionCompletedMoney = 1500;
        } else {
            Info::MissionCompleted = LocalizedTexts::No(language);
            // The penalty can push the total below zero: 120 earned less 500 gives -380, which
            // skips the bonuses and is taken from the cash.
            Info::MissionCompletedMoney = Info::QuitPenaltyMultiplayer ? -500 : 0;
        }
    }

    Info::TotalMoney = Add(
        Add(Add(Add(Info::DistanceTravelledMoney, Info::SpeedingMoney), Info::CloseOvertakeMoney),
            Info::OppositeLineMoney),
        Info::MissionCompletedMoney);
    int money = Info::TotalMoney;
    // Bonuses apply to a gain only; multiplying a negative total would enlarge the loss.
    if (Info::TotalMoney > 0) {
        const std::string manual = "+ 10%   " + LocalizedTexts::ManualTransmission(language);
        const auto time = race.TimeOfDay;
        const bool evening = time == GameScenario::ETimeOfDayType::eEVENING;
        const bool night = time == GameScenario::ETimeOfDayType::eMIDNIGHT;
        // Label and factor fall back to the night's values at other hours, so they may be used
        // only behind the evening or night test.
        const std::string timeLabel = evening ? "+ 10%   " + LocalizedTexts::Sunset(language)
                                              : "+ 20%   " + LocalizedTexts::Night(language);
        const float timeFactor = evening ? 1.1f : 1.2f;
        // A career race rewards the manual gearbox but not the time of day.
        if (race.Mode == Mode::eCARRIER) {
            if (!race.AutomaticTransmission) {
                Info::Bonus1String = manual;
                money = Info::TotalMoneyBonus1 =
                    RoundBonus(static_cast<float>(Info::TotalMoney) * 1.1f);
            }
        } else if (race.AutomaticTransmission) {
            // With an automatic gearbox the time bonus takes the first slot, and the second stays
            // unused.
            if (evening || night) {
                Info::Bonus1String = timeLabel;
                money = Info::TotalMoneyBonus1 =
                    RoundBonus(static_cast<float>(Info::TotalMoney) * timeFactor);
            }
        } else {
            Info::Bonus1String = manual;
            money = Info::TotalMoneyBonus1 =
                RoundBonus(static_cast<float>(Info::TotalMoney) * 1.1f);
            // The second bonus builds on the first: 1000 becomes 1100 for the manual gearbox, then
            // 1320 at night or 1210 in the evening.
            if (evening || night) {
                Info::Bonus2String = timeLabel;
                money = Info::TotalMoneyBonus2 =
                    RoundBonus(static_cast<float>(Info::TotalMoneyBonus1) * timeFactor);
            }
        }
    }
    Info::Score = TowardZero(race.Score);
    return money;
}

// TotalMoneyEarned has to equal the change in cash, because UpdateStats adds it to the lifetime
// earnings. A gain of 800 raises both by 1600; a loss is applied once.
void RaceResults::PayOut(int money) {
    PlayerData& profile = PlayerData::Instance();
    profile.SetCash(Add(profile.Cash(), money));
    Info::TotalMoneyEarned = money;
    if (money > 0) {
        Info::CashDoubler = true;
        profile.SetCash(Add(profile.Cash(), money));
        Info::TotalMoneyEarned = Add(money, money);
    }
}

int RaceResults::CareerProgress(const Race& race) {
    // An unmet goal or a missing level changes nothing in the profile.
    if (race.Mode != Mode::eCARRIER || !race.CareerCompleted || !race.Level) return 0;
    PlayerData& profile = PlayerData::Instance();
    CarrierInfo& level = *race.Level;
    level.SetDone(true);
    // The next stage opens only when the furthest stage was the one selected, so replaying an
    // earlier level cannot move the progress back. If no next level is found, the stage stays.
    if (profile.SelectedCarrierStage() == profile.CurrentCarrierStage() &&
        level.Index() < CarrierInfo::InfoCount()) {
        if (const CarrierInfo* next = CarrierInfo::GetCarrierInfoByIndex(level.Index() + 1))
            profile.SetCurrentCarrierStage(next->Name());
    }
    if (!race.CareerCompletedWithBonus) return 0;
    level.SetDoneWithBonus(true);
    profile.SetGold(Add(profile.Gold(), level.Bonus()));
    // UpdateStats takes the race's gold from here, so the two must agree.
    Info::TotalGoldEarned = level.Bonus();
    return level.Bonus();
}

void RaceResults::UpdateStats(const Race& race, Reports& reports) {
    if (race.Mode == Mode::eFREE) return;
    PlayerData& profile = PlayerData::Instance();
    GameStats& stats = profile.GameStat();
    // Records move upwards only; an equal value writes nothing.
    if (race.MaxOvertakeCombo > stats.MaxOvertakeCombo())
        stats.SetMaxOvertakeCombo(race.MaxOvertakeCombo);
    const float maxSpeed = Finite(race.MaxSpeed);
    if (maxSpeed > stats.MaxSpeed()) stats.SetMaxSpeed(maxSpeed);
    if (race.NitroUsed) stats.SetNumberOfNitroUsed(Add(stats.NumberOfNitroUsed(), 1));

    stats.SetTotalRaceTime(stats.TotalRaceTime() + Info::RaceTime);
    stats.SetTotalDistanceTravelled(stats.TotalDistanceTravelled() + Info::DistanceTraveled);
    stats.SetMoneyEarned(Add(stats.MoneyEarned(), Info::TotalMoneyEarned));
    stats.SetGoldEarned(Add(stats.GoldEarned(), Info::TotalGoldEarned));
    stats.SetTotalOvertakesTaken(Add(stats.TotalOvertakesTaken(), Info::CloseOvertakes));
    stats.SetNumberOfGamesPlayed(Add(stats.NumberOfGamesPlayed(), 1));
    stats.SetNumberOfCrashes(Add(stats.NumberOfCrashes(), race.Crashes));
    stats.SetReverseDirTime(stats.ReverseDirTime() + Info::OppositeLineSeconds);
    stats.SetHighSpeedTime(stats.HighSpeedTime() + Info::SpeedingSeconds);
    // Uses the totals with this race included: 30 km in 1200 s gives 90 km/h. The test avoids a
    // division by zero.
    if (stats.TotalRaceTime() > 0.0f)
        stats.SetAverageSpeed(stats.TotalDistanceTravelled() / stats.TotalRaceTime() * 3600.0f);

    // The wins are raised before the driver points are computed, since the points depend on them.
    if (race.Mode == Mode::eMULTIPLAYER && Info::MultiplayerWin) {
        profile.SetMultiplayerRaceWins(Add(profile.MultiplayerRaceWins(), 1));
        if (race.FriendRace)
            profile.SetFriendMultiplayerRaceWins(Add(profile.FriendMultiplayerRaceWins(), 1));
    }

    // A stage name that is not found counts as index 0 in the points.
    const CarrierInfo* furthest = CarrierInfo::FindCarrierInfo(profile.CurrentCarrierStage());
    const auto points = Config::GameUtils::DrivePoint::CalculateDriverPoint(
        stats.TotalDistanceTravelled(), stats.TotalOvertakesTaken(), stats.MaxOvertakeCombo(),
        stats.ReverseDirTime(), profile.MultiplayerRaceWins(), stats.MoneyEarned(),
        stats.GoldEarned(), furthest ? furthest->Index() : 0);
    // The gain has to be taken before the new score overwrites the stored one: 1200 stored and
    // 1260 now gives 60.
    Info::DriverScoreForRace = points.Total - stats.DriverScore();
    Info::DriverScore = points.Total;
    stats.SetDriverScore(points.Total);

    // The driver points and multiplayer wins are lifetime values; distance and combo are those of
    // this race.
    reports.emplace_back("DRIVER", points.Total);
    reports.emplace_back("DISTANCE", race.DistanceMeters);
    reports.emplace_back("COMBO", race.MaxOvertakeCombo);
    if (race.Mode == Mode::eMULTIPLAYER)
        reports.emplace_back("MULTIPLAYER", profile.MultiplayerRaceWins());
}

// The profile changes only for a higher score, but the board gets this race's score either way.
void RaceResults::UpdateHighScores(const Race& race, Reports& reports) {
    PlayerData& profile = PlayerData::Instance();
    const int s = TowardZero(race.Score);
    const bool twoWay = race.Way == GameScenario::EWayType::eTWO_WAY;
    switch (race.Mode) {
        case Mode::eTIME:
            if (twoWay) {
                if (s > profile.MaxTimeScoreTwoWay()) profile.SetMaxTimeScoreTwoWay(s);
                reports.emplace_back("TIME_TWO", s);
            } else {
                if (s > profile.MaxTimeScoreOneWay()) profile.SetMaxTimeScoreOneWay(s);
                reports.emplace_back("TIME_ONE", s);
            }
            break;
        case Mode::eINFINITE:
            if (twoWay) {
                if (s > profile.MaxInfiniteScoreTwoWay()) profile.SetMaxInfiniteScoreTwoWay(s);
                reports.emplace_back("INFINITE_TWO", s);
            } else {
                if (s > profile.MaxInfiniteScoreOneWay()) profile.SetMaxInfiniteScoreOneWay(s);
                reports.emplace_back("INFINITE_ONE", s);
            }
            break;
        case Mode::eCARRIER:
            // A career score is kept on the level itself, only when the goal was met, and has no
            // board.
            if (race.CareerCompleted && race.Level && s > race.Level->Score())
                race.Level->SetScore(s);
            break;
        default:
            break;
    }
}

// With r from 0 to 99, up to 1499 earned gives 39 draws in 100, up to 2999 gives 24, up to 5999
// gives 9, and 6000 or more gives none.
bool RaceResults::DoubleEarningsOffered(int earned, int r) {
    if (earned <= 1499) return r >= 61;
    if (earned <= 2999) return r >= 76;
    if (earned <= 5999) return r >= 91;
    return false;
}

// Writes the statistic directly, since GameOverInfo is left untouched here; DoubleShownEarnings
// handles the shown amount.
void RaceResults::PayDoubledEarnings(int amount) {
    PlayerData& profile = PlayerData::Instance();
    profile.SetCash(Add(profile.Cash(), amount));
    profile.GameStat().SetMoneyEarned(Add(profile.GameStat().MoneyEarned(), amount));
}

void RaceResults::DoubleShownEarnings() {
    Info::TotalMoneyEarned = Add(Info::TotalMoneyEarned, Info::TotalMoneyEarned);
}

}  // namespace vd
