/*
 * Answers each question about the race from its installed reader, or from the player's profile
 * while that pointer is null, asking afresh on every call so that a newly installed reader takes
 * effect at once.
 */
#include "world/RaceConditions.h"

#include "profile/PlayerData.h"

namespace vd {

namespace {
constexpr int kMultiplayerMode = 5;  // the profile's mode number of a multiplayer race
constexpr int kCareerMode = 1;
constexpr int kTwoWay = 2;  // the profile's way number of a two-way road
}  // namespace

std::string RaceConditions::Level() {
    return sLevel ? sLevel() : PlayerData::Instance().LastLevel();
}

bool RaceConditions::IsMultiplayer() {
    return sMultiplayer ? sMultiplayer()
                        : PlayerData::Instance().LastModeType() == kMultiplayerMode;
}

bool RaceConditions::IsTwoWay() {
    return sTwoWay ? sTwoWay() : PlayerData::Instance().LastWayType() == kTwoWay;
}

bool RaceConditions::IsCareer() {
    return sCareer ? sCareer() : PlayerData::Instance().LastModeType() == kCareerMode;
}

float RaceConditions::TrafficDensity() {
    return sTrafficDensity ? sTrafficDensity() : PlayerData::Instance().TrafficDensity();
}

int RaceConditions::TimeOfDay() {
    const int value = sTimeOfDay ? sTimeOfDay() : PlayerData::Instance().LastTimeOfDay();
    // The range check applies to reader and profile alike: 3 stays 3, while 0 or 4 becomes 1.
    return value >= 1 && value <= 3 ? value : 1;
}

}  // namespace vd
