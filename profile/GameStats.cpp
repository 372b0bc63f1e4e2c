/*
 * Reads and writes the driving statistics, one preference key per figure, enciphered with the
 * current profile key. The methods keep no copy: each getter and setter goes through the small
 * helpers below, which add the password and, for reads, a fallback of 0. A setter replaces the
 * stored figure, so a caller that wants to add to a total must read it, add and write it back.
 */
#include "profile/GameStats.h"

#include "profile/CipherSettings.h"
#include "profile/PlayerPrefsCryp.h"

namespace vd {
namespace {
// Fetched for each access, so a key changed through CipherSettings::SetCurrent() applies from the
// next read or write.
const std::string& Password() {
    return CipherSettings::Current().Password;
}
// The fallback 0 is also the figure Reset() writes, so callers need no separate case for a
// statistic not yet stored.
int ReadInt(std::string_view key) {
    return PlayerPrefsCryp::GetInt(key, 0, Password());
}
// The result comes straight from the preference store; a caller that must know whether the write
// succeeded has to look at it.
bool WriteInt(std::string_view key, int value) {
    return PlayerPrefsCryp::SetInt(key, value, Password());
}
float ReadFloat(std::string_view key) {
    return PlayerPrefsCryp::GetFloat(key, 0.0f, Password());
}
bool WriteFloat(std::string_view key, float value) {
    return PlayerPrefsCryp::SetFloat(key, value, Password());
}
}  // namespace

float GameStats::TotalDistanceTravelled() const {
    return ReadFloat(TOTALDISTANCETRAVELLED);
}
bool GameStats::SetTotalDistanceTravelled(float value) {
    return WriteFloat(TOTALDISTANCETRAVELLED, value);
}

int GameStats::TotalOvertakesTaken() const {
    return ReadInt(TOTALOVERTAKESTAKEN);
}
bool GameStats::SetTotalOvertakesTaken(int value) {
    return WriteInt(TOTALOVERTAKESTAKEN, value);
}

int GameStats::MaxOvertakeCombo() const {
    return ReadInt(MAXOVERTAKECOMBO);
}
// Does not compare with the stored maximum: writing 3 over 8 leaves 3, so the caller must check
// first.
bool GameStats::SetMaxOvertakeCombo(int value) {
    return WriteInt(MAXOVERTAKECOMBO, value);
}

float GameStats::ReverseDirTime() const {
    return ReadFloat(REVERSEDIRTIME);
}
bool GameStats::SetReverseDirTime(float value) {
    return WriteFloat(REVERSEDIRTIME, value);
}

int GameStats::MoneyEarned() const {
    return ReadInt(MONEYEARNED);
}
bool GameStats::SetMoneyEarned(int value) {
    return WriteInt(MONEYEARNED, value);
}

int GameStats::MoneySpend() const {
    return ReadInt(MONEYSPEND);
}
bool GameStats::SetMoneySpend(int value) {
    return WriteInt(MONEYSPEND, value);
}

float GameStats::HighSpeedTime() const {
    return ReadFloat(HIGHSPEEDTIME);
}
bool GameStats::SetHighSpeedTime(float value) {
    return WriteFloat(HIGHSPEEDTIME, value);
}

int GameStats::GoldEarned() const {
    return ReadInt(GOLDEARNED);
}
bool GameStats::SetGoldEarned(int value) {
    return WriteInt(GOLDEARNED, value);
}

int GameStats::NumberOfGamesPlayed() const {
    return ReadInt(NUMBEROFGAMESPLAYED);
}
bool GameStats::SetNumberOfGamesPlayed(int value) {
    return WriteInt(NUMBEROFGAMESPLAYED, value);
}

float GameStats::TotalRaceTime() const {
    return ReadFloat(TOTALRACETIME);
}
bool GameStats::SetTotalRaceTime(float value) {
    return WriteFloat(TOTALRACETIME, value);
}

float GameStats::MaxSpeed() const {
    return ReadFloat(MAXSPEED);
}
bool GameStats::SetMaxSpeed(float value) {
    return WriteFloat(MAXSPEED, value);
}

float GameStats::AverageSpeed() const {
    return ReadFloat(AVERAGESPEED);
}
// Stored as a figure of its own, not derived from total distance and race time; changing those
// does not update it.
bool GameStats::SetAverageSpeed(float value) {
    return WriteFloat(AVERAGESPEED, value);
}

int GameStats::NumberOfCrashes() const {
    return ReadInt(NUMBEROFCRASHES);
}
bool GameStats::SetNumberOfCrashes(int value) {
    return WriteInt(NUMBEROFCRASHES, value);
}

int GameStats::NumberOfNitroUsed() const {
    return ReadInt(NUMBEROFNITROUSED);
}
bool GameStats::SetNumberOfNitroUsed(int value) {
    return WriteInt(NUMBEROFNITROUSED, value);
}

int GameStats::DriverScore() const {
    return ReadInt(DRIVERSCORE);
}
bool GameStats::SetDriverScore(int value) {
    return WriteInt(DRIVERSCORE, value);
}

// Writes zeros through the ordinary setters, so the keys stay in the store with the value 0. A new
// statistic has to be added here as well, or it survives a reset.
void GameStats::Reset() {
    SetTotalDistanceTravelled(0.0f);
    SetTotalOvertakesTaken(0);
    SetMaxOvertakeCombo(0);
    SetReverseDirTime(0.0f);
    SetMoneyEarned(0);
    SetMoneySpend(0);
    SetHighSpeedTime(0.0f);
    SetGoldEarned(0);
    SetNumberOfGamesPlayed(0);
    SetTotalRaceTime(0.0f);
    SetMaxSpeed(0.0f);
    SetAverageSpeed(0.0f);
    SetNumberOfCrashes(0);
    SetNumberOfNitroUsed(0);
    SetDriverScore(0);
}

}  // namespace vd
