#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "menus/IMenuManager.h"

namespace vd {

class DailyBonusController;
class MenuCarrierManager;
class RTSCam;
class SettingsMenuManager;
class StatsMenuManager;

// The presenter of the "Menu" scene: fills the view from the profile and the race parameters,
// writes the player's race choices into the race parameters, sells the nitro, runs the menu
// side of the one-against-one search and hands a chosen race to the scene loader. It sits on
// the view's object; every panel it serves may be missing.
class MenuManagerConnector : public engine::Behaviour {
public:
    // The menu's 3D camera on its showroom rig.
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<RTSCam> mRTSCam;
    float GarageCameraDistance = -4.0f;
    float MenuCameraDistance = -5.8f;
    float GarageCameraStrafe = -0.5f;
    float GarageCameraUp = 0.1f;
    float GarageCameraFOV = 30.0f;
    static constexpr float kMenuCameraFOV = 63.0f;
    static constexpr float kMenuNearClip = 1.1f;
    static constexpr float kGarageNearClip = 3.2f;
    static constexpr float kZoomTime = 0.1f;
    engine::Ref<DailyBonusController> mDailyBonusController;
    engine::Ref<engine::GameObject> SoundController;
    // The free ride's traffic-density slider; its changes go to SetTraffic.
    engine::Ref<engine::ui::UIProgressBar> TrafficDensitySlider;
    // Shown for a player who is not signed in (a plain picture is made when none is set).
    std::shared_ptr<engine::Texture> AvatarGuestTexture;
    // Handed to the cloud save dialog for the saved game's picture.
    std::shared_ptr<engine::Texture> GameIcon;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitMenuManager();
    // The game service's answer to a sign-in.
    void OnGameServiceAuthenticated(bool okkay);
    void SetMenuManagerAuthAndInternetInfo(bool aOK);
    // The settings' language change: every text of the menu, the garage and the career list.
    void OnLanguageChanged(int language);
    // After a cloud load: the menu shows the loaded profile and goes home.
    void OnGameLoadedFromCloud();
    // The update's news, unless the message box is busy (then the next start of the menu).
    void ShowWhatIsNew();
    void SetMenuHighScores();
    void InitSettings(SettingsMenuManager& settings);

    // Race choices, bound to the choice controls beside the view's handlers. A locked map or
    // time of day is refused here too.
    void SelectCarrierMode();
    void SelectInfiniteMode();
    void SelectTimeMode();
    void SelectFreeMode();
    void SelectMultiplayerMode();
    void SelectOneWay();
    void SelectTwoWay();
    void SelectHiwghay();
    void SelectDesert();
    void SelectCity();
    void SelectMorning();
    void SelectEvening();
    void SelectMidnightg();
    void SelectRandomRace();
    void SelectFriendRace();
    // The traffic slider's position 0..1.
    void SetTraffic(float sliderValue);
    void SetNitro();

    // The camera into the garage (closer, narrower, still) or back to the menu; onComplete runs
    // when the field of view has arrived. A new move replaces one still running.
    void ZoomCamera(bool garageMode, std::function<void()> onComplete);

    // Rewards the gifts and the daily bonus pay into the profile.
    void OnCashAdded(int cash);
    void OnGoldAdded(int gold);
    void OnDailyBonus(int day, bool isDouble);

    // The search's failure display: the searching text, spinners stopped, Next free again.
    void OnMultiplayerSearchFailed();
    // A peer's invitation: asked to accept or decline, or told to wait for the connection.
    void OnMultiplayerInvitationReceived(const std::string& name, bool shouldAtoAccept);

    IMenuManager* View();

private:
    void StartRace(std::function<void(float)> progress);
    void OnSearch();
    void OnCancelSearch();
    void RefreshScenarioInfo();
    void OnCarrierRaceInfo(const std::string& level, int timeOfDay, int way);
    void SetCarrierRaceInfo();
    void CashRegisterSound();
    void ShowBalances(bool cash, bool gold, bool cashSound, float time);
    // The signed-in player's name as labels show it, or the guest text.
    std::string PlayerNameText() const;

    engine::Ref<IMenuSoundInterface> mSound;
    engine::Ref<MenuCarrierManager> mCarrierList;
    DelayedInvoke mDelayed;
    IMenuManager* mView = nullptr;
    bool mViewLooked = false;
    std::optional<engine::Event<bool>::Token> mAuthenticatedToken;
    int mRoomsEnded = 0;  // rooms left so far
    bool mOpensOnCareerList = false;
};

}  // namespace vd
