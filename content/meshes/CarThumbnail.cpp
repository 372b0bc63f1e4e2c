/*
 * Draws a catalogue car into a small texture on the CPU. Render finds the car's data, takes its
 * meshes from CarMeshes and has PartsOf place and colour them. It then turns their triangles into
 * lit faces in view space while measuring their extent. Only after that is the scale known, so the
 * faces are kept in a list and drawn in a second pass. Canvas fills them at three times the size
 * with a depth test, and Resolve averages the samples down into the picture's pixels and alpha.
 */
#include "content/meshes/CarThumbnail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/cars/CarBodyFields.h"
#include "content/cars/CarTemplateLoader.h"
#include "content/cars/CarTemplates.h"
#include "content/meshes/CarMeshes.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace vd {

namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector3;

// One mesh part to draw: where it sits and the colour of each of its sub-meshes (a sub-mesh
// without one samples the details' palette).
struct Part {
    // Not owned: the CarMeshes it came from has to outlive the part.
    const engine::Mesh* mesh;
    Matrix4x4 placement;
    std::vector<Color> colours;
};

// A corner on the canvas: x and y in samples with y running down, z the view's depth, where
// smaller is nearer.
struct Projected {
    float x, y, z;
};

// A z-buffered, flat-lit rasteriser over a supersampled canvas.
class Canvas {
public:
    Canvas(int width, int height) : mW(width), mH(height), mColour(Size()), mDepth(Size(), kFar) {}

    // Fills the samples whose centres lie inside the triangle and nearer than what is there. The
    // box around the corners is cut to the canvas first, so a triangle wholly outside loops over
    // nothing.
    void Triangle(const Projected& a, const Projected& b, const Projected& c, const Color& colour) {
        const float minX = std::max(0.0f, std::floor(std::min({a.x, b.x, c.x})));
        const float maxX = std::min(static_cast<float>(mW - 1), std::ceil(std::max({a.x, b.x, c.x})));
        const float minY = std::max(0.0f, std::floor(std::min({a.y, b.y, c.y})));
        const float maxY = std::min(static_cast<float>(mH - 1), std::ceil(std::max({a.y, b.y, c.y})));
        // Twice the signed area. Dividing the weights by it cancels the sign, so both windings
        // fill alike and back faces are drawn too, left to the depth test to hide. Near-zero areas
        // are dropped before they become divisors.
        const float area = Edge(a, b, c.x, c.y);
        if (std::abs(area) < 1e-8f) return;
        for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y) {
            for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX); ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // The weights add up to 1. For corners (0,0), (4,0), (0,4) the area is 16, and the
                // sample centre (0.5, 0.5) gives 12/16, 2/16 and 2/16, so it is inside.
                const float w0 = Edge(b, c, px, py) / area, w1 = Edge(c, a, px, py) / area, w2 = Edge(a, b, px, py) / area;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                // Plain linear blending gives the exact depth, because the projection is parallel.
                const float z = w0 * a.z + w1 * b.z + w2 * c.z;
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(mW) + static_cast<std::size_t>(x);
                // At equal depth the face drawn first stays.
                if (z >= mDepth[i]) continue;
                mDepth[i] = z;
                mColour[i] = colour;
            }
        }
    }

    // Averages each factor-by-factor block into one pixel; the colour is weighted by coverage
    // so the edges keep the car's colour with a partial alpha (straight, not premultiplied).
    std::shared_ptr<engine::Texture2D> Resolve(int factor) const {
        // The canvas is meant to be a whole multiple of the factor; left-over rows or columns
        // would be cut off.
        const int w = mW / factor, h = mH / factor;
        auto texture = std::make_shared<engine::Texture2D>(w, h);
        std::vector<engine::Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float r = 0, g = 0, b = 0, covered = 0;
                for (int sy = 0; sy < factor; ++sy) {
                    for (int sx = 0; sx < factor; ++sx) {
                        const std::size_t i = static_cast<std::size_t>(y * factor + sy) * static_cast<std::size_t>(mW) +
                                              static_cast<std::size_t>(x * factor + sx);
                        // A depth still at kFar means no triangle reached this sample, so it must
                        // not darken the average.
                        if (mDepth[i] >= kFar) continue;
                        r += mColour[i].r, g += mColour[i].g, b += mColour[i].b, covered += 1.0f;
                    }
                }
                const float samples = static_cast<float>(factor * factor);
                // With a factor of 3 and six of nine samples covered, the colour is the mean of
                // those six and alpha is 6/9. Without coverage the pixel is clear, which also
                // avoids dividing by zero.
                const Color c = covered > 0 ? Color(r / covered, g / covered, b / covered, covered / samples)
                                            : Color(0, 0, 0, 0);
                // The canvas runs top-down; a texture's first row is its bottom one.
                pixels[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                    engine::Color32(c);
            }
        }
        texture->SetPixels32(std::move(pixels));
        texture->Apply();
        return texture;
    }

private:
    static constexpr float kFar = std::numeric_limits<float>::max();
    std::size_t Size() const { return static_cast<std::size_t>(mW) * static_cast<std::size_t>(mH); }
    // Positive on one side of the line from a to b, negative on the other and zero on it.
    static float Edge(const Projected& a, const Projected& b, float x, float y) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    }

    // The sizes have to be declared before the two buffers: members are initialised in this order,
    // and Size() reads them.
    int mW, mH;
    std::vector<Color> mColour;
    std::vector<float> mDepth;
};

// Lists the outside parts at their places on the car. The body has one colour for two sub-meshes,
// so its details take theirs from the palette. The canvas does not blend, so the glass is a solid
// colour and the cockpit is left out.
std::vector<Part> PartsOf(const CarMeshes& m, const BodyFigures& f) {
    const BodyLayout l(f);
    const Color glass(0.16f, 0.2f, 0.26f, 1.0f), rim(0.72f, 0.73f, 0.75f, 1.0f), tyre(0.07f, 0.07f, 0.08f, 1.0f);
    std::vector<Part> parts{
        {m.body.get(), Matrix4x4::identity(), {f.paint}},
        {m.glass.get(), Matrix4x4::identity(), {glass}},
        {m.frontLamps.get(), Matrix4x4::Translate({0.0f, l.lampY, l.nose}),
         {Color(0.95f, 0.95f, 0.92f, 1.0f), Color(1.0f, 0.55f, 0.05f, 1.0f)}},
        {m.tailLamps.get(), Matrix4x4::Translate({0.0f, l.tailLampY, l.tail}), {Color(0.8f, 0.04f, 0.04f, 1.0f)}},
    };
    // Raised by the wheel's radius, the wheels rest on y = 0.
    for (float x : {-l.wheelX, l.wheelX})
        for (float z : {l.frontAxle, l.rearAxle})
            parts.push_back({m.wheel.get(), Matrix4x4::Translate({x, f.wheelRadius, z}), {rim, tyre}});
    return parts;
}

// The colour a face of the details' sub-mesh samples.
Color DetailColour(const engine::Texture2D& palette, const engine::Vector2& uv) {
    // On a palette six texels wide, u = 0.25 gives 1.5 and so texel 1, while u = 1 would give 6
    // and is held at 5.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(palette.width())), 0, palette.width() - 1);
    return palette.GetPixel(x, 0);
}

}  // namespace

std::shared_ptr<engine::Texture2D> CarThumbnail::Render(std::string_view carName, int width, int height) {
    // The upper limit bounds the work: 2048 a side already means a canvas of 6144 by 6144 samples.
    if (width < 8 || height < 8 || width > 2048 || height > 2048) return nullptr;
    std::shared_ptr<const CarTemplateData> data = CarTemplates::Figures(carName);
    if (!data) {
        // Before the templates are registered, the car's own file serves.
        if (carName.empty() || carName.find_first_of("/\\.") != std::string_view::npos) return nullptr;
        // The name becomes part of a path here, so an empty one, or one with a separator or a dot
        // such as "../x", was turned away above.
        CarTemplateLoader::Result read =
            CarTemplateLoader::LoadFile(CarTemplateLoader::DefaultCarsFolder() / (std::string(carName) + ".json"));
        if (!read.ok()) return nullptr;
        data = std::make_shared<const CarTemplateData>(*read.data);
    }
    const BodyFigures figures = CarBodyFields::Figures(*data);
    // Shares the meshes of a car that is already loaded. This pointer also keeps them alive for
    // the raw pointers in the parts.
    const std::shared_ptr<const CarMeshes> meshes = CarMeshes::For(data->Name, figures);

    // Seen from the front right, a little above: the view turns the car, then tilts it.
    const Matrix4x4 view = Matrix4x4::Rotate(engine::Quaternion::Euler(-24.0f, 0.0f, 0.0f)) *
                           Matrix4x4::Rotate(engine::Quaternion::Euler(0.0f, 215.0f, 0.0f));
    // The light is fixed to the car, not to the view: it is compared with normals that have had
    // the part's placement but not the view's turn.
    const Vector3 light = Vector3{-0.45f, 0.8f, 0.55f}.normalized();

    struct Face {
        std::array<Vector3, 3> corners;  // in the view: x right, y up, z away
        Color colour;
    };
    std::vector<Face> faces;
    // Starts inside out, so the first corner sets both ends.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Part& part : PartsOf(*meshes, figures)) {
        if (!part.mesh) continue;
        const auto& vertices = part.mesh->vertices();
        const auto& normals = part.mesh->normals();
        const auto& uv = part.mesh->uv();
        for (int s = 0; s < part.mesh->subMeshCount(); ++s) {
            const std::vector<int>& triangles = part.mesh->GetTriangles(s);
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                const auto i0 = static_cast<std::size_t>(triangles[t]);
                // The triangle's first vertex speaks for the whole of it. That is exact for flat
                // faces, whose vertices share one normal and, outside planar mapping, one texture
                // point.
                Color base = static_cast<std::size_t>(s) < part.colours.size()
                                 ? part.colours[static_cast<std::size_t>(s)]
                                 : (i0 < uv.size() ? DetailColour(*meshes->details, uv[i0]) : Color(0.1f, 0.1f, 0.1f, 1));
                const Vector3 n = i0 < normals.size() ? part.placement.MultiplyVector(normals[i0]).normalized()
                                                      : Vector3::up();
                // Runs from 0.5 in shadow to 1.1 facing the light. The result is capped, as a
                // channel of 0.95 would reach 1.045.
                const float lit = 0.5f + 0.6f * std::max(0.0f, Vector3::Dot(n, light));
                Face face{{}, Color(std::min(base.r * lit, 1.0f), std::min(base.g * lit, 1.0f),
                                    std::min(base.b * lit, 1.0f), 1.0f)};
                for (int k = 0; k < 3; ++k) {
                    const Vector3 p = view.MultiplyPoint3x4(
                        part.placement.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[t + k])]));
                    face.corners[static_cast<std::size_t>(k)] = p;
                    lo = Vector3::Min(lo, p), hi = Vector3::Max(hi, p);
                }
                faces.push_back(face);
            }
        }
    }
    if (faces.empty()) return nullptr;

    // Fit the car into the picture with a margin, keeping its proportions.
    constexpr int kSuper = 3;
    const float W = static_cast<float>(width * kSuper), H = static_cast<float>(height * kSuper);
    const float margin = 0.06f;
    // The tighter direction decides. A 256 by 128 picture has a 768 by 384 canvas; a car 4 wide
    // and 1.6 high in the view allows 675.84 / 4 = 168.96 and 337.92 / 1.6 = 211.2, so 168.96 is
    // used. The small floor keeps a flat extent from dividing by zero.
    const float scale = std::min(W * (1.0f - 2 * margin) / std::max(hi.x - lo.x, 1e-3f),
                                 H * (1.0f - 2 * margin) / std::max(hi.y - lo.y, 1e-3f));
    const float cx = 0.5f * (lo.x + hi.x), cy = 0.5f * (lo.y + hi.y);
    Canvas canvas(width * kSuper, height * kSuper);
    const auto project = [&](const Vector3& p) {
        // Centres the car and turns y over, since the canvas counts rows from the top. Depth stays
        // unscaled because it is just compared.
        return Projected{W * 0.5f + (p.x - cx) * scale, H * 0.5f - (p.y - cy) * scale, p.z};
    };
    for (const Face& face : faces)
        canvas.Triangle(project(face.corners[0]), project(face.corners[1]), project(face.corners[2]), face.colour);
    auto picture = canvas.Resolve(kSuper);
    picture->SetName("CarThumbnail/" + std::string(carName));
    return picture;
}

}  // namespace vd
