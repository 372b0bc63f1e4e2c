#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/ZorvSingletone.h"
#include "profile/CareerTable.h"
#include "profile/CarrierInfo.h"
#include "profile/RaceContext.h"

namespace vd {

// The parameters of the next or current race. Most of them live in the profile, so the menu
// opens on the last choices after a restart; a career level's own map, way and time of day are
// held here only, for that race. Also does the profile's first-run and version bookkeeping and
// has the car catalogue and the career table built, once per process.
class GameScenario : public ZorvSingletone<GameScenario> {
public:
    // Stored in the profile as integers; the enumerator names go out as analytics texts.
    using EModeType = RaceContext::EModeType;
    using EWayType = RaceContext::EWayType;
    using ETimeOfDayType = RaceContext::ETimeOfDayType;
    enum class EMultiRaceType { eRANDOM = 1, eFRIEND = 2 };

    // Local date and hour as yyyyMMddHH.
    using DateSource = std::function<std::int32_t()>;

    static constexpr std::int64_t kUnstampedVersionBuild = 9999999;
    static constexpr int kUnstampedVersion = 99999;
    static constexpr int kUnstampedDate = 2015010100;
    static constexpr float kDefaultTrafficDensity = RaceContext::kDefaultTrafficDensity;

    // The enumerator's name ("eCARRIER"); the number as text for a value outside the enum.
    static std::string ToString(EModeType value);
    static std::string ToString(EWayType value);
    static std::string ToString(ETimeOfDayType value);
    static std::string ToString(EMultiRaceType value);

    // Where Init takes today's date from; an empty function restores the system clock.
    static void SetDateSource(DateSource source);
    // Tests only: forgets every car and career record and builds a fresh object (which runs its
    // first Init against the current preference store).
    static void ResetForTesting();
    // Benchmarks only: as at the start of a process, no records and no first Init yet, so the
    // menu's own Init builds them against the store it finds.
    static void ForgetForTesting();

    GameScenario(const GameScenario&) = delete;
    GameScenario& operator=(const GameScenario&) = delete;

    // Clears the career overrides; the first call also stamps the profile's first run and
    // version, builds the catalogue and the career table and takes the selected car.
    void Init();

    // Setters return false and change nothing when the value is outside its range (an unknown
    // map, a non-finite density) or the profile cannot store it. Set ModeType first: the
    // career test reads the mode at the moment of the call.
    EModeType ModeType() const;
    bool SetModeType(EModeType value);
    // "Highway", "Desert" or "City".
    std::string Level() const;
    bool SetLevel(std::string_view value);
    EWayType WayType() const;
    bool SetWayType(EWayType value);
    ETimeOfDayType TimeOfDayType() const;
    bool SetTimeOfDayType(ETimeOfDayType value);
    EMultiRaceType MultiRaceType() const;
    bool SetMultiRaceType(EMultiRaceType value);
    // 0 to 30.
    float TrafficDensity() const;
    bool SetTrafficDensity(float value);
    bool AutomaticTransmission() const;
    bool SetAutomaticTransmission(bool value);
    bool UseNitro() const { return mUseNitro; }
    void SetUseNitro(bool value) { mUseNitro = value; }
    // The player's car, a catalogue name.
    const std::string& Vehicle() const { return mVehicle; }
    // The car a race starts with: the chosen one when the player owns it, else the starting car.
    std::string RaceVehicle() const;
    bool SetVehicle(std::string_view value);
    // The opponent's car in a multiplayer race. A peer's unknown name is stored as "bmw_1"
    // (and gives false).
    const std::string& OpponentVehicle() const { return mOpponentVehicle; }
    bool SetOpponentVehicle(std::string_view value);

    // The race these parameters describe, as the race controller hands it down at set-up.
    RaceContext Context() const;

    // yyyyMMddHH of this start.
    std::int32_t TodayDate() const { return mTodayDate; }

    // 0 "Highway", 1 "Desert", 2 "City"; -1 otherwise.
    int GetLevelIndex(std::string_view name) const;
    const std::vector<std::string>& GetLevelList() const { return mLevelList; }
    // Garage position of a car; -1 otherwise.
    int GetVehicleIndex(std::string_view name) const;
    const std::vector<std::string>& GetVehicleList() const { return mVehicleList; }
    // The career level of that name ("LEVEL 12"), or none.
    CarrierInfo* FindCarrierInfo(std::string_view name) const;
    const CareerTable::LevelsByName& GetCarrierModesByName() const { return mCarrierModesByName; }

    // The table builders. The argument is not used.
    void CreateVehicleDatabase(bool firstRunOnDevice);
    void CreateCarrierModeDatabase(bool firstRunOnDevice);

    // Set when this start follows an update of the game; the menu shows its what's-new message
    // and clears it.
    bool ShowWhatIsNew = false;

private:
    friend class ZorvSingletone<GameScenario>;
    GameScenario();
    GameScenario& operator=(GameScenario&&) = default;

    bool InCareer() const;

    float mTrafficDensity = kDefaultTrafficDensity;
    std::string mVehicle;
    std::string mOpponentVehicle;
    std::vector<std::string> mLevelList;
    std::vector<std::string> mVehicleList;
    CareerTable::LevelsByName mCarrierModesByName;
    std::string mLevel;
    std::int32_t mTodayDate = kUnstampedDate;
    bool mInitiated = false;
    std::string mCarrierModeLevel;
    int mCarrierModeWayType = 0;    // 0: the profile's way type
    int mCarrierTimeOfDayType = 0;  // 0: the profile's time of day
    bool mUseNitro = false;
};

}  // namespace vd
