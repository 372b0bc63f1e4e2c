/*
 * Decides which goals are reached during a race and pays their rewards, with the profile holding
 * progress and claims under separate keys. Init() copies the shared list and reads each entry's
 * progress; Run() supplies the race and the car, after which Update() calls Check() at a fixed
 * interval. Claims go through Pay(), which picks the entry by claimID. A percentage of 0 means not
 * reached, and other values close the goal.
 */
#include "menus/achievements/ZorvAchievementManager.h"

#include "engine/time/Time.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "services/ads/AdManager.h"

namespace vd {

void ZorvAchievement::Init() {
    // The key is the ID without its first 12 characters, so a 15-character ID leaves its last
    // three. The length test keeps substr() from throwing on a shorter ID.
    mPlayerDataKey = ID.size() > 12 ? ID.substr(12) : std::string();
    mPercentage = PlayerData::Instance().GetAchievementPercentage(mPlayerDataKey);
}

bool ZorvAchievement::Unlock(float percentage) {
    // CheckForUnlock() is true while the goal is open, so a second call changes nothing and
    // returns false. The percentage passed in must not be 0, or the entry would still count as
    // open.
    if (!CheckForUnlock()) return false;
    PlayerData::Instance().SetAchievementPercentage(mPlayerDataKey, percentage);
    mPercentage = percentage;
    return true;
}

bool ZorvAchievement::CheckAchievement(int overtake, float instantSpeed, int meters, int /*checkpoints*/) const {
    switch (AchievementType) {
        // The comparison is strict: with a threshold of 100, a speed of exactly 100 does not reach
        // the goal.
        case EACHIEVEMENTTYPE::eSPEED: return instantSpeed > AchieveThreshold;
        case EACHIEVEMENTTYPE::eOVERTAKE: return static_cast<float>(overtake) > AchieveThreshold;
        case EACHIEVEMENTTYPE::eMETERS: return static_cast<float>(meters) > AchieveThreshold;
        default: return false;
    }
}

bool ZorvAchievement::IsClaimed() const { return PlayerData::Instance().GetAchievementPercentage(ClaimKey()) != 0; }

std::vector<ZorvAchievement>& AchievementSO::List() {
    static std::vector<ZorvAchievement> list;
    return list;
}

void ZorvAchievementManager::Init() {
    if (!Config::Game::AchievementEnabled || mInitiated) return;
    // This is a copy, so progress and texts written to it leave the shared list untouched. Once
    // mInitiated is set, a later SetList() is not picked up.
    mAchievementsInRace = AchievementSO::List();
    for (auto& a : mAchievementsInRace) a.Init();
    mInitiated = true;
}

void ZorvAchievementManager::Run(IGameManagerInterface* game, IVehicleControlInterface* vehicle) {
    if (!Config::Game::AchievementEnabled) return;
    mGameManager = engine::Ref<IGameManagerInterface>(game);
    mVehicle = engine::Ref<IVehicleControlInterface>(vehicle);
    Init();
    mRunning = true;
    mSinceCheck = mTickTime;  // the first check at once
}

void ZorvAchievementManager::Update() {
    if (!mRunning) return;
    mSinceCheck += engine::Time::deltaTime();
    if (mSinceCheck < mTickTime) return;
    // Subtracting instead of resetting to 0 keeps the remainder: 0.30 s gathered leaves 0.03 s
    // towards the next check.
    mSinceCheck -= mTickTime;
    if (!mInitiated) {
        Init();
        return;
    }
    IGameManagerInterface* game = mGameManager.get();
    IVehicleControlInterface* car = mVehicle.get();
    const int combo = game ? game->OvertakeCombo() : 0;
    const float speed = car ? car->GetSpeed() : 10.0f;
    const int meters = car ? car->GetDistanceMeters() : 10;
    Check(combo, speed, meters);
}

void ZorvAchievementManager::Check(int overtakeCombo, float speedKmh, int meters) {
    for (auto& a : mAchievementsInRace) {
        if (!a.CheckForUnlock()) continue;
        switch (a.AchievementType) {
            case EACHIEVEMENTTYPE::eSPEED:
            case EACHIEVEMENTTYPE::eOVERTAKE:
            case EACHIEVEMENTTYPE::eMETERS:
                if (a.CheckAchievement(overtakeCombo, speedKmh, meters, 0)) {
                    if (a.Unlock(100)) ++mChanges;
                    // Ends the walk after one entry even if others would pass too; those are left
                    // for later checks.
                    return;
                }
                break;
            case EACHIEVEMENTTYPE::eSPECIAL: return;
        }
    }
}

bool ZorvAchievementManager::Pay(int factor) {
    for (auto& a : mAchievementsInRace) {
        if (a.ID != claimID || a.CheckForUnlock() || a.IsClaimed()) continue;
        PlayerData& p = PlayerData::Instance();
        auto batch = PlayerData::BeginBatch();  // the claim mark and the cash land together
        p.SetAchievementPercentage(a.ClaimKey(), 1);
        p.SetCash(p.Cash() + a.Reward * factor);
        // After a failed commit, neither the change count nor the event reports a payment.
        if (!batch.Commit()) return false;
        ++mChanges;
        OnRewardPaidEvent.Invoke(a.Reward * factor);
        return true;
    }
    return false;
}

bool ZorvAchievementManager::ClaimReward() { return Pay(1); }

void ZorvAchievementManager::ClaimRewardx2() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<ZorvAchievementManager> self(this);
    // The ID is kept because a click on another row may change claimID while the video plays.
    // Pay() tests IsClaimed() again, so an entry claimed in the meantime is not paid twice.
    const std::string id = claimID;
    ads->ShowReward([self, id] {
        if (auto* m = self.get()) {
            m->claimID = id;
            m->Pay(2);
        }
    }, "", {}, this);
}

}  // namespace vd
