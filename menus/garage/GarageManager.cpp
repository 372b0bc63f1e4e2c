/*
 * Shows one car at a time: a step saves and removes the shown car, loads another, then updates the
 * garage screen, the menu's view and the car bar. The car's name ties it all together, as it is
 * the key into the vehicle list, the templates, the pool maps, the bar's items and the catalogue
 * records. The pool filled in Awake has to exist before Start loads the first car. DeleteVehicle
 * has to run before a further LoadVehicle, which replaces the references to the shown car without
 * saving or parking it.
 */
#include "menus/garage/GarageManager.h"

#include <algorithm>

#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "menus/garage/IGarageMenuView.h"
#include "menus/garage/IItemSelectInterface.h"
#include "menus/garage/ReflectionVehicleSetup.h"
#include "menus/garage/UIGarage.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/IVehicleSetupInterface.h"

namespace vd {

namespace {

// Applied to names read from the profile or the scenario before they reach LoadVehicle and
// IndexOf, so the car, the bar and the index agree on one name. "Beetle" gives "MiniCooper"; other
// names pass unchanged.
std::string ShownName(std::string name) { return name == "Beetle" ? std::string("MiniCooper") : name; }

}  // namespace

const std::vector<std::string>& GarageManager::List() const { return GameScenario::Instance().GetVehicleList(); }

// Exact match on the name; -1 when it is not listed. Callers either clamp that to 0 or ignore the
// request, as it must not be used as an index.
int GarageManager::IndexOf(std::string_view name) const {
    const auto& list = List();
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Null when there is no such template. That is how a car without a "Reflection" template simply
// gets no mirrored copy.
engine::GameObject* GarageManager::Make(const std::string& templateName, const engine::Vector3& at) const {
    if (!engine::Resources::Has(templateName)) return nullptr;
    return engine::Resources::Instantiate(templateName, at, engine::Quaternion::Euler(kShowRotation));
}

UIGarage* GarageManager::Garage() {
    if (!mUIGarage) mUIGarage = gameObject()->GetComponent<UIGarage>();
    return mUIGarage.get();
}

// Find returns at once while a view is alive, so asking on each call is cheap and a view that has
// gone is looked for again.
IGarageMenuView* GarageManager::View() {
    mMenuManagerInterface.Find(*gameObject());
    return mMenuManagerInterface.Get();
}

IItemSelectInterface* GarageManager::Bar() {
    if (!mScrollBarSelector)
        if (auto* b = gameObject()->GetComponent<IItemSelectInterface>()) mScrollBarSelector = engine::Ref<IItemSelectInterface>(b);
    return mScrollBarSelector.get();
}

// Fills both maps with inactive objects. A missing template leaves a null entry under the name,
// which LoadVehicle treats like a name it does not know. Copies are made for any scene here;
// LoadVehicle is what leaves them out in screenshot mode.
void GarageManager::Awake() {
    if (!usePool) return;
    vehicleList = List();
    for (const std::string& name : vehicleList) {
        engine::GameObject* car = Make(name, kParkPosition);
        engine::GameObject* reflection = Make(name + "Reflection", kParkPosition);
        if (car) car->SetActive(false);
        if (reflection) reflection->SetActive(false);
        mVehiclesByName[name] = car;
        mVehiclesReflectionsByName[name] = reflection;
    }
}

void GarageManager::Start() {
    mScreenShotMode = engine::SceneManager::GetActiveScene().buildIndex() == kScreenshotSceneIndex;
    if (engine::GameObject* go = SoundController.get())
        if (auto* sound = go->GetComponent<IMenuSoundInterface>()) mSound = engine::Ref<IMenuSoundInterface>(sound);
    const std::string name = ShownName(PlayerData::Instance().SelectedVehicleName());
    if (IItemSelectInterface* bar = Bar()) {
        // The handler holds a Ref instead of the bare pointer, so a click that arrives after the
        // manager is gone does nothing.
        engine::Ref<GarageManager> self(this);
        mBarToken = bar->SubscribeItemSelected([self](std::string_view n) {
            if (GarageManager* g = self.get()) g->OnScrollBarClicked(n);
        });
        bar->SelectItem(name, false);
    }
    LoadVehicle(name, true);
    mCurrentVehicleIndex = std::max(0, IndexOf(name));
    // The ends of the list switch the buttons off: with 12 cars, index 0 gives previous off and
    // next on, index 11 gives previous on and next off.
    const int count = static_cast<int>(List().size());
    if (IGarageMenuView* view = View())
        view->SetNextPrevChangeVehicleButtonsState(mCurrentVehicleIndex != 0, mCurrentVehicleIndex != count - 1);
}

void GarageManager::OnDestroy() {
    // Uses the cached bar and not Bar(), so no component lookup starts during destruction. A token
    // of -1 means Start never subscribed.
    if (IItemSelectInterface* bar = mScrollBarSelector.get(); bar && mBarToken >= 0) bar->UnsubscribeItemSelected(mBarToken);
}

void GarageManager::PlayeButtonSound() {
    if (IMenuSoundInterface* s = mSound.get()) s->PlayButtonSound();
}

// Finds the car in the pool or makes it, places it and hands it to the garage screen and the
// menu's view. fromStart only travels on to the garage screen. The current index is left to the
// caller.
void GarageManager::LoadVehicle(std::string_view nameView, bool fromStart) {
    const std::string name(nameView);
    engine::GameObject* car = nullptr;
    engine::GameObject* reflection = nullptr;
    if (usePool) {
        auto it = mVehiclesByName.find(name);
        car = it == mVehiclesByName.end() ? nullptr : it->second.get();
        if (!mScreenShotMode)
            if (auto r = mVehiclesReflectionsByName.find(name); r != mVehiclesReflectionsByName.end()) reflection = r->second.get();
    } else {
        car = Make(name, kShowPosition);
        if (!mScreenShotMode) reflection = Make(name + "Reflection", kShowPosition);
    }
    mVehicle = car;
    mVehicleReflection = reflection;
    // Cleared before the new car is examined, so a car without a control component or a mirrored
    // copy does not keep the previous car's.
    mReflectionVehicleSetup = nullptr;
    mVehicleControlInterface = nullptr;
    if (!car) {
        engine::Log::Warning("The showroom has no car \"" + name + "\"");
        return;
    }
    // A pooled car comes from the park position, so it is moved before it is activated and does
    // not appear far away first.
    car->transform()->SetPositionAndRotation(kShowPosition, engine::Quaternion::Euler(kShowRotation));
    car->SetActive(true);
    if (reflection) {
        reflection->transform()->SetPositionAndRotation(kShowPosition, engine::Quaternion::Euler(kShowRotation));
        reflection->SetActive(true);
        mReflectionVehicleSetup = reflection->GetComponent<ReflectionVehicleSetup>();
    }
    if (auto* control = car->GetComponent<IVehicleControlInterface>()) {
        mVehicleControlInterface = engine::Ref<IVehicleControlInterface>(control);
        control->SetPartsEnabledState(3);
    }
    mVehicleInfo = VehicleInfo::GetVehicleInfoByName(name);
    if (UIGarage* garage = Garage())
        garage->SetVehicle(mVehicleControlInterface.get(), mVehicleInfo, mReflectionVehicleSetup.get(), fromStart);
    if (IGarageMenuView* view = View()) {
        engine::Ref<UIGarage> garage(Garage());
        // A car without a catalogue record is reported as not owned. The callback may run later,
        // once the panel has hidden, so it checks that the garage screen still exists.
        view->SetLoadedVehicleInfo(name, mVehicleInfo && mVehicleInfo->Owned(), [garage] {
            if (UIGarage* g = garage.get()) g->RefreshVehicleTunningUIData();
        });
    }
}

void GarageManager::DeleteVehicle() {
    // Fetched first because it is reached through the car's control, whose reference is cleared at
    // the end. Without a control nothing is saved.
    IVehicleSetupInterface* setup = mVehicleControlInterface ? mVehicleControlInterface->VehicleSetup() : nullptr;
    if (usePool) {
        if (engine::GameObject* car = mVehicle.get()) {
            // The pool maps still refer to the parked car, so the next LoadVehicle with its name
            // brings the same object back.
            car->transform()->SetPosition(kParkPosition);
            car->SetActive(false);
        }
        if (setup) setup->Save(mVehicleInfo);
        if (engine::GameObject* r = mVehicleReflection.get()) {
            r->transform()->SetPosition(kParkPosition);
            r->SetActive(false);
        }
    } else {
        if (engine::GameObject* r = mVehicleReflection.get()) engine::Destroy(r);
        // The setup is saved before its car is destroyed; keep this order.
        if (setup) setup->Save(mVehicleInfo);
        if (engine::GameObject* car = mVehicle.get()) engine::Destroy(car);
    }
    mVehicle = nullptr;
    mVehicleReflection = nullptr;
    mVehicleControlInterface = nullptr;
    mReflectionVehicleSetup = nullptr;
}

// Makes the shown car the race car and saves its setup. It relies on mCurrentVehicleIndex and
// mVehicleInfo describing the same car, so it has to follow both the load and the index update.
void GarageManager::SelectVehicle() {
    const auto& list = List();
    if (mCurrentVehicleIndex < 0 || mCurrentVehicleIndex >= static_cast<int>(list.size())) return;
    // Only a car the player owns is raced, whatever the screen offers.
    if (!mVehicleInfo || !mVehicleInfo->Owned()) {
        engine::Log::Info("Select refused: " + list[mCurrentVehicleIndex] + " is not owned");
        return;
    }
    GameScenario::Instance().SetVehicle(list[mCurrentVehicleIndex]);
    if (IVehicleControlInterface* control = mVehicleControlInterface.get())
        if (IVehicleSetupInterface* setup = control->VehicleSetup()) setup->Save(mVehicleInfo);
}

void GarageManager::AfterStep() {
    const int count = static_cast<int>(List().size());
    if (IGarageMenuView* view = View())
        view->SetNextPrevChangeVehicleButtonsState(mCurrentVehicleIndex != 0, mCurrentVehicleIndex != count - 1);
    // SelectVehicle checks ownership itself; testing it here as well keeps a step onto an unowned
    // car from logging a refusal.
    if (mVehicleInfo && mVehicleInfo->Owned()) SelectVehicle();
}

// Does not check index: next and previous test the bounds, and the bar's handler rejects -1.
// scrollBar is false when the step came from the bar, which then needs no call to move it. The
// index is set before AfterStep, which reads it for the buttons and the selection.
void GarageManager::StepTo(int index, bool scrollBar) {
    const auto& list = List();
    PlayeButtonSound();
    DeleteVehicle();
    mCurrentVehicleIndex = index;
    LoadVehicle(list[index], false);
    if (scrollBar)
        if (IItemSelectInterface* bar = Bar()) bar->SelectItem(list[index], true);
    AfterStep();
}

void GarageManager::OnNextCarClicked() {
    // At the last car nothing happens, not even the button sound, because the sound is played in
    // StepTo.
    if (mCurrentVehicleIndex < static_cast<int>(List().size()) - 1) StepTo(mCurrentVehicleIndex + 1, true);
}

void GarageManager::OnPrevCarClicked() {
    if (mCurrentVehicleIndex > 0) StepTo(mCurrentVehicleIndex - 1, true);
}

void GarageManager::OnScrollBarClicked(std::string_view name) {
    const int index = IndexOf(name);
    // A name outside the list, or the car already shown, causes no sound, save or reload.
    if (index < 0 || index == mCurrentVehicleIndex) return;
    StepTo(index, false);
}

void GarageManager::OnSelectVehicleClicked() {
    if (IGarageMenuView* view = View(); view && view->IsGarageEnabled()) SelectVehicle();
}

void GarageManager::OnBackButtonClicked() {
    IGarageMenuView* view = View();
    if (!view || !view->IsGarageEnabled()) return;
    // An owned car already became the race car when it was stepped to, so it stays on show and
    // only its setup is saved.
    if (mVehicleInfo && mVehicleInfo->Owned()) {
        if (IVehicleControlInterface* control = mVehicleControlInterface.get())
            if (IVehicleSetupInterface* setup = control->VehicleSetup()) setup->Save(mVehicleInfo);
        return;
    }
    // An unowned car was only being looked at, so it gives way to the scenario's race car, and the
    // index and bar follow without animation.
    DeleteVehicle();
    const std::string raceCar = ShownName(GameScenario::Instance().Vehicle());
    LoadVehicle(raceCar, false);
    mCurrentVehicleIndex = std::max(0, IndexOf(raceCar));
    if (IItemSelectInterface* bar = Bar()) bar->SelectItem(raceCar, false);
}

// Loads with fromStart true, as Start does. The scenario gets the same mapped name as the
// showroom, so the race car and the shown car match.
void GarageManager::OnGameLoadedFromCloud() {
    const std::string name = ShownName(PlayerData::Instance().SelectedVehicleName());
    DeleteVehicle();
    LoadVehicle(name, true);
    mCurrentVehicleIndex = std::max(0, IndexOf(name));
    GameScenario::Instance().SetVehicle(name);
}

}  // namespace vd
