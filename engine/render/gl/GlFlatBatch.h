#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

enum class FlatMode { Textured = 0, Coverage = 1, Disc = 2 };

// Collects flat triangles in clip space and draws them in as few calls as the texture and mode
// changes allow.
class GlFlatBatch {
public:
    struct Vertex {
        Vector2 position;  // clip space
        Vector2 uv;
        Color color;
    };

    GlFlatBatch();
    ~GlFlatBatch();
    GlFlatBatch(const GlFlatBatch&) = delete;
    GlFlatBatch& operator=(const GlFlatBatch&) = delete;

    bool Build(std::string& error);
    void SetState(unsigned texture, FlatMode mode);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void Quad(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br);
    void Flush();
    int drawCalls() const { return mDrawCalls; }
    void ResetCounts() { mDrawCalls = 0; }

private:
    GlProgram mProgram;
    unsigned mVao = 0;
    unsigned mBuffer = 0;
    std::vector<Vertex> mVertices;
    unsigned mTexture = 0;
    FlatMode mMode = FlatMode::Textured;
    int mDrawCalls = 0;
};

}  // namespace engine::gl
