#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "vehicle/IVehicleSetupInterface.h"

namespace engine {
class Transform;
class Material;
class MeshRenderer;
namespace ui {
class UILabel;
}
}  // namespace engine

namespace vd {

class EngineSimulator;
class WheelController;

// What distinguishes one car and one player's copy of it: standard figures, bought upgrades,
// free tuning, paint and plate. It stores nothing itself: figures come from the car template,
// the player's values from the car record through Load.
class PlayerVehicleSetup : public engine::Behaviour, public IVehicleSetupInterface {
public:
    PlayerVehicleSetup() = default;
    PlayerVehicleSetup(const PlayerVehicleSetup& other) = default;

    // The garage's tuning ranges; a record value outside them loads as the fresh record's.
    static constexpr int kMinFinalDrive = 0, kMaxFinalDrive = 10;
    static constexpr int kMinRideHeight = -35, kMaxRideHeight = 20;  // mm
    static constexpr float kMinCamber = 0.0f, kMaxCamber = 10.0f;    // degrees

    // --- Template values (creation defaults are placeholders) ---
    float StandartBrakeForce = 200.0f;
    float AdditionalBrakeForce = 0.0f;
    float StandartHandlingAcc = 0.8f;
    float AdditionalHandlingAcc = 0.0f;
    float WheelRadius = 0.284f;                 // m
    float StandartFrictionCefficient = 0.0f;  // drag before tuning; 0 is no drag at all
    float TuningFrictionCoefficient = 0.0f;   // computed
    float TuningHandlingAcc = 0.0f;           // computed
    float TuningBrakeForce = 0.0f;            // computed
    float Mass = 1250.0f;                       // kg
    int EngineUpgradeCount = 6;
    int EngineUpgradeGain = 5;  // hp per step
    int EngineUpgradeCost = 500;
    int BrakeUpgradeCount = 6;
    int BrakeUpgradeGain = 5;
    int BrakeUpgradeCost = 500;
    int PaintUpgradeCost = 500;
    int HandlingUpgradeCount = 6;
    float HandlingUpgradeGain = 5.0f;
    int HandlingUpgradeCost = 500;
    engine::Vector2 BodyColorThumbPosition{0.0f, 0.0f};
    engine::Vector2 RimColorThumbPosition{0.0f, 0.0f};
    engine::Ref<engine::Transform> RideHeightAdjustPosition;
    engine::Ref<engine::Transform> FLCamberTransform, FRCamberTransform;
    engine::Ref<engine::Transform> RLCamberTransform, RRCamberTransform;
    // Plate labels print their text as it stands (no colour markup): a plate or an opponent's
    // name can never form a tag.
    std::vector<engine::Ref<engine::ui::UILabel>> Plates;
    std::shared_ptr<engine::Material> BodyMaterial;
    std::shared_ptr<engine::Material> RimMaterial;
    std::vector<engine::Ref<engine::MeshRenderer>> BodyRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> RimRenderers;

    // Binds the car's engine and wheels; the car controller calls it at its creation.
    void Init(EngineSimulator* aEngine, WheelController* aWheel);
    EngineSimulator* Engine() const { return mEngine.get(); }
    WheelController* Wheels() const { return mWheels.get(); }
    VehicleInfo* LoadedVehicleInfo() const { return mVehicleInfo; }

    // Drag coefficient with the ride-height change; read by the driving model every step.
    float FrictionDampingCoefficient() const;
    // Recomputes the three tuning figures from ride height and cambers.
    void SetupTunings();

    // --- IVehicleSetupInterface ---
    int EngineUpgradeCount_() const override { return EngineUpgradeCount; }
    int EngineUpgradeGain_() const override { return EngineUpgradeGain; }
    int EngineUpgradeCost_() const override { return EngineUpgradeCost; }
    int BrakeUpgradeCount_() const override { return BrakeUpgradeCount; }
    int BrakeUpgradeGain_() const override { return BrakeUpgradeGain; }
    int BrakeUpgradeCost_() const override { return BrakeUpgradeCost; }
    int PaintUpgradeCost_() const override { return PaintUpgradeCost; }
    int HandlingUpgradeCount_() const override { return HandlingUpgradeCount; }
    float HandlingUpgradeGain_() const override { return HandlingUpgradeGain; }
    int HandlingUpgradeCost_() const override { return HandlingUpgradeCost; }

    float VehicleMass() const override { return Mass; }
    float StandartTorque() const override;
    float Torque() const override;
    float StandartPower() const override;
    float Power() const override;
    float StandartBrake() const override { return StandartBrakeForce; }
    float BrakeWithUpgrade() const override { return StandartBrakeForce + AdditionalBrakeForce; }
    float Brake() const override;
    float StandartHandling() const override { return StandartHandlingAcc; }
    float HandlingWithUpgrade() const override {
        return StandartHandlingAcc + AdditionalHandlingAcc;
    }
    float Handling() const override;
    int TransmissionSpeedCount() const override;
    std::string DriveTerrain() const override;
    std::string PowerRPM() const override;
    std::string TorqueRPM() const override;
    std::string EngineType() const override;
    std::string EngineCylinder() const override;
    std::string EngineSize() const override;
    int EngineCylinderType() const override;
    int EngineCylinderCount() const override;
    bool IsTurbo() const override;

    int EngineUpgrade() const override;
    void SetEngineUpgrade(int value) override;
    int BrakeUpgrade() const override;
    void SetBrakeUpgrade(int value) override { AdditionalBrakeForce = static_cast<float>(value); }
    float HandlingUpgrade() const override { return AdditionalHandlingAcc; }
    void SetHandlingUpgrade(float value) override { AdditionalHandlingAcc = value; }
    int FinalDriveAdjustment() const override;
    void SetFinalDriveAdjustment(int value) override;
    int RideHeightAdjusment() const override { return mRideHeightAdjusment; }
    void SetRideHeightAdjusment(int value) override;
    float FrontCamberAdjustment() const override;
    void SetFrontCamberAdjustment(float value) override;
    float RearCamberAdjustment() const override;
    void SetRearCamberAdjustment(float value) override;

    void SetRimColor(const engine::Color& color) override;
    void SetBodyColor(const engine::Color& color) override;
    engine::Vector2 BodyColorThumbPosition_() const override { return BodyColorThumbPosition; }
    void SetBodyColorThumbPosition_(engine::Vector2 value) override;
    engine::Vector2 RimColorThumbPosition_() const override { return RimColorThumbPosition; }
    void SetRimColorThumbPosition_(engine::Vector2 value) override;
    std::string Plate() const override;
    void SetPlate(std::string_view plate) override;

    void Save(VehicleInfo* aVehicleInfo) override;
    void Load(VehicleInfo* aVehicleInfo, bool withColor) override;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

    // "FWD", "RWD" or "4WD" for a pair of drive flags.
    static std::string DriveTerrainOf(bool frontDriven, bool rearDriven);

private:
    static void SetCamber(engine::Transform* left, engine::Transform* right, float degrees);

    VehicleInfo* mVehicleInfo = nullptr;  // records live for the whole process
    engine::Ref<EngineSimulator> mEngine;
    engine::Ref<WheelController> mWheels;
    engine::Vector3 mInitialRideHeight{0.0f, 0.0f, 0.0f};
    int mRideHeightAdjusment = 0;
    float mFrontCamberAdjustment = 0.0f;
    float mRearCamberAdjustment = 0.0f;
};

}  // namespace vd
