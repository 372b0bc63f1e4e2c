#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderKinds.h"

namespace engine {

class Material;
class Mesh;
class Texture;

// The render items: what the render server hands its backend each frame, made from the
// components in the world. A backend draws these and never sees a scene object. Items that last
// from frame to frame (meshes, sprites, glyph runs) are kept by the server and rebuilt only when
// the version of what they were made from moves.

// A camera's view this frame.
struct CameraItem {
    Matrix4x4 view;  // world to camera
    Matrix4x4 projection;
    Vector3 eye;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    int cullingMask = -1;
    float depth = 0;
};

// A light in the world (the scene's sun first, when it is on).
struct LightItem {
    LightType type = LightType::Point;
    Vector3 position;
    Vector3 forward;
    Color color;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // degrees, full cone
};

// A mesh renderer: its mesh drawn with one material per sub-mesh slot.
struct MeshItem {
    std::shared_ptr<Mesh> mesh;  // none: nothing to draw
    std::vector<std::shared_ptr<Material>> materials;
    Matrix4x4 model;
    Vector3 center;  // of its world bounds, to sort by distance
    int layer = 0;
};

// A particle emitter (its particles in their start colour and size) or a lens flare (its glint,
// sized by its brightness), drawn flat over the scene where its object is.
struct BillboardItem {
    Vector3 position;
    float size = 1;  // an emitter's start size in world units; a flare's brightness
    Color color;
    int layer = 0;
};

// A corner of something flat on the screen, in clip space.
struct ScreenVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// The window a clipping panel leaves its widgets, in fractions of the screen from its bottom-left
// corner; the backend rounds it out to whole pixels.
struct ScreenClip {
    bool on = false;
    float left = 0, bottom = 0, right = 1, top = 1;
};

// How a point of a widget's own space reaches clip space: into world space, into its UI root's
// space (when it has a root), then divided by half the root's virtual screen.
struct ScreenMapping {
    Matrix4x4 toWorld;
    Matrix4x4 worldToRoot;
    bool rooted = false;
    Vector2 virtualSize{1, 1};  // UI pixels

    Vector2 ToClip(const Vector3& local) const {
        const Vector3 world = toWorld.MultiplyPoint3x4(local);
        const Vector3 p = rooted ? worldToRoot.MultiplyPoint3x4(world) : world;
        return Vector2{p.x / (virtualSize.x * 0.5f), p.y / (virtualSize.y * 0.5f)};
    }
};

// A sprite, texture or fill: triangles in clip space over one texture (none: plain white).
struct SpriteItem {
    std::shared_ptr<Texture> texture;
    std::span<const ScreenVertex> triangles;  // three corners a triangle
};

// One printed character of a label and its colour (the parents' alpha not yet applied).
struct Glyph {
    char32_t code = 0;
    Color color;
};

enum class TextOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class TextAlign { Automatic, Left, Center, Right, Justified };
enum class TextEffect { None, Shadow, Outline, Outline8 };

// A label's printed text and what its layout reads. The backend lays it out with its font once
// per version and keeps the result.
struct GlyphRunItem {
    std::uint64_t id = 0;       // the label's, the same every frame it is drawn
    std::uint64_t version = 0;  // moves with anything below
    std::span<const Glyph> glyphs;
    int width = 0, height = 0;  // the label's rectangle, in UI pixels
    Vector2 pivot;              // (0..1, 0..1) from the rectangle's bottom-left corner
    int fontSize = 16;
    TextOverflow overflow = TextOverflow::ShrinkContent;
    TextAlign alignment = TextAlign::Automatic;
    int maxLineCount = 0;  // 0: no limit
    TextEffect effect = TextEffect::None;
    Color effectColor;
    Vector2 effectDistance;

    // Where it stands this frame.
    ScreenMapping mapping;
    std::uint64_t placement = 0;  // moves with the mapping
    float parentAlpha = 1;        // the parents' alpha, applied to every glyph
};

// One flat thing on the screen, in drawing order: a sprite or a glyph run (the one its kind
// names; both stay put for the frame) under a clip window.
struct ScreenItem {
    DrawKind kind = DrawKind::Sprite;
    const SpriteItem* sprite = nullptr;
    const GlyphRunItem* glyphRun = nullptr;
    ScreenClip clip;
};

}  // namespace engine
