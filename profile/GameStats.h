/*
 * Names the stored keys of the lifetime statistics and gives each value a typed getter and setter.
 * The object has no data members, so there is nothing to load first and nothing to flush
 * afterwards. Distances are in kilometres, times in seconds and speeds in km/h; counts, money and
 * score are whole numbers. Code reaches the single instance through PlayerData, whose full reset
 * also calls Reset here.
 */
#pragma once

#include <string_view>

#include "core/singletons/ZorvSingletone.h"

namespace vd {

// The player's lifetime statistics, fifteen stored values (default 0), each read and written
// straight through the preference store. Reached as PlayerData::GameStat().
class GameStats : public ZorvSingletone<GameStats> {
public:
    // The text is the key a value is saved under. Changing it would leave the number already saved
    // behind under the old key, while the constant itself can be renamed freely.
    static constexpr std::string_view TOTALDISTANCETRAVELLED = "34d80394";
    static constexpr std::string_view TOTALOVERTAKESTAKEN = "123xj6ffzr";
    static constexpr std::string_view MAXOVERTAKECOMBO = "1d25j6gfkr";
    static constexpr std::string_view REVERSEDIRTIME = "74gah21rszpf";
    static constexpr std::string_view MONEYEARNED = "2a5x2191xxx";
    static constexpr std::string_view MONEYSPEND = "6638cwggx";
    static constexpr std::string_view HIGHSPEEDTIME = "7ch3azof";
    static constexpr std::string_view GOLDEARNED = "5v2s3e11xz";
    static constexpr std::string_view NUMBEROFGAMESPLAYED = "1vr1sg4545";
    static constexpr std::string_view TOTALRACETIME = "7c6x53df";
    static constexpr std::string_view MAXSPEED = "yc7391xxxhhh";
    static constexpr std::string_view AVERAGESPEED = "pzox5b3v";
    static constexpr std::string_view NUMBEROFCRASHES = "8v3xjssk12";
    static constexpr std::string_view NUMBEROFNITROUSED = "95172chx34";
    static constexpr std::string_view DRIVERSCORE = "8cb2ahfvxsw";

    float TotalDistanceTravelled() const;  // km
    bool SetTotalDistanceTravelled(float value);
    int TotalOvertakesTaken() const;
    bool SetTotalOvertakesTaken(int value);
    int MaxOvertakeCombo() const;
    bool SetMaxOvertakeCombo(int value);
    float ReverseDirTime() const;  // s
    bool SetReverseDirTime(float value);
    int MoneyEarned() const;
    bool SetMoneyEarned(int value);
    int MoneySpend() const;
    bool SetMoneySpend(int value);
    float HighSpeedTime() const;  // s
    bool SetHighSpeedTime(float value);
    int GoldEarned() const;
    bool SetGoldEarned(int value);
    int NumberOfGamesPlayed() const;
    bool SetNumberOfGamesPlayed(int value);
    float TotalRaceTime() const;  // s
    bool SetTotalRaceTime(float value);
    float MaxSpeed() const;  // km/h
    bool SetMaxSpeed(float value);
    // Kept as a value of its own beside distance and race time. Working out a speed from those two
    // needs the factor 3600: 30 km in 1200 s is 30 x 3600 / 1200 = 90 km/h.
    float AverageSpeed() const;  // km/h
    bool SetAverageSpeed(float value);
    int NumberOfCrashes() const;
    bool SetNumberOfCrashes(int value);
    int NumberOfNitroUsed() const;
    bool SetNumberOfNitroUsed(int value);
    int DriverScore() const;
    bool SetDriverScore(int value);

    // All fifteen back to 0.
    void Reset();

private:
    // The constructor is private, so the singleton base needs this friendship to create the
    // object.
    friend class ZorvSingletone<GameStats>;
    GameStats() = default;
};

}  // namespace vd
