/*
 * Rasterises glyphs with FreeType the first time they are asked for and packs them, row by row,
 * into one square texture. Glyphs are kept by size and codepoint, so later requests come from the
 * map. When the texture is full, everything is dropped and the generation moves on, which tells
 * holders of old texture coordinates to fetch them again. The FreeType face has one active size
 * shared by all the methods, so each selects its size before reading from the face.
 */
#include "engine/render/gl/GlFontAtlas.h"

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

namespace engine::gl {

// Owns the FreeType handles. The face must go before the library it came from, and the null tests
// let a half-opened one be destroyed when Open returns early.
struct GlFontAtlas::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::unique_ptr<GlFontAtlas> GlFontAtlas::Open(const std::string& path, std::string& error) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) {
        error = "the font library cannot start";
        return nullptr;
    }
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0) {
        error = "the font " + path + " cannot be read";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it. It makes the texture, so a
    // GL context must be current here.
    return std::unique_ptr<GlFontAtlas>(new GlFontAtlas(std::move(face)));
}

GlFontAtlas::GlFontAtlas(std::unique_ptr<Face> face) : mFace(std::move(face)) {
    glGenTextures(1, &mTexture);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    // Only level 0 is ever filled, and the default minifying filter would need mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Reset();
}

GlFontAtlas::~GlFontAtlas() {
    if (mTexture) glDeleteTextures(1, &mTexture);
}

void GlFontAtlas::Reset() {
    std::vector<std::uint8_t> empty(static_cast<std::size_t>(kSize) * kSize, 0);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    mGlyphs.clear();
    ++mGeneration;
    mPenX = mPenY = 1;
    mRowHeight = 0;
}

void GlFontAtlas::Select(int pixelSize) {
    // The selected size starts at 0, so the first request for a real size always reaches FreeType.
    if (mSelected == pixelSize) return;
    FT_Set_Pixel_Sizes(mFace->face, 0, static_cast<FT_UInt>(pixelSize));
    mSelected = pixelSize;
}

GlFontAtlas::Metrics GlFontAtlas::MetricsFor(int pixelSize) {
    Select(pixelSize);
    const auto& m = mFace->face->size->metrics;
    // FreeType gives these in 1/64 pixel: 1184 means 18.5 pixels.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.height) / 64.0f};
}

float GlFontAtlas::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(mFace->face)) return 0;
    Select(pixelSize);
    FT_Vector k{};
    FT_Get_Kerning(mFace->face, FT_Get_Char_Index(mFace->face, left), FT_Get_Char_Index(mFace->face, right),
                   FT_KERNING_DEFAULT, &k);
    return static_cast<float>(k.x) / 64.0f;
}

const GlFontAtlas::Glyph& GlFontAtlas::Get(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    // Size in the high half, codepoint in the low half: 'A' (0x41) at 16 pixels gives
    // 0x1000000041.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return it->second;
    Select(pixelSize);
    Glyph glyph;
    // A glyph that fails to load is stored with zero size and advance, so it is not tried again
    // until the atlas restarts.
    if (FT_Load_Char(mFace->face, codepoint, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = mFace->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        // With the pen at 1000, a glyph 30 wide would need 1031 of 1024 texels, so it starts a new
        // row below the tallest glyph of this one.
        if (mPenX + w + 1 > kSize) {
            mPenX = 1;
            mPenY += mRowHeight + 1;
            mRowHeight = 0;
        }
        if (mPenY + h + 1 > kSize) {
            // Full: start again; what is drawn this frame may show stale glyphs once.
            Reset();
        }
        if (w > 0 && h > 0 && w < kSize && h < kSize) {
            // FreeType's rows may be padded (pitch differs from width), so they are packed
            // tightly; the unpack alignment of 1 then stops GL from expecting rows in multiples of
            // four bytes.
            std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, w,
                            rows.begin() + static_cast<std::ptrdiff_t>(y) * w);
            glBindTexture(GL_TEXTURE_2D, mTexture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, mPenX, mPenY, w, h, GL_RED, GL_UNSIGNED_BYTE, rows.data());
            glyph.u0 = static_cast<float>(mPenX) / kSize;
            glyph.v0 = static_cast<float>(mPenY) / kSize;
            glyph.u1 = static_cast<float>(mPenX + w) / kSize;
            glyph.v1 = static_cast<float>(mPenY + h) / kSize;
            // The spare texel keeps linear filtering from blending in the next glyph.
            mPenX += w + 1;
            mRowHeight = std::max(mRowHeight, h);
        }
        glyph.width = w;
        glyph.height = h;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    }
    // The reference holds until a later Get restarts the atlas and clears the map; plain
    // insertions leave it valid.
    return mGlyphs.emplace(key, glyph).first->second;
}

}  // namespace engine::gl
