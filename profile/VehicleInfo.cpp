/*
 * Maps each property of a car to a value in the preference store, under keys built once from the
 * car's index, and holds the process-wide registry of cars. Creation fills the registry; look-ups,
 * the owned count and the reset then walk or search it. The property methods go through a few
 * small helpers that add the current password to each store call, and setters hand back the
 * store's own answer.
 */
#include "profile/VehicleInfo.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "profile/CipherSettings.h"
#include "profile/NumberText.h"
#include "profile/PlayerPrefsCryp.h"

namespace vd {
namespace {

// inOrder owns the records, and byName only points at them. Each record has its own heap
// allocation, so pointers already handed out stay valid while the vector grows.
struct Registry {
    std::vector<std::unique_ptr<VehicleInfo>> inOrder;
    // The transparent comparison lets a string_view be looked up without building a string first.
    std::map<std::string, VehicleInfo*, std::less<>> byName;
};

// Built on first use, so it is ready however early the first car is created.
Registry& TheRegistry() {
    static Registry sRegistry;
    return sRegistry;
}

const std::string& Password() {
    return CipherSettings::Current().Password;
}

// Base "asq32j" with index "3" gives "asq32j3". No base key begins with another, so two properties
// cannot end up under one key.
std::string KeyWithIndex(std::string_view base, const std::string& index) {
    std::string key(base);
    key += index;
    return key;
}

int ReadInt(const std::string& key, int def) {
    return PlayerPrefsCryp::GetInt(key, def, Password());
}
bool WriteInt(const std::string& key, int value) {
    return PlayerPrefsCryp::SetInt(key, value, Password());
}
float ReadFloat(const std::string& key, float def) {
    return PlayerPrefsCryp::GetFloat(key, def, Password());
}
bool WriteFloat(const std::string& key, float value) {
    return PlayerPrefsCryp::SetFloat(key, value, Password());
}

}  // namespace

// Only builds the keys and leaves the store alone. Two records given the same index would share
// every stored value, so each car needs its own.
VehicleInfo::VehicleInfo(int persistantDataIndex) {
    const std::string index = NumberText::FormatInt(persistantDataIndex);
    mKeys.sName = KeyWithIndex(kNameKey, index);
    mKeys.sPrice = KeyWithIndex(kPriceKey, index);
    mKeys.sOwned = KeyWithIndex(kOwnedKey, index);
    mKeys.sUpgradeCost = KeyWithIndex(kUpgradeCostKey, index);
    mKeys.sEngineUpgrade = KeyWithIndex(kEngineUpgradeKey, index);
    mKeys.sBrakeUpgrade = KeyWithIndex(kBrakeUpgradeKey, index);
    mKeys.sHandlingUpgrade = KeyWithIndex(kHandlingUpgradeKey, index);
    mKeys.sGearRatios = KeyWithIndex(kGearRatiosKey, index);
    mKeys.sRideHeight = KeyWithIndex(kRideHeightKey, index);
    mKeys.sFrontCamber = KeyWithIndex(kFrontCamberKey, index);
    mKeys.sRearCamber = KeyWithIndex(kRearCamberKey, index);
    mKeys.sPlate = KeyWithIndex(kPlateKey, index);
    mKeys.sBodyColorThumbPos = KeyWithIndex(kBodyColorThumbPosKey, index);
    mKeys.sRimColorThumbPos = KeyWithIndex(kRimColorThumbPosKey, index);
}

VehicleInfo* VehicleInfo::CreateVehicleInfoInstance(std::string_view name,
                                                    int persistantDataIndex) {
    if (name.empty()) return nullptr;
    Registry& registry = TheRegistry();
    // This check comes before anything is built or written, so asking again for a known car leaves
    // its stored values as they are.
    if (auto found = registry.byName.find(name); found != registry.byName.end())
        return found->second;
    std::unique_ptr<VehicleInfo> info(new VehicleInfo(persistantDataIndex));
    info->SetName(name);
    // Taken before the move below, which leaves info empty.
    VehicleInfo* raw = info.get();
    registry.inOrder.push_back(std::move(info));
    // The map keeps the name given at creation. A later SetName changes the stored text but not
    // this key, so look-ups still go by the first name.
    registry.byName.emplace(std::string(name), raw);
    return raw;
}

VehicleInfo* VehicleInfo::FindVehicleInfo(std::string_view name) {
    Registry& registry = TheRegistry();
    auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

VehicleInfo* VehicleInfo::GetVehicleInfoByName(std::string_view name) {
    VehicleInfo* info = FindVehicleInfo(name);
    if (!info) {
        std::string line = "name: ";
        line += name;
        line += " is not found, VehicleInfo.GetVehicleInfoByName ";
        engine::Log::Info(line);
    }
    return info;
}

std::vector<VehicleInfo*> VehicleInfo::GetVehicleInfoList() {
    std::vector<VehicleInfo*> list;
    for (auto& info : TheRegistry().inOrder) list.push_back(info.get());
    return list;
}

// Reads the store once per record on each call; no count is kept that could go stale.
int VehicleInfo::GetOwnedVehicleCount() {
    int count = 0;
    for (auto& info : TheRegistry().inOrder)
        if (info->Owned()) ++count;
    return count;
}

void VehicleInfo::ClearRegistryForTesting() {
    Registry& registry = TheRegistry();
    // The pointers go before the records they point to. Stored values are untouched, so a record
    // created again with the same index finds its old ones.
    registry.byName.clear();
    registry.inOrder.clear();
}

// "First" means first in creation order, so the order in which cars are created decides which one
// the player starts with. Names, prices, upgrade costs, picker positions and the colours in memory
// are left as they are.
void VehicleInfo::Reset() {
    bool first = true;
    for (auto& info : TheRegistry().inOrder) {
        info->SetOwned(first);
        first = false;
        info->SetEngineUpgrade(0);
        info->SetBrakeUpgrade(0);
        info->SetHandlingUpgrade(0.0f);
        info->SetGearRatios(kDefaultGearRatios);
        info->SetRideHeight(0);
        info->SetFrontCamber(kDefaultFrontCamber);
        info->SetRearCamber(kDefaultRearCamber);
        // Goes through the same separator check as a typed plate, so kResetPlate must not contain
        // "@", "%" or ";".
        info->SetPlate(kResetPlate);
    }
}

// Two separate limits: the separators would break a save-game record, and the cipher cannot store
// every character under the current password. Both must pass.
bool VehicleInfo::IsPlateAllowed(std::string_view plate) {
    if (plate.find_first_of("@%;") != std::string_view::npos) return false;
    return PlayerPrefsCryp::CanEncode(plate, Password());
}

// Comes from the store, not from the registry's key; empty when nothing is stored.
std::string VehicleInfo::Name() const {
    return PlayerPrefsCryp::GetString(mKeys.sName, "", Password());
}

bool VehicleInfo::SetName(std::string_view value) {
    if (value.empty()) return false;
    return PlayerPrefsCryp::SetString(mKeys.sName, value, Password());
}

int VehicleInfo::Price() const {
    return ReadInt(mKeys.sPrice, 0);
}
bool VehicleInfo::SetPrice(int value) {
    return WriteInt(mKeys.sPrice, value);
}

// Ownership is stored as an int, and only 1 counts: a missing value, 0 or 2 all read as not owned.
bool VehicleInfo::Owned() const {
    return ReadInt(mKeys.sOwned, 0) == 1;
}
bool VehicleInfo::SetOwned(bool value) {
    return WriteInt(mKeys.sOwned, value ? 1 : 0);
}

int VehicleInfo::UpgradeCost() const {
    return ReadInt(mKeys.sUpgradeCost, 0);
}
bool VehicleInfo::SetUpgradeCost(int value) {
    return WriteInt(mKeys.sUpgradeCost, value);
}

int VehicleInfo::EngineUpgrade() const {
    return ReadInt(mKeys.sEngineUpgrade, 0);
}
bool VehicleInfo::SetEngineUpgrade(int value) {
    return WriteInt(mKeys.sEngineUpgrade, value);
}

int VehicleInfo::BrakeUpgrade() const {
    return ReadInt(mKeys.sBrakeUpgrade, 0);
}
bool VehicleInfo::SetBrakeUpgrade(int value) {
    return WriteInt(mKeys.sBrakeUpgrade, value);
}

float VehicleInfo::HandlingUpgrade() const {
    return ReadFloat(mKeys.sHandlingUpgrade, 0.0f);
}
bool VehicleInfo::SetHandlingUpgrade(float value) {
    return WriteFloat(mKeys.sHandlingUpgrade, value);
}

// Falls back to the same constant that Reset writes, so a car never tuned reads like one just
// reset. The cambers do the same.
int VehicleInfo::GearRatios() const {
    return ReadInt(mKeys.sGearRatios, kDefaultGearRatios);
}
bool VehicleInfo::SetGearRatios(int value) {
    return WriteInt(mKeys.sGearRatios, value);
}

int VehicleInfo::RideHeight() const {
    return ReadInt(mKeys.sRideHeight, 0);
}
bool VehicleInfo::SetRideHeight(int value) {
    return WriteInt(mKeys.sRideHeight, value);
}

float VehicleInfo::FrontCamber() const {
    return ReadFloat(mKeys.sFrontCamber, kDefaultFrontCamber);
}
bool VehicleInfo::SetFrontCamber(float value) {
    return WriteFloat(mKeys.sFrontCamber, value);
}

float VehicleInfo::RearCamber() const {
    return ReadFloat(mKeys.sRearCamber, kDefaultRearCamber);
}
bool VehicleInfo::SetRearCamber(float value) {
    return WriteFloat(mKeys.sRearCamber, value);
}

std::string VehicleInfo::Plate() const {
    return PlayerPrefsCryp::GetString(mKeys.sPlate, "", Password());
}
// Checked here, not only at the input: a plate the save text cannot carry would silently drop
// out of every cloud save.
bool VehicleInfo::SetPlate(std::string_view value) {
    if (value.find_first_of("@%;") != std::string_view::npos) {
        engine::Log::Warning("VehicleInfo: a plate may not hold \"@\", \"%\" or \";\"; \"" +
                             std::string(value) + "\" not stored");
        return false;
    }
    // Characters the cipher cannot take are left to the store, whose result is passed on.
    return PlayerPrefsCryp::SetString(mKeys.sPlate, value, Password());
}

// Each axis has its own key and falls back by itself to kThumbNeverPlaced. For the body colour of
// index 2 the keys are "1xd538a2_x" and "1xd538a2_y".
engine::Vector2 VehicleInfo::ReadThumb(const std::string& key) const {
    return {ReadFloat(key + "_x", kThumbNeverPlaced), ReadFloat(key + "_y", kThumbNeverPlaced)};
}

bool VehicleInfo::WriteThumb(const std::string& key, engine::Vector2 value) {
    // Refuse a pair that cannot be stored whole rather than keep half of it.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        engine::Log::Warning("VehicleInfo: colour picker position for \"" + key +
                             "\" not stored: it is not a finite number");
        return false;
    }
    // Both writes run before the results are combined; joined in one && expression, a failed x
    // would skip y.
    const bool x = WriteFloat(key + "_x", value.x);
    const bool y = WriteFloat(key + "_y", value.y);
    return x && y;
}

engine::Vector2 VehicleInfo::BodyColorThumbPos() const {
    return ReadThumb(mKeys.sBodyColorThumbPos);
}
bool VehicleInfo::SetBodyColorThumbPos(engine::Vector2 value) {
    return WriteThumb(mKeys.sBodyColorThumbPos, value);
}

engine::Vector2 VehicleInfo::RimColorThumbPos() const {
    return ReadThumb(mKeys.sRimColorThumbPos);
}
bool VehicleInfo::SetRimColorThumbPos(engine::Vector2 value) {
    return WriteThumb(mKeys.sRimColorThumbPos, value);
}

}  // namespace vd
