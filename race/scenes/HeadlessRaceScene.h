#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
namespace testkit {
class EngineFixture;
}
}  // namespace engine

namespace vd {

class CameraController;
class PlayerVehicleController;
class RoadManager;
class VehicleManager;

// A race without its controller, for tools and benchmarks: the traffic, the camera and the road
// set up in the race's order around a player's car that cruises straight in its lane (throttle
// below the set speed, none above; a crash gets a continue that clears the road around it), with
// the floating origin in single player. The race's own presentation comes with it (the sun, the
// time of day with the level's lighting, the flare pass, the skid marks and the race camera in
// the chase view); without it a plain camera follows the car. It reports what happens on the
// road as text lines, in a fixed order, so that two runs with the same seeds can be compared.
class HeadlessRaceScene {
public:
    struct Options {
        std::string level = "Highway";
        bool multiplayer = false;
        bool twoWay = false;
        float density = 15.0f;        // 0 to 30
        float playerSpeedKmh = 120.0f;  // the cruise control's set speed, and the start speed
        int seed = 1;                 // the shared sequences (a multiplayer race's shared seed)
        int engineSeed = 1;           // the engine's random source, seeded before the scene loads
        float playerLane = 1.67f;     // x of the player's lane
        bool presentation = true;     // the race's lighting, skid marks and camera
    };
    using Sink = std::function<void(const std::string& line)>;

    // What the race takes from the content folder, which this folder may not include.
    struct Content {
        std::function<bool()> registerTemplates;  // road, traffic and lighting; false on bad data
        std::function<void(const std::string& level)> placeScenePieces;
        std::function<engine::GameObject*()> buildPlayerCar;  // nothing when its data is bad
    };

    // The whole set-up on the fixture's engine, in the game's order: the race parameters and the
    // engine's random source first (the road pieces read the mode when they are made and shuffle
    // on their first frame), then the templates, race scene 2 with the level's road pieces, the
    // shared sequences seeded, the player's car with its first frame, then traffic, camera and
    // road. False (with a reason) when the data is not usable or an option is refused.
    bool Start(engine::testkit::EngineFixture& fx, const Content& content, const Options& options,
               std::string& error);
    // Before each engine step: the held speed and the floating origin. After it: the report.
    void BeforeStep();
    void AfterStep(double time);
    // Lines are made only while a sink is set: without one a frame allocates nothing for them.
    void SetSink(Sink sink) { mSink = std::move(sink); }

    PlayerVehicleController* Player() const { return mPlayer.get(); }
    RoadManager* Road() const { return mRoad.get(); }
    VehicleManager* Traffic() const { return mTraffic.get(); }
    // The race camera (none without the presentation).
    CameraController* Camera() const { return mRaceCamera.get(); }

private:
    static bool SetRaceParameters(const Options& options, std::string& error);
    // Fills the car's performance data as the race does (once per process) and sets up
    // traffic, camera and road. False (with a reason) when the car is no player car.
    bool Build(const Options& options, engine::GameObject* playerCar, std::string& error);
    void Emit(const std::string& line) const;

    Options mOptions;
    Sink mSink;
    double mTime = 0.0;
    engine::Ref<PlayerVehicleController> mPlayer;
    engine::Ref<RoadManager> mRoad;
    engine::Ref<VehicleManager> mTraffic;
    engine::Ref<engine::Transform> mCamera;       // the plain one
    engine::Ref<CameraController> mRaceCamera;
    struct OnRoad {
        int lane = 0;
        double activated = 0.0;  // the car's activation: a new one is a new spawn
    };
    std::map<int, OnRoad> mOnRoad;  // traffic cars on the road by id
    std::vector<std::string> mPending;  // road and contact lines of this frame, in event order
};

}  // namespace vd
