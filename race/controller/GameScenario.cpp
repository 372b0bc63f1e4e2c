/*
 * Keeps the choices that describe a race and answers for them from two places: the profile, and
 * members of the one shared object. The career mode decides between them for map, way and time of
 * day: the setters write a member in a career and the profile otherwise, and the getters make the
 * same test. Init fills the tables and stamps the profile on its first run, and drops the career
 * values on every run. Context then gathers the current answers into one RaceContext.
 */
#include "race/controller/GameScenario.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/helpers/Common.h"
#include "engine/core/Log.h"
#include "profile/CarCatalogue.h"
#include "profile/Config.h"
#include "profile/KnownNames.h"
#include "profile/NumberText.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"

namespace vd {
namespace {

// Built on first use, so a source can be set before the scenario object exists.
GameScenario::DateSource& TheDateSource() {
    static GameScenario::DateSource sSource;
    return sSource;
}

std::int32_t Today() {
    const GameScenario::DateSource& source = TheDateSource();
    return source ? source() : Common::GetDate();
}

// What a peer's car we do not know is shown as.
constexpr std::string_view kDefaultOpponentVehicle = "bmw_1";
// The catalogue's first car, owned at every start.
constexpr std::string_view kStartingVehicle = "MiniCooper";
// The stored controller mode of the buttons layout (layout 1 x 2), without automatic throttle.
constexpr int kButtonsControllerMode = 2;

// The named car when the player owns it, else the starting car.
std::string OwnedOrStartingCar(const std::string& name) {
    // An unknown name has no record and falls back just as an unowned car does: "bmw_1", when not
    // owned, gives "MiniCooper".
    const VehicleInfo* info = VehicleInfo::GetVehicleInfoByName(name);
    return info && info->Owned() ? name : std::string(kStartingVehicle);
}

// The result is always false, so a setter can log and refuse in a single return statement.
bool Refuse(std::string_view what, std::string_view value) {
    std::string line = "GameScenario: ";
    line += what;
    line += " ";
    line += value;
    line += " is not valid; not set";
    engine::Log::Warning(line);
    return false;
}

// E is deduced from the value alone, since the nested braces give the compiler no type. A value
// without an entry, say 7, becomes "7".
template <typename E>
std::string NameOf(E value, std::initializer_list<std::pair<E, std::string_view>> names) {
    for (const auto& [enumerator, name] : names)
        if (enumerator == value) return std::string(name);
    return NumberText::FormatInt(static_cast<int>(value));
}

}  // namespace

std::string GameScenario::ToString(EModeType value) {
    return NameOf(value, {{EModeType::eCARRIER, "eCARRIER"},
                          {EModeType::eINFINITE, "eINFINITE"},
                          {EModeType::eTIME, "eTIME"},
                          {EModeType::eFREE, "eFREE"},
                          {EModeType::eMULTIPLAYER, "eMULTIPLAYER"}});
}

std::string GameScenario::ToString(EWayType value) {
    return NameOf(value, {{EWayType::eONE_WAY, "eONE_WAY"}, {EWayType::eTWO_WAY, "eTWO_WAY"}});
}

std::string GameScenario::ToString(ETimeOfDayType value) {
    return NameOf(value, {{ETimeOfDayType::eMORNING, "eMORNING"},
                          {ETimeOfDayType::eEVENING, "eEVENING"},
                          {ETimeOfDayType::eMIDNIGHT, "eMIDNIGHT"}});
}

std::string GameScenario::ToString(EMultiRaceType value) {
    return NameOf(value,
                  {{EMultiRaceType::eRANDOM, "eRANDOM"}, {EMultiRaceType::eFRIEND, "eFRIEND"}});
}

// Init reads the source only on its first run, so a source set after that leaves TodayDate as it
// is until a reset.
void GameScenario::SetDateSource(DateSource source) {
    TheDateSource() = std::move(source);
}

void GameScenario::ResetForTesting() {
    VehicleInfo::ClearRegistryForTesting();
    CarrierInfo::ClearRegistryForTesting();
    if (IsDestroyed()) {
        Instance();
        return;
    }
    // The constructor runs Init, which rebuilds the records just cleared. Moving the result in
    // replaces the state while references to the shared object stay valid.
    GameScenario fresh;
    Instance() = std::move(fresh);
}

void GameScenario::ForgetForTesting() {
    ResetForTesting();
    // The reset's own Init has refilled the records, so they are cleared a second time. With
    // mInitiated false, the next Init does its first-run work again.
    VehicleInfo::ClearRegistryForTesting();
    CarrierInfo::ClearRegistryForTesting();
    Instance().mInitiated = false;
}

GameScenario::GameScenario() {
    Init();
}

void GameScenario::Init() {
    // A career race's own map, way and time of day never outlive it.
    mCarrierModeLevel.clear();
    // Zero means no override. The setters refuse it, so it can't be mistaken for a chosen value.
    mCarrierModeWayType = 0;
    mCarrierTimeOfDayType = 0;
    // Later calls, such as the menu's, only drop the overrides; the tables, the date and the
    // chosen car stay.
    if (mInitiated) return;

    PlayerData& profile = PlayerData::Instance();
    // The stamps and the catalogue's and career's records are a few hundred writes: one
    // transaction, one sync.
    auto batch = PlayerData::BeginBatch();
    if (profile.FirstPlayedVersionBuild() == kUnstampedVersionBuild)
        profile.SetFirstPlayedVersionBuild(Config::Game::SoftwareVersionBuild);
    // The lowest bit of the stored mode is the automatic throttle: 2 | 1 stores 3 with it, 2 | 0
    // stores 2 without.
    if (profile.FirstPlayedVersion() == kUnstampedVersion) {
        profile.SetFirstPlayedVersion(Config::Game::SoftwareVersion);
        // A first run steers with the buttons layout, which the arrow keys drive; tilt needs a
        // sensor a desktop does not have.
        profile.SetControllerMode(kButtonsControllerMode | (profile.AutomaticThrottle() ? 1 : 0));
    }
    mTodayDate = Today();
    if (profile.FirstPlayedDate() == kUnstampedDate) profile.SetFirstPlayedDate(mTodayDate);
    // This must follow the first-played stamp above. On a new profile that stamp already equals
    // the current version, so the flag stays false; a profile first played on an older version
    // raises it.
    if (profile.SoftwareVersion() < Config::Game::SoftwareVersion) {
        profile.SetSoftwareVersion(Config::Game::SoftwareVersion);
        // A fresh installation has nothing new to show; an update does, once.
        if (profile.FirstPlayedVersion() != Config::Game::SoftwareVersion) ShowWhatIsNew = true;
    }

    mLevelList = {"Highway", "Desert", "City"};
    mLevel.clear();
    // Both builders run inside the batch, and before the ownership check below, which looks the
    // car up by name.
    CreateVehicleDatabase(false);
    CreateCarrierModeDatabase(false);

    // A failed commit is only logged. Init goes on and still sets mInitiated, so a later Init does
    // not repeat these writes.
    if (!batch.Commit())
        engine::Log::Error("GameScenario: the first run's records could not be stored");

    // Only the member falls back to the starting car; the name stored in the profile is not
    // rewritten here.
    mVehicle = OwnedOrStartingCar(profile.SelectedVehicleName());
    if (mVehicle != profile.SelectedVehicleName())
        engine::Log::Warning("The stored car '" + profile.SelectedVehicleName() + "' is not owned; read as " + mVehicle);
    mOpponentVehicle = mVehicle;
    mInitiated = true;
}

// The mode is read from the profile at each call and not cached, so a mode change switches the
// getters at once.
bool GameScenario::InCareer() const {
    return ModeType() == EModeType::eCARRIER;
}

GameScenario::EModeType GameScenario::ModeType() const {
    return static_cast<EModeType>(PlayerData::Instance().LastModeType());
}

bool GameScenario::SetModeType(EModeType value) {
    return PlayerData::Instance().SetLastModeType(static_cast<int>(value));
}

// With "Highway" in the profile, SetLevel("Desert") in a career makes this return "Desert"; after
// a change to another mode it returns "Highway" again.
std::string GameScenario::Level() const {
    if (InCareer() && !mCarrierModeLevel.empty()) return mCarrierModeLevel;
    return PlayerData::Instance().LastLevel();
}

bool GameScenario::SetLevel(std::string_view value) {
    // The map becomes a scene name; only the three maps get through.
    if (!IsKnownLevelName(value)) return Refuse("level", value);
    if (InCareer()) {
        mCarrierModeLevel = value;
        return true;
    }
    return PlayerData::Instance().SetLastLevel(value);
}

GameScenario::EWayType GameScenario::WayType() const {
    if (InCareer() && mCarrierModeWayType != 0) return static_cast<EWayType>(mCarrierModeWayType);
    return static_cast<EWayType>(PlayerData::Instance().LastWayType());
}

bool GameScenario::SetWayType(EWayType value) {
    const int way = static_cast<int>(value);
    // Zero has to stay out, because WayType would read it as no override and return the profile's
    // way.
    if (way != 1 && way != 2) return Refuse("way type", NumberText::FormatInt(way));
    if (InCareer()) {
        mCarrierModeWayType = way;
        return true;
    }
    return PlayerData::Instance().SetLastWayType(way);
}

GameScenario::ETimeOfDayType GameScenario::TimeOfDayType() const {
    if (InCareer() && mCarrierTimeOfDayType != 0)
        return static_cast<ETimeOfDayType>(mCarrierTimeOfDayType);
    return static_cast<ETimeOfDayType>(PlayerData::Instance().LastTimeOfDay());
}

bool GameScenario::SetTimeOfDayType(ETimeOfDayType value) {
    const int timeOfDay = static_cast<int>(value);
    if (timeOfDay < 1 || timeOfDay > 3)
        return Refuse("time of day", NumberText::FormatInt(timeOfDay));
    if (InCareer()) {
        mCarrierTimeOfDayType = timeOfDay;
        return true;
    }
    return PlayerData::Instance().SetLastTimeOfDay(timeOfDay);
}

GameScenario::EMultiRaceType GameScenario::MultiRaceType() const {
    return static_cast<EMultiRaceType>(PlayerData::Instance().LastMultiRaceType());
}

bool GameScenario::SetMultiRaceType(EMultiRaceType value) {
    return PlayerData::Instance().SetLastMultiRaceType(static_cast<int>(value));
}

float GameScenario::TrafficDensity() const {
    // Free ride has its own density in the profile; the other modes share the member, which lasts
    // only as long as the process.
    if (ModeType() == EModeType::eFREE) return PlayerData::Instance().TrafficDensity();
    return mTrafficDensity;
}

bool GameScenario::SetTrafficDensity(float value) {
    // This test comes before the clamp because NaN compares false with both limits and would pass
    // through it unchanged.
    if (!std::isfinite(value)) return Refuse("traffic density", "(not finite)");
    const float density =
        std::clamp(value, Config::Game::MinTrafficDensity, Config::Game::MaxTrafficDensity);
    // A finite value out of range is clamped, not refused: 45 becomes 30. The member is written in
    // free ride too, so that density carries over to the other modes.
    mTrafficDensity = density;
    if (ModeType() == EModeType::eFREE) return PlayerData::Instance().SetTrafficDensity(density);
    return true;
}

// The getters have already applied the career overrides and the free-ride density. The result is a
// snapshot, so a later setter call does not reach a race that holds it.
RaceContext GameScenario::Context() const {
    RaceContext race;
    race.Level = Level();
    race.Mode = ModeType();
    race.Way = WayType();
    race.TimeOfDay = TimeOfDayType();
    race.TrafficDensity = TrafficDensity();
    return race;
}

bool GameScenario::AutomaticTransmission() const {
    return PlayerData::Instance().AutomaticTransmission();
}

bool GameScenario::SetAutomaticTransmission(bool value) {
    return PlayerData::Instance().SetAutomaticTransmission(value);
}

std::string GameScenario::RaceVehicle() const {
    // Ownership is looked up at each call, so a car bought after it was chosen counts without
    // choosing it again.
    return OwnedOrStartingCar(mVehicle);
}

bool GameScenario::SetVehicle(std::string_view value) {
    // The name becomes a template name.
    if (!IsKnownCarName(value)) return Refuse("car", value);
    mVehicle = value;
    return PlayerData::Instance().SetSelectedVehicleName(value);
}

bool GameScenario::SetOpponentVehicle(std::string_view value) {
    // The name comes from the peer; it is replaced rather than refused so the race can go on.
    const bool known = IsKnownCarName(value);
    mOpponentVehicle = known ? value : kDefaultOpponentVehicle;
    return known;
}

int GameScenario::GetLevelIndex(std::string_view name) const {
    // The match is exact, including case: "Desert" gives 1, "desert" gives -1.
    const auto found = std::find(mLevelList.begin(), mLevelList.end(), name);
    return found == mLevelList.end() ? -1 : static_cast<int>(found - mLevelList.begin());
}

int GameScenario::GetVehicleIndex(std::string_view name) const {
    const auto found = std::find(mVehicleList.begin(), mVehicleList.end(), name);
    return found == mVehicleList.end() ? -1 : static_cast<int>(found - mVehicleList.begin());
}

CarrierInfo* GameScenario::FindCarrierInfo(std::string_view name) const {
    const auto found = mCarrierModesByName.find(name);
    return found == mCarrierModesByName.end() ? nullptr : found->second;
}

void GameScenario::CreateVehicleDatabase(bool /*firstRunOnDevice*/) {
    // Emptied first, so that a repeated call does not add to an old list and shift the garage
    // positions.
    mVehicleList = {};
    CarCatalogue::Build(mVehicleList);
}

void GameScenario::CreateCarrierModeDatabase(bool /*firstRunOnDevice*/) {
    mCarrierModesByName.clear();
    CareerTable::Build(mCarrierModesByName);
}

}  // namespace vd
