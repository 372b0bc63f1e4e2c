#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/timers/DelayedInvoke.h"
#include "core/ui/enablers/ScaleAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "menus/garage/GarageMenuView.h"
#include "engine/math/Color.h"
#include "profile/VehiclePerformanceData.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UIButton;
class UIInput;
class UILabel;
class UISlider;
class UIWidget;
}  // namespace engine::ui

namespace vd {

class IGarageMenuView;
class IMenuManager;
class IMenuSoundInterface;
class IVehicleControlInterface;
class IVehicleSetupInterface;
class ReflectionVehicleSetup;
class UISliderMinMax;
class VehicleInfo;
class ZorvColorPicker;

// The garage screen: the shown car's figures, its three upgrades for cash, the free tuning,
// body and rim paint, the plate, buying the car, and its performance rating, which it keeps in
// Config::Game::PlayerVehiclePerformancedata for the career list, the traffic and multiplayer.
class UIGarage : public engine::Behaviour {
public:
    using Label = engine::Ref<engine::ui::UILabel>;
    using Widget = engine::Ref<engine::ui::UIWidget>;
    // Runs the car's performance test (a test may put fixed figures in its place).
    using PerformanceTest = std::function<VehiclePerformanceData(IVehicleControlInterface&)>;

    engine::Ref<UISliderMinMax> EngineLevelSlider, BrakeLevelSlider, HandlingLevelSlider;
    Label EngineCylinderLabel, EngineSizeLabel, EngineTypelabel, PowerLabel, PowerRPM, TorqueLabel, TorqueRPM,
        DriveTerrainLabel, MassLabel, TransmissionLabel, PlateLabel, VehiclePriceLabel;
    Label AccLabel, BrakingLabel, TopSpeedLabelPF, PerfAccTimeLabel, PerfBrakeTimeLabel, PerfHandlingLabel,
        PerfTopSpeedLabel, PerformanceRatingValueLabel;
    Label EngineUpgradeLevel, BrakeUpgradeLevel, HandlingUpgradeLevel;
    Label EngineUpgradePrice, BrakeUpgradePrice, HandlingUpgradePrice;
    engine::Ref<engine::ui::UIButton> EngineUpgradeButton, BrakeUpgradeButton, HandlingUpgradeButton;
    Widget EngineUpgratedSprite, BrakeUpgratedSprite, HandlingUpgratedSprite;
    engine::Ref<engine::ui::UISlider> GearRatioTuneSlider;
    Label RideHeightTuneLabel, FrontCamberTuneLabel, RearCamberTuneLabel;
    engine::Ref<ZorvColorPicker> BodyColorPicker, RimColorPicker;
    Label BodyPaintPrice, RimPaintPrice;
    Widget BodyColorChangeButtons, RimColorChangeButtons;
    // The plate's text input: its submit is the plate button.
    engine::Ref<engine::ui::UIInput> PlateInput;
    engine::Ref<engine::GameObject> SoundController;

    // (carName)
    engine::Event<std::string> OnVehiclePurchasedEvent;
    // (carName, "engine" | "brake" | "handling" | "bodycolor" | "rimcolor"): for analytics.
    engine::Event<std::string, std::string> OnVehicleUpgradedEvent;

    // Upgrade levels from the stored amounts: whole-number division for engine and brake,
    // float division rounded half to even for handling (a gain of 0 gives level 0).
    static int EngineLevel(int upgrade, int gain);
    static int HandlingLevel(float upgrade, float gain);

    void SetVehicle(IVehicleControlInterface* vehicle, VehicleInfo* info, ReflectionVehicleSetup* reflection,
                    bool firstVehicleOnSceneLoad);
    void RefreshVehicleTunningUIData();
    void RefreshVehiclePropertiesUIData(bool firstVehicleOnSceneLoad);
    void RefreshUIData(bool firstVehicleOnSceneLoad);
    void RefreshLocalizedUIData();
    void OnGarageEnter();

    void OnEngineUpgradeButtonClicked();
    void OnBrakeUpgradeButtonClicked();
    void OnHandlingUpgradeButtonClicked();
    void OnPurchaseVehicleButtonClicked();
    // Buys the car shown, whatever asked for it; nothing for a car owned.
    void BuyShownCar();
    void OnDecreaseGearRatioButtonClicked();
    void OnIncreaseGearRatioButtonClicked();
    void OnDecreaseRideHeightButtonClicked();
    void OnIncreaseRideHeightButtonClicked();
    void OnDecreaseFrontCamberButtonClicked();
    void OnIncreaseFrontCamberButtonClicked();
    void OnDecreaseRearCamberButtonClicked();
    void OnIncreaseRearCamberButtonClicked();
    void OnAcceptBodyColorButtonClicked();
    void OnRejectBodyColorButtonClicked();
    void OnAcceptRimColorButtonClicked();
    void OnRejectRimColorButtonClicked();
    // The plate input's submit (its current text).
    void OnPlateButtonClicked();
    // A plate text from any input: refused (false, nothing changes) when the plate may not hold
    // it ("@", "%" and ";" would break the save-game text).
    bool SubmitPlate(std::string_view plate);
    void RejectBodyColor();
    void RejectRimColor();
    void OnBodyColorChanged(bool changedByPress, engine::Color color);
    void OnRimColorChanged(bool changedByPress, engine::Color color);

    void PlayButtonSound();
    void PlaySetupSound();
    void PlayCashRegisterSound();

    // The menu's view; else looked up on the own object at first use.
    void SetMenuView(IGarageMenuView* view);
    void SetMenuManager(IMenuManager* menu) { mMenuManagerInterface.SetMenu(menu); }
    void SetPerformanceTest(PerformanceTest test) { mPerformanceTest = std::move(test); }
    // Runs the rating step now (what the delayed call runs).
    void RunRatingStep();

    VehicleInfo* ShownVehicleInfo() const { return mVehicleInfo; }
    // The shown car is the player's: only then may it be upgraded, tuned or painted.
    bool ShownCarOwned() const;

    void Awake() override;
    void Start() override;
    // A hidden garage's waiting calls die, so a rating still waiting is worked out at once: the
    // career list reads it before the garage is ever opened.
    void OnDisable() override;

private:
    IGarageMenuView* MenuView();
    IVehicleSetupInterface* Setup() const;
    // Charges the price and writes what it buys (`give`) in one store batch; opens the shortfall
    // panel when the cash is short (`orMore`: when it is not above the price).
    bool Pay(int price, const std::function<bool()>& give, bool orMore = false);
    void AfterChange();
    void ShowUpgradeRow(bool canBuy, engine::ui::UILabel* level, engine::ui::UILabel* price,
                        engine::ui::UIButton* button, engine::ui::UIWidget* maxed, std::string levelText,
                        int priceValue);

    engine::Ref<IVehicleControlInterface> mVehicle;
    VehicleInfo* mVehicleInfo = nullptr;  // catalogue records live for the process
    engine::Ref<ReflectionVehicleSetup> mReflectionVehicleSetup;
    std::optional<ScaleAnimatedEnable> mBodyColorChangeButtonsAE, mRimColorChangeButtonsAE;
    engine::Ref<IMenuSoundInterface> mSound;
    GarageMenuView mMenuManagerInterface;
    PerformanceTest mPerformanceTest;
    DelayedInvoke mRatingCall;
    bool mRatingPending = false;
};

}  // namespace vd
