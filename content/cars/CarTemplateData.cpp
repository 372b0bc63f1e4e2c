#include "content/cars/CarTemplateData.h"

#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleSetup.h"

namespace vd {

void CarTemplateData::ApplyTo(EngineSimulator& e) const {
    static_cast<EngineFigures&>(e) = engine;
    // A car shows its own final drive until a record says otherwise (a fresh record holds 5).
    e.FinalGearRatioShortness = 5;
    // The garage figures exist from creation, before any record is loaded.
    e.ApplyAdditionalPower(0.0f);
}

void CarTemplateData::ApplyTo(PlayerVehicleSetup& s) const {
    s.StandartBrakeForce = setup.StandartBrakeForce;
    s.StandartHandlingAcc = setup.StandartHandlingAcc;
    s.Mass = setup.Mass;
    s.WheelRadius = setup.WheelRadius;
    s.StandartFrictionCefficient = setup.StandartFrictionCefficient;
    s.EngineUpgradeCount = setup.EngineUpgradeCount;
    s.EngineUpgradeGain = setup.EngineUpgradeGain;
    s.EngineUpgradeCost = setup.EngineUpgradeCost;
    s.BrakeUpgradeCount = setup.BrakeUpgradeCount;
    s.BrakeUpgradeGain = setup.BrakeUpgradeGain;
    s.BrakeUpgradeCost = setup.BrakeUpgradeCost;
    s.HandlingUpgradeCount = setup.HandlingUpgradeCount;
    s.HandlingUpgradeGain = setup.HandlingUpgradeGain;
    s.HandlingUpgradeCost = setup.HandlingUpgradeCost;
    s.PaintUpgradeCost = setup.PaintUpgradeCost;
}

}  // namespace vd
