/*
 * Tests the showroom: stepping through the cars, the link between the shown car and the race car,
 * the built scene, the floor reflection and the orbiting camera. For the first three, the fixture
 * prepares profile, templates and scenario, and Open then builds the menu object with
 * GarageManager on it. A test that needs a certain stored profile has to write it before Open,
 * because the manager picks its first car from there. The reflection and the camera are tested on
 * bare objects without a profile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/cars/CarTemplates.h"
#include "content/cars/PlayerVehicleTemplate.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UISprite.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/IGarageMenuView.h"
#include "menus/garage/RTSCam.h"
#include "menus/garage/ReflectionVehicleSetup.h"
#include "menus/garage/ShowroomScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Mesh.h"
#include "menus/garage/UIGarage.h"
#include "menus/garage/UIScrollClickItemManager.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"

namespace vd::testing {
namespace {

using engine::GameObject;

// A menu view that keeps the names of the loaded cars and the state of the two arrow buttons. It
// runs onHide at once, so a car change does not wait for a panel to close.
struct ShowroomView : engine::Behaviour, IGarageMenuView {
    bool garageEnabled = true;
    bool prevEnabled = false, nextEnabled = false;
    std::vector<std::string> loaded;
    void SetCash(int, bool, bool, float) override {}
    void SetLoadedVehicleInfo(std::string_view name, bool, std::function<void()> onHide) override {
        loaded.emplace_back(name);
        if (onHide) onHide();
    }
    void OnNotEnoughCashDialog(std::string_view, bool) override {}
    bool IsGarageEnabled() const override { return garageEnabled; }
    void SetNextPrevChangeVehicleButtonsState(bool prev, bool next) override {
        prevEnabled = prev;
        nextEnabled = next;
    }
};

class Showroom : public ::testing::Test {
protected:
    Showroom() : fx(1.0 / 60.0, Config::Game::TimeScale) {}

    void SetUp() override {
        StartOnEmptyStore();
        engine::Screen::SetResolution(1280, 720);
        InstallPlayerVehicleBuildHook();
        ASSERT_TRUE(CarTemplates::RegisterAll());
        GameScenario::ResetForTesting();
        GameScenario::Instance().Init();
        list = GameScenario::Instance().GetVehicleList();
        // Tests use list[2], so three cars are the least they can work with.
        ASSERT_GE(list.size(), 3u);
    }
    void TearDown() override { engine::Resources::Clear(); }

    // Kept apart from SetUp so that a test can first change the selected or owned cars. The
    // components go onto one inactive object, so by the time it is activated they can find each
    // other.
    void Open() {
        fx.LoadScene(3, [](engine::Scene) {});
        GameObject* main = GameObject::Create("Menu");
        main->SetActive(false);
        view = main->AddComponent<ShowroomView>();
        garage = main->AddComponent<UIGarage>();
        // An empty result replaces the real measurement, because these tests change cars often and
        // do not look at the rating.
        garage->SetPerformanceTest([](IVehicleControlInterface&) { return VehiclePerformanceData{}; });
        bar = main->AddComponent<UIScrollClickItemManager>();
        showroom = main->AddComponent<GarageManager>();
        main->SetActive(true);
        fx.Step();
    }

    engine::testkit::EngineFixture fx;
    std::vector<std::string> list;
    ShowroomView* view = nullptr;
    UIGarage* garage = nullptr;
    UIScrollClickItemManager* bar = nullptr;
    GarageManager* showroom = nullptr;
};

TEST_F(Showroom, AStoredBeetleShowsTheMiniAndTheEndsOfTheRowDoNotWrap) {
    // The stored name is not taken over here: the showroom falls back to the first car of the row.
    PlayerData::Instance().SetSelectedVehicleName("Beetle");
    Open();
    ASSERT_NE(showroom->ShownVehicle(), nullptr);
    EXPECT_EQ(showroom->ShownVehicle()->name(), "MiniCooper");
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 0);
    EXPECT_FALSE(view->prevEnabled);
    EXPECT_TRUE(view->nextEnabled);
    EXPECT_TRUE(showroom->ShownVehicle()->activeSelf());
    EXPECT_FLOAT_EQ(showroom->ShownVehicle()->transform()->position().x, 0.5f);
    EXPECT_EQ(showroom->ShownReflection(), nullptr) << "the templates have no reflection cars";

    showroom->OnPrevCarClicked();  // the first car: nothing
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 0);
    // Clicks more often than there are cars. With five cars that makes eight clicks, of which four
    // move on and four stay at the last car.
    for (std::size_t i = 0; i < list.size() + 3; ++i) showroom->OnNextCarClicked();
    EXPECT_EQ(showroom->CurrentVehicleIndex(), static_cast<int>(list.size()) - 1);
    EXPECT_EQ(showroom->ShownVehicle()->name(), list.back());
    EXPECT_TRUE(view->prevEnabled);
    EXPECT_FALSE(view->nextEnabled);
    // Only the shown car is out; the others are parked.
    int active = 0;
    // Find may return null for a parked car, so the pointer is tested before its active state.
    for (const std::string& name : list)
        if (GameObject* go = GameObject::Find(name); go && go->activeInHierarchy()) ++active;
    EXPECT_EQ(active, 1);
}

TEST_F(Showroom, AnOwnedCarBecomesTheRaceCarWhenShownAndLeavingBringsTheRaceCarBack) {
    // Makes the third car owned and leaves the second as it is, so the row holds a neighbour to
    // look at and a car to switch to. This has to happen before Open.
    VehicleInfo::GetVehicleInfoByName(list[2])->SetOwned(true);
    Open();
    const std::string raceCar = GameScenario::Instance().Vehicle();
    EXPECT_EQ(raceCar, list[0]);

    showroom->OnNextCarClicked();  // not owned: only looked at
    EXPECT_EQ(GameScenario::Instance().Vehicle(), raceCar);
    // Going back drops the car that was just looked at and shows the race car again, index
    // included.
    showroom->OnBackButtonClicked();
    EXPECT_EQ(showroom->ShownVehicle()->name(), raceCar);
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 0);

    // Showing an owned car is enough to select it: both the scenario and the stored profile take
    // the name.
    showroom->OnScrollBarClicked(list[2]);
    EXPECT_EQ(GameScenario::Instance().Vehicle(), list[2]);
    EXPECT_EQ(PlayerData::Instance().SelectedVehicleName(), list[2]);
    // An unknown name leaves the shown car, its index and the garage's vehicle info as they were.
    showroom->OnScrollBarClicked("NoSuchCar");
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 2);
    EXPECT_EQ(garage->ShownVehicleInfo()->Name(), list[2]);
}

TEST_F(Showroom, TheShowroomIsLitAndItsCameraLooksAtTheShownCar) {
    Open();
    // Built after Open, so the car is already on the turntable. The two frames let the camera take
    // up its position before it is measured.
    ShowroomScene::Parts parts = ShowroomScene::Build();
    fx.Step(2);
    ASSERT_NE(parts.camera->GetComponent<engine::Camera>(), nullptr);
    EXPECT_FLOAT_EQ(parts.camera->GetComponent<engine::Camera>()->fieldOfView, ShowroomScene::kFieldOfView);
    EXPECT_EQ(parts.root->GetComponentsInChildren<engine::Light>().size(), 2u);
    EXPECT_FALSE(parts.floor->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices().empty());
    // The camera sits at the menu's distance from the pivot above the turntable, facing the car.
    EXPECT_FLOAT_EQ(parts.camera->transform()->localPosition().z, -5.8f);
    const engine::Vector3 toCar = showroom->ShownVehicle()->transform()->position() - parts.camera->transform()->position();
    // Forward has length 1, so the dot product is the car's distance along the view direction. It
    // is positive in front of the camera and negative behind it, but does not prove that the car
    // is centred.
    EXPECT_GT(engine::Vector3::Dot(toCar, parts.camera->transform()->forward()), 0.0f);
}

TEST(ReflectionCar, MirrorsRideHeightTheOtherWayAndCambers) {
    engine::testkit::EngineFixture fx;
    GameObject* car = GameObject::Create("Reflection");
    GameObject* body = GameObject::Create("Body", car->transform());
    body->transform()->SetLocalPosition({0, 0.2f, 0});
    GameObject* fl = GameObject::Create("FL", car->transform());
    GameObject* fr = GameObject::Create("FR", car->transform());
    // Inactive while the anchors are assigned, so that the component sees them, and the body's
    // starting height of 0.2, when it wakes up.
    car->SetActive(false);
    auto* r = car->AddComponent<ReflectionVehicleSetup>();
    r->RideHeightAdjustPosition = body->transform();
    r->FLCamberTransform = fl->transform();
    r->FRCamberTransform = fr->transform();
    car->SetActive(true);
    // The value is in millimetres and the sign is turned round: a car lowered by 35 mm comes
    // closer to the floor, so its mirror image below rises by 0.035.
    r->SetRideHeightAdjusment(-35);
    EXPECT_NEAR(body->transform()->localPosition().y, 0.2f + 0.035f, 1e-6f);
    // Camber shifts the wheels sideways by 0.003 per unit, in opposite directions: 2 gives -0.006
    // on the left and +0.006 on the right.
    r->SetFrontCamberAdjustment(2.0f);
    EXPECT_NEAR(fl->transform()->localPosition().x, -0.006f, 1e-6f);
    EXPECT_NEAR(fr->transform()->localPosition().x, 0.006f, 1e-6f);
    EXPECT_FLOAT_EQ(r->FrontCamberAdjustment(), 2.0f);
    EXPECT_FLOAT_EQ(r->RearCamberAdjustment(), 0.0f) << "no rear anchors";
}

TEST(ShowroomCamera, TurnsThreeDegreesASecondAndADragSwingDiesAway) {
    engine::testkit::EngineFixture fx(1.0 / 60.0, Config::Game::TimeScale);
    GameObject* pivot = GameObject::Create("Pivot");
    // The rig is a child of the pivot. The camera turns by rotating the pivot and sets its
    // distance as the rig's local position, so the two are read from different objects.
    GameObject* rig = GameObject::Create("Rig", pivot->transform());
    auto* cam = rig->AddComponent<RTSCam>();
    fx.Step();
    EXPECT_FLOAT_EQ(rig->transform()->localPosition().z, -5.8f);
    fx.StepSeconds(1.0);
    const float yaw = pivot->transform()->localEulerAngles().y;
    // The constant speed of 0.05 is applied per frame, and 60 frames make 3 degrees.
    EXPECT_NEAR(yaw, 3.0f, 0.1f);

    engine::DragGesture drag;
    drag.delta = {40, 0};
    // Sends the drag through the static gesture event that the camera listens to. 40 pixels become
    // a swing speed of 10, a quarter of the distance.
    engine::Gestures::OnSingleFingerDrag().Invoke(drag);
    EXPECT_FLOAT_EQ(cam->orbitSpeedY, 10.0f);
    fx.StepSeconds(1.0);
    EXPECT_LT(cam->orbitSpeedY, 0.01f);
    // A drag also holds back the constant turning. One second later it is still below 0.05, and
    // after a further 6.5 s it is back at exactly that value.
    EXPECT_LT(cam->CurrentConstantRotationSpeed(), 0.05f);
    fx.StepSeconds(6.5);
    EXPECT_FLOAT_EQ(cam->CurrentConstantRotationSpeed(), 0.05f);

    // The first argument ends up as the rig's local z and the second as its local x. The move
    // takes time, so both are read 0.3 s later.
    cam->SetDistance(-4.0f, -0.5f, 0.1f);
    fx.StepSeconds(0.3);
    EXPECT_NEAR(rig->transform()->localPosition().z, -4.0f, 1e-4f);
    EXPECT_NEAR(rig->transform()->localPosition().x, -0.5f, 1e-4f);
}

}  // namespace
}  // namespace vd::testing
