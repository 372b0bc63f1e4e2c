#pragma once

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

// The program for a material, from its shader's name.
ShaderKind KindOf(const Material& material);
bool IsTransparent(ShaderKind kind);
std::string_view KindName(ShaderKind kind);

// GLSL 3.30 sources.
std::string MeshVertexSource();
std::string MeshFragmentSource(ShaderKind kind);
std::string SkyboxVertexSource();
std::string SkyboxFragmentSource();
// Flat 2-D quads in clip space: widgets, glyphs, flares, particles.
std::string FlatVertexSource();
std::string FlatFragmentSource();

}  // namespace engine::gl
