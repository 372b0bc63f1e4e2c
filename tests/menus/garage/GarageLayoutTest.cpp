/*
 * Loads the garage and career layouts into a menu scene with the real car templates, then works
 * them as a player would, by clicking and typing through the UI driver. Order matters in SetUp:
 * the build hook, the templates and the bindings are registered before the scene load that uses
 * them. Outcomes are read from the profile, the vehicle records and the showroom, so a wrong path
 * or binding in a layout shows up as a failed click or a missing object. The last test builds the
 * menu scene through GarageScreens and checks its starting state.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/cars/CarTemplates.h"
#include "content/ui/GarageScreens.h"
#include "content/cars/PlayerVehicleTemplate.h"
#include "content/ui/ScreenLayouts.h"
#include "core/text/DisplayCulture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/controls/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/testing/UiDriver.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/RTSCam.h"
#include "menus/garage/MenuCarrierManager.h"
#include "menus/garage/UIGarage.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"

namespace vd::testing {
namespace {

using engine::GameObject;

// The game's garage and career list files, built into a menu scene with the real car templates
// and played through the UI driver.
class GarageLayout : public ::testing::Test {
protected:
    // Steps at 60 frames a second under the game's configured time scale, so waits in the tests
    // are scaled as they are in play.
    GarageLayout() : fx(1.0 / 60.0, Config::Game::TimeScale) {}

    void SetUp() override {
        StartOnEmptyStore();
        // The display culture is process-wide and is fixed here so that texts do not depend on the
        // machine; TearDown undoes it.
        DisplayCulture::Set("");
        // The screen size is settled before the layouts load, because the driver's clicks depend
        // on where the widgets end up.
        engine::Screen::SetResolution(1280, 720);
        InstallPlayerVehicleBuildHook();
        ASSERT_TRUE(CarTemplates::RegisterAll());
        ScreenLayouts::RegisterBindings();
        GameScenario::ResetForTesting();
        GameScenario::Instance().Init();
        // The results are kept outside the lambda and checked after the load, since an ASSERT
        // inside would leave only the lambda and let SetUp carry on.
        LayoutLoader::Result garageResult, careerResult;
        fx.LoadScene(3, [&](engine::Scene) {
            garageResult = ScreenLayouts::Load(ScreenLayouts::kGarage);
            careerResult = ScreenLayouts::Load(ScreenLayouts::kCareerList);
        });
        ASSERT_TRUE(garageResult.ok()) << (garageResult.errors.empty() ? "" : garageResult.errors.front());
        ASSERT_TRUE(careerResult.ok()) << (careerResult.errors.empty() ? "" : careerResult.errors.front());
        garageRoot = garageResult.root;
        careerRoot = careerResult.root;
        GameObject* main = Find(garageRoot, "Garage");
        ASSERT_NE(main, nullptr);
        garage = main->GetComponent<UIGarage>();
        showroom = main->GetComponent<GarageManager>();
        ASSERT_NE(garage, nullptr);
        ASSERT_NE(showroom, nullptr);
        fx.Step(2);
    }
    void TearDown() override {
        DisplayCulture::Reset();
        engine::Resources::Clear();
    }

    // Gives null when nothing lies at the path, so a caller has to check the result unless the
    // path is known to exist.
    static GameObject* Find(GameObject* root, const std::string& path) {
        auto* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    engine::testkit::EngineFixture fx;
    engine::testkit::UiDriver driver{fx};
    GameObject* garageRoot = nullptr;
    GameObject* careerRoot = nullptr;
    UIGarage* garage = nullptr;
    GarageManager* showroom = nullptr;
};

TEST_F(GarageLayout, TheButtonsStepTheCarsUpgradeAndThePlateInputRefusesSeparators) {
    ASSERT_NE(showroom->ShownVehicle(), nullptr);
    EXPECT_EQ(showroom->ShownVehicle()->name(), "MiniCooper");
    // The rating is not expected at once; it is read after the showroom has had 0.6 s to work it
    // out for the car on show.
    fx.StepSeconds(0.6);
    EXPECT_GT(Config::Game::PlayerVehiclePerformancedata.PerformanceRating, 0);

    const int cash = PlayerData::Instance().Cash();
    careerRoot->SetActive(false);  // one screen shows at a time
    ASSERT_TRUE(driver.Click("Garage/Owned/Content/Upgrades/EngineUpgrade/EngineUpgradeButton"));
    // The upgrade has to do both: take cash from the profile and raise the level on the vehicle
    // record.
    EXPECT_LT(PlayerData::Instance().Cash(), cash);
    EXPECT_GT(VehicleInfo::GetVehicleInfoByName("MiniCooper")->EngineUpgrade(), 0);

    auto* input = Find(garageRoot, "Garage/Specs/CarData/PlateInput")->GetComponent<engine::ui::UIInput>();
    ASSERT_TRUE(driver.Type("Garage/Specs/CarData/PlateInput", "VD 13"));
    input->Submit();
    EXPECT_EQ(VehicleInfo::GetVehicleInfoByName("MiniCooper")->Plate(), "VD 13");
    input->SetValue("");
    // The semicolon and the at sign are separators in the saved profile text, so a plate holding
    // them could break a save. It is refused as a whole, not stripped, and the field returns to
    // the last accepted plate.
    ASSERT_TRUE(driver.Type("Garage/Specs/CarData/PlateInput", "X;Cash@9"));
    input->Submit();
    EXPECT_EQ(VehicleInfo::GetVehicleInfoByName("MiniCooper")->Plate(), "VD 13");
    EXPECT_EQ(input->value(), "VD 13");

    ASSERT_TRUE(driver.Click("Garage/ChangeCar/NextCar"));
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 1);
    ASSERT_TRUE(driver.Click("Garage/ChangeCar/PrevCar"));
    // From car 1 the first step back reaches 0, and this second one has nowhere left to go, so the
    // index stays there.
    ASSERT_TRUE(driver.Click("Garage/ChangeCar/PrevCar"));
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 0) << "no wrap at the first car";
}

TEST_F(GarageLayout, TheCareerListsTilesShowTheProgress) {
    auto* list = Find(careerRoot, "CareerList")->GetComponent<MenuCarrierManager>();
    ASSERT_NE(list, nullptr);
    // The tile names are written by this separate call; the next one repairs the stage and sets
    // the marks.
    list->SetLevelNames();
    list->AdjustCarrierModeUI();
    // Finding the last tile shows that the layout wires the list up to its end, before any single
    // tile is read.
    ASSERT_NE(list->Item(80), nullptr);
    EXPECT_EQ(list->Item(1)->Mark(), 0);
    EXPECT_EQ(list->Item(2)->Mark(), -1);
    EXPECT_EQ(list->Item(1)->LevelName->text(), "LEVEL 1");
    list->OnCarrierModeScrollClickedProcess("LEVEL 1");
    EXPECT_TRUE(list->SelectedCarrierAvailable());
}

// Checks the state a player first meets: the first car stands in the showroom under a turning
// camera, while the career list is hidden and the cloud save dialog is closed.
TEST(GarageScreensBuild, PutsTheShowroomAndTheThreeScreensIntoTheMenuScene) {
    engine::testkit::EngineFixture fx(1.0 / 60.0, Config::Game::TimeScale);
    StartOnEmptyStore();
    engine::Screen::SetResolution(1280, 720);
    InstallPlayerVehicleBuildHook();
    ASSERT_TRUE(CarTemplates::RegisterAll());
    ScreenLayouts::RegisterBindings();
    GameScenario::ResetForTesting();
    GameScenario::Instance().Init();
    GarageScreens::Built built;
    // The screens must be built inside the scene callback, and the result is stored outside so
    // that it can be checked afterwards.
    fx.LoadScene(3, [&](engine::Scene) { built = GarageScreens::Build(GameObject::Create("Sound")); });
    ASSERT_TRUE(built.ok());
    fx.Step(2);
    ASSERT_NE(built.showroom->ShownVehicle(), nullptr);
    EXPECT_EQ(built.showroom->ShownVehicle()->name(), "MiniCooper");
    EXPECT_FALSE(built.careerList->gameObject()->activeInHierarchy());
    EXPECT_FALSE(built.cloudSave->IsOpen());
    EXPECT_TRUE(built.camera->AutoRotationEnabled());
    // This test does not use the fixture and its TearDown, so it clears the loaded resources
    // itself.
    engine::Resources::Clear();
}

}  // namespace
}  // namespace vd::testing
