#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Texture;
}

namespace vd {

// The navigation states of the main menu.
enum class EMenuState {
    eMainMenu = 0,
    eModeSelecttion = 1,
    eTrackSelection = 2,
    eCarrierLevelSelection = 3,
    eMultiplayerSelection = 4,
    eScenerioOptionsSelection = 5,
    eGarage = 8,
    eSettings = 9,
    eNotEnoughCash = 11,
    eGameServicesMenu = 12,
    eStats = 13,
    eGifts = 14,
    eMultiplayerSearching = 15,
    eDailyBonus = 17,
    eMessageBox = 18,
    eSaveLoad = 19,
    eMenuTranstiton = 50,
};

// What the menu's moves raise; the presenter and the garage listen.
struct MenuEvents {
    // The loading overlay's progress action (may be empty).
    engine::Event<std::function<void(float)>> OnLoadGameEvent;
    engine::Event<> OnGarageEnter;
    // The listener runs the callback (possibly empty) when its exit work is done.
    engine::Event<std::function<void()>> OnGarageExit;
    engine::Event<> OnDisableMainCamera;
    engine::Event<> OnEnableMainCamera;
    engine::Event<int> OnTimeOfDayChanged;  // 0 morning, 1 evening, 2 midnight
    engine::Event<> OnCarrierModeSelected;
    engine::Event<> OnModeSelected;
    engine::Event<> OnTrackSelected;
    engine::Event<> OnStatsOpened;
    engine::Event<bool> OnDailyBonusShowHide;
    engine::Event<int> OnSearchMultiplayerGameEvent;
    engine::Event<> OnCancelMultiplayerSearchEvent;
};

// The main-menu view as the presenter and the garage see it.
class IMenuManager {
public:
    virtual ~IMenuManager() = default;

    virtual EMenuState MenuState() const = 0;
    virtual MenuEvents& Events() = 0;
    virtual void SetAuthenticatedAndInternetConnectionOK(bool ok) = 0;
    virtual void SetLoadedVehicleInfo(const std::string& aName, bool aOwned, std::function<void()> onHide) = 0;
    virtual void SetNextButtonState(bool aEnabled, std::function<void()> aOverrideFunction) = 0;
    virtual void InitializeToggles(const std::string& aSelectedVehicle, int aTimeOfDay, int aWayType,
                                   int aRaceMode, int aMultiplayerType, int aLevel, float aTrafficDens) = 0;
    virtual void SetScenarioInfo(int aTimeOfDay, int aWayType, int aRaceMode, int aMultiplayerType,
                                 int aLevel, bool withAnimation, std::function<void()> onSet) = 0;
    virtual void SetCarrierRaceInfo(const std::string& aMainText, const std::string& aPriceText,
                                    const std::string& aPrice, const std::string& aBonusText,
                                    const std::string& aBonus) = 0;
    virtual void SetTrackEnabled(bool desert, bool city, bool highwayEvening, bool highwayNight,
                                 bool desertEvening, bool desertNight, bool cityEvening, bool cityNight) = 0;
    virtual void SetTrackPrices(int desert, int city, int highwayEvening, int highwayNight,
                                int desertEvening, int desertNight, int cityEvening, int cityNight) = 0;
    virtual bool IsGarageEnabled() const = 0;
    virtual void SetCash(int aCash, bool withEffect, bool withSound, float animationTime) = 0;
    virtual void SetGold(int aGold, bool withEffect, bool withSound, float animationTime) = 0;
    // The avatar when one is given, the name when it is not empty.
    virtual void SetPlayerInfo(std::shared_ptr<engine::Texture> aAvatar, const std::string& aPlayerName) = 0;
    virtual void SetNitroUsage(bool aEnabled) = 0;
    virtual void SetHighScores(int aOneWay, int aTwoWay, int aRandomMultiplayer, int aInviteMultiplayer) = 0;
    virtual void OnNotEnoughCashDialog(const std::string& text, bool isGold) = 0;
    virtual void OnGarageButtonClicked() = 0;
    virtual void SetInitialState(EMenuState state) = 0;
    virtual void SetState(EMenuState state) = 0;
    virtual void SetDailyBonusAnimationEnabled(bool enabled) = 0;
    virtual void CancelMultiplayerGame() = 0;
    virtual void SetMultiplayerSearching(const std::string& text, bool searching) = 0;
    virtual void LoadGame() = 0;
    virtual void CloseSettingsThenGoHome() = 0;
    virtual void SetNextPrevChangeVehicleButtonsState(bool prevEnabled, bool nextEnabled) = 0;
    // Writes the shown choices again in the profile's language.
    virtual void RefreshLocalizedTexts() = 0;
};

}  // namespace vd
