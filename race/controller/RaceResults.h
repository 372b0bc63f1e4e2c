#pragma once

#include <optional>

#include <string>
#include <utility>
#include <vector>

#include "race/controller/GameScenario.h"

namespace vd {

class CarrierInfo;

// A race's results: the money parts and bonuses in single precision, the pay-out, the career
// progress, the lifetime statistics with the driver points, and the best scores, written into
// the profile and into Config::Game::GameOverInfo. The leaderboard reports are collected, so
// that the caller sends them once the writes are stored.
class RaceResults {
public:
    // What the race controller hands over at the end of a race.
    struct Race {
        GameScenario::EModeType Mode = GameScenario::EModeType::eINFINITE;
        GameScenario::EWayType Way = GameScenario::EWayType::eONE_WAY;
        GameScenario::ETimeOfDayType TimeOfDay = GameScenario::ETimeOfDayType::eMORNING;
        bool AutomaticTransmission = true;
        int DistanceMeters = 0;
        float SpeedingSeconds = 0;
        int Overtakes = 0;
        float OppositeLineSeconds = 0;
        float RaceTime = 0;  // scaled seconds
        float Score = 0;
        int MaxOvertakeCombo = 0;
        float MaxSpeed = 0;  // km/h
        bool NitroUsed = false;
        int Crashes = 0;
        // Career.
        CarrierInfo* Level = nullptr;
        bool CareerCompleted = false;
        bool CareerCompletedWithBonus = false;
        // One against one (the race itself comes with the multiplayer race); an unfinished
        // race counts 99999 s.
        bool PlayerInRoom = false;
        bool OpponentInRoom = false;
        float PlayerFinishTime = 99999.0f;
        float OpponentFinishTime = 99999.0f;
        // A refereed duel: whether the first finish the referee accepted is the player's; none
        // while nobody has finished (then the finish times decide, or who is still in the room).
        std::optional<bool> RefereeFirstIsPlayer;
        bool FriendRace = false;
    };
    using Reports = std::vector<std::pair<std::string, long long>>;

    // Steps 1 to 4: GameOverInfo's distance, times, money parts, mission and bonuses. Returns
    // the race's money (the last total computed).
    static int ComputeMoney(const Race& race);
    // Pays the money, twice when it is above 0; a negative amount lowers the cash.
    static void PayOut(int money);
    // A met career goal: the level done, the next level unlocked, the gold bonus. Returns the
    // gold paid.
    static int CareerProgress(const Race& race);
    // Lifetime statistics and driver points (every mode but free); adds the boards it reports.
    static void UpdateStats(const Race& race, Reports& reports);
    // Best scores by mode and way, with their boards.
    static void UpdateHighScores(const Race& race, Reports& reports);
    // The double-earnings offer of an endless race, with a draw r of 0 to 99.
    static bool DoubleEarningsOffered(int earned, int r);
    // A watched doubling video: the race's earnings (`amount`) once more, to the cash and the
    // money-earned statistic. The caller doubles the shown earnings.
    static void PayDoubledEarnings(int amount);
    // The race's shown earnings after a paid doubling: twice what they were.
    static void DoubleShownEarnings();

    // Single-precision helpers: toward zero, saturating, a non-finite value as 0; and the
    // bonus rounding, half to even.
    static int TowardZero(float value);
    static int RoundBonus(float value);
    // A career distance brought to a tenth of a mile, in metres.
    static int MilesDistance(int metres);
};

}  // namespace vd
