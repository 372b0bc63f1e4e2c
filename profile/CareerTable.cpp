/*
 * Holds the career as a constant array and turns it into linked CarrierInfo records. The look-ups
 * by number or name read only the array, and names are translated to numbers first, so there is a
 * single range check for rows and a single parser for names. Build walks the array once, creates
 * or fetches a record per row, fills in its figures, links it to the one before and enters it in
 * the caller's map. It reads the player's first played version, so that has to be settled before
 * Build runs.
 */
#include "profile/CareerTable.h"

#include <array>

#include "engine/core/Log.h"
#include "profile/NumberText.h"
#include "profile/PlayerData.h"

namespace vd {
namespace {

using Type = CarrierInfo::ECarrierInfoType;
// These short names only keep the table rows narrow. The goal type also decides how a row's count
// is read: 2 is two checkpoints in level 1, 5000 is a points target in level 4, and 10 is a number
// of cars to overtake in level 8.
constexpr Type kCheck = Type::eCheckPoint;
constexpr Type kTime = Type::eTime;
constexpr Type kOvertake = Type::eOvertake;
constexpr Type kPoints = Type::ePointBased;
// The numbers are passed unchanged into CarrierInfo as its time of day, so they have to keep the
// meaning given at CareerLevelRow::timeOfDayType.
constexpr int kMorning = 1;
constexpr int kEvening = 2;
constexpr int kMidnight = 3;
// As with the time of day, these values reach CarrierInfo as they are and must agree with
// CareerLevelRow::wayType.
constexpr int kOneWay = 1;
constexpr int kTwoWay = 2;

// The trailing space belongs to the prefix. LevelName can append the number directly, and
// LevelNumberOf finds the first digit right after it, so "LEVEL 12" leaves "12".
constexpr std::string_view kLevelPrefix = "LEVEL ";

// type, time, count, distance, map, time of day, way, persistent index, price before 104,
// price from 104, bonus, bonus time, rating; the comment is the level number
// clang-format off
constexpr std::array<CareerLevelRow, CareerTable::kLevelCount> kLevels{{
    {kCheck, 35, 2, 1200, "City", kMorning, kOneWay, 0, 200, 150, 1, 10, 90},  // 1
    {kCheck, 30, 2, 1200, "Desert", kEvening, kOneWay, 1, 200, 150, 1, 10, 90},  // 2
    {kCheck, 25, 2, 1200, "Highway", kMorning, kTwoWay, 2, 200, 150, 1, 10, 90},  // 3
    {kPoints, 75, 5000, 4000, "City", kMidnight, kTwoWay, 50, 300, 200, 1, 10, 100},  // 4
    {kCheck, 25, 3, 1200, "City", kMidnight, kOneWay, 3, 300, 200, 1, 10, 110},  // 5
    {kTime, 110, 1, 4000, "Highway", kMorning, kOneWay, 4, 300, 200, 1, 10, 110},  // 6
    {kPoints, 75, 10000, 4000, "Desert", kMorning, kTwoWay, 51, 400, 250, 1, 10, 120},  // 7
    {kOvertake, 50, 10, 4000, "Highway", kEvening, kOneWay, 5, 400, 250, 1, 10, 130},  // 8
    {kCheck, 22, 3, 1200, "City", kMidnight, kOneWay, 52, 400, 250, 1, 10, 140},  // 9
    {kTime, 105, 1, 4000, "Desert", kMorning, kTwoWay, 6, 500, 300, 1, 10, 145},  // 10
    {kTime, 100, 1, 4000, "City", kEvening, kTwoWay, 7, 500, 300, 1, 10, 150},  // 11
    {kOvertake, 50, 15, 5000, "Highway", kMorning, kOneWay, 8, 500, 300, 1, 10, 155},  // 12
    {kOvertake, 60, 20, 5000, "Desert", kMorning, kOneWay, 9, 750, 400, 1, 10, 160},  // 13
    {kCheck, 29, 3, 1600, "Highway", kEvening, kTwoWay, 53, 750, 400, 1, 10, 163},  // 14
    {kPoints, 75, 16000, 4000, "Highway", kMidnight, kTwoWay, 54, 750, 400, 1, 10, 165},  // 15
    {kTime, 115, 1, 5000, "Desert", kMidnight, kOneWay, 10, 1000, 600, 1, 10, 175},  // 16
    {kTime, 110, 1, 5000, "City", kMorning, kTwoWay, 11, 1000, 600, 1, 10, 180},  // 17
    {kPoints, 90, 24000, 4000, "Highway", kEvening, kTwoWay, 55, 1000, 600, 1, 10, 185},  // 18
    {kOvertake, 95, 30, 5000, "Desert", kMorning, kOneWay, 12, 1250, 800, 1, 10, 190},  // 19
    {kPoints, 90, 26000, 4000, "Highway", kMorning, kTwoWay, 56, 1250, 800, 1, 10, 195},  // 20
    {kTime, 125, 1, 6000, "Desert", kMidnight, kTwoWay, 13, 1250, 800, 2, 10, 200},  // 21
    {kCheck, 28, 3, 1600, "Highway", kEvening, kTwoWay, 14, 1500, 1000, 2, 10, 205},  // 22
    {kPoints, 90, 28000, 4000, "City", kMorning, kTwoWay, 57, 1500, 1000, 2, 10, 210},  // 23
    {kCheck, 27, 3, 1600, "City", kMidnight, kOneWay, 15, 1500, 1000, 2, 10, 213},  // 24
    {kOvertake, 90, 30, 2400, "City", kEvening, kOneWay, 16, 1750, 1250, 2, 10, 216},  // 25
    {kCheck, 38, 3, 2400, "City", kMorning, kOneWay, 17, 1750, 1250, 2, 10, 220},  // 26
    {kCheck, 37, 3, 2400, "Desert", kEvening, kTwoWay, 18, 1750, 1250, 2, 10, 223},  // 27
    {kPoints, 90, 31000, 4000, "Highway", kMidnight, kTwoWay, 58, 2000, 1500, 2, 10, 226},  // 28
    {kTime, 100, 1, 5000, "Highway", kMorning, kOneWay, 19, 2000, 1500, 2, 10, 230},  // 29
    {kTime, 130, 1, 7000, "Highway", kMorning, kTwoWay, 20, 2000, 1500, 2, 10, 233},  // 30
    {kTime, 95, 1, 5000, "City", kMorning, kTwoWay, 21, 2500, 1750, 2, 10, 236},  // 31
    {kTime, 125, 1, 7000, "City", kMidnight, kTwoWay, 22, 2500, 1750, 2, 10, 240},  // 32
    {kPoints, 95, 38000, 4000, "Desert", kMorning, kTwoWay, 59, 2500, 1750, 2, 10, 243},  // 33
    {kPoints, 100, 42000, 4000, "Highway", kMidnight, kTwoWay, 60, 3000, 2250, 2, 10, 246},  // 34
    {kOvertake, 115, 40, 1, "Desert", kMorning, kOneWay, 23, 3000, 2250, 2, 10, 250},  // 35
    {kOvertake, 125, 45, 2400, "Highway", kMorning, kOneWay, 24, 3000, 2250, 2, 10, 253},  // 36
    {kCheck, 35, 4, 2400, "Desert", kEvening, kTwoWay, 25, 4000, 2500, 3, 12, 256},  // 37
    {kPoints, 100, 44000, 4000, "City", kMidnight, kTwoWay, 61, 4000, 2500, 3, 12, 260},  // 38
    {kOvertake, 130, 50, 1, "Highway", kMorning, kOneWay, 26, 4000, 2500, 3, 12, 263},  // 39
    {kPoints, 100, 46000, 4000, "City", kMidnight, kTwoWay, 62, 5000, 3000, 3, 12, 266},  // 40
    {kOvertake, 125, 50, 1, "Desert", kMorning, kOneWay, 27, 5000, 3000, 3, 12, 270},  // 41
    {kCheck, 34, 4, 2400, "Highway", kMidnight, kTwoWay, 28, 5000, 3000, 3, 12, 273},  // 42
    {kPoints, 100, 48000, 4000, "City", kMidnight, kTwoWay, 63, 6000, 4000, 3, 12, 276},  // 43
    {kCheck, 33, 4, 2400, "City", kEvening, kTwoWay, 29, 6000, 4000, 3, 12, 280},  // 44
    {kPoints, 110, 56000, 4000, "Highway", kMorning, kTwoWay, 64, 6000, 4000, 3, 12, 283},  // 45
    {kCheck, 32, 4, 2400, "Desert", kMidnight, kTwoWay, 30, 8000, 5000, 3, 12, 286},  // 46
    {kTime, 90, 1, 5000, "Highway", kEvening, kTwoWay, 31, 8000, 5000, 3, 12, 290},  // 47
    {kOvertake, 190, 80, 1, "Highway", kMorning, kOneWay, 32, 8000, 5000, 4, 14, 293},  // 48
    {kPoints, 110, 58000, 4000, "Desert", kMidnight, kTwoWay, 65, 10000, 6000, 4, 14, 296},  // 49
    {kOvertake, 200, 85, 1, "City", kMorning, kOneWay, 33, 10000, 6000, 4, 14, 300},  // 50
    {kOvertake, 210, 90, 1, "Highway", kMorning, kOneWay, 66, 10000, 6000, 4, 14, 303},  // 51
    {kPoints, 110, 62000, 4000, "City", kMidnight, kTwoWay, 67, 12500, 8000, 4, 14, 306},  // 52
    {kTime, 135, 1, 8000, "Desert", kEvening, kTwoWay, 34, 12500, 8000, 4, 14, 310},  // 53
    {kOvertake, 205, 90, 1, "City", kMorning, kOneWay, 68, 12500, 8000, 4, 14, 313},  // 54
    {kPoints, 110, 66000, 4000, "City", kMorning, kTwoWay, 69, 15000, 10000, 4, 14, 316},  // 55
    {kCheck, 31, 4, 2400, "City", kEvening, kTwoWay, 35, 15000, 10000, 4, 14, 320},  // 56
    {kPoints, 110, 68000, 4000, "Highway", kMidnight, kTwoWay, 70, 15000, 10000, 4, 14, 323},  // 57
    {kOvertake, 200, 90, 1, "City", kMorning, kOneWay, 71, 17500, 12500, 4, 14, 326},  // 58
    {kTime, 130, 1, 8000, "Desert", kMorning, kOneWay, 36, 17500, 12500, 5, 16, 330},  // 59
    {kPoints, 120, 78000, 4000, "City", kEvening, kTwoWay, 72, 17500, 12500, 5, 16, 333},  // 60
    {kCheck, 30, 4, 2400, "Highway", kMorning, kOneWay, 37, 20000, 15000, 5, 16, 336},  // 61
    {kOvertake, 195, 90, 1, "Highway", kMorning, kOneWay, 38, 20000, 15000, 5, 16, 340},  // 62
    {kOvertake, 215, 100, 1, "Highway", kMidnight, kOneWay, 73, 20000, 15000, 5, 16, 343},  // 63
    {kPoints, 120, 84000, 4000, "City", kEvening, kTwoWay, 74, 25000, 17500, 5, 16, 346},  // 64
    {kTime, 115, 1, 7000, "Desert", kEvening, kTwoWay, 39, 25000, 17500, 5, 16, 350},  // 65
    {kCheck, 29, 4, 2400, "Highway", kMorning, kOneWay, 75, 25000, 17500, 5, 16, 353},  // 66
    {kTime, 150, 1, 10000, "Desert", kMorning, kTwoWay, 40, 30000, 20000, 5, 16, 356},  // 67
    {kTime, 145, 1, 10000, "City", kEvening, kOneWay, 41, 30000, 20000, 5, 16, 360},  // 68
    {kPoints, 120, 88000, 4000, "City", kEvening, kTwoWay, 76, 30000, 20000, 5, 16, 363},  // 69
    {kOvertake, 210, 100, 1, "Highway", kMidnight, kOneWay, 42, 35000, 22500, 5, 16, 366},  // 70
    {kOvertake, 230, 110, 1, "City", kMidnight, kOneWay, 43, 35000, 22500, 6, 18, 370},  // 71
    {kCheck, 37, 4, 3200, "Desert", kEvening, kTwoWay, 44, 35000, 22500, 6, 18, 373},  // 72
    {kCheck, 36, 4, 3200, "Desert", kMidnight, kOneWay, 45, 40000, 25000, 6, 18, 376},  // 73
    {kCheck, 35, 4, 3200, "Highway", kMorning, kTwoWay, 46, 40000, 25000, 6, 18, 380},  // 74
    {kPoints, 130, 108000, 4000, "City", kEvening, kTwoWay, 77, 40000, 25000, 6, 18, 383},  // 75
    {kPoints, 130, 110000, 4000, "City", kEvening, kTwoWay, 78, 45000, 30000, 6, 18, 386},  // 76
    {kOvertake, 245, 120, 1, "Highway", kMorning, kOneWay, 47, 45000, 30000, 6, 18, 390},  // 77
    {kOvertake, 260, 130, 1, "City", kMorning, kOneWay, 48, 45000, 30000, 6, 18, 393},  // 78
    {kPoints, 130, 114000, 4000, "City", kEvening, kTwoWay, 79, 50000, 35000, 6, 18, 396},  // 79
    {kTime, 195, 1, 15000, "City", kMidnight, kTwoWay, 49, 50000, 35000, 6, 18, 400},  // 80
}};
// clang-format on

}  // namespace

std::span<const CareerLevelRow> CareerTable::Rows() {
    return kLevels;
}

// Does no range check, so it also makes names for numbers outside the table. LevelNumberOf gives 0
// for those.
std::string CareerTable::LevelName(int levelNumber) {
    return std::string(kLevelPrefix) + NumberText::FormatInt(levelNumber);
}

// The reverse of LevelName for the numbers 1 to 80. "LEVEL 7" gives 7, while "LEVEL 07", "LEVEL
// 0", "LEVEL 81" and "level 7" all give 0. Since no level has the number 0, callers can use it as
// the sign of an unknown name.
int CareerTable::LevelNumberOf(std::string_view name) {
    if (!name.starts_with(kLevelPrefix)) return 0;
    // The prefix test above guarantees that the name is at least as long as the prefix, so substr
    // cannot throw. For the bare prefix it yields an empty view.
    const std::string_view digits = name.substr(kLevelPrefix.size());
    // Only the canonical spelling: no sign, no leading zero, nothing after the number.
    if (digits.starts_with('0')) return 0;
    const auto number = NumberText::ParseInt(digits);
    // The test for a parsed value comes first, because the number may only be read when there is
    // one. The range check then keeps names such as "LEVEL 81" from passing as stages.
    return number && *number >= 1 && *number <= kLevelCount ? *number : 0;
}

const CareerLevelRow* CareerTable::FindRow(int levelNumber) {
    // The check has to come before the subtraction below: level 0 would otherwise become -1 and
    // wrap to a huge index in the cast.
    if (levelNumber < 1 || levelNumber > kLevelCount) return nullptr;
    // Levels count from 1 and the array from 0, so level 1 is element 0 and level 80 is element
    // 79. The pointer refers to constant data and stays valid for the whole run.
    return &kLevels[static_cast<std::size_t>(levelNumber - 1)];
}

// An unknown name becomes 0, which the overload by number rejects, so the caller gets null without
// a second check here.
const CareerLevelRow* CareerTable::FindRow(std::string_view name) {
    return FindRow(LevelNumberOf(name));
}

bool CareerTable::IsKnownStage(std::string_view name) {
    return LevelNumberOf(name) != 0;
}

// Can be run again: names already registered give back their existing records, and the figures,
// prices and links are simply written once more. The map is not cleared first, so entries under
// other names stay in it.
void CareerTable::Build(LevelsByName& levelsByName) {
    // The first played version is stamped before the table is built, so a new profile
    // already reads as the current version here.
    const bool olderPrices = PlayerData::Instance().FirstPlayedVersion() < kLowerPricesFromVersion;
    // Holds the record made in the last pass. It is null for the first row, which therefore gets
    // no previous level.
    CarrierInfo* previous = nullptr;
    // The level number comes from the position in the array, not from a field of the row. Moving a
    // row renumbers and renames the level, while its persistent index keeps the stored progress
    // attached to it.
    int counter = 1;
    for (const CareerLevelRow& row : kLevels) {
        const std::string name = LevelName(counter);
        // Two different numbers go in at the end: the counter is the level number and the last
        // argument selects the storage keys. For the fourth row they are 4 and 50.
        CarrierInfo* level = CarrierInfo::CreateCarrierInfoInstance(
            row.type, row.time, row.count, row.distance, row.levelType, row.timeOfDayType,
            row.wayType, name, counter, row.persistentIndex);
        if (level) {
            // Only the cash price depends on the first played version. Level 1 pays 200 to a
            // profile that began before 104 and 150 to one that began at 104 or later, with the
            // same bonus and bonus time for both.
            level->SetPrices(olderPrices ? row.priceBefore104 : row.priceFrom104, row.bonus,
                             row.bonusTime);
            level->SetPerformanceRating(row.performanceRating);
            // One call sets both directions, so no separate SetNext is needed. If level 5 could
            // not be created, previous is null when level 6 arrives and 6 is not linked back to 4.
            if (previous) level->SetPrev(*previous);
            // The map sorts by text, not by number, so "LEVEL 10" comes before "LEVEL 2". Code
            // that needs career order should follow the chain or count through the numbers.
            levelsByName[name] = level;
        } else {
            engine::Log::Error("CareerTable: no record for " + name);
        }
        // A missing level breaks the chain rather than joining its neighbours.
        previous = level;
        // Advances even after a failed record. Otherwise the next row would take the missing
        // level's number, and every later name would disagree with its row.
        ++counter;
    }
}

}  // namespace vd
