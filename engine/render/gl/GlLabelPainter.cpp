/*
 * Turns a run of glyphs into positioned quads. Paint picks a pixel size, has Layout split the text
 * into lines and, for shrinking labels, repeats both at smaller sizes until the text fits or the
 * scale reaches its floor. It then places the block by pivot and alignment and emits the glyphs
 * once for each effect offset and once in their own colours. Layout measures in screen pixels;
 * Paint divides by the pixels per unit to get back to UI pixels. The text and line list are
 * members that Paint sets afresh, so one painter handles one run at a time.
 */
#include "engine/render/gl/GlLabelPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlFontAtlas.h"

namespace engine::gl {

// Kerning counts only towards a following glyph on the same line; callers pass null for the last
// one.
float GlLabelPainter::Advance(const Glyph& g, const Glyph* next, int pixelSize) {
    float a = mFont.Get(g.code, pixelSize).advance;
    if (next) a += mFont.Kerning(g.code, next->code, pixelSize);
    return a;
}

// Breaks greedily and leaves the result in mLines. For "ab cd" with advances of 10, no kerning and
// a width of 45, the d would make 50, so the line is cut at the space to "ab" (20) and "c" moves
// down, where d joins it (20).
void GlLabelPainter::Layout(int pixelSize, float maxWidth, bool wrap) {
    mLines.clear();
    Line line;
    // The line so far up to (not counting) its last space, to break there.
    std::size_t breakAt = SIZE_MAX;
    float widthAtBreak = 0;
    auto width = [&](std::size_t from, std::size_t to) {
        float w = 0;
        for (std::size_t i = from; i < to; ++i) w += Advance(mText[i], i + 1 < to ? &mText[i + 1] : nullptr, pixelSize);
        return w;
    };
    // The glyphs of the line in hand always end at the one being placed.
    for (std::size_t i = 0; i < mText.size(); ++i) {
        const Glyph& g = mText[i];
        if (g.code == U'\n') {
            // The newline belongs to neither line. Text ending in one therefore gets a last, empty
            // line that still counts for height and the line limit.
            mLines.push_back(line);
            line = Line{i + 1, i + 1, 0};
            breakAt = SIZE_MAX;
            continue;
        }
        const bool empty = line.end == line.begin;
        const float kerning = empty ? 0.0f : mFont.Kerning(mText[i - 1].code, g.code, pixelSize);
        const float advance = mFont.Get(g.code, pixelSize).advance;
        // A line takes its first glyph however wide it is, so a narrow box cannot produce endless
        // empty lines. Spaces never cause a break and may hang past the edge.
        if (wrap && !empty && line.width + kerning + advance > maxWidth + 0.5f && g.code != U' ') {
            if (breakAt != SIZE_MAX) {
                // Move the word after the last space to a new line; the space goes.
                const Line next{breakAt + 1, i, width(breakAt + 1, i)};
                line.end = breakAt;
                line.width = widthAtBreak;
                mLines.push_back(line);
                line = next;
            } else {
                // With no space to break at, the word itself is split before this glyph.
                mLines.push_back(line);
                line = Line{i, i, 0};
            }
            breakAt = SIZE_MAX;
        }
        if (g.code == U' ') {
            // The width is noted before the space is added, so a line cut here is aligned without
            // it.
            breakAt = i;
            widthAtBreak = line.width;
        }
        // Emptiness is tested again because the wrap above may have started a new line, whose
        // first glyph takes no kerning from the line before.
        line.width += (line.end == line.begin ? 0.0f : mFont.Kerning(mText[i - 1].code, g.code, pixelSize)) + advance;
        line.end = i + 1;
    }
    mLines.push_back(line);
}

void GlLabelPainter::Paint(const GlyphRunItem& run, float pixelsPerUnit, std::vector<Quad>& quads) {
    quads.clear();
    // mText is only a view of the run's glyphs, so the run must stay alive through the call.
    mText = run.glyphs;
    if (mText.empty()) return;
    const float boxW = static_cast<float>(run.width), boxH = static_cast<float>(run.height);
    const bool resizeFreely = run.overflow == TextOverflow::ResizeFreely;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;

    float scale = 1.0f;
    std::vector<Line>& lines = mLines;
    float lineHeight = 0, ascender = 0;
    int pixelSize = 1;
    for (;;) {
        // The range matches the clamp in the atlas's Get. MetricsFor and Kerning do not clamp, so
        // this keeps all three at one size. A font size of 20 at 2 pixels a unit gives 40, and 38
        // after one shrinking step.
        pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(run.fontSize) * scale * ppu)), 1, 256);
        Layout(pixelSize, boxW * ppu, !resizeFreely);
        // Cut before the fit test, so lines beyond the limit do not make the text shrink.
        if (run.maxLineCount > 0 && static_cast<int>(lines.size()) > run.maxLineCount)
            lines.resize(static_cast<std::size_t>(run.maxLineCount));
        const auto metrics = mFont.MetricsFor(pixelSize);
        lineHeight = metrics.lineHeight / ppu;
        ascender = metrics.ascender / ppu;
        if (run.overflow != TextOverflow::ShrinkContent || scale <= 0.25f) break;
        float widest = 0;
        for (const auto& l : lines) widest = std::max(widest, l.width / ppu);
        if (lineHeight * static_cast<float>(lines.size()) <= boxH + 0.5f && widest <= boxW + 0.5f) break;
        scale -= 0.05f;
    }

    // The rectangle in local space, from the pivot.
    const Vector2 pivot = run.pivot;
    const float left = -pivot.x * boxW, bottom = -pivot.y * boxH;
    const float top = bottom + boxH;
    const float textH = lineHeight * static_cast<float>(lines.size());
    float y0 = top;  // top of the first line
    // Only a pivot of exactly 0.5 or 0 centres the block or rests it on the bottom; any other
    // value starts at the top. With a box 40 high, text 20 high and pivot 0.5, top is 20 and the
    // first line starts at 10.
    if (pivot.y == 0.5f) y0 = top - (boxH - textH) * 0.5f;
    else if (pivot.y == 0.0f) y0 = bottom + textH;

    TextAlign align = run.alignment;
    if (align == TextAlign::Automatic)
        align = pivot.x == 0.0f ? TextAlign::Left : pivot.x == 1.0f ? TextAlign::Right : TextAlign::Center;

    auto drawPass = [&](Vector2 offset, const Color* effect) {
        float baseline = y0 - ascender;
        for (const Line& line : lines) {
            const float w = line.width / ppu;
            float x = left;
            if (align == TextAlign::Center) x = left + (boxW - w) * 0.5f;
            else if (align == TextAlign::Right) x = left + boxW - w;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Glyph& g = mText[i];
                const GlFontAtlas::Glyph info = mFont.Get(g.code, pixelSize);
                // A space has no bitmap and so no quad, but the pen still moves on below.
                if (info.width > 0 && info.height > 0) {
                    Quad q;
                    // The atlas's top is measured up from the baseline: a glyph with top 10 and
                    // height 12 reaches 2 pixels below it.
                    q.min = {x + static_cast<float>(info.left) / ppu + offset.x,
                             baseline + static_cast<float>(info.top - info.height) / ppu + offset.y};
                    q.max = {q.min.x + static_cast<float>(info.width) / ppu, q.min.y + static_cast<float>(info.height) / ppu};
                    q.uvMin = {info.u0, info.v0};
                    q.uvMax = {info.u1, info.v1};
                    q.color = g.color;
                    // Scaling by the glyph's alpha makes the effect fade along with see-through
                    // text.
                    if (effect) q.color = Color{effect->r, effect->g, effect->b, effect->a * g.color.a};
                    quads.push_back(q);
                }
                x += Advance(g, i + 1 < line.end ? &mText[i + 1] : nullptr, pixelSize) / ppu;
            }
            baseline -= lineHeight;
        }
    };
    const Vector2 d = run.effectDistance;
    switch (run.effect) {
        case TextEffect::Shadow:
            // Local y points up, so a positive y distance drops the shadow below the text.
            drawPass({d.x, -d.y}, &run.effectColor);
            break;
        case TextEffect::Outline:
            for (Vector2 o : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}})
                drawPass(o, &run.effectColor);
            break;
        case TextEffect::Outline8:
            for (Vector2 o : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y},
                              Vector2{d.x, 0}, Vector2{-d.x, 0}, Vector2{0, d.y}, Vector2{0, -d.y}})
                drawPass(o, &run.effectColor);
            break;
        case TextEffect::None:
            break;
    }
    // Last, so that the text is painted over its effects when the quads are drawn in order.
    drawPass({0, 0}, nullptr);
}

}  // namespace engine::gl
