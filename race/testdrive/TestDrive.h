#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "race/recording/RecordData.h"

namespace engine {
class GameObject;
}

namespace vd {

class CarController;
class GhostVehicleController;

// The test drive: a wheel-collider car on its own ground, driven from the keyboard or a game
// controller, seen from a chase camera. It keeps its own race clock for recording and replay:
// with recording on the drive is saved as "<level>_<car>_srvl" when it ends; a recording handed
// in replays as a ghost, placed beside the car at its start, and starts over at its end.
class TestDrive : public engine::Behaviour {
public:
    struct Options {
        std::string carName;
        bool record = false;
        bool keyboard = true;  // off for a scripted drive
        std::shared_ptr<Recording::RecordData> replay;
        engine::Vector3 ghostOffset{-3.5f, 0, 0};  // from the car's start to the ghost's
    };

    // Sets up the drive around a car already in the scene.
    static TestDrive* Create(engine::GameObject* car, Options options);

    CarController* Car() const;
    engine::GameObject* Ghost() const { return mGhost.get(); }
    GhostVehicleController* GhostController() const;
    float Clock() const { return mClock; }
    // Ends the drive: a recording is saved now (also when the scene ends or the game quits).
    void Finish();

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override { Finish(); }
    void OnDestroy() override { Finish(); }

private:
    void MakeGhost();

    Options mOptions;
    engine::Ref<CarController> mCar;
    engine::Ref<engine::GameObject> mGhost;
    engine::Vector3 mStart{0, 0, 0};
    float mClock = 0;
    bool mFinished = false;
};

}  // namespace vd
