/*
 * Keeps one process-wide registry of career levels and gives each record two kinds of data:
 * mission figures held in memory, and progress read and written through PlayerPrefsCryp at every
 * access. Creation has to come first, because it builds the storage keys that the progress methods
 * use. The look-ups then hand out plain pointers to records that the registry owns.
 */
#include "profile/CarrierInfo.h"

#include <map>

#include "engine/core/Log.h"
#include "profile/CipherSettings.h"
#include "profile/NumberText.h"
#include "profile/PlayerPrefsCryp.h"

namespace vd {
namespace {

// The vector owns the records and keeps creation order, while both maps only point at them. Each
// record is a separate allocation, so pointers already handed out survive the growth of the
// vector.
struct Registry {
    std::vector<std::unique_ptr<CarrierInfo>> inOrder;
    std::map<std::string, CarrierInfo*, std::less<>> byName;
    std::map<int, CarrierInfo*> byIndex;
};

// The registry is built on first use, so it is ready even when a level is created during static
// initialisation.
Registry& TheRegistry() {
    static Registry sRegistry;
    return sRegistry;
}

const std::string& Password() {
    return CipherSettings::Current().Password;
}

}  // namespace

CarrierInfo* CarrierInfo::CreateCarrierInfoInstance(std::string_view aName, int aIndex,
                                                    int aPersistantDataIndex) {
    if (aName.empty()) return nullptr;
    Registry& registry = TheRegistry();
    // The name is tested before the number. A repeated request finds its own record here instead
    // of failing on its own number, and the index arguments are then ignored.
    if (auto found = registry.byName.find(aName); found != registry.byName.end())
        return found->second;
    if (registry.byIndex.count(aIndex) != 0) {
        engine::Log::Error("CarrierInfo: level number " + NumberText::FormatInt(aIndex) +
                           " is already taken; \"" + std::string(aName) + "\" not created");
        return nullptr;
    }
    std::unique_ptr<CarrierInfo> info(new CarrierInfo());
    // The persistent index is the suffix of all five keys, so two levels given the same one would
    // share their stored progress.
    const std::string index = NumberText::FormatInt(aPersistantDataIndex);
    info->mKeys.sName = std::string(kNameKey) + index;
    info->mKeys.sDone = std::string(kDoneKey) + index;
    info->mKeys.sDoneWithBonus = std::string(kDoneWithBonusKey) + index;
    info->mKeys.sCurrent = std::string(kCurrentKey) + index;
    info->mKeys.sScore = std::string(kScoreKey) + index;
    // Writes to the store at once, so it must follow the key assignments above.
    info->SetName(aName);
    // Taken before the move below, which leaves info empty.
    CarrierInfo* raw = info.get();
    registry.inOrder.push_back(std::move(info));
    registry.byName.emplace(std::string(aName), raw);
    registry.byIndex.emplace(aIndex, raw);
    return raw;
}

CarrierInfo* CarrierInfo::CreateCarrierInfoInstance(ECarrierInfoType aType, int aTime, int aCount,
                                                    int aDistance, std::string_view aLevelType,
                                                    int aTimeOfDayType, int aWayType,
                                                    std::string_view aName, int aIndex,
                                                    int aPersistantDataIndex) {
    CarrierInfo* info = CreateCarrierInfoInstance(aName, aIndex, aPersistantDataIndex);
    // The three-argument form can refuse the name or the number, so nothing may be written through
    // the pointer before this check.
    if (!info) return nullptr;
    info->mType = aType;
    info->mTime = aTime;
    info->mCount = aCount;
    info->mDistance = aDistance;
    info->mLevelType = aLevelType;
    info->mTimeOfDayType = aTimeOfDayType;
    info->mWayType = aWayType;
    info->mIndex = aIndex;
    return info;
}

CarrierInfo* CarrierInfo::FindCarrierInfo(std::string_view aName) {
    Registry& registry = TheRegistry();
    // The map compares with std::less<>, which lets it search by string_view without building a
    // string.
    auto found = registry.byName.find(aName);
    return found == registry.byName.end() ? nullptr : found->second;
}

CarrierInfo* CarrierInfo::GetCarrierInfoByName(std::string_view aName) {
    CarrierInfo* info = FindCarrierInfo(aName);
    if (!info) engine::Log::Info("CarrierInfo: no level named \"" + std::string(aName) + "\"");
    return info;
}

CarrierInfo* CarrierInfo::GetCarrierInfoByIndex(int aIndex) {
    Registry& registry = TheRegistry();
    auto found = registry.byIndex.find(aIndex);
    if (found == registry.byIndex.end()) {
        engine::Log::Info("CarrierInfo: no level number " + NumberText::FormatInt(aIndex));
        return nullptr;
    }
    return found->second;
}

std::vector<CarrierInfo*> CarrierInfo::GetCarrierInfoList() {
    std::vector<CarrierInfo*> list;
    for (auto& info : TheRegistry().inOrder) list.push_back(info.get());
    return list;
}

int CarrierInfo::InfoCount() {
    return static_cast<int>(TheRegistry().byIndex.size());
}

void CarrierInfo::ClearRegistryForTesting() {
    Registry& registry = TheRegistry();
    // The maps go first, so they never hold pointers to records that have already been destroyed.
    registry.byName.clear();
    registry.byIndex.clear();
    registry.inOrder.clear();
}

void CarrierInfo::Reset() {
    for (auto& info : TheRegistry().inOrder) {
        info->SetDone(false);
        info->SetDoneWithBonus(false);
        // Score also returns -1 when nothing is stored, so a reset level reads like one never
        // played.
        info->SetScore(-1);
    }
}

std::string CarrierInfo::Name() const {
    return PlayerPrefsCryp::GetString(mKeys.sName, "", Password());
}

bool CarrierInfo::SetName(std::string_view value) {
    if (value.empty()) return false;
    return PlayerPrefsCryp::SetString(mKeys.sName, value, Password());
}

bool CarrierInfo::Done() const {
    // Only a stored 1 counts as true. A missing entry falls back to 0 and reads as not done.
    return PlayerPrefsCryp::GetInt(mKeys.sDone, 0, Password()) == 1;
}
bool CarrierInfo::SetDone(bool value) {
    return PlayerPrefsCryp::SetInt(mKeys.sDone, value ? 1 : 0, Password());
}

bool CarrierInfo::DoneWithBonus() const {
    return PlayerPrefsCryp::GetInt(mKeys.sDoneWithBonus, 0, Password()) == 1;
}
bool CarrierInfo::SetDoneWithBonus(bool value) {
    return PlayerPrefsCryp::SetInt(mKeys.sDoneWithBonus, value ? 1 : 0, Password());
}

bool CarrierInfo::Current() const {
    return PlayerPrefsCryp::GetInt(mKeys.sCurrent, 0, Password()) == 1;
}
bool CarrierInfo::SetCurrent(bool value) {
    return PlayerPrefsCryp::SetInt(mKeys.sCurrent, value ? 1 : 0, Password());
}

int CarrierInfo::Score() const {
    return PlayerPrefsCryp::GetInt(mKeys.sScore, -1, Password());
}
bool CarrierInfo::SetScore(int value) {
    return PlayerPrefsCryp::SetInt(mKeys.sScore, value, Password());
}

void CarrierInfo::SetPrev(CarrierInfo& previous) {
    mPrev = &previous;
    previous.mNext = this;
}

void CarrierInfo::SetPrices(int aPrice, int aBonus, int aBonusTime) {
    mPrice = aPrice;
    mBonus = aBonus;
    mBonusTime = aBonusTime;
}

std::unique_ptr<CarrierInfo> CarrierInfo::GetClone() const {
    // The copy takes the keys along, so setting progress on a clone writes to the same stored
    // entries as the registered level. The constructor is private, which rules out make_unique
    // here.
    std::unique_ptr<CarrierInfo> clone(new CarrierInfo(*this));
    clone->mPrev = nullptr;
    clone->mNext = nullptr;
    return clone;
}

}  // namespace vd
