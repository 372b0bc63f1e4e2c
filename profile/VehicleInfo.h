#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace vd {

// The stored record of one catalogue car: ownership, prices, upgrades, tuning, plate and the
// colour pickers' positions. Every property reads and writes the preference store at once; only
// the two colours live in memory. Records are created by the catalogue, once per process, and
// live to its end. Reached as PlayerData::VehicleInfo.
class VehicleInfo {
public:
    // Base keys; a record's keys are these followed by its persistent data index in decimal,
    // so the catalogue can be reordered without moving stored values.
    static constexpr std::string_view kNameKey = "asq32j";
    static constexpr std::string_view kPriceKey = "seqcdd";
    static constexpr std::string_view kOwnedKey = "asd312";
    static constexpr std::string_view kUpgradeCostKey = "f5yqhd";
    static constexpr std::string_view kEngineUpgradeKey = "xe4qss";
    static constexpr std::string_view kBrakeUpgradeKey = "3cwqs4f";
    static constexpr std::string_view kHandlingUpgradeKey = "5sqrtb";
    static constexpr std::string_view kGearRatiosKey = "v4sdqf7d";
    static constexpr std::string_view kRideHeightKey = "2rfq5s";
    static constexpr std::string_view kFrontCamberKey = "hns2xqy";
    static constexpr std::string_view kRearCamberKey = "dfg5q8b";
    static constexpr std::string_view kPlateKey = "xcv5q7431b";
    static constexpr std::string_view kBodyColorThumbPosKey = "1xd538a";
    static constexpr std::string_view kRimColorThumbPosKey = "2rf5grl";

    static constexpr int kDefaultGearRatios = 5;
    static constexpr float kDefaultFrontCamber = 0.5f;
    static constexpr float kDefaultRearCamber = 2.5f;
    static constexpr float kThumbNeverPlaced = -1000.0f;
    static constexpr std::string_view kResetPlate = "ZORV GAMES";

    // This record's keys (the thumb positions add "_x" and "_y").
    struct Keys {
        std::string sName, sPrice, sOwned, sUpgradeCost, sEngineUpgrade, sBrakeUpgrade,
            sHandlingUpgrade, sGearRatios, sRideHeight, sFrontCamber, sRearCamber, sPlate,
            sBodyColorThumbPos, sRimColorThumbPos;
    };

    VehicleInfo(const VehicleInfo&) = delete;
    VehicleInfo& operator=(const VehicleInfo&) = delete;

    // None for an empty name. A name already registered gives its record unchanged (the index
    // is then ignored). Otherwise writes the name to the store and registers the new record.
    static VehicleInfo* CreateVehicleInfoInstance(std::string_view name, int persistantDataIndex);
    // None, with a log line, when no car has that name.
    static VehicleInfo* GetVehicleInfoByName(std::string_view name);
    // Same lookup without the log line.
    static VehicleInfo* FindVehicleInfo(std::string_view name);
    // Every record in creation (catalogue) order.
    static std::vector<VehicleInfo*> GetVehicleInfoList();
    // Owned cars, as stored.
    static int GetOwnedVehicleCount();
    // Only the first car owned; upgrades, tuning and plates back to their starting values.
    static void Reset();
    // Forgets every record (tests only: pointers handed out before become invalid).
    static void ClearRegistryForTesting();

    // Characters a plate may hold: what the cipher can store and the save-game text can carry
    // (none of "@", "%", ";").
    static bool IsPlateAllowed(std::string_view plate);

    const Keys& GetKeys() const { return mKeys; }
    // The key of the name, not the name.
    const std::string& DataName() const { return mKeys.sName; }

    std::string Name() const;
    bool SetName(std::string_view value);  // the empty text is ignored (false)
    int Price() const;
    bool SetPrice(int value);
    bool Owned() const;
    bool SetOwned(bool value);
    int UpgradeCost() const;
    bool SetUpgradeCost(int value);
    int EngineUpgrade() const;
    bool SetEngineUpgrade(int value);
    int BrakeUpgrade() const;
    bool SetBrakeUpgrade(int value);
    float HandlingUpgrade() const;
    bool SetHandlingUpgrade(float value);
    int GearRatios() const;
    bool SetGearRatios(int value);
    int RideHeight() const;
    bool SetRideHeight(int value);
    float FrontCamber() const;
    bool SetFrontCamber(float value);
    float RearCamber() const;
    bool SetRearCamber(float value);
    std::string Plate() const;
    // Any storable text without "@", "%" or ";", the empty one included; false otherwise.
    bool SetPlate(std::string_view value);
    engine::Vector2 BodyColorThumbPos() const;
    bool SetBodyColorThumbPos(engine::Vector2 value);
    engine::Vector2 RimColorThumbPos() const;
    bool SetRimColorThumbPos(engine::Vector2 value);

    const engine::Color& BodyColor() const { return mBodyColor; }
    void SetBodyColor(const engine::Color& value) { mBodyColor = value; }
    const engine::Color& RimColor() const { return mRimColor; }
    void SetRimColor(const engine::Color& value) { mRimColor = value; }

private:
    explicit VehicleInfo(int persistantDataIndex);

    engine::Vector2 ReadThumb(const std::string& key) const;
    bool WriteThumb(const std::string& key, engine::Vector2 value);

    Keys mKeys;
    engine::Color mBodyColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color mRimColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace vd
