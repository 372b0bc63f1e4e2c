#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/RenderItems.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {

// Collects flat triangles in clip space and draws them in as few calls as the texture and mode
// changes allow.
class GlFlatBatch {
public:
    using Vertex = ScreenVertex;  // clip space

    GlFlatBatch();
    ~GlFlatBatch();
    GlFlatBatch(const GlFlatBatch&) = delete;
    GlFlatBatch& operator=(const GlFlatBatch&) = delete;

    bool Build(std::string& error);
    void SetState(unsigned texture, FlatMode mode);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    // Three corners a triangle.
    void Triangles(std::span<const Vertex> corners) { mVertices.insert(mVertices.end(), corners.begin(), corners.end()); }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void Quad(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br);
    void Flush();
    int drawCalls() const { return mDrawCalls; }
    void ResetCounts() { mDrawCalls = 0; }

private:
    std::array<GlProgram, 3> mPrograms;  // one a mode
    unsigned mVao = 0;
    unsigned mBuffer = 0;
    std::vector<Vertex> mVertices;
    unsigned mTexture = 0;
    FlatMode mMode = FlatMode::Textured;
    int mDrawCalls = 0;
};

}  // namespace engine::gl
