#pragma once

#include <string>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "race/controller/IGameManagerInterface.h"
#include "race/controller/IRaceAchievements.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

enum class EACHIEVEMENTTYPE { eSPEED = 0, eOVERTAKE = 1, eMETERS = 2, eSPECIAL = 3 };

enum class EACHIEVEMENTINDEX {
    ePEICE_OF_CAKE = 0, eFAST_ENOUGH, eSPEEDY, ePROFESSOR_OF_SPEED, eBENCHMARKER, eTRAFFIC_MONSTER,
    eWHAT_ARE_YOU_TRYING_TO_PROVE, eWELL_THAT_WAS_EASY, eFAST_LEARNER, eQUALIFIER, eELITE_MILLAGE,
    eIMPOSSIBLE_VETERAN, eRED_OF_EXTRAVAGANZA, eWARM_CHOCOLATE, eNEED_SOME_LUBRICATION,
    eCANNOT_DRIVE_WITHOUT_LICKING, eECSTASY_OF_ADRENALINE
};

// One goal reached within a race; once reached it stays reached, and its reward is paid once.
struct ZorvAchievement {
    std::string ID;  // at least 12 characters
    std::string Name;         // as shown: filled from NameRow in the player's language
    std::string Description;  // the same from DescriptionRow
    int NameRow = -1;         // rows of the menu text table
    int DescriptionRow = -1;
    EACHIEVEMENTTYPE AchievementType = EACHIEVEMENTTYPE::eSPECIAL;
    EACHIEVEMENTINDEX AchievementIndex = EACHIEVEMENTINDEX::ePEICE_OF_CAKE;
    float AchieveThreshold = 0;
    int Reward = 0;
    bool Claimed = false;  // carried from the list; the profile keeps the real claim
    float mPercentage = 0;
    std::string mPlayerDataKey;

    void Init();
    bool CheckForUnlock() const { return mPercentage == 0; }
    bool Unlock(float percentage);
    bool CheckAchievement(int overtake, float instantSpeed, int meters, int checkpoints) const;
    // Claims are kept under their own key beside the progress.
    std::string ClaimKey() const { return mPlayerDataKey + ".claimed"; }
    bool IsClaimed() const;
};

// The achievements list asset: the entries in display and check order.
class AchievementSO {
public:
    static void SetList(std::vector<ZorvAchievement> list) { List() = std::move(list); }
    static std::vector<ZorvAchievement>& List();
};

// Loads the list for its scene, checks the goals during a race every 0.27 s of game time, and
// pays claims: once each, doubled only after a watched rewarded video.
class ZorvAchievementManager : public ZorvSingleManager<ZorvAchievementManager>, public IRaceAchievements {
public:
    static constexpr float mTickTime = 0.27f;
    std::string claimID;

    void Start() override { Init(); }
    void Init();
    void Run(IGameManagerInterface* game, IVehicleControlInterface* vehicle) override;
    void Update() override;
    // One walk of the list; at most one entry is reached per check.
    void Check(int overtakeCombo, float speedKmh, int meters);
    std::vector<ZorvAchievement>& GetAllAchievement() { return mAchievementsInRace; }

    // Counts reached entries and paid claims, so a list on screen knows when to redraw.
    int Changes() const { return mChanges; }

    // Raised with the cash of each claim paid, once the profile holds it.
    engine::Event<int> OnRewardPaidEvent;

    // False when nothing was paid (unknown ID, not reached, already claimed).
    bool ClaimReward();
    void ClaimRewardx2();

private:
    bool Pay(int factor);

    std::vector<ZorvAchievement> mAchievementsInRace;
    engine::Ref<IGameManagerInterface> mGameManager;
    engine::Ref<IVehicleControlInterface> mVehicle;
    float mSinceCheck = 0;
    int mChanges = 0;
    bool mRunning = false;
    bool mInitiated = false;
};

}  // namespace vd
