#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// One level of the career ("carrier"): the mission figures, held in memory and filled by the
// career table once per process, joined with the player's stored progress on that level.
// Levels are registered by name ("LEVEL n") and by number and chained to their neighbours.
// Reached as PlayerData::CarrierInfo.
class CarrierInfo {
public:
    enum class ECarrierInfoType { eCheckPoint = 0, eTime = 1, eOvertake = 2, ePointBased = 3 };

    // Base keys; a level's keys are these followed by its persistent data index in decimal (not
    // its number), so levels can be reordered or inserted without moving stored progress.
    static constexpr std::string_view kNameKey = "5w47xqjm";
    static constexpr std::string_view kDoneKey = "48usdhxj";
    static constexpr std::string_view kDoneWithBonusKey = "3a123kxj";
    static constexpr std::string_view kCurrentKey = "57dsdkxp";
    static constexpr std::string_view kScoreKey = "oper6xfs";

    struct Keys {
        std::string sName, sDone, sDoneWithBonus, sCurrent, sScore;
    };

    CarrierInfo& operator=(const CarrierInfo&) = delete;

    // None for an empty name. A registered name gives its record unchanged. A level number that
    // another name already holds gives none (logged) and registers nothing. Otherwise writes
    // the name to the store and registers the record under the name and under `aIndex`.
    static CarrierInfo* CreateCarrierInfoInstance(std::string_view aName, int aIndex,
                                                  int aPersistantDataIndex);
    // The first form, then sets the mission figures and `Index` on the record it returns.
    static CarrierInfo* CreateCarrierInfoInstance(ECarrierInfoType aType, int aTime, int aCount,
                                                  int aDistance, std::string_view aLevelType,
                                                  int aTimeOfDayType, int aWayType,
                                                  std::string_view aName, int aIndex,
                                                  int aPersistantDataIndex);
    // None, with a log line, when there is no such level.
    static CarrierInfo* GetCarrierInfoByName(std::string_view aName);
    static CarrierInfo* GetCarrierInfoByIndex(int aIndex);
    // The same lookup without the log line.
    static CarrierInfo* FindCarrierInfo(std::string_view aName);
    // Every level in creation (level) order.
    static std::vector<CarrierInfo*> GetCarrierInfoList();
    static int InfoCount();
    // Every level not done and without a score; names and the current flags keep their values.
    static void Reset();
    // Forgets every level (tests only: pointers handed out before become invalid).
    static void ClearRegistryForTesting();

    const Keys& GetKeys() const { return mKeys; }

    // Stored progress.
    std::string Name() const;
    bool SetName(std::string_view value);  // the empty text is ignored (false)
    bool Done() const;
    bool SetDone(bool value);
    bool DoneWithBonus() const;
    bool SetDoneWithBonus(bool value);
    bool Current() const;
    bool SetCurrent(bool value);
    int Score() const;  // -1 = none yet
    bool SetScore(int value);

    // Chain. Setting the previous level also makes this level that one's next.
    CarrierInfo* Prev() const { return mPrev; }
    void SetPrev(CarrierInfo& previous);
    CarrierInfo* Next() const { return mNext; }
    void SetNext(CarrierInfo* next) { mNext = next; }

    // Mission figures (memory only).
    int Index() const { return mIndex; }
    void SetIndex(int value) { mIndex = value; }
    ECarrierInfoType Type() const { return mType; }
    void SetType(ECarrierInfoType value) { mType = value; }
    int Time() const { return mTime; }
    void SetTime(int value) { mTime = value; }
    int Count() const { return mCount; }
    void SetCount(int value) { mCount = value; }
    int Distance() const { return mDistance; }
    void SetDistance(int value) { mDistance = value; }
    const std::string& LevelType() const { return mLevelType; }
    void SetLevelType(std::string_view value) { mLevelType = value; }
    int TimeOfDayType() const { return mTimeOfDayType; }
    void SetTimeOfDayType(int value) { mTimeOfDayType = value; }
    int WayType() const { return mWayType; }
    void SetWayType(int value) { mWayType = value; }
    int Price() const { return mPrice; }
    void SetPrice(int value) { mPrice = value; }
    int Bonus() const { return mBonus; }
    void SetBonus(int value) { mBonus = value; }
    int BonusTime() const { return mBonusTime; }
    void SetBonusTime(int value) { mBonusTime = value; }
    int PerformanceRating() const { return mPerformanceRating; }
    void SetPerformanceRating(int value) { mPerformanceRating = value; }
    void SetPrices(int aPrice, int aBonus, int aBonusTime);

    // An unregistered copy with the same keys and figures, unchained.
    std::unique_ptr<CarrierInfo> GetClone() const;

private:
    CarrierInfo() = default;
    // Records are copied only by GetClone.
    CarrierInfo(const CarrierInfo&) = default;

    Keys mKeys;
    CarrierInfo* mPrev = nullptr;
    CarrierInfo* mNext = nullptr;
    int mIndex = 0;
    ECarrierInfoType mType = ECarrierInfoType::eCheckPoint;
    int mTime = 0;
    int mCount = 0;
    int mDistance = 0;
    std::string mLevelType;
    int mTimeOfDayType = 0;
    int mWayType = 0;
    int mPrice = 0;
    int mBonus = 0;
    int mBonusTime = 0;
    int mPerformanceRating = 0;
};

}  // namespace vd
