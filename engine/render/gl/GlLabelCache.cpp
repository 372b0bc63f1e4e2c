#include "engine/render/gl/GlLabelCache.h"

#include "engine/render/gl/GlFontAtlas.h"

namespace engine::gl {

namespace {
bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

bool GlLabelCache::Inputs::Matches(const ui::UILabel& label, float ppu, unsigned atlasGeneration) const {
    return atlas == atlasGeneration && pixelsPerUnit == ppu && text == label.text() &&
           encoding == label.supportEncoding && visibleCharacters == label.visibleCharacters() &&
           Same(color, label.color()) && fontSize == label.fontSize && width == label.width() &&
           height == label.height() && Same(pivot, label.pivotOffset()) && overflow == label.overflowMethod &&
           alignment == label.alignment && maxLineCount == label.maxLineCount && effect == label.effectStyle &&
           Same(effectColor, label.effectColor) && Same(effectDistance, label.effectDistance);
}

void GlLabelCache::Inputs::Take(const ui::UILabel& label, float ppu, unsigned atlasGeneration) {
    text = label.text();
    encoding = label.supportEncoding;
    visibleCharacters = label.visibleCharacters();
    color = label.color();
    fontSize = label.fontSize;
    width = label.width();
    height = label.height();
    pivot = label.pivotOffset();
    overflow = label.overflowMethod;
    alignment = label.alignment;
    maxLineCount = label.maxLineCount;
    effect = label.effectStyle;
    effectColor = label.effectColor;
    effectDistance = label.effectDistance;
    pixelsPerUnit = ppu;
    atlas = atlasGeneration;
}

GlLabelCache::GlLabelCache(GlFontAtlas& font) : mFont(font), mPainter(font) {}

const std::vector<GlLabelPainter::Quad>& GlLabelCache::Quads(const ui::UILabel& label, float pixelsPerUnit) {
    Entry& entry = mEntries[label.InstanceId()];
    entry.lastFrame = mFrame;
    if (entry.inputs.atlas != 0 && entry.inputs.Matches(label, pixelsPerUnit, mFont.generation()))
        return entry.quads;
    // The atlas may fill up and start again while this label's glyphs go in; then the ones placed
    // before are stale, and a second pass places them all in the fresh atlas.
    for (int pass = 0; pass < 2; ++pass) {
        const unsigned before = mFont.generation();
        mPainter.Paint(label, pixelsPerUnit, entry.quads);
        if (mFont.generation() == before) break;
    }
    entry.inputs.Take(label, pixelsPerUnit, mFont.generation());
    return entry.quads;
}

void GlLabelCache::EndFrame() {
    ++mFrame;
    std::erase_if(mEntries, [&](const auto& e) { return mFrame - e.second.lastFrame > kKeepFrames; });
}

}  // namespace engine::gl
