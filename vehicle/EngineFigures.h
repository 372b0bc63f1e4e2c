#pragma once

#include <string>
#include <vector>

namespace vd {

// An engine's and gearbox's figures as a car's data file holds them. The engine simulation runs
// on them directly, so the file and the component cannot drift apart.
struct EngineFigures {
    std::vector<float> GearRatio;  // per gear index: 0 reverse (< 0), 1 neutral (0), 2 first ...
    float FinalGearRatio = 0.0f;
    float GearChangeTime = 0.2f;  // s of revolution change after an upshift
    float MinEngineRPM = 1000.0f;
    float MaxEngineRPM = 3000.0f;
    std::vector<float> EngineTorqueCurve;  // N·m at 0, 1, 2 ... thousand rpm (or every 500)
    bool TorqueCurve500 = false;
    float TorqueCoefficient = 2.0f;  // simulation only; the garage figures leave it out
    float EngineToWheelTorqueLoseRatio = 0.9f;
    float EngineFriction = 0.2f;
    float EngineInertia = 0.5f;
    float NitroConstant = 1.5f;
    float RedLineRPM = 0.0f;
    float MaxGaugeRPM = 0.0f;
    std::string PowerRPM, TorqueRPM, EngineType, EngineCylinder, EngineSize;
    int EngineCylinderType = 0;
    int EngineCylinderCount = 0;
    bool IsTurbo = false;

    // The final drive at a garage setting: 0 shortest (×1.30) .. 5 own ratio .. 10 longest.
    float FinalRatio(int shortness) const {
        return FinalGearRatio * ((5 - shortness) * 0.06f + 1.0f);
    }
};

}  // namespace vd
