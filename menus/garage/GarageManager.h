#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "menus/garage/GarageMenuView.h"
#include "engine/math/Vector3.h"

namespace vd {

class IGarageMenuView;
class IMenuManager;
class IItemSelectInterface;
class IMenuSoundInterface;
class IVehicleControlInterface;
class ReflectionVehicleSetup;
class UIGarage;
class VehicleInfo;

// The showroom: one catalogue car on the turntable at a time (with its mirrored copy under the
// floor when the car has one), stepped through with next and previous or the car bar; an
// owned car becomes the race car the moment it is shown. Every shown car goes to the garage
// screen. Cars come from the car templates ("<name>", the copy "<name>Reflection").
class GarageManager : public ZorvSingleManager<GarageManager> {
public:
    static constexpr int kScreenshotSceneIndex = 8;
    static inline const engine::Vector3 kShowPosition{0.5f, 0.0f, 0.0f};
    static inline const engine::Vector3 kShowRotation{0.0f, 15.0f, 0.0f};
    static inline const engine::Vector3 kParkPosition{-1000.0f, 1000.0f, 0.0f};

    engine::Ref<engine::GameObject> SoundController;
    // Every car is made once and then parked; without the pool a shown car is made on demand
    // and destroyed when it leaves.
    bool usePool = true;

    void LoadVehicle(std::string_view name, bool fromStart);
    void DeleteVehicle();
    void SelectVehicle();
    void OnNextCarClicked();
    void OnPrevCarClicked();
    void OnSelectVehicleClicked();
    void OnBackButtonClicked();
    void OnScrollBarClicked(std::string_view name);
    void OnGameLoadedFromCloud();
    void SetNextPrevButtonState() {}
    // The main menu's view, when it is not on the showroom's own object.
    void SetMenuManager(IMenuManager* menu) { mMenuManagerInterface.SetMenu(menu); }
    void PlayeButtonSound();

    int CurrentVehicleIndex() const { return mCurrentVehicleIndex; }
    engine::GameObject* ShownVehicle() const { return mVehicle.get(); }
    engine::GameObject* ShownReflection() const { return mVehicleReflection.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const std::vector<std::string>& List() const;
    int IndexOf(std::string_view name) const;
    engine::GameObject* Make(const std::string& templateName, const engine::Vector3& at) const;
    void StepTo(int index, bool scrollBar);
    void AfterStep();
    UIGarage* Garage();
    IGarageMenuView* View();
    IItemSelectInterface* Bar();

    bool mScreenShotMode = false;
    int mCurrentVehicleIndex = 0;
    engine::Ref<engine::GameObject> mVehicle;
    engine::Ref<IVehicleControlInterface> mVehicleControlInterface;
    VehicleInfo* mVehicleInfo = nullptr;  // catalogue records live for the process
    engine::Ref<engine::GameObject> mVehicleReflection;
    engine::Ref<ReflectionVehicleSetup> mReflectionVehicleSetup;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> mVehiclesByName, mVehiclesReflectionsByName;
    std::vector<std::string> vehicleList;
    engine::Ref<IMenuSoundInterface> mSound;
    engine::Ref<UIGarage> mUIGarage;
    GarageMenuView mMenuManagerInterface;
    engine::Ref<IItemSelectInterface> mScrollBarSelector;
    int mBarToken = -1;
};

}  // namespace vd
