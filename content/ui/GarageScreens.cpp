/*
 * Builds the showroom, loads four screen layouts and gathers pointers to their components in one
 * Built record. Node finds each screen's object, and the components found there are given the
 * sound controller. A part that isn't found is passed over and the rest still gets built, so
 * callers should ask Built::ok before relying on the main pointers.
 */
#include "content/ui/GarageScreens.h"

#include "content/ui/ScreenLayouts.h"
#include "core/ui/toggles/UITabControlType2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/gameservices/LeaderboardUI.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/MenuCarrierManager.h"
#include "menus/garage/ShowroomScene.h"
#include "menus/garage/UIGarage.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

namespace {

// Gives null both for a layout that failed to load and for a path it doesn't contain, so callers
// need one test. ok() is asked before root is touched.
engine::GameObject* Node(const LayoutLoader::Result& layout, const char* path) {
    if (!layout.ok()) return nullptr;
    auto* t = layout.root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

GarageScreens::Built GarageScreens::Build(engine::GameObject* soundController) {
    Built built;
    built.camera = ShowroomScene::Build().rig;
    const LayoutLoader::Result garage = ScreenLayouts::Load(ScreenLayouts::kGarage);
    if (engine::GameObject* go = Node(garage, "Garage")) {
        built.garage = go->GetComponent<UIGarage>();
        built.showroom = go->GetComponent<GarageManager>();
        if (built.garage) built.garage->SoundController = soundController;
        if (built.showroom) built.showroom->SoundController = soundController;
        // The tabs take a transform, so a null controller must be caught before transform() is
        // called on it.
        for (auto* tabs : go->GetComponentsInChildren<UITabControlType2>(true))
            tabs->SoundController = soundController ? soundController->transform() : nullptr;
        // Each pair maps a key of viewWidgets to a node path in this layout. A path that isn't
        // found adds no key.
        for (auto [name, path] : {std::pair{"GarageUpMenu", "Garage"}, {"GarageTuningMainMenu", "Garage/Owned"},
                                  {"GarageUnlockMenu", "Garage/Unlock"}, {"GarageChangeCarButtons", "Garage/ChangeCar"},
                                  {"GarageChangePrevButton", "Garage/ChangeCar/PrevCar"},
                                  {"GarageChangeNextButton", "Garage/ChangeCar/NextCar"}, {"ButtonUpgrade", "Garage/Tabs"}})
            if (engine::GameObject* widget = Node(garage, path))
                built.viewWidgets[name] = widget->GetComponent<engine::ui::UIWidget>();
    }
    const LayoutLoader::Result career = ScreenLayouts::Load(ScreenLayouts::kCareerList);
    if (engine::GameObject* go = Node(career, "CareerList")) {
        built.careerList = go->GetComponent<MenuCarrierManager>();
        if (built.careerList) built.careerList->SoundController = soundController;
        career.root->SetActive(false);
    }
    const LayoutLoader::Result cloud = ScreenLayouts::Load(ScreenLayouts::kCloudSave);
    if (engine::GameObject* go = Node(cloud, "SaveLoad")) {
        built.cloudSave = go->GetComponent<UISaveLoad>();
        if (built.cloudSave) built.cloudSave->SoundController = soundController;
    }
    const LayoutLoader::Result boards = ScreenLayouts::Load(ScreenLayouts::kLeaderboards);
    // Built has no field for this screen, so its absence doesn't change ok().
    if (engine::GameObject* go = Node(boards, "Leaderboards"))
        if (auto* screen = go->GetComponent<LeaderboardUI>()) screen->SoundController = soundController;
    return built;
}

}  // namespace vd
