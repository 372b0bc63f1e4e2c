#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace vd {

// The interface's short sounds (buttons, cash and gold counts, typing, the last seconds' ticking,
// achievements), authored in content/sounds/InterfaceSounds.json:
//
//   {"sounds": [{"source": "ButtonSoundEffect", "length": 0.12, "level": 0.8, "loop": false}]}
//
// `source` names one of the sound player's sources, `length` the stand-in clip's seconds, `level`
// its share of the effect volume (0 to 1); `loop` is optional (false). A source the file leaves
// out stays silent.
class InterfaceSounds {
public:
    static constexpr std::string_view kFile = "InterfaceSounds.json";

    struct Sound {
        std::string source;
        float length = 0;
        float level = 1;
        bool loop = false;
    };
    struct Result {
        std::vector<Sound> sounds;
        std::vector<std::string> errors;
        bool ok() const { return errors.empty(); }
    };
    static Result Parse(std::string_view text, std::string_view fileName);
    static Result LoadFile(const std::filesystem::path& file);

    // Loads and keeps the list; on any fault logs them all and returns false.
    static bool RegisterAll(const std::filesystem::path& folder);
    static bool RegisterAll();  // <content folder>/sounds

    // A scene's sound player ("SoundController"): the menu sound player with a source for each
    // sound of the list registered (none before RegisterAll).
    static engine::GameObject* Build();
};

}  // namespace vd
