#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine::gl {

// One font (FreeType) rendered on demand into a single-channel atlas texture, per pixel size.
class GlFontAtlas {
public:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0;  // pixels
        int left = 0, top = 0;      // from the pen position to the bitmap's top-left corner
        float advance = 0;          // pixels
    };
    struct Metrics {
        float ascender = 0;
        float lineHeight = 0;
    };

    // Nothing, and an error naming the file, when the font cannot be read.
    static std::unique_ptr<GlFontAtlas> Open(const std::string& path, std::string& error);
    ~GlFontAtlas();
    GlFontAtlas(const GlFontAtlas&) = delete;
    GlFontAtlas& operator=(const GlFontAtlas&) = delete;

    const Glyph& Get(char32_t codepoint, int pixelSize);
    Metrics MetricsFor(int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    unsigned texture() const { return mTexture; }
    // Counts the times the atlas filled up and started again: glyph places from before are stale.
    unsigned generation() const { return mGeneration; }

private:
    struct Face;
    explicit GlFontAtlas(std::unique_ptr<Face> face);
    void Select(int pixelSize);
    void Reset();

    static constexpr int kSize = 1024;
    std::unique_ptr<Face> mFace;
    unsigned mTexture = 0;
    int mSelected = 0;
    unsigned mGeneration = 0;
    int mPenX = 1, mPenY = 1, mRowHeight = 0;
    std::map<std::uint64_t, Glyph> mGlyphs;
};

}  // namespace engine::gl
