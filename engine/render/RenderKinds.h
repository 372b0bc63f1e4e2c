#pragma once

#include <cstdint>

namespace engine {

// What a renderer or a widget draws, so the render server files it with the items of its kind
// without asking its class.
enum class DrawKind : std::uint8_t { None, Mesh, Sprite, Label };

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class LightType { Spot, Directional, Point, Area };

}  // namespace engine
