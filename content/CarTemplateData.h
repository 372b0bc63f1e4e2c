#pragma once

#include <string>

#include "vehicle/EngineFigures.h"

namespace vd {

class EngineSimulator;
class PlayerVehicleSetup;

// The figures of one catalogue car as its data file holds them (content/cars/<name>.json).
// Field names follow the components they feed, so a file reads like the component.
struct CarTemplateData {
    std::string Name;  // catalogue name; also the file name

    EngineFigures engine;  // what the engine simulation runs on

    struct Setup {
        float StandartBrakeForce = 200.0f;
        float StandartHandlingAcc = 0.8f;
        float Mass = 1250.0f;
        float WheelRadius = 0.284f;
        float StandartFrictionCefficient = 0.0f;
        int EngineUpgradeCount = 6;
        int EngineUpgradeGain = 5;
        int EngineUpgradeCost = 500;
        int BrakeUpgradeCount = 6;
        int BrakeUpgradeGain = 5;
        int BrakeUpgradeCost = 500;
        int HandlingUpgradeCount = 6;
        float HandlingUpgradeGain = 0.03f;
        int HandlingUpgradeCost = 500;
        int PaintUpgradeCost = 500;
    } setup;

    struct Wheels {
        bool FrontDriven = true;  // "FWD", "RWD" or "4WD" in the file
        bool RearDriven = false;
    } wheels;

    struct Body {
        float Width = 1.8f;  // the main box collider's size, m
        float Height = 1.4f;
        float Length = 4.2f;
    } body;

    // Lengths of the stand-in clips in seconds (the audio clock plays them for that long).
    struct Sounds {
        float GearChange = 0.25f;
        float NitrousStart = 0.6f;
        float NitrousMiddle = 2.0f;
        float NitrousEnd = 0.8f;
        float EngineLoop = 1.0f;
    } sounds;

    // Copies the figures onto the components and refreshes the engine's garage figures.
    void ApplyTo(EngineSimulator& engine) const;
    void ApplyTo(PlayerVehicleSetup& setup) const;
};

}  // namespace vd
