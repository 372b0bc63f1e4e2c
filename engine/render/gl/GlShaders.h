#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Material;
}

namespace engine::gl {

// The programs the window draws the game's shaders with.
enum class ShaderKind {
    Diffuse,          // lit by day
    SelfIlluminated,  // night: lit plus the illumination texture times the emission strength
    Reflective,       // car bodies: diffuse plus the cube map
    Glass,            // see-through, reflecting the cube map
    VertexAlpha,      // vertex colours with their alpha (skid marks, shadows)
    Transparent,      // tinted transparency
    Count
};

// How a light lights a surface, as a mesh program is built for it.
enum class LightShape : std::uint8_t { Directional, Point, Spot };

// One build of a mesh program: a software driver runs every branch of a shader, so each frame's
// fog and lights are built in rather than read from uniforms and branched on.
struct MeshVariant {
    ShaderKind kind = ShaderKind::Diffuse;
    int fogMode = 0;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
    int lightCount = 0;
    std::array<LightShape, 4> lights{};
    bool textured = true;  // false: the material has no main texture (it reads as white)

    // Different for every variant.
    int Key() const;
    std::string Name() const;
};

// How a flat quad takes its colour.
enum class FlatMode { Textured = 0, Coverage = 1, Disc = 2 };

// The program for a material, from its shader's name.
ShaderKind KindOf(const Material& material);
bool IsTransparent(ShaderKind kind);
std::string_view KindName(ShaderKind kind);

// GLSL 3.30 sources.
std::string MeshVertexSource();
std::string MeshFragmentSource(const MeshVariant& variant);
std::string SkyboxVertexSource();
std::string SkyboxFragmentSource();
// Flat 2-D quads in clip space: widgets, glyphs, flares, particles.
std::string FlatVertexSource();
std::string FlatFragmentSource(FlatMode mode);

}  // namespace engine::gl
