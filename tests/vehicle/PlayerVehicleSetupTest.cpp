/*
 * Checks how a car's stored upgrades, tuning and paint become the figures and scene changes that
 * PlayerVehicleSetup reports. The CarSetup tests build a real car from its data file, write values
 * into its VehicleInfo record, call Load and compare the results with the figures read from that
 * same file. Load is the step that carries record values to the car, so changes made to the record
 * afterwards need another Load. Other tests call the setters directly, use a bare component with
 * no nodes, or paint plain materials in two different scenes. The scene loaded beforehand matters,
 * because rim paint behaves differently in scenes 2 and 8.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/cars/CarTemplateLoader.h"
#include "content/cars/CarTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/CarCatalogue.h"
#include "profile/Config.h"
#include "profile/VehicleInfo.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/EngineSimulator.h"
#include "engine/ui/widgets/UILabel.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/WheelController.h"

namespace vd {
namespace {

// A catalogue car built from its data file in the menu scene, with the catalogue's records.
class CarSetup : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so this engine and the pointers below
    // start afresh every time.
    engine::testkit::EngineFixture fx{1.0 / 60.0, Config::Game::TimeScale};
    engine::GameObject* carObject = nullptr;
    PlayerVehicleSetup* setup = nullptr;
    EngineSimulator* engineSim = nullptr;
    // The copy of the loaded data that expected values are computed from, so editing the car's
    // file does not break the tests as long as the formulas hold.
    CarTemplateData figures;

    // The order matters: the store is emptied and the registry cleared before the catalogue is
    // built, so records from an earlier test cannot leak in, and the scene is loaded before the
    // car is created in it. A failed ASSERT here makes GoogleTest skip the test body, while
    // TearDown still runs.
    void SetUp() override {
        testing::StartOnEmptyStore();
        VehicleInfo::ClearRegistryForTesting();
        std::vector<std::string> names;
        CarCatalogue::Build(names);
        fx.LoadScene(8, [](engine::Scene) {});
        auto loaded = CarTemplateLoader::LoadFile(CarTemplateLoader::DefaultCarsFolder() / "BMW_M4.json");
        // Must come before the dereference of loaded.data on the next line.
        ASSERT_TRUE(loaded.ok());
        figures = *loaded.data;
        carObject = CarTemplates::Build(figures);
        setup = carObject->GetComponent<PlayerVehicleSetup>();
        engineSim = carObject->GetComponent<EngineSimulator>();
        ASSERT_NE(setup, nullptr);
        ASSERT_NE(engineSim, nullptr);
    }
    void TearDown() override { VehicleInfo::ClearRegistryForTesting(); }

    // Looks the record up by name in the registry on each call; SetUp has to have built the
    // catalogue first.
    VehicleInfo* Record() { return VehicleInfo::FindVehicleInfo("BMW_M4"); }
    // The path is relative to the car's root and names each level down to the node.
    engine::Transform* Node(std::string_view path) { return carObject->transform()->Find(path); }
};

TEST_F(CarSetup, AFreshRecordGivesTheStandardFigures) {
    setup->Load(Record(), true);
    EXPECT_FLOAT_EQ(setup->StandartBrake(), figures.setup.StandartBrakeForce);
    EXPECT_FLOAT_EQ(setup->BrakeWithUpgrade(), figures.setup.StandartBrakeForce);
    // Even a fresh record costs some braking, because its cambers are not zero: 0.5° in front
    // takes 1.5 × 0.5 = 0.75 and 2.5° at the rear takes 0.035 × 2.5 = 0.0875, together 0.8375
    // below the standard force. BrakeWithUpgrade leaves this tuning part out.
    EXPECT_FLOAT_EQ(setup->Brake(), figures.setup.StandartBrakeForce + (-1.5f * 0.5f - 0.035f * 2.5f));
    EXPECT_FLOAT_EQ(setup->StandartHandling(), figures.setup.StandartHandlingAcc);
    EXPECT_FLOAT_EQ(setup->Handling(), figures.setup.StandartHandlingAcc);
    EXPECT_FLOAT_EQ(setup->TuningHandlingAcc, 0.0f);
    EXPECT_FLOAT_EQ(setup->FrictionDampingCoefficient(), figures.setup.StandartFrictionCefficient);
    // Setting 5 is the neutral one: the final ratio stays exactly as the data file gives it.
    EXPECT_EQ(setup->FinalDriveAdjustment(), 5);
    EXPECT_FLOAT_EQ(engineSim->GetFinalRatio(), figures.engine.FinalGearRatio);
    EXPECT_EQ(setup->Power(), setup->StandartPower());
    EXPECT_EQ(setup->Torque(), setup->StandartTorque());
    EXPECT_GT(setup->StandartPower(), 0.0f);
    EXPECT_EQ(setup->EngineUpgrade(), 0);
    EXPECT_EQ(setup->Plate(), Record()->Plate());
    // Two entries of GearRatio are not counted as speeds, so a list of 8 ratios reads as 6.
    EXPECT_EQ(setup->TransmissionSpeedCount(), static_cast<int>(figures.engine.GearRatio.size()) - 2);
    EXPECT_EQ(setup->DriveTerrain(), "RWD");
    EXPECT_FLOAT_EQ(setup->VehicleMass(), figures.setup.Mass);
    EXPECT_EQ(setup->EngineSize(), figures.engine.EngineSize);
}

TEST_F(CarSetup, UpgradesAndTuningFromTheRecordReachTheFigures) {
    VehicleInfo* info = Record();
    // Each record setter reports whether it took the value; stopping here keeps a refused value
    // from showing up later as a wrong figure.
    ASSERT_TRUE(info->SetEngineUpgrade(44));
    ASSERT_TRUE(info->SetBrakeUpgrade(15));
    ASSERT_TRUE(info->SetHandlingUpgrade(0.08f));
    ASSERT_TRUE(info->SetGearRatios(3));
    ASSERT_TRUE(info->SetRideHeight(-15));
    ASSERT_TRUE(info->SetFrontCamber(4.0f));
    ASSERT_TRUE(info->SetRearCamber(6.0f));
    ASSERT_TRUE(info->SetPlate("VD 2026"));
    ASSERT_TRUE(info->SetBodyColorThumbPos({12.0f, -3.0f}));
    // Taken before Load, since Load moves the body node and the ride height is checked as a
    // difference from this position.
    const engine::Vector3 bodyAt = Node("SteeringRotationPoint/LongitudalRotationPoint/LateralRotationPoint/Body")->localPosition();

    setup->Load(info, false);

    const float standardPower = setup->StandartPower();
    EXPECT_FLOAT_EQ(setup->Power(), standardPower + 44.0f);
    const int peak = engineSim->GetMaxStandartPowerRPMIndex();
    // The power gain is turned into torque at the engine speed where standard power peaks, the
    // index counting thousands of rpm. With an index of 6, for example, 44 would add 44 ×
    // 7120.4785 / 6000, about 52.2.
    EXPECT_FLOAT_EQ(setup->Torque(), setup->StandartTorque() + 44.0f * 7120.4785f / (peak * 1000.0f));
    EXPECT_EQ(setup->EngineUpgrade(), 44);
    EXPECT_FLOAT_EQ(setup->BrakeWithUpgrade(), figures.setup.StandartBrakeForce + 15.0f);
    // Camber 4 in front costs 1.5 × 4 = 6 and camber 6 at the rear 0.035 × 6 = 0.21, so the
    // upgrade of 15 leaves a net gain of 8.79.
    EXPECT_FLOAT_EQ(setup->Brake(), figures.setup.StandartBrakeForce + 15.0f + (-6.0f - 0.21f));
    EXPECT_FLOAT_EQ(setup->HandlingWithUpgrade(), figures.setup.StandartHandlingAcc + 0.08f);
    // Ride height −15 mm: +0.03 handling and less drag; cambers at their best points: +0.14.
    EXPECT_FLOAT_EQ(setup->TuningHandlingAcc, 15.0f * 0.002f + 0.14f);
    // Upgrade and tuning add up: 0.08 from the upgrade and 0.03 + 0.14 = 0.17 from tuning, 0.25
    // above standard in all.
    EXPECT_FLOAT_EQ(setup->Handling(), figures.setup.StandartHandlingAcc + 0.08f + setup->TuningHandlingAcc);
    EXPECT_FLOAT_EQ(setup->FrictionDampingCoefficient(), figures.setup.StandartFrictionCefficient - 15.0f * 0.00032f);
    EXPECT_EQ(setup->FinalDriveAdjustment(), 3);
    // Going from the neutral 5 down to 3 lengthens the ratio number by 12 percent.
    EXPECT_FLOAT_EQ(engineSim->GetFinalRatio(), figures.engine.FinalGearRatio * 1.12f);
    EXPECT_EQ(setup->Plate(), "VD 2026");
    for (const auto& label : setup->Plates) EXPECT_EQ(label->text(), "VD 2026");
    EXPECT_EQ(setup->BodyColorThumbPosition_(), engine::Vector2(12.0f, -3.0f));

    // The body node moved down 15 mm; the wheel nodes lean by the camber.
    const engine::Vector3 bodyNow = Node("SteeringRotationPoint/LongitudalRotationPoint/LateralRotationPoint/Body")->localPosition();
    // Ride height is in millimetres and positions are in metres, hence −15 becomes −0.015. The
    // tolerance absorbs the float error of subtracting two positions.
    EXPECT_NEAR(bodyNow.y - bodyAt.y, -0.015f, 1e-6f);
    engine::Transform* fl = Node("SteeringRotationPoint/LongitudalRotationPoint/LateralRotationPoint/Wheels/FrontLeft/FLCamber");
    engine::Transform* fr = Node("SteeringRotationPoint/LongitudalRotationPoint/LateralRotationPoint/Wheels/FrontRight/FRCamber");
    // Find gives null for a path that does not exist, so these stop the test before the nodes are
    // used.
    ASSERT_NE(fl, nullptr);
    ASSERT_NE(fr, nullptr);
    // The two sides mirror each other. The left wheel turns by −4°, which the Euler angle reads
    // back as 360 − 4 = 356, and the right one by +4°; each is also shifted 0.012 outwards along
    // x.
    EXPECT_NEAR(fl->localEulerAngles().z, 356.0f, 1e-3f);
    EXPECT_NEAR(fr->localEulerAngles().z, 4.0f, 1e-3f);
    EXPECT_NEAR(fl->localPosition().x, -0.012f, 1e-6f);
    EXPECT_NEAR(fr->localPosition().x, 0.012f, 1e-6f);

    // A record changed after loading reaches the car only through a new load.
    ASSERT_TRUE(info->SetBrakeUpgrade(30));
    // Save does not push the car's brake upgrade of 15 over the 30 now in the record, and it does
    // not pull the 30 into the car either.
    setup->Save(info);
    EXPECT_FLOAT_EQ(setup->BrakeWithUpgrade(), figures.setup.StandartBrakeForce + 15.0f);
    EXPECT_EQ(info->BrakeUpgrade(), 30);
    setup->Load(nullptr, true);  // no record: nothing changes
    EXPECT_FLOAT_EQ(setup->BrakeWithUpgrade(), figures.setup.StandartBrakeForce + 15.0f);
    setup->Load(info, false);
    EXPECT_FLOAT_EQ(setup->BrakeWithUpgrade(), figures.setup.StandartBrakeForce + 30.0f);
}

// Values the garage cannot produce (an edited store) load as a fresh record's values.
TEST_F(CarSetup, OutOfRangeRecordValuesLoadAsTheFreshRecordsValues) {
    VehicleInfo* info = Record();
    // The highest engine upgrade that Load accepts; one more is already out of range and falls
    // back to 0.
    const int maxEngine = setup->EngineUpgradeCount * setup->EngineUpgradeGain;
    // The record itself accepts all of these values, so the range check has to happen in Load.
    ASSERT_TRUE(info->SetEngineUpgrade(maxEngine + 1));
    ASSERT_TRUE(info->SetBrakeUpgrade(-5));
    ASSERT_TRUE(info->SetHandlingUpgrade(3.0f));
    ASSERT_TRUE(info->SetGearRatios(40));
    ASSERT_TRUE(info->SetRideHeight(5000));
    ASSERT_TRUE(info->SetFrontCamber(-2.0f));
    ASSERT_TRUE(info->SetRearCamber(90.0f));
    setup->Load(info, false);
    EXPECT_EQ(setup->EngineUpgrade(), 0);
    EXPECT_EQ(setup->BrakeUpgrade(), 0);
    EXPECT_EQ(setup->HandlingUpgrade(), 0.0f);
    EXPECT_EQ(setup->FinalDriveAdjustment(), VehicleInfo::kDefaultGearRatios);
    EXPECT_EQ(setup->RideHeightAdjusment(), 0);
    EXPECT_FLOAT_EQ(setup->FrontCamberAdjustment(), VehicleInfo::kDefaultFrontCamber);
    EXPECT_FLOAT_EQ(setup->RearCamberAdjustment(), VehicleInfo::kDefaultRearCamber);

    // The ends of the garage's ranges are kept, handling a rounding above count × gain too.
    ASSERT_TRUE(info->SetEngineUpgrade(maxEngine));
    float handling = 0.0f;
    // Adds the gain step by step instead of multiplying, because repeated float additions can end
    // slightly off count × gain. A limit without any slack could throw a full upgrade back to 0.
    for (int i = 0; i < setup->HandlingUpgradeCount; ++i) handling += setup->HandlingUpgradeGain;
    ASSERT_TRUE(info->SetHandlingUpgrade(handling));
    ASSERT_TRUE(info->SetGearRatios(0));
    ASSERT_TRUE(info->SetRideHeight(-35));
    ASSERT_TRUE(info->SetFrontCamber(10.0f));
    ASSERT_TRUE(info->SetRearCamber(0.0f));
    setup->Load(info, false);
    EXPECT_EQ(setup->EngineUpgrade(), maxEngine);
    EXPECT_FLOAT_EQ(setup->HandlingUpgrade(), handling);
    EXPECT_EQ(setup->FinalDriveAdjustment(), 0);
    EXPECT_EQ(setup->RideHeightAdjusment(), -35);
    EXPECT_FLOAT_EQ(setup->FrontCamberAdjustment(), 10.0f);
    EXPECT_FLOAT_EQ(setup->RearCamberAdjustment(), 0.0f);
}

TEST_F(CarSetup, TuningFiguresFollowRideHeightAndCamber) {
    // The camber columns follow one pattern: handling rises 0.02 per degree up to the best angle,
    // 4° in front and 6° at the rear, and falls 0.02 per degree beyond it, counted from the fresh
    // 0.5° and 2.5°. Front 10° therefore gives 3.5 up and 6 down, −2.5 × 0.02 = −0.05. Ride height
    // gives 0.002 handling per millimetre lowered and 0.00032 friction per millimetre raised.
    struct Case {
        int rideHeight;
        float front, rear;
        float handling, friction, brake;
    } cases[] = {
        {0, 0.5f, 2.5f, 0.0f, 0.0f, -1.5f * 0.5f - 0.035f * 2.5f},  // a fresh record
        {0, 4.0f, 6.0f, 0.14f, 0.0f, -6.21f},                       // both cambers at their best
        {0, 0.0f, 0.0f, -0.06f, 0.0f, 0.0f},
        {0, 10.0f, 2.5f, -0.05f, 0.0f, -15.0f - 0.035f * 2.5f},     // front term −2.5
        {0, 0.5f, 10.0f, -0.01f, 0.0f, -0.75f - 0.35f},             // rear term −0.5
        {-35, 0.5f, 2.5f, 0.07f, -35 * 0.00032f, -1.5f * 0.5f - 0.035f * 2.5f},
        {20, 0.5f, 2.5f, -0.04f, 20 * 0.00032f, -1.5f * 0.5f - 0.035f * 2.5f},
    };
    // The rows run on one car with no reset between them, so each figure must be worked out from
    // the current settings and not added to the previous result. No Load is needed for the setters
    // to work.
    for (const Case& c : cases) {
        setup->SetRideHeightAdjusment(c.rideHeight);
        setup->SetFrontCamberAdjustment(c.front);
        setup->SetRearCamberAdjustment(c.rear);
        // Names the row in a failure message, as all rows share the same checks.
        SCOPED_TRACE(std::to_string(c.rideHeight) + " mm, " + std::to_string(c.front) + "°, " +
                     std::to_string(c.rear) + "°");
        EXPECT_NEAR(setup->TuningHandlingAcc, c.handling, 1e-6f);
        EXPECT_NEAR(setup->TuningFrictionCoefficient, c.friction, 1e-7f);
        EXPECT_NEAR(setup->TuningBrakeForce, c.brake, 1e-5f);
        EXPECT_EQ(setup->RideHeightAdjusment(), c.rideHeight);
        EXPECT_FLOAT_EQ(setup->FrontCamberAdjustment(), c.front);
        EXPECT_FLOAT_EQ(setup->RearCamberAdjustment(), c.rear);
    }
}

// A half goes to the even neighbour: 12.5 reads 12 but 13.5 reads 14, and 0.5 reads 0. Rounding
// halves up would give 13 and 1 for the first and last rows.
TEST_F(CarSetup, UpgradeAmountsReadRoundedHalfToEven) {
    const struct {
        float amount;
        int reads;
    } cases[] = {{12.5f, 12}, {13.5f, 14}, {12.4f, 12}, {0.5f, 0}};
    for (const auto& c : cases) {
        // The engine upgrade is read back from the engine simulator's added power, while the brake
        // upgrade comes from the setup's own AdditionalBrakeForce.
        engineSim->ApplyAdditionalPower(c.amount);
        EXPECT_EQ(setup->EngineUpgrade(), c.reads) << c.amount;
        setup->AdditionalBrakeForce = c.amount;
        EXPECT_EQ(setup->BrakeUpgrade(), c.reads) << c.amount;
    }
    setup->SetEngineUpgrade(25);
    EXPECT_FLOAT_EQ(engineSim->AdditionalPower, 25.0f);
    setup->SetHandlingUpgrade(0.12f);
    // Handling upgrades are fractions, so they are read back without rounding to whole numbers.
    EXPECT_FLOAT_EQ(setup->HandlingUpgrade(), 0.12f);
}

TEST_F(CarSetup, ThumbSettersStoreInTheLoadedRecordButLoadDoesNotWriteBack) {
    VehicleInfo* info = Record();
    ASSERT_TRUE(info->SetRimColorThumbPos({1.0f, 2.0f}));
    setup->Load(info, false);
    EXPECT_EQ(setup->RimColorThumbPosition_(), engine::Vector2(1.0f, 2.0f));
    // There is no Save call here: the thumb setters reach the record given to Load directly.
    setup->SetBodyColorThumbPosition_({5.0f, 6.0f});
    setup->SetRimColorThumbPosition_({7.0f, 8.0f});
    EXPECT_EQ(info->BodyColorThumbPos(), engine::Vector2(5.0f, 6.0f));
    EXPECT_EQ(info->RimColorThumbPos(), engine::Vector2(7.0f, 8.0f));
}

TEST_F(CarSetup, PlatesPrintTheirTextAsItStands) {
    setup->SetPlate("[ff0000]RED");
    EXPECT_EQ(setup->Plate(), "[ff0000]RED");
    ASSERT_EQ(setup->Plates.size(), 2u);
    // The square-bracket code must be printed as plain characters and not be taken as a colour
    // tag, so the printed text equals the raw text.
    for (const auto& label : setup->Plates) EXPECT_EQ(label->printedText(), "[ff0000]RED");
}

// A set-up without tuning nodes, plates or engine: the tuning setters change nothing.
TEST(CarSetupWithoutNodes, MissingNodesLeaveTheTuningAlone) {
    engine::testkit::EngineFixture fx;
    fx.LoadScene(8, [](engine::Scene) {});
    auto* go = engine::GameObject::Create("Bare");
    auto* setup = go->AddComponent<PlayerVehicleSetup>();
    // The setter drops the value altogether when its node is absent, so the getter keeps reading 0
    // and no handling bonus appears without a visible change.
    setup->SetRideHeightAdjusment(-20);
    setup->SetFrontCamberAdjustment(3.0f);
    setup->SetRearCamberAdjustment(3.0f);
    EXPECT_EQ(setup->RideHeightAdjusment(), 0);
    EXPECT_EQ(setup->FrontCamberAdjustment(), 0.0f);
    EXPECT_EQ(setup->RearCamberAdjustment(), 0.0f);
    EXPECT_EQ(setup->TuningHandlingAcc, 0.0f);
    // With only the left front node the axle is still incomplete.
    setup->FLCamberTransform = engine::GameObject::Create("FL", go->transform())->transform();
    setup->SetFrontCamberAdjustment(3.0f);
    EXPECT_EQ(setup->FrontCamberAdjustment(), 0.0f);
    EXPECT_EQ(setup->Plate(), "");
    EXPECT_EQ(setup->Power(), 0.0f);
    // With no driven wheels known the text falls back to "FWD", as DriveTerrainOf does for two
    // false flags.
    EXPECT_EQ(setup->DriveTerrain(), "FWD");
    EXPECT_EQ(setup->EngineUpgrade(), 0);
}

TEST(CarSetupDrive, DriveTextFromTheWheelFlags) {
    EXPECT_EQ(PlayerVehicleSetup::DriveTerrainOf(true, false), "FWD");
    EXPECT_EQ(PlayerVehicleSetup::DriveTerrainOf(false, true), "RWD");
    EXPECT_EQ(PlayerVehicleSetup::DriveTerrainOf(true, true), "4WD");
    EXPECT_EQ(PlayerVehicleSetup::DriveTerrainOf(false, false), "FWD");
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// Paint on a bare set-up: the body through "_DiffuseColor", the rims through their renderers
// when there are at least four of them, otherwise through the rim material.
class CarPaint : public ::testing::Test {
protected:
    // Declared first, so the engine is constructed before sharedRim creates its material and
    // destroyed after it.
    engine::testkit::EngineFixture fx;
    PlayerVehicleSetup* setup = nullptr;
    std::vector<engine::MeshRenderer*> rims;
    std::shared_ptr<engine::Material> sharedRim = engine::Material::Create();

    // Call once at the start of a test. All rims start on the same sharedRim, which lets a test
    // tell painting the shared material from painting copies; RimMaterial is a separate object
    // that no renderer uses.
    void Build(int buildIndex, int rimCount) {
        fx.LoadScene(buildIndex, [](engine::Scene) {});
        auto* go = engine::GameObject::Create("Painted");
        setup = go->AddComponent<PlayerVehicleSetup>();
        setup->BodyMaterial = engine::Material::Create();
        setup->RimMaterial = engine::Material::Create();
        for (int i = 0; i < rimCount; ++i) {
            auto* r = engine::GameObject::Create("Rim", go->transform())->AddComponent<engine::MeshRenderer>();
            r->SetSharedMaterial(sharedRim);
            rims.push_back(r);
            setup->RimRenderers.emplace_back(r);
        }
    }
};

TEST_F(CarPaint, BodyColourGoesToTheDiffuseColour) {
    Build(2, 0);
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    setup->SetBodyColor(red);
    EXPECT_EQ(setup->BodyMaterial->GetColor("_DiffuseColor"), red);
}

TEST_F(CarPaint, ThreeRimRenderersPaintTheRimMaterial) {
    Build(2, 3);
    const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    setup->SetRimColor(blue);
    EXPECT_EQ(setup->RimMaterial->color(), blue);
    EXPECT_NE(sharedRim->color(), blue);
    // Below four renderers the rims are left alone: they still point to the shared material, which
    // keeps its old colour.
    for (auto* r : rims) EXPECT_EQ(r->sharedMaterial(), sharedRim);
}

TEST_F(CarPaint, FourRimRenderersInARacePaintTheirOwnCopies) {
    Build(2, 4);
    const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    setup->SetRimColor(green);
    EXPECT_NE(sharedRim->color(), green);
    EXPECT_NE(setup->RimMaterial->color(), green);
    for (auto* r : rims) {
        // Each renderer now holds a different material from sharedRim, so other users of the
        // shared one keep their colour.
        EXPECT_NE(r->sharedMaterial(), sharedRim);
        EXPECT_EQ(r->sharedMaterial()->color(), green);
    }
}

TEST_F(CarPaint, FourRimRenderersInTheGaragePaintTheSharedMaterial) {
    Build(8, 4);
    const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    setup->SetRimColor(green);
    // In scene 8 the colour is written into the shared material itself, so everything that uses it
    // changes and the renderers keep their pointer.
    EXPECT_EQ(sharedRim->color(), green);
    for (auto* r : rims) EXPECT_EQ(r->sharedMaterial(), sharedRim);
}

}  // namespace
}  // namespace vd
