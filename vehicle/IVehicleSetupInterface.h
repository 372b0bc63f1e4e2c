/*
 * Gives the garage and the race controller one abstract view of a car's set-up. They read upgrade
 * steps, prices and the resulting figures from it, and write the chosen amounts, the tuning, the
 * colours and the plate through setters. Load is the way a stored record reaches the car.
 * PlayerVehicleController returns its set-up component under this type, so callers need no
 * knowledge of the concrete class.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace vd {

// Used only through pointers here, so a forward declaration is enough.
class VehicleInfo;

// What the garage and the race controller see of a car's set-up: its figures, upgrade steps
// and prices, the free tuning, paint and plate. Upgrade amounts are amounts (hp, brake force,
// handling units), never step counts.
class IVehicleSetupInterface {
public:
    virtual ~IVehicleSetupInterface() = default;

    virtual int EngineUpgradeCount_() const = 0;
    virtual int EngineUpgradeGain_() const = 0;
    virtual int EngineUpgradeCost_() const = 0;
    virtual int BrakeUpgradeCount_() const = 0;
    virtual int BrakeUpgradeGain_() const = 0;
    virtual int BrakeUpgradeCost_() const = 0;
    virtual int PaintUpgradeCost_() const = 0;
    virtual int HandlingUpgradeCount_() const = 0;
    virtual float HandlingUpgradeGain_() const = 0;
    virtual int HandlingUpgradeCost_() const = 0;

    virtual float VehicleMass() const = 0;
    virtual float StandartTorque() const = 0;
    virtual float Torque() const = 0;
    virtual float StandartPower() const = 0;
    virtual float Power() const = 0;
    virtual float StandartBrake() const = 0;
    virtual float BrakeWithUpgrade() const = 0;
    // The player's car takes this as its braking strength: full pedal decelerates by a tenth of
    // it, so 100 gives 10 m/s².
    virtual float Brake() const = 0;
    virtual float StandartHandling() const = 0;
    virtual float HandlingWithUpgrade() const = 0;
    // Feeds the player's steering: the lateral speed at full steering is 8 times this value plus a
    // speed-dependent part.
    virtual float Handling() const = 0;
    virtual int TransmissionSpeedCount() const = 0;
    virtual std::string DriveTerrain() const = 0;  // "FWD", "RWD" or "4WD"
    virtual std::string PowerRPM() const = 0;
    virtual std::string TorqueRPM() const = 0;
    virtual std::string EngineType() const = 0;
    virtual std::string EngineCylinder() const = 0;
    virtual std::string EngineSize() const = 0;
    virtual int EngineCylinderType() const = 0;
    virtual int EngineCylinderCount() const = 0;
    virtual bool IsTurbo() const = 0;

    virtual int EngineUpgrade() const = 0;
    // Two steps of 10 hp are passed as 20, not as 2.
    virtual void SetEngineUpgrade(int value) = 0;
    virtual int BrakeUpgrade() const = 0;
    virtual void SetBrakeUpgrade(int value) = 0;
    virtual float HandlingUpgrade() const = 0;
    virtual void SetHandlingUpgrade(float value) = 0;
    virtual int FinalDriveAdjustment() const = 0;
    virtual void SetFinalDriveAdjustment(int value) = 0;
    virtual int RideHeightAdjusment() const = 0;
    virtual void SetRideHeightAdjusment(int value) = 0;
    virtual float FrontCamberAdjustment() const = 0;
    virtual void SetFrontCamberAdjustment(float value) = 0;
    virtual float RearCamberAdjustment() const = 0;
    virtual void SetRearCamberAdjustment(float value) = 0;

    // Colours can only be set here; the thumb positions have getters as well.
    virtual void SetRimColor(const engine::Color& color) = 0;
    virtual void SetBodyColor(const engine::Color& color) = 0;
    virtual engine::Vector2 BodyColorThumbPosition_() const = 0;
    virtual void SetBodyColorThumbPosition_(engine::Vector2 value) = 0;
    virtual engine::Vector2 RimColorThumbPosition_() const = 0;
    virtual void SetRimColorThumbPosition_(engine::Vector2 value) = 0;
    virtual std::string Plate() const = 0;
    // A string_view does not own its characters, so an implementer that keeps the plate needs its
    // own copy.
    virtual void SetPlate(std::string_view plate) = 0;

    // Does nothing: whoever changes a value writes the record.
    virtual void Save(VehicleInfo* aVehicleInfo) = 0;
    // Applies a record; none leaves the set-up unchanged.
    virtual void Load(VehicleInfo* aVehicleInfo, bool withColor) = 0;
};

}  // namespace vd
