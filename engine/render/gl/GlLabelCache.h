#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/gl/GlLabelPainter.h"
#include "engine/ui/widgets/UILabel.h"

namespace engine::gl {

class GlFontAtlas;

// Keeps each label's glyph quads from frame to frame, so a label that has not changed is not laid
// out again. A label is laid out anew when anything its layout reads changes (text, markup,
// colour, visible characters, size, font size, overflow, alignment, line limit, effect, the
// screen's scale) or when the glyph atlas started again. Labels not drawn for a while are dropped.
class GlLabelCache {
public:
    explicit GlLabelCache(GlFontAtlas& font);

    const std::vector<GlLabelPainter::Quad>& Quads(const ui::UILabel& label, float pixelsPerUnit);
    // Closes a frame: forgets the labels that were not drawn in the last kKeepFrames frames.
    void EndFrame();

    static constexpr int kKeepFrames = 120;

private:
    // What the layout read.
    struct Inputs {
        std::string text;
        bool encoding = true;
        int visibleCharacters = -1;
        Color color;
        int fontSize = 0;
        int width = 0, height = 0;
        Vector2 pivot;
        ui::LabelOverflow overflow = ui::LabelOverflow::ShrinkContent;
        ui::TextAlignment alignment = ui::TextAlignment::Automatic;
        int maxLineCount = 0;
        ui::LabelEffect effect = ui::LabelEffect::None;
        Color effectColor;
        Vector2 effectDistance;
        float pixelsPerUnit = 0;
        unsigned atlas = 0;

        bool Matches(const ui::UILabel& label, float ppu, unsigned atlasGeneration) const;
        void Take(const ui::UILabel& label, float ppu, unsigned atlasGeneration);
    };
    struct Entry {
        Inputs inputs;
        std::vector<GlLabelPainter::Quad> quads;
        long lastFrame = 0;
    };

    GlFontAtlas& mFont;
    GlLabelPainter mPainter;
    std::unordered_map<std::uint64_t, Entry> mEntries;  // by the label's instance id
    long mFrame = 0;
};

}  // namespace engine::gl
