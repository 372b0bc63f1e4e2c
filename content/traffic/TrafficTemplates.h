#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/meshes/BodyFigures.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace vd {

// What every traffic car of one class shares.
struct TrafficClassData {
    std::string Name;               // "heavy", "tall", "car"
    float MinSpeed = 0.0f;          // m/s; the band is centred on the traffic's average
    float MaxSpeed = 0.0f;          //   speed when the car first drives, so only its width counts
    float MultiplayerSpeed = 0.0f;  // m/s
    bool TruckHorn = false;         // one blast without gaps
    float HornVolume = 1.0f;
    float HornClipLength = 1.0f;                           // s, of the stand-in clip
    int BackFlares = 0, HeadFlares = 0, SignalFlares = 0;  // per lamp group (per side for signals)
    int OtherWheelPairs = 0;                               // axles beyond the front and rear pairs
    engine::Color BodyColor;
};

// One traffic model: its template name, its class, its body box (m), the style of body the
// mesh generator makes in that box and the paints it comes in (its class's colour when none).
struct TrafficCarData {
    std::string Name;
    TrafficClassData Class;
    float Length = 0.0f, Width = 0.0f, Height = 0.0f;
    std::string Style = "saloon";
    std::vector<engine::Color> Colors;
};

// Reads content/traffic/traffic.json: a few classes and the traffic models, every model of the
// traffic manager's table exactly once. Every fault names the file and the field
// ("traffic.json: cars[3].length: must lie in [3.6, 20] (is 2)").
class TrafficTemplateLoader {
public:
    struct Result {
        std::vector<TrafficCarData> cars;  // in the manager's load order; empty on any fault
        std::vector<std::string> errors;
        bool ok() const { return errors.empty(); }
    };

    static Result Parse(std::string_view text, std::string_view fileName);
    static Result LoadFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

// The traffic car templates, registered with engine::Resources at "<name>" and
// "Traffic/<name>". Layout of a car object:
//   <name>               root: AIVehicle, AIVehicleBackLights
//   Collider             body box on "AIVehicle" (its centre half the height up)
//   FrontOvertake, BackOvertake   boxes on "OvertakeCollider" at the nose and the tail (the
//                        traffic manager sizes them)
//   Body                 the part that yaws: BodyMesh (body, glass, details and lamp glass in one
//                        mesh and material), wheel pairs FrontWheels, BackWheels and
//                        OtherWheels<i> (each one mesh of both wheels), the lamps
//                        BackLamp<i>, HeadLamp<i>, LeftSignal<i>, RightSignal<i> (lens flares on
//                        "VehicleFlareCollider"), TurnLeft and TurnRight glass, HeadLightPlaneShort
//                        and HeadLightPlaneLong (off)
//   Shadow               blob shadow beside the car
//   Horn                 audio source with a stand-in clip of the class's length
class TrafficTemplates {
public:
    // Loads and checks the traffic file and registers every template. On any fault nothing is
    // registered, every fault is logged and false is returned (start-up stops on it).
    static bool RegisterAll(const std::filesystem::path& file);
    static bool RegisterAll();
    static void Register(const TrafficCarData& data);
    static engine::GameObject* Build(const TrafficCarData& data);
    static std::shared_ptr<const TrafficCarData> Figures(std::string_view name);
    // The body the mesh generator makes for a model: its style's wheels and shape in its box.
    static BodyFigures BodyOf(const TrafficCarData& data);
};

}  // namespace vd
