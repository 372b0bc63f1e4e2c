#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace vd {

// A race scene's lighting as its content describes it: the six presets (0 and 1 morning, 2 and
// 3 evening, 4 and 5 midnight) and the materials the time of day switches and tints. Registered
// as the data asset "Lighting/<Scene>".
struct LightingSet {
    struct Preset {
        std::string Name;
        engine::Color Ambient, Fog, SunColor;
        float SunIntensity = 1.0f;
        engine::MaterialPtr SkyBox;
    };
    // A material whose shader swaps between day and night; the texture lights it at night.
    struct DayNightMaterial {
        engine::MaterialPtr Material;
        std::shared_ptr<engine::Texture> NightLumTexture;  // may be empty
    };
    // A material whose colour follows the preset.
    struct ColoredMaterial {
        engine::MaterialPtr Material;
        std::array<engine::Color, 6> Colors;
    };

    std::string Scene;
    std::array<Preset, 6> Presets;
    std::vector<DayNightMaterial> DayNight;
    std::vector<ColoredMaterial> Colored;  // at most 25

    static std::string DataName(std::string_view scene) { return "Lighting/" + std::string(scene); }
};

}  // namespace vd
