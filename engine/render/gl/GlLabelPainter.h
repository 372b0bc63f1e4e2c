#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderItems.h"

namespace engine::gl {

class GlFontAtlas;

// Lays a glyph run out in its label's rectangle (wrapping, shrinking to fit, alignment from the
// label or its pivot, line limit) as one quad per glyph in the label's local space, effects
// (shadow, outline) first. The colours are the run's own; the parents' alpha is the caller's.
class GlLabelPainter {
public:
    struct Quad {
        Vector2 min, max;    // local space, UI pixels
        Vector2 uvMin, uvMax;  // uvMin at the glyph's top-left
        Color color;
    };

    explicit GlLabelPainter(GlFontAtlas& font) : mFont(font) {}

    // pixelsPerUnit: screen pixels per UI pixel, so glyphs are rasterised at the size they show.
    // Replaces what `quads` held.
    void Paint(const GlyphRunItem& run, float pixelsPerUnit, std::vector<Quad>& quads);

private:
    // Glyphs [begin, end) of mText.
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
    };

    void Layout(int pixelSize, float maxWidth, bool wrap);
    float Advance(const Glyph& g, const Glyph* next, int pixelSize);

    GlFontAtlas& mFont;
    std::span<const Glyph> mText;  // of the run being laid out
    // Reused from label to label.
    std::vector<Line> mLines;
};

}  // namespace engine::gl
