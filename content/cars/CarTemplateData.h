#pragma once

#include <string>
#include <vector>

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
        float SkidSoundLevel = 0.6f;  // the tyre squeal's volume factor
    } wheels;

    struct Body {
        float Width = 1.8f;  // the main box collider's size, m, and the body's
        float Height = 1.4f;
        float Length = 4.2f;
        // How the body looks (content/meshes/BodyFigures.h): its style, where the wheels sit,
        // the floor's height, the shares of the bonnet and the roof, the window line and the
        // paint the car comes in.
        std::string Style = "saloon";
        float Wheelbase = 2.6f;
        float Track = 1.55f;
        float TyreWidth = 0.22f;
        float GroundClearance = 0.14f;
        float Bonnet = 0.3f;
        float Roof = 0.3f;
        float Beltline = 0.56f;
        std::vector<float> Paint{0.8f, 0.1f, 0.1f};
    } body;

    // Lengths of the stand-in clips in seconds (the audio clock plays them for that long).
    struct Sounds {
        float GearChange = 0.25f;
        float NitrousStart = 0.6f;
        float NitrousMiddle = 2.0f;
        float NitrousEnd = 0.8f;
        float EngineLoop = 1.0f;
        float EngineThrottle = 1.2f;  // the engine sound's three layers
        float EngineLowRPM = 1.0f;
        float EngineHighRPM = 0.8f;
        float TyreSqueal = 1.5f;
    } sounds;

    // The lamps' shader intensities and the headlight's two beams.
    struct Lamps {
        float BrakeLightIntensity = 1.5f;
        float BackLightIntensity = 1.1f;
        float FrontLightIntensity = 0.4f;
        float ShortLightRange = 50.0f, ShortLightIntensity = 3.0f, ShortLightSpotAngle = 55.0f;
        float LongLightRange = 90.0f, LongLightIntensity = 5.0f, LongLightSpotAngle = 55.0f;
    } lamps;

    // The cockpit's moving parts, its dashboard arc and lamps, and the driver's hand speed.
    struct Cockpit {
        float GearMoveAngle = 8.0f;
        float SteeringWheelAngle = 47.0f;
        float HandBrakeAngle = 10.0f;
        bool DashboardEnabled = true;
        float MinRpmValue = 100.0f, MidRpmValue = 5500.0f, MaxRpmValue = 8000.0f;
        float MinRpmFillValue = 0.01f, MidRpmFillValue = 0.41f, MaxRpmFillValue = 0.75f;
        float LowRPM = 4500.0f, MidRPM = 5750.0f, HighRPM = 6750.0f;
        float HandSpeed = 2.2f;
    } cockpit;

    // The engine sound's ramps: pitch and volume of each layer from the minimum to the maximum
    // revolutions (the low layer's volume falls from its max to its min).
    struct EngineSoundRamps {
        float ThrottleMinPitch = 0.6f, ThrottleMaxPitch = 1.6f;
        float ThrottleMinVol = 0.2f, ThrottleMaxVol = 0.8f;
        float LowRPMMinPitch = 0.6f, LowRPMMaxPitch = 1.4f;
        float LowRPMMinVol = 0.1f, LowRPMMaxVol = 0.8f;
        float HighRPMMinPitch = 0.7f, HighRPMMaxPitch = 1.8f;
        float HighRPMMinVol = 0.1f, HighRPMMaxVol = 0.9f;
        float RPMNoise = 10.0f;
    } engineSound;

    struct Exhaust {
        float GearShiftEffectLength = 0.2f;  // s a shift flame shows
    } exhaust;

    // The interior's tint and lamp for morning, evening and midnight.
    struct Interior {
        float Colors[3][3] = {{1.0f, 1.0f, 1.0f}, {0.75f, 0.65f, 0.6f}, {0.35f, 0.38f, 0.5f}};
        float LampIntensity[3] = {0.0f, 0.4f, 0.8f};
    } interior;

    // Copies the figures onto the components and refreshes the engine's garage figures.
    void ApplyTo(EngineSimulator& engine) const;
    void ApplyTo(PlayerVehicleSetup& setup) const;
};

}  // namespace vd
