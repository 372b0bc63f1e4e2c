/*
 * Holds one car's body, wheel, engine, handling and sound figures as plain values.
 * PhysicalCarLoader::Parse fills them in place and checks the ranges; the structs check nothing,
 * so code that sets a figure itself has to keep to those ranges.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace vd {

// A looped or one-shot stand-in clip with its levels: the length is the generated clip's.
struct PhysicalCarClip {
    float minPitch = 1, maxPitch = 1;
    float minVolume = 0, maxVolume = 1;  // one-shots and rolling noise use maxVolume alone
    float pitch = 1;
    float length = 1;
};

// The figures of one wheel-collider car, read from content/physical/<Name>.json.
struct PhysicalCarData {
    std::string Name;

    float Mass = 1400, Drag = 0, AngularDrag = 0.05f;
    engine::Vector3 BodySize{1.8f, 0.8f, 4.5f}, BodyCenter{0, 0.7f, 0};
    // By default the body reaches up to y 1.1 and the cabin starts at 1.05, so the two boxes
    // overlap slightly.
    engine::Vector3 CabinSize{1.6f, 0.5f, 2.2f}, CabinCenter{0, 1.3f, -0.2f};
    engine::Vector3 CenterOfMass{0, 0.45f, 0};
    engine::Color BodyColor{0.7f, 0.1f, 0.1f, 1};

    float WheelRadius = 0.34f, WheelWidth = 0.24f, WheelMass = 20, WheelDampingRate = 0.25f;
    // The loader takes only a positive FrontZ and a negative RearZ, one axle on either side of the
    // origin.
    float FrontZ = 1.4f, RearZ = -1.4f, HalfTrack = 0.78f, WheelHeight = 0.55f;
    float SuspensionDistance = 0.2f, Spring = 35000, Damper = 4000, TargetPosition = 0.5f, ForceAppPointDistance = 0;
    // Slips in m/s; each asymptote must lie above its extremum.
    float ForwardExtremumSlip = 1, ForwardAsymptoteSlip = 3, SidewaysExtremumSlip = 1, SidewaysAsymptoteSlip = 3;
    float LonGrip = 2000, LonDrift = 1000, LatGrip = 2000, LatDrift = 1500, SkidStartLateralSlip = 5;

    float MaxEngineRPM = 6000, MinEngineRPM = 900, MaxEngineTorque = 300, EngineTorqueConstant = 1;
    float EngineFriction = 0.05f, EngineInertia = 0.25f;
    // Index 0 is reverse (negative), 1 neutral (0), and from 2 on the forward gears with falling
    // ratios. Empty until loaded.
    std::vector<float> GearRatio;
    float FinalGearRatio = 3.7f;
    bool Automatic = true, Rwd = true, Fwd = false;

    float SteerAngle = 15, SteerSpeedReducement = 1, BrakeTorque = 100, HandlingCoefficient = 1;
    float AntiRoll = 1000, AntiRollCorrection = 1, DriftCoefficient = 1, BrakeLightStartValue = 0;

    float EngineLevel = 1, WheelLevel = 1, OtherLevel = 1;
    PhysicalCarClip Throttle, LowRpm, HighRpm, GearShift, Turbo, Gravel, Asphalt, Grass, SkidAsphalt, SkidGravel, Crash1,
        Crash2, Crash3, Transmission;
    float TransmissionMinSpeed = 0, TransmissionMaxSpeed = 200;
};

}  // namespace vd
