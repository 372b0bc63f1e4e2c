#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "profile/CarrierInfo.h"

namespace vd {

// One row of the career: the goal, the scene it is driven in, the reward and the car rating it
// asks for. Level n is row n - 1 and is named "LEVEL n"; the persistent index keys its stored
// progress, so rows can move without touching saves.
struct CareerLevelRow {
    CarrierInfo::ECarrierInfoType type;
    int time;                    // s
    int count;                   // checkpoints, overtakes or points; 1 for distance levels
    int distance;                // m between checkpoints, or to drive
    std::string_view levelType;  // "City", "Desert" or "Highway"
    int timeOfDayType;           // 1 morning, 2 evening, 3 midnight
    int wayType;                 // 1 one-way, 2 two-way
    int persistentIndex;
    int priceBefore104;  // cash for profiles first played before version 104
    int priceFrom104;
    int bonus;      // gold
    int bonusTime;  // s left on the clock for the bonus
    int performanceRating;
};

class CareerTable {
public:
    using LevelsByName = std::map<std::string, CarrierInfo*, std::less<>>;

    static constexpr int kLevelCount = 80;
    // Profiles first played before this version keep the older, higher level prices.
    static constexpr int kLowerPricesFromVersion = 104;

    static std::span<const CareerLevelRow> Rows();
    // "LEVEL n".
    static std::string LevelName(int levelNumber);
    // The level number of a "LEVEL n" name of the table, or 0.
    static int LevelNumberOf(std::string_view name);
    // The row of level n (1 to 80), or none.
    static const CareerLevelRow* FindRow(int levelNumber);
    static const CareerLevelRow* FindRow(std::string_view name);
    // A level name of the compiled-in table (needs no record to exist).
    static bool IsKnownStage(std::string_view name);

    // Creates or fetches the record of every level, sets its goal, scene, prices and rating,
    // chains it to the level before and lists it in `levelsByName`. The price list follows the
    // profile's first played version.
    static void Build(LevelsByName& levelsByName);
};

}  // namespace vd
