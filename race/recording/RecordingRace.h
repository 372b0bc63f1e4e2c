#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace vd::Recording {

// What recording and replay read of the race around them: its clock, the names a record file is
// named after, and the player's car (a ghost fades near it). Whoever runs a race (the race
// controller, the test drive) installs it; without one the clock is the scaled game time and no
// file name can be made.
struct RecordingRace {
    std::function<float()> raceTime;
    std::function<std::string()> level;
    std::function<std::string()> car;
    std::function<int()> raceMode;
    std::function<engine::Transform*()> playerVehicle;

    static void Install(RecordingRace race);
    static void Uninstall();

    static float RaceTime();
    static std::string Level();
    static std::string Car();
    static int RaceMode();
    static engine::Transform* PlayerVehicle();
};

// The car model a recorder samples the shown steering angle of.
class IRecordedCar {
public:
    virtual ~IRecordedCar() = default;
    virtual float GetLeftSteerAngleVisual() const = 0;
};

}  // namespace vd::Recording
