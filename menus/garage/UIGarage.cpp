/*
 * Drives the garage screen: it shows the selected car's figures, sells upgrades, paint and the car
 * itself, and applies tuning steps. SetVehicle binds the live car, its profile record and its
 * mirror image, and the click handlers then work on those three. A paid upgrade goes through Pay,
 * which stores it in the profile record, before the live car changes; free tuning changes the live
 * car first and copies the result to the record. Most changes end in AfterChange, which redraws
 * the texts and schedules a new performance rating. Handlers do nothing while no car with a setup
 * is bound.
 */
#include "menus/garage/UIGarage.h"

#include <cmath>

#include "core/text/DisplayCulture.h"
#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/Markup.h"
#include "menus/CashPurchase.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/controls/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UISlider.h"
#include "engine/ui/widgets/UIWidget.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/garage/IGarageMenuView.h"
#include "menus/garage/ReflectionVehicleSetup.h"
#include "menus/garage/UISliderMinMax.h"
#include "menus/garage/ZorvColorPicker.h"
#include "menus/PurchaseConfirmation.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/IVehicleSetupInterface.h"
#include "vehicle/VehiclePerformanceRating.h"

namespace vd {

namespace {

constexpr float kButtonGroupTime = 0.05f;

void SetText(const UIGarage::Label& label, std::string text) {
    if (engine::ui::UILabel* l = label.get()) l->SetText(std::move(text));
}

std::string Fixed(double value, int decimals) { return DisplayCulture::FormatFixed(value, decimals); }

void SetActive(engine::ui::UIWidget* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

}  // namespace

// Whole steps already bought, by integer division: an upgrade of 60 with a gain of 20 is level 3.
// A gain of 0 counts as level 0 and avoids dividing by zero. Brakes use this too.
int UIGarage::EngineLevel(int upgrade, int gain) { return gain == 0 ? 0 : upgrade / gain; }

// Handling grows by adding floats, so the quotient may land just beside a whole number; rounding,
// where a cast would cut off, keeps the third step at 3. Exact halves go to the even number, so
// 1.5 becomes 2 and 2.5 also becomes 2.
int UIGarage::HandlingLevel(float upgrade, float gain) {
    if (gain == 0.0f) return 0;
    const float level = upgrade / gain;  // single precision: 0.15f / 0.1f is 1.5, not 1.4999
    return engine::Mathf::SaturatingToInt(engine::Mathf::RoundHalfEven(level));
}

void UIGarage::Awake() {
    // The callbacks hold a Ref and test it on each call, so an event that arrives after this
    // screen is gone does nothing.
    engine::Ref<UIGarage> self(this);
    if (ZorvColorPicker* picker = BodyColorPicker.get())
        picker->OnColorChangeEvent.Subscribe(this, [self](bool press, engine::Color c) {
            if (UIGarage* g = self.get()) g->OnBodyColorChanged(press, c);
        });
    if (ZorvColorPicker* picker = RimColorPicker.get())
        picker->OnColorChangeEvent.Subscribe(this, [self](bool press, engine::Color c) {
            if (UIGarage* g = self.get()) g->OnRimColorChanged(press, c);
        });
    if (engine::ui::UIInput* input = PlateInput.get())
        input->onSubmit.Add(this, [self] {
            if (UIGarage* g = self.get()) g->OnPlateButtonClicked();
        });
    // The two button groups' effects exist only from here on, which is why other methods test them
    // before showing or hiding: a refresh can come before Awake.
    mBodyColorChangeButtonsAE.emplace(BodyColorChangeButtons.get(), engine::Vector3{1.0f, 0.0f, 1.0f});
    mRimColorChangeButtonsAE.emplace(RimColorChangeButtons.get(), engine::Vector3{1.0f, 0.0f, 1.0f});
}

// Both paint button groups start hidden and appear once a colour is pressed. If no sound component
// is found, mSound stays empty and the Play methods are silent.
void UIGarage::Start() {
    SetActive(BodyColorChangeButtons.get(), false);
    SetActive(RimColorChangeButtons.get(), false);
    if (engine::GameObject* go = SoundController.get())
        if (auto* sound = go->GetComponent<IMenuSoundInterface>()) mSound = engine::Ref<IMenuSoundInterface>(sound);
}

void UIGarage::SetMenuView(IGarageMenuView* view) { mMenuManagerInterface.Set(view); }

IGarageMenuView* UIGarage::MenuView() {
    mMenuManagerInterface.Find(*gameObject());
    return mMenuManagerInterface.Get();
}

// Looked up afresh by each caller and not kept, because the car can go away between clicks; null
// then means there is nothing to show or change.
IVehicleSetupInterface* UIGarage::Setup() const {
    IVehicleControlInterface* vehicle = mVehicle.get();
    return vehicle ? vehicle->VehicleSetup() : nullptr;
}

void UIGarage::PlayButtonSound() {
    if (IMenuSoundInterface* s = mSound.get()) s->PlayButtonSound();
}
void UIGarage::PlaySetupSound() {
    if (IMenuSoundInterface* s = mSound.get()) s->PlaySetupSound();
}
void UIGarage::PlayCashRegisterSound() {
    if (IMenuSoundInterface* s = mSound.get()) s->PlayCashRegisterSound();
}

// Binds a new car. The setup must load the profile record before the bars are filled, since their
// limits are read from that setup. Without a setup the new references are kept, but the screen
// still shows the old figures. Prices and tuning texts aren't redrawn here; RefreshUIData does
// that.
void UIGarage::SetVehicle(IVehicleControlInterface* vehicle, VehicleInfo* info, ReflectionVehicleSetup* reflection,
                          bool firstVehicleOnSceneLoad) {
    mVehicle = engine::Ref<IVehicleControlInterface>(vehicle);
    mVehicleInfo = info;
    mReflectionVehicleSetup = reflection;
    IVehicleSetupInterface* setup = Setup();
    if (!setup) return;
    setup->Load(info, false);
    if (reflection) reflection->Load(info);
    if (UISliderMinMax* bar = EngineLevelSlider.get()) {
        bar->SetRange(700);
        // The bar's minimum is the stock figure and its maximum the fully upgraded one: stock 300
        // with 5 upgrades of 20 gives 300 to 400, on a scale of 700. Brakes and handling follow
        // the same pattern.
        bar->SetMaxValue(setup->StandartPower() + setup->EngineUpgradeCount_() * setup->EngineUpgradeGain_());
        bar->SetMinValue(setup->StandartPower());
    }
    if (UISliderMinMax* bar = BrakeLevelSlider.get()) {
        bar->SetRange(250);
        bar->SetMaxValue(setup->StandartBrake() + setup->BrakeUpgradeCount_() * setup->BrakeUpgradeGain_());
        bar->SetMinValue(setup->StandartBrake());
    }
    if (UISliderMinMax* bar = HandlingLevelSlider.get()) {
        bar->SetRange(1.5f);
        bar->SetMaxValue(setup->HandlingUpgradeGain_() * setup->HandlingUpgradeCount_() + setup->StandartHandling());
        bar->SetMinValue(setup->StandartHandling());
    }
    RefreshVehiclePropertiesUIData(firstVehicleOnSceneLoad);
}

// Redraws the car's figures and starts the rating. The bars take the upgraded values, while the
// power and torque labels take the stock ones.
void UIGarage::RefreshVehiclePropertiesUIData(bool first) {
    IVehicleSetupInterface* setup = Setup();
    if (!setup || !mVehicleInfo) return;
    // The plate is the player's own text, so it is escaped to keep the label from reading it as
    // markup.
    SetText(PlateLabel, engine::ui::EscapeMarkup(mVehicleInfo->Plate()));
    if (UISliderMinMax* bar = EngineLevelSlider.get()) bar->SetValue(setup->Power());
    if (UISliderMinMax* bar = BrakeLevelSlider.get()) bar->SetValue(setup->BrakeWithUpgrade());
    if (UISliderMinMax* bar = HandlingLevelSlider.get()) bar->SetValue(setup->HandlingWithUpgrade());
    SetText(PowerLabel, Fixed(setup->StandartPower(), 0) + " HP");
    SetText(PowerRPM, "@  " + setup->PowerRPM());
    SetText(TorqueLabel, Fixed(setup->StandartTorque(), 0) + " NM");
    SetText(TorqueRPM, "@  " + setup->TorqueRPM());
    SetText(EngineSizeLabel, setup->EngineSize());
    SetText(DriveTerrainLabel, setup->DriveTerrain());
    SetText(MassLabel, Fixed(setup->VehicleMass(), 0) + " KG");
    RefreshLocalizedUIData();
    engine::Ref<UIGarage> self(this);
    // The flag lets one pending rating run once: whichever of the delayed call, OnDisable or the
    // direct call comes first clears it, and a later delayed call finds it false and does nothing.
    mRatingPending = true;
    if (isActiveAndEnabled()) {
        // The simulation is put off by 0.3 s, or 0.5 s for the first car after a scene load. While
        // the screen is inactive it runs at once instead.
        mRatingCall.InvokeLater(this, first ? 0.5f : 0.3f, [self] {
            if (UIGarage* g = self.get(); g && g->mRatingPending) g->RunRatingStep();
        });
    } else {
        RunRatingStep();
    }
    // Every full pass through here also closes the accept and reject buttons of both colour
    // pickers, so a refresh ends an open paint choice.
    if (mBodyColorChangeButtonsAE) mBodyColorChangeButtonsAE->Hide(kButtonGroupTime, 0.0f);
    if (mRimColorChangeButtonsAE) mRimColorChangeButtonsAE->Hide(kButtonGroupTime, 0.0f);
}

// Holds just the texts that depend on the language. It needs no profile record and doesn't restart
// the rating, so it can be run by itself.
void UIGarage::RefreshLocalizedUIData() {
    IVehicleSetupInterface* setup = Setup();
    if (!setup) return;
    const LocalizedStringBuilder& texts = *LocalizedStringBuilder::Instance();
    SetText(EngineCylinderLabel, texts.EngineCylinder(setup->EngineCylinderCount(), setup->EngineCylinderType()));
    SetText(EngineTypelabel, texts.EngineType(setup->IsTurbo()));
    SetText(TransmissionLabel, texts.GearCount(setup->TransmissionSpeedCount()));
}

void UIGarage::RefreshUIData(bool first) {
    RefreshVehicleTunningUIData();
    RefreshVehiclePropertiesUIData(first);
}

// Finishes a waiting rating before the screen goes, so that Config doesn't keep the previous
// result for the car now shown.
void UIGarage::OnDisable() {
    if (mRatingPending) RunRatingStep();
}

void UIGarage::RunRatingStep() {
    // Cleared before the early return as well, so a car that has vanished doesn't leave a rating
    // pending.
    mRatingPending = false;
    IVehicleControlInterface* vehicle = mVehicle.get();
    IVehicleSetupInterface* setup = Setup();
    if (!vehicle || !setup) return;
    // A performance test supplied from outside takes the place of the car's own simulation when
    // one is set.
    VehiclePerformanceData data =
        mPerformanceTest ? mPerformanceTest(*vehicle) : vehicle->PerformanceSimulation(0.01f, 150.0f);
    SetText(PerfHandlingLabel, Fixed(setup->Handling(), 2));
    using engine::Mathf;
    // Units of 1 selects the mile figures. Only the label is converted, 240 becoming 150;
    // data.TopSpeed keeps its value, so the rating and the stored result don't depend on the
    // chosen units.
    if (PlayerData::Instance().Units() == 1) {
        SetText(PerfAccTimeLabel, Fixed(data.AccTimeMil, 1));
        SetText(PerfBrakeTimeLabel, Fixed(data.BrakingTimeMil, 2));
        SetText(PerfTopSpeedLabel, Fixed(Mathf::RoundHalfEven(data.TopSpeed / 1.6f), 0));
    } else {
        SetText(PerfAccTimeLabel, Fixed(data.AccTime, 1));
        SetText(PerfBrakeTimeLabel, Fixed(data.BrakingTime, 2));
        SetText(PerfTopSpeedLabel, Fixed(Mathf::RoundHalfEven(data.TopSpeed), 0));
    }
    // The rating is worked out from the finished measurements and written back before the whole
    // record is stored in Config.
    data.PerformanceRating = CalculatePerformanceRating(data, setup->Handling());
    SetText(PerformanceRatingValueLabel, Fixed(data.PerformanceRating, 0));
    Config::Game::PlayerVehiclePerformancedata = data;
}

// Switches one upgrade row between its buyable and its maxed look. The price is hidden through its
// parent, which takes along whatever else sits under that parent. A maxed row keeps its old texts,
// since they are hidden.
void UIGarage::ShowUpgradeRow(bool canBuy, engine::ui::UILabel* level, engine::ui::UILabel* price,
                              engine::ui::UIButton* button, engine::ui::UIWidget* maxed, std::string levelText,
                              int priceValue) {
    if (price && price->transform()->parent()) price->transform()->parent()->gameObject()->SetActive(canBuy);
    if (level) level->gameObject()->SetActive(canBuy);
    if (button) button->SetIsEnabled(canBuy);
    SetActive(maxed, !canBuy);
    if (!canBuy) return;
    if (level) level->SetText(std::move(levelText));
    if (price) price->SetText(Fixed(priceValue, 0));
}

void UIGarage::RefreshVehicleTunningUIData() {
    IVehicleSetupInterface* setup = Setup();
    if (!setup || !mVehicleInfo) return;
    SetText(VehiclePriceLabel, DisplayCulture::FormatInteger(mVehicleInfo->Price()));
    SetText(RideHeightTuneLabel, Fixed(setup->RideHeightAdjusment(), 0) + " MM");
    SetText(FrontCamberTuneLabel, Fixed(setup->FrontCamberAdjustment(), 1) + " \u00b0");
    SetText(RearCamberTuneLabel, Fixed(setup->RearCamberAdjustment(), 1) + " \u00b0");

    // The price shown is for the next step and rises with the level: a base cost of 500 at level 2
    // shows 1500. The click handlers use the same formula, so change both together or the player
    // pays something other than the price shown.
    const int engineLevel = EngineLevel(setup->EngineUpgrade(), setup->EngineUpgradeGain_());
    ShowUpgradeRow(engineLevel < setup->EngineUpgradeCount_(), EngineUpgradeLevel.get(), EngineUpgradePrice.get(),
                   EngineUpgradeButton.get(), EngineUpgratedSprite.get(),
                   "+" + Fixed(setup->EngineUpgradeGain_(), 0) + " HP",
                   setup->EngineUpgradeCost_() * (engineLevel + 1));
    const int brakeLevel = EngineLevel(setup->BrakeUpgrade(), setup->BrakeUpgradeGain_());
    ShowUpgradeRow(brakeLevel < setup->BrakeUpgradeCount_(), BrakeUpgradeLevel.get(), BrakeUpgradePrice.get(),
                   BrakeUpgradeButton.get(), BrakeUpgratedSprite.get(),
                   "+" + Fixed(setup->BrakeUpgradeGain_(), 0) + " KN", setup->BrakeUpgradeCost_() * (brakeLevel + 1));
    const int handlingLevel = HandlingLevel(setup->HandlingUpgrade(), setup->HandlingUpgradeGain_());
    ShowUpgradeRow(handlingLevel < setup->HandlingUpgradeCount_(), HandlingUpgradeLevel.get(),
                   HandlingUpgradePrice.get(), HandlingUpgradeButton.get(), HandlingUpgratedSprite.get(),
                   "+" + Fixed(setup->HandlingUpgradeGain_(), 2) + " G",
                   setup->HandlingUpgradeCost_() * (handlingLevel + 1));

    if (engine::ui::UISlider* slider = GearRatioTuneSlider.get())
        slider->SetValue(static_cast<float>(setup->FinalDriveAdjustment()) * 0.1f, false);
    SetText(BodyPaintPrice, Fixed(setup->PaintUpgradeCost_(), 0));
    SetText(RimPaintPrice, Fixed(setup->PaintUpgradeCost_(), 0));
    // The thumbs go back to the positions held by the setup, which change only when paint is paid
    // for. A colour still being tried out therefore loses its thumb position on this refresh.
    if (ZorvColorPicker* picker = BodyColorPicker.get()) picker->SetThumbPosition(setup->BodyColorThumbPosition_());
    if (ZorvColorPicker* picker = RimColorPicker.get()) picker->SetThumbPosition(setup->RimColorThumbPosition_());
}

// The give callback hands over the goods during the payment and returns whether they were stored.
// True comes back only for a completed purchase, so callers put sounds, changes to the live car
// and events after it. Too little cash opens the dialog; a failed store returns false without any
// message.
bool UIGarage::Pay(int price, const std::function<bool()>& give, bool orMore) {
    switch (CashPurchase::Pay(price, give, orMore)) {
        case CashPurchase::Result::TooDear:
            if (IGarageMenuView* view = MenuView()) view->OnNotEnoughCashDialog("", false);
            return false;
        case CashPurchase::Result::NotStored:
            return false;
        case CashPurchase::Result::Bought:
            break;
    }
    if (IGarageMenuView* view = MenuView()) view->SetCash(PlayerData::Instance().Cash(), false, false, 1.0f);
    return true;
}

// The gate for upgrades, paint payments and tuning steps. No car at all is refused silently, while
// a car that isn't owned is also logged.
bool UIGarage::ShownCarOwned() const {
    if (mVehicleInfo && mVehicleInfo->Owned()) return true;
    if (mVehicleInfo) engine::Log::Info("The garage refuses to change " + mVehicleInfo->Name() + ": it is not owned");
    return false;
}

// Redraws prices and tuning first, then the figures, and schedules a new rating with the shorter
// delay.
void UIGarage::AfterChange() {
    RefreshVehicleTunningUIData();
    RefreshVehiclePropertiesUIData(false);
}

void UIGarage::OnEngineUpgradeButtonClicked() {
    IVehicleSetupInterface* setup = Setup();
    if (!setup || !mVehicleInfo || !ShownCarOwned()) return;
    // Stops at the fully upgraded power, so a click that arrives after the last step costs
    // nothing.
    if (!(setup->Power() < setup->StandartPower() + setup->EngineUpgradeCount_() * setup->EngineUpgradeGain_())) return;
    // Level and amount are both taken before paying. With a gain of 20 and an upgrade of 40, the
    // level is 2, the price three times the base cost and the new amount 60. The amount is the new
    // total and not the step.
    const int level = EngineLevel(setup->EngineUpgrade(), setup->EngineUpgradeGain_());
    const int amount = setup->EngineUpgrade() + setup->EngineUpgradeGain_();
    if (!Pay(setup->EngineUpgradeCost_() * (level + 1), [&] { return mVehicleInfo->SetEngineUpgrade(amount); }))
        return;
    PlayCashRegisterSound();
    // The live car changes only once the profile has taken the upgrade, so a refused payment
    // leaves both as they were.
    setup->SetEngineUpgrade(amount);
    AfterChange();
    OnVehicleUpgradedEvent.Invoke(mVehicleInfo->Name(), "engine");
}

void UIGarage::OnBrakeUpgradeButtonClicked() {
    IVehicleSetupInterface* setup = Setup();
    if (!setup || !mVehicleInfo || !ShownCarOwned()) return;
    if (!(setup->BrakeWithUpgrade() < setup->StandartBrake() + setup->BrakeUpgradeCount_() * setup->BrakeUpgradeGain_()))
        return;
    const int level = EngineLevel(setup->BrakeUpgrade(), setup->BrakeUpgradeGain_());
    const int amount = setup->BrakeUpgrade() + setup->BrakeUpgradeGain_();
    if (!Pay(setup->BrakeUpgradeCost_() * (level + 1), [&] { return mVehicleInfo->SetBrakeUpgrade(amount); }))
        return;
    PlayCashRegisterSound();
    setup->SetBrakeUpgrade(amount);
    AfterChange();
    OnVehicleUpgradedEvent.Invoke(mVehicleInfo->Name(), "brake");
}

void UIGarage::OnHandlingUpgradeButtonClicked() {
    IVehicleSetupInterface* setup = Setup();
    if (!setup || !mVehicleInfo || !ShownCarOwned()) return;
    if (!(setup->HandlingWithUpgrade() <
          setup->HandlingUpgradeGain_() * setup->HandlingUpgradeCount_() + setup->StandartHandling()))
        return;
    // The level is rounded because handling is a float: an upgrade of 0.1 with a gain of 0.05 is
    // level 2, so the third step is charged at three times the base cost.
    const int level = HandlingLevel(setup->HandlingUpgrade(), setup->HandlingUpgradeGain_());
    const float amount = setup->HandlingUpgrade() + setup->HandlingUpgradeGain_();
    if (!Pay(setup->HandlingUpgradeCost_() * (level + 1), [&] { return mVehicleInfo->SetHandlingUpgrade(amount); }))
        return;
    PlayCashRegisterSound();
    setup->SetHandlingUpgrade(amount);
    AfterChange();
    OnVehicleUpgradedEvent.Invoke(mVehicleInfo->Name(), "handling");
}

void UIGarage::OnPurchaseVehicleButtonClicked() {
    if (!mVehicleInfo || !Setup()) return;
    // Whatever the screen shows, a car owned is never paid for again (a second tap included).
    if (mVehicleInfo->Owned()) return;
    // A car the player can pay for is asked about first (a dear one), and bought afresh on Yes.
    if (PlayerData::Instance().Cash() > mVehicleInfo->Price()) {
        // The name is captured by value because the player may have moved on to another car before
        // answering.
        engine::Ref<UIGarage> self(this);
        PurchaseConfirmation::Ask(mVehicleInfo->Price(), [self, name = mVehicleInfo->Name()] {
            // Only the car the question was about.
            if (auto* g = self.get(); g && g->mVehicleInfo && g->mVehicleInfo->Name() == name) g->BuyShownCar();
        });
        return;
    }
    // Without enough cash there is no question to ask; the purchase goes straight to Pay, which
    // refuses it and opens the dialog.
    BuyShownCar();
}

// Ownership is checked again here, since time may have passed between the question and the answer.
void UIGarage::BuyShownCar() {
    if (!mVehicleInfo || !Setup() || mVehicleInfo->Owned()) return;
    // A car needs more cash than its price; cash equal to it is not enough.
    if (!Pay(mVehicleInfo->Price(), [&] { return mVehicleInfo->SetOwned(true); }, true)) return;
    // Copied before the view is told, so the event names the car that was bought even if the
    // view's call changes which car is shown.
    const std::string name = mVehicleInfo->Name();
    if (IGarageMenuView* view = MenuView()) view->SetLoadedVehicleInfo(name, true, {});
    PlayCashRegisterSound();
    AfterChange();
    OnVehiclePurchasedEvent.Invoke(name);
}

namespace {

// Shared gate for the free tuning steps. The limit is tested first, so a click at the end of the
// range gives neither a sound nor a log line. The change runs before this returns, which is why
// callers can capture their locals by reference.
template <typename Change>
void Tune(UIGarage& garage, bool allowed, Change change) {
    if (!allowed || !garage.ShownCarOwned()) return;
    garage.PlaySetupSound();
    change();
}

}  // namespace

void UIGarage::OnDecreaseGearRatioButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return;
    // The gear setting moves in single steps from 0 to 10. The profile gets the value read back
    // from the setup, so it records what the setup holds after the change.
    Tune(*this, s->FinalDriveAdjustment() > 0, [&] {
        s->SetFinalDriveAdjustment(s->FinalDriveAdjustment() - 1);
        mVehicleInfo->SetGearRatios(s->FinalDriveAdjustment());
        AfterChange();
    });
}

void UIGarage::OnIncreaseGearRatioButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return;
    Tune(*this, s->FinalDriveAdjustment() < 10, [&] {
        s->SetFinalDriveAdjustment(s->FinalDriveAdjustment() + 1);
        mVehicleInfo->SetGearRatios(s->FinalDriveAdjustment());
        AfterChange();
    });
}

void UIGarage::OnDecreaseRideHeightButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return;
    // Steps of 5 with this limit end at -35: -30 may still go down, -35 may not. The increase
    // stops at 20, as 15 is the last value allowed to rise.
    Tune(*this, s->RideHeightAdjusment() >= -34, [&] {
        s->SetRideHeightAdjusment(s->RideHeightAdjusment() - 5);
        mVehicleInfo->SetRideHeight(s->RideHeightAdjusment());
        // The mirror gets the same signed value as the car and turns the direction round itself.
        if (ReflectionVehicleSetup* r = mReflectionVehicleSetup.get()) r->SetRideHeightAdjusment(s->RideHeightAdjusment());
        AfterChange();
    });
}

void UIGarage::OnIncreaseRideHeightButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return;
    Tune(*this, s->RideHeightAdjusment() < 20, [&] {
        s->SetRideHeightAdjusment(s->RideHeightAdjusment() + 5);
        mVehicleInfo->SetRideHeight(s->RideHeightAdjusment());
        if (ReflectionVehicleSetup* r = mReflectionVehicleSetup.get()) r->SetRideHeightAdjusment(s->RideHeightAdjusment());
        AfterChange();
    });
}

void UIGarage::OnDecreaseFrontCamberButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return;
    // The limit lies between the steps 0 and 0.5, so 0.5 may still drop to 0 and 0 is refused.
    Tune(*this, s->FrontCamberAdjustment() > 0.2f, [&] {
        s->SetFrontCamberAdjustment(s->FrontCamberAdjustment() - 0.5f);
        mVehicleInfo->SetFrontCamber(s->FrontCamberAdjustment());
        if (ReflectionVehicleSetup* r = mReflectionVehicleSetup.get()) r->SetFrontCamberAdjustment(s->FrontCamberAdjustment());
        AfterChange();
    });
}

void UIGarage::OnIncreaseFrontCamberButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return;
    // Here 9.5 may still rise to 10, and 10 is refused. The rear camber keeps the same range of 0
    // to 10.
    Tune(*this, s->FrontCamberAdjustment() < 9.8f, [&] {
        s->SetFrontCamberAdjustment(s->FrontCamberAdjustment() + 0.5f);
        mVehicleInfo->SetFrontCamber(s->FrontCamberAdjustment());
        if (ReflectionVehicleSetup* r = mReflectionVehicleSetup.get()) r->SetFrontCamberAdjustment(s->FrontCamberAdjustment());
        AfterChange();
    });
}

void UIGarage::OnDecreaseRearCamberButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return;
    // Same step and lower limit as the front axle; change them together if both are to keep one
    // range.
    Tune(*this, s->RearCamberAdjustment() > 0.2f, [&] {
        s->SetRearCamberAdjustment(s->RearCamberAdjustment() - 0.5f);
        mVehicleInfo->SetRearCamber(s->RearCamberAdjustment());
        if (ReflectionVehicleSetup* r = mReflectionVehicleSetup.get()) r->SetRearCamberAdjustment(s->RearCamberAdjustment());
        AfterChange();
    });
}

void UIGarage::OnIncreaseRearCamberButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return;
    Tune(*this, s->RearCamberAdjustment() < 9.8f, [&] {
        s->SetRearCamberAdjustment(s->RearCamberAdjustment() + 0.5f);
        mVehicleInfo->SetRearCamber(s->RearCamberAdjustment());
        if (ReflectionVehicleSetup* r = mReflectionVehicleSetup.get()) r->SetRearCamberAdjustment(s->RearCamberAdjustment());
        AfterChange();
    });
}

// Runs for every colour the picker reports, before any payment, and passes it to the car and the
// profile record. Only a change made by a press brings up the accept and reject buttons; thumb
// moves reported without one leave them hidden.
void UIGarage::OnBodyColorChanged(bool changedByPress, engine::Color color) {
    if (IVehicleSetupInterface* s = Setup()) {
        s->SetBodyColor(color);
        if (changedByPress && mBodyColorChangeButtonsAE) mBodyColorChangeButtonsAE->Show(kButtonGroupTime, 0.0f);
    }
    if (mVehicleInfo) mVehicleInfo->SetBodyColor(color);
}

void UIGarage::OnRimColorChanged(bool changedByPress, engine::Color color) {
    if (IVehicleSetupInterface* s = Setup()) {
        s->SetRimColor(color);
        if (changedByPress && mRimColorChangeButtonsAE) mRimColorChangeButtonsAE->Show(kButtonGroupTime, 0.0f);
    }
    if (mVehicleInfo) mVehicleInfo->SetRimColor(color);
}

void UIGarage::OnAcceptBodyColorButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    ZorvColorPicker* picker = BodyColorPicker.get();
    if (!s || !picker || !mVehicleInfo || !ShownCarOwned()) return;
    // The colour is already on the car, so what is bought is the thumb position, which later
    // refreshes and rejections return to. This step can't fail, hence the constant true.
    const auto give = [&] {
        s->SetBodyColorThumbPosition_(picker->ThumbPosition());
        return true;
    };
    if (!Pay(s->PaintUpgradeCost_(), give)) return;
    PlayCashRegisterSound();
    // The buttons are hidden directly because this path doesn't call AfterChange: paint alters
    // neither the figures nor the upgrade prices.
    if (mBodyColorChangeButtonsAE) mBodyColorChangeButtonsAE->Hide(kButtonGroupTime, 0.0f);
    OnVehicleUpgradedEvent.Invoke(mVehicleInfo->Name(), "bodycolor");
}

void UIGarage::OnAcceptRimColorButtonClicked() {
    IVehicleSetupInterface* s = Setup();
    ZorvColorPicker* picker = RimColorPicker.get();
    if (!s || !picker || !mVehicleInfo || !ShownCarOwned()) return;
    const auto give = [&] {
        s->SetRimColorThumbPosition_(picker->ThumbPosition());
        return true;
    };
    if (!Pay(s->PaintUpgradeCost_(), give)) return;
    PlayCashRegisterSound();
    if (mRimColorChangeButtonsAE) mRimColorChangeButtonsAE->Hide(kButtonGroupTime, 0.0f);
    OnVehicleUpgradedEvent.Invoke(mVehicleInfo->Name(), "rimcolor");
}

void UIGarage::OnRejectBodyColorButtonClicked() {
    PlayButtonSound();
    RejectBodyColor();
}

void UIGarage::OnRejectRimColorButtonClicked() {
    PlayButtonSound();
    RejectRimColor();
}

// Puts the thumb back where the last paid paint left it. No colour is set here; in this class that
// happens in OnBodyColorChanged, through the picker's event. The version without the click sound
// lets other code cancel a choice quietly.
void UIGarage::RejectBodyColor() {
    IVehicleSetupInterface* s = Setup();
    if (ZorvColorPicker* picker = BodyColorPicker.get(); picker && s) picker->SetThumbPosition(s->BodyColorThumbPosition_());
    if (mBodyColorChangeButtonsAE) mBodyColorChangeButtonsAE->Hide(kButtonGroupTime, 0.0f);
}

void UIGarage::RejectRimColor() {
    IVehicleSetupInterface* s = Setup();
    if (ZorvColorPicker* picker = RimColorPicker.get(); picker && s) picker->SetThumbPosition(s->RimColorThumbPosition_());
    if (mRimColorChangeButtonsAE) mRimColorChangeButtonsAE->Hide(kButtonGroupTime, 0.0f);
}

void UIGarage::OnPlateButtonClicked() {
    // Reads whichever input field is current, not PlateInput, so it has to be called while that
    // field is still the current one.
    engine::ui::UIInput* input = engine::ui::UIInput::current();
    if (!input) return;
    // A refused plate is replaced in the field by the stored one, so the field doesn't go on
    // showing text the car doesn't carry.
    if (!SubmitPlate(input->value()) && mVehicleInfo) input->SetValue(mVehicleInfo->Plate());
}

// Stores the plate in the profile first, then gives the car and its mirror the text read back from
// there, so all of them show the same plate. False means that there was no car or that the plate
// was refused, and nothing on the cars has changed.
bool UIGarage::SubmitPlate(std::string_view plate) {
    IVehicleSetupInterface* s = Setup();
    if (!s || !mVehicleInfo) return false;
    if (!VehicleInfo::IsPlateAllowed(plate) || !mVehicleInfo->SetPlate(plate)) {
        engine::Log::Warning("Plate refused: it may not hold \"@\", \"%\" or \";\"");
        return false;
    }
    s->SetPlate(mVehicleInfo->Plate());
    if (ReflectionVehicleSetup* r = mReflectionVehicleSetup.get()) r->SetPlate(mVehicleInfo->Plate());
    RefreshVehiclePropertiesUIData(false);
    return true;
}

// Sets the captions to match the units that RunRatingStep uses for the numbers. They are written
// only on entry, so if the units change while the garage is open, this has to run again along with
// the rating.
void UIGarage::OnGarageEnter() {
    const LocalizedStringBuilder& texts = *LocalizedStringBuilder::Instance();
    if (PlayerData::Instance().Units() == 1) {
        SetText(AccLabel, texts.Acceleration() + ". (30 - 95) :");
        SetText(BrakingLabel, texts.Braking() + " (95 - 30) :");
        SetText(TopSpeedLabelPF, "MPH");
    } else {
        SetText(AccLabel, texts.Acceleration() + ". (50 - 150) :");
        SetText(BrakingLabel, texts.Braking() + " (150 - 50) :");
        SetText(TopSpeedLabelPF, "KMH");
    }
}

}  // namespace vd
