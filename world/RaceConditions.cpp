#include "world/RaceConditions.h"

#include "profile/PlayerData.h"

namespace vd {

namespace {
constexpr int kMultiplayerMode = 5;  // the profile's mode number of a multiplayer race
}  // namespace

std::string RaceConditions::Level() {
    return sLevel ? sLevel() : PlayerData::Instance().LastLevel();
}

bool RaceConditions::IsMultiplayer() {
    return sMultiplayer ? sMultiplayer()
                        : PlayerData::Instance().LastModeType() == kMultiplayerMode;
}

}  // namespace vd
