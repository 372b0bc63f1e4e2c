#include "engine/render/gl/GlLabelPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UILabel.h"
#include "engine/render/gl/GlFontAtlas.h"

namespace engine::gl {

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t code = c;
        if (c >= 0x80) {
            if ((c >> 5) == 6) extra = 1, code = c & 0x1F;
            else if ((c >> 4) == 14) extra = 2, code = c & 0x0F;
            else if ((c >> 3) == 30) extra = 3, code = c & 0x07;
            else extra = SIZE_MAX;
        }
        bool ok = extra != SIZE_MAX && i + extra < text.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(text[i + k]);
            ok = (n >> 6) == 2;
            code = (code << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

float GlLabelPainter::Advance(const Glyph& g, const Glyph* next, int pixelSize) {
    float a = mFont.Get(g.code, pixelSize).advance;
    if (next) a += mFont.Kerning(g.code, next->code, pixelSize);
    return a;
}

std::vector<GlLabelPainter::Line> GlLabelPainter::Layout(const std::vector<Glyph>& text, int pixelSize,
                                                         float maxWidth, bool wrap) {
    std::vector<Line> lines;
    Line line;
    // The line so far up to (not counting) its last space, to break there.
    std::size_t breakAt = SIZE_MAX;
    float widthAtBreak = 0;
    auto width = [&](const std::vector<Glyph>& glyphs, std::size_t from, std::size_t to) {
        float w = 0;
        for (std::size_t i = from; i < to; ++i) w += Advance(glyphs[i], i + 1 < to ? &glyphs[i + 1] : nullptr, pixelSize);
        return w;
    };
    auto finish = [&] {
        lines.push_back(std::move(line));
        line = Line{};
        breakAt = SIZE_MAX;
    };
    for (const Glyph& g : text) {
        if (g.code == U'\n') {
            finish();
            continue;
        }
        const float kerning = line.glyphs.empty() ? 0.0f : mFont.Kerning(line.glyphs.back().code, g.code, pixelSize);
        const float advance = mFont.Get(g.code, pixelSize).advance;
        if (wrap && !line.glyphs.empty() && line.width + kerning + advance > maxWidth + 0.5f && g.code != U' ') {
            if (breakAt != SIZE_MAX) {
                // Move the word after the last space to a new line; the space goes.
                Line next;
                next.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(breakAt) + 1, line.glyphs.end());
                next.width = width(next.glyphs, 0, next.glyphs.size());
                line.glyphs.resize(breakAt);
                line.width = widthAtBreak;
                lines.push_back(std::move(line));
                line = std::move(next);
                breakAt = SIZE_MAX;
            } else {
                finish();
            }
        }
        if (g.code == U' ') {
            breakAt = line.glyphs.size();
            widthAtBreak = line.width;
        }
        line.width += (line.glyphs.empty() ? 0.0f : mFont.Kerning(line.glyphs.back().code, g.code, pixelSize)) + advance;
        line.glyphs.push_back(g);
    }
    lines.push_back(std::move(line));
    return lines;
}

void GlLabelPainter::Paint(const ui::UILabel& label, float pixelsPerUnit, std::vector<Quad>& quads) {
    quads.clear();
    std::vector<Glyph> text;
    for (const auto& run : label.runs())
        for (char32_t code : DecodeUtf8(run.text)) text.push_back({code, run.color});
    if (text.empty()) return;
    const float boxW = static_cast<float>(label.width()), boxH = static_cast<float>(label.height());
    const bool resizeFreely = label.overflowMethod == ui::LabelOverflow::ResizeFreely;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;

    float scale = 1.0f;
    std::vector<Line> lines;
    float lineHeight = 0, ascender = 0;
    int pixelSize = 1;
    for (;;) {
        pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale * ppu)), 1, 256);
        lines = Layout(text, pixelSize, boxW * ppu, !resizeFreely);
        if (label.maxLineCount > 0 && static_cast<int>(lines.size()) > label.maxLineCount)
            lines.resize(static_cast<std::size_t>(label.maxLineCount));
        const auto metrics = mFont.MetricsFor(pixelSize);
        lineHeight = metrics.lineHeight / ppu;
        ascender = metrics.ascender / ppu;
        if (label.overflowMethod != ui::LabelOverflow::ShrinkContent || scale <= 0.25f) break;
        float widest = 0;
        for (const auto& l : lines) widest = std::max(widest, l.width / ppu);
        if (lineHeight * static_cast<float>(lines.size()) <= boxH + 0.5f && widest <= boxW + 0.5f) break;
        scale -= 0.05f;
    }

    // The rectangle in local space, from the pivot.
    const Vector2 pivot = label.pivotOffset();
    const float left = -pivot.x * boxW, bottom = -pivot.y * boxH;
    const float top = bottom + boxH;
    const float textH = lineHeight * static_cast<float>(lines.size());
    float y0 = top;  // top of the first line
    if (pivot.y == 0.5f) y0 = top - (boxH - textH) * 0.5f;
    else if (pivot.y == 0.0f) y0 = bottom + textH;

    ui::TextAlignment align = label.alignment;
    if (align == ui::TextAlignment::Automatic)
        align = pivot.x == 0.0f ? ui::TextAlignment::Left : pivot.x == 1.0f ? ui::TextAlignment::Right
                                                                             : ui::TextAlignment::Center;

    auto drawPass = [&](Vector2 offset, const Color* effect) {
        float baseline = y0 - ascender;
        for (const Line& line : lines) {
            const float w = line.width / ppu;
            float x = left;
            if (align == ui::TextAlignment::Center) x = left + (boxW - w) * 0.5f;
            else if (align == ui::TextAlignment::Right) x = left + boxW - w;
            for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
                const Glyph& g = line.glyphs[i];
                const GlFontAtlas::Glyph info = mFont.Get(g.code, pixelSize);
                if (info.width > 0 && info.height > 0) {
                    Quad q;
                    q.min = {x + static_cast<float>(info.left) / ppu + offset.x,
                             baseline + static_cast<float>(info.top - info.height) / ppu + offset.y};
                    q.max = {q.min.x + static_cast<float>(info.width) / ppu, q.min.y + static_cast<float>(info.height) / ppu};
                    q.uvMin = {info.u0, info.v0};
                    q.uvMax = {info.u1, info.v1};
                    q.color = g.color;
                    if (effect) q.color = Color{effect->r, effect->g, effect->b, effect->a * g.color.a};
                    quads.push_back(q);
                }
                x += Advance(g, i + 1 < line.glyphs.size() ? &line.glyphs[i + 1] : nullptr, pixelSize) / ppu;
            }
            baseline -= lineHeight;
        }
    };
    const Vector2 d = label.effectDistance;
    switch (label.effectStyle) {
        case ui::LabelEffect::Shadow:
            drawPass({d.x, -d.y}, &label.effectColor);
            break;
        case ui::LabelEffect::Outline:
            for (Vector2 o : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}})
                drawPass(o, &label.effectColor);
            break;
        case ui::LabelEffect::Outline8:
            for (Vector2 o : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y},
                              Vector2{d.x, 0}, Vector2{-d.x, 0}, Vector2{0, d.y}, Vector2{0, -d.y}})
                drawPass(o, &label.effectColor);
            break;
        case ui::LabelEffect::None:
            break;
    }
    drawPass({0, 0}, nullptr);
}

}  // namespace engine::gl
