/*
 * Implements the parts of the configuration that need code: display switches, the packed match
 * variant, the last race's results, layer lookups, driver points and career level texts. The
 * variant, the results and the layer cache are static, so they outlive a scene and keep their
 * values until they are set again. Driver points are worked out part by part, each limited to the
 * int range, and then summed. Level texts are built by formatting the numbers first and passing
 * them to the localized sentence for the level's type.
 */
#include "profile/Config.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/text/DisplayCulture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneManager.h"
#include "localization/LocalizedTexts.h"
#include "profile/CarrierInfo.h"
#include "profile/NumberText.h"
#include "profile/PlayerData.h"

namespace vd {
namespace {

// Clamps a 64-bit result, so an oversized score stays at the limit instead of wrapping to a
// negative one: 3,000,000,000 becomes 2,147,483,647.
int Saturate(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Infinities count 0, as NaN does.
int CeilToIntSaturating(float value) {
    return std::isfinite(value) ? engine::Mathf::CeilToInt(value) : 0;
}

// A mask is looked up while its cache holds -1; a missing layer leaves 0 there for good.
int CachedMask(int& cache, std::string_view layerName) {
    if (cache == -1) cache = engine::LayerMask::GetMask({layerName});
    return cache;
}

// An index that is missing stays -1 and is looked up again on the next read.
int CachedIndex(int& cache, std::string_view layerName) {
    if (cache == -1) cache = engine::LayerMask::NameToLayer(layerName);
    return cache;
}

// Each slot starts at -1, the mark both helpers above take for "not looked up yet". A new slot
// needs the same start value, or its lookup would never run. PlayerVehicle, for one, has a mask
// slot and an index slot, each filled by its own lookup.
struct LayerCache {
    int ignoreRaycastMask = -1, roadMask = -1, roadBarrierMask = -1, tunnelMask = -1,
        aiVehicleMask = -1, playerVehicleMask = -1, opponentVehicleMask = -1,
        overtakeColliderMask = -1, playerVehicleLayer = -1, opponentVehicleLayer = -1,
        aiVehicleLayer = -1, overtakeColliderLayer = -1, roadBarrierLayer = -1;
};

// Created by the first layer query and kept until the program ends, so a layer found once is not
// searched by name again, even after a scene change.
LayerCache& Cache() {
    static LayerCache sCache;
    return sCache;
}

}  // namespace

// The initialisers follow the declaration order of the members, which is the order C++ runs them
// in whatever is written here. That is why the collider comes before the two types, unlike in the
// parameter list.
Config::CollisionInfo::CollisionInfo(const engine::Vector3& velocity, float speed, float mass,
                                     int type, int type2, engine::BoxCollider* collider,
                                     float distance)
    : mVelocity(velocity), mSpeed(speed), mMass(mass), mCollider(collider), mType(type),
      mType2(type2), mDistance(distance) {}

// Graphics switches live in the profile.
bool Config::Game::Graphics::MirrorsEnabled() {
    return PlayerData::Instance().MirrorsEnabled();
}
bool Config::Game::Graphics::SetMirrorsEnabled(bool value) {
    // The profile's result is passed back unchanged. No copy of the switch is kept here, so the
    // getter asks the profile each time.
    return PlayerData::Instance().SetMirrorsEnabled(value);
}
bool Config::Game::Graphics::FloatingDashboardEnabled() {
    return PlayerData::Instance().FloatingDashboardEnabled();
}
bool Config::Game::Graphics::SetFloatingDashboardEnabled(bool value) {
    return PlayerData::Instance().SetFloatingDashboardEnabled(value);
}

// Map type in the low byte, version from bit 8, laps from bit 16. eTWO with 3 laps gives 2 + 256 +
// 196608 = 196866, or 0x30102. Keep lapCount within 0 to 15, the range GetLapCountFromVariant()
// can return.
void Config::Game::Multiplayer::SetGameVariant(EMapType mapType, std::uint32_t lapCount) {
    mGameVariant = static_cast<std::uint32_t>(mapType) | (MultiplayerCompatibilityVersion << 8) |
                   (lapCount << 16);
}

// Looks at the low byte alone, so version and laps do not matter: 0x30102 gives 2, which is eTWO.
// Values other than 2 and 4 count as eONE, including the start value 0 and unknown maps in a raw
// variant.
Config::EMapType Config::Game::Multiplayer::GetMapTypeFromVariant() {
    switch (mGameVariant & 0xFFu) {
        case 2:
            return EMapType::eTWO;
        case 4:
            return EMapType::eTHREE;
        default:
            return EMapType::eONE;
    }
}

// Drops the map and version bits and keeps the next four: 0x30102 shifted by 16 gives 3. The
// result is 0 to 15 whatever a raw variant holds, and 0 before a variant has been set.
std::uint32_t Config::Game::Multiplayer::GetLapCountFromVariant() {
    return (mGameVariant >> 16) & 0xFu;
}

// Repeats the start values of the declarations, including "--" for the mission and true for
// ResultsSaved, so a new result field has to be added in both places or it carries over into the
// next race.
void Config::Game::GameOverInfo::Reset() {
    DistanceTraveled = 0.0f;
    SpeedingSeconds = 0.0f;
    CloseOvertakes = 0;
    OppositeLineSeconds = 0.0f;
    MissionCompleted = "--";
    RaceTime = 0.0f;
    DistanceTravelledMoney = 0;
    SpeedingMoney = 0;
    CloseOvertakeMoney = 0;
    OppositeLineMoney = 0;
    MissionCompletedMoney = 0;
    TotalMoney = 0;
    TotalMoneyBonus1 = 0;
    TotalMoneyBonus2 = 0;
    Bonus1String.clear();
    Bonus2String.clear();
    Score = 0;
    DriverScore = 0;
    DriverScoreForRace = 0;
    GameOverType.clear();
    CashDoubler = false;
    ResultsSaved = true;
    TotalMoneyEarned = 0;
    TotalGoldEarned = 0;
    isMultiplayerRace = false;
    MultiplayerWin = false;
    PlayerName.clear();
    OpponentName.clear();
    PlayerVehicleName.clear();
    OpponentVehicleName.clear();
}

// Clears just the flags that Reset() leaves alone. A full return to the start values takes both
// calls, in either order.
void Config::Game::GameOverInfo::ResetMultiplayer() {
    QuitPenaltyMultiplayer = false;
    MultiplayerCancelled = false;
}

// Each query must pair a slot of its own with its layer name. If two names shared a slot, both
// queries would return whichever was looked up first.
int Config::Layers::IgnoreRaycastLayermask() {
    return CachedMask(Cache().ignoreRaycastMask, "Ignore Raycast");
}
int Config::Layers::RoadLayerMask() {
    return CachedMask(Cache().roadMask, "Road");
}
int Config::Layers::RoadBarrierLayerMask() {
    return CachedMask(Cache().roadBarrierMask, "RoadBarrier");
}
int Config::Layers::TunnelLayerMask() {
    return CachedMask(Cache().tunnelMask, "Tunnel");
}
int Config::Layers::AIVehicleLayerMask() {
    return CachedMask(Cache().aiVehicleMask, "AIVehicle");
}
int Config::Layers::PlayerVehicleLayerMask() {
    return CachedMask(Cache().playerVehicleMask, "PlayerVehicle");
}
int Config::Layers::OpponentVehicleLayerMask() {
    return CachedMask(Cache().opponentVehicleMask, "OpponentVehicle");
}
int Config::Layers::OvertakeColliderLayerMask() {
    return CachedMask(Cache().overtakeColliderMask, "OvertakeCollider");
}
// Gives a layer index, not a mask. It can be -1 while the layer is unknown, so check it before
// using it as a shift count.
int Config::Layers::PlayerVehicleLayer() {
    return CachedIndex(Cache().playerVehicleLayer, "PlayerVehicle");
}
int Config::Layers::OpponentVehicleLayer() {
    return CachedIndex(Cache().opponentVehicleLayer, "OpponentVehicle");
}
int Config::Layers::AIVehicleLayer() {
    return CachedIndex(Cache().aiVehicleLayer, "AIVehicle");
}
int Config::Layers::OvertakeColliderLayer() {
    return CachedIndex(Cache().overtakeColliderLayer, "OvertakeCollider");
}
int Config::Layers::RoadBarrierLayer() {
    return CachedIndex(Cache().roadBarrierLayer, "RoadBarrier");
}

bool Config::GameUtils::IsGarageScene(int buildIndex) {
    return buildIndex == 0 || buildIndex == 1 || buildIndex == 8;
}

bool Config::GameUtils::IsGarageScene() {
    // Asked afresh on each call, so the answer follows the active scene.
    return IsGarageScene(engine::SceneManager::GetActiveScene().buildIndex());
}

// A started kilometre counts as a whole one: 12.1 km gives 13 points.
int Config::GameUtils::DrivePoint::TotalDistancePoint(float totalDistanceKm) {
    return CeilToIntSaturating(totalDistanceKm);
}
int Config::GameUtils::DrivePoint::TotalOvertakePoint(int totalOvertake) {
    return totalOvertake;
}
int Config::GameUtils::DrivePoint::MaxComboPoint(int maxCombo) {
    // Multiplied in 64 bits before clamping, because an int product would overflow from a combo of
    // 21,474,837 on.
    return Saturate(std::int64_t{maxCombo} * 100);
}
// One point for each started 100 seconds: 250 s gives 2.5, rounded up to 3.
int Config::GameUtils::DrivePoint::ReverseDirTimePoint(float reverseDirTimeSeconds) {
    return CeilToIntSaturating(reverseDirTimeSeconds * 0.01f);
}
int Config::GameUtils::DrivePoint::MultiplayerRaceWinPoint(int multiplayerRaceWins) {
    return Saturate(std::int64_t{multiplayerRaceWins} * 5);
}
int Config::GameUtils::DrivePoint::MoneyEarnedPoint(int moneyEarned) {
    // A float holds whole numbers exactly only up to 16,777,216, so larger sums are slightly
    // rounded before the division. 250 gives 2.5 and so 3 points.
    return CeilToIntSaturating(static_cast<float>(moneyEarned) * 0.01f);
}
int Config::GameUtils::DrivePoint::GoldEarnedPoint(int goldEarned) {
    return Saturate(std::int64_t{goldEarned} * 50);
}
int Config::GameUtils::DrivePoint::CarrierLevelPoint(int carrierLevel) {
    return Saturate(std::int64_t{carrierLevel} * 200);
}

// For example, 12.1 km, 40 overtakes, a combo of 5, 250 s, 2 wins, 250 money, 3 gold and level 1
// give 13 + 40 + 500 + 3 + 10 + 3 + 150 + 200 = 919.
Config::GameUtils::DrivePoint::DriverPointComponents
Config::GameUtils::DrivePoint::CalculateDriverPoint(float totalDistanceKm, int totalOvertake,
                                                    int maxCombo, float reverseDirTimeSeconds,
                                                    int multiplayerRaceWins, int moneyEarned,
                                                    int goldEarned, int carrierLevel) {
    DriverPointComponents points;
    points.TotalDistance = TotalDistancePoint(totalDistanceKm);
    points.TotalOvertake = TotalOvertakePoint(totalOvertake);
    points.MaxCombo = MaxComboPoint(maxCombo);
    points.ReverseDirTime = ReverseDirTimePoint(reverseDirTimeSeconds);
    points.MultiplayerRaceWins = MultiplayerRaceWinPoint(multiplayerRaceWins);
    points.MoneyEarned = MoneyEarnedPoint(moneyEarned);
    points.GoldEarned = GoldEarnedPoint(goldEarned);
    points.CarrierLevel = CarrierLevelPoint(carrierLevel);
    // Widening the first operand makes the whole chain 64-bit, so eight int parts cannot overflow
    // it. Clamping once at the end lets negative parts offset large ones first.
    const std::int64_t total = std::int64_t{points.TotalDistance} + points.TotalOvertake +
                               points.MaxCombo + points.ReverseDirTime +
                               points.MultiplayerRaceWins + points.MoneyEarned + points.GoldEarned +
                               points.CarrierLevel;
    points.Total = Saturate(total);
    return points;
}

// The goal, reward and bonus lines of a career level, for the level list and the race.
std::string Config::GameUtils::FormatGoalDistance(float value) {
    if (!std::isfinite(value)) return {};
    const NumberFormat& format = DisplayCulture::Current();
    std::string text = DisplayCulture::FormatFixed(value, 1, format);
    const std::string& point = format.decimalSeparator;
    const std::string zeroTenths = point + "0";
    // Optional digits only: "4,0" shows as "4", "0,5" as ",5" and nothing at all for zero.
    if (text.ends_with(zeroTenths)) text.resize(text.size() - zeroTenths.size());
    // Position of the first digit, past a minus sign if there is one, so that "-0.5" becomes "-.5"
    // and "-0" still counts as zero.
    const std::size_t digits =
        text.starts_with(format.negativeSign) ? format.negativeSign.size() : 0;
    // Has to come after the tenths are cut, since "0.0" is just "0" by now. A value that rounds to
    // zero, such as 0.04, ends here too.
    if (text.compare(digits, std::string::npos, "0") == 0) return {};
    // Removes a zero only when the decimal point follows it directly; "10.5" starts with "1" and
    // is left whole.
    if (text.compare(digits, 1 + point.size(), "0" + point) == 0) text.erase(digits, 1);
    return text;
}

void Config::GameUtils::GetCarrierModeStrings(const CarrierInfo& level, std::string& raceInfo,
                                              std::string& priceText, std::string& price,
                                              std::string& bonusText, std::string& bonus) {
    const PlayerData& profile = PlayerData::Instance();
    // Both overloads share one implementation; this one merely supplies the profile's language and
    // units.
    GetCarrierModeStrings(level, profile.Language(), profile.Units(), raceInfo, priceText, price,
                          bonusText, bonus);
}

void Config::GameUtils::GetCarrierModeStrings(const CarrierInfo& level, int language, int units,
                                              std::string& raceInfo, std::string& priceText,
                                              std::string& price, std::string& bonusText,
                                              std::string& bonus) {
    // Cleared first because the switch below has no default: a type outside its cases leaves an
    // empty goal line, not the caller's old text.
    raceInfo.clear();
    priceText = LocalizedTexts::FinishLevel(language);
    price = NumberText::FormatInt(level.Price());
    bonus = NumberText::FormatInt(level.Bonus());

    // Scaled to kilometres, then to miles if asked: 8000 becomes 8, and 8 / 1.6 gives 5 with "
    // MIL". The unit brings its own leading space.
    float distance = static_cast<float>(level.Distance()) / 1000.0f;
    std::string_view unit = " KM";
    if (units == 1) {
        distance /= 1.6f;
        unit = " MIL";
    }
    const std::string distanceText = FormatGoalDistance(distance);
    const std::string time = NumberText::FormatInt(level.Time());
    bonusText = LocalizedTexts::FinishLevelBonus(language, level.BonusTime());

    // One figure serves two goals: the vehicles to overtake or the points to make.
    const std::string count = NumberText::FormatInt(level.Count());
    switch (level.Type()) {
        case CarrierInfo::ECarrierInfoType::eCheckPoint:
            raceInfo = LocalizedTexts::ReachCheckpointsInTime(language);
            break;
        // The only goal that uses the distance and its unit.
        case CarrierInfo::ECarrierInfoType::eTime:
            raceInfo = LocalizedTexts::DriveDistanceInTime(language, distanceText, unit, time);
            break;
        case CarrierInfo::ECarrierInfoType::eOvertake:
            raceInfo = LocalizedTexts::OvertakeVehiclesInTime(language, count, time);
            break;
        case CarrierInfo::ECarrierInfoType::ePointBased:
            raceInfo = LocalizedTexts::MakePointsInTime(language, count, time);
            break;
    }
}

}  // namespace vd
