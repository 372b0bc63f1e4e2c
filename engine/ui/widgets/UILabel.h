#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/Markup.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

enum class LabelEffect { None, Shadow, Outline, Outline8 };
enum class LabelOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class TextAlignment { Automatic, Left, Center, Right, Justified };

// A text widget. Text is UTF-8 and may carry inline colour markup ("[rrggbb]...[-]"; see
// Markup.h); text from outside the game goes through EscapeMarkup first. A typewriter limits the
// visible characters.
class UILabel : public UIWidget {
public:
    UILabel() { SetDrawKind(DrawKind::Label); }
    UILabel(const UILabel&) = default;

    const std::string& text() const { return mText; }
    void SetText(std::string text);

    // Off: brackets print as they stand.
    Tracked<bool> supportEncoding = true;
    Tracked<LabelEffect> effectStyle = LabelEffect::None;
    Tracked<Color> effectColor = Color::black();
    Tracked<Vector2> effectDistance = Vector2{1, 1};
    std::string font;  // one font draws every label
    Tracked<int> fontSize = 16;
    Tracked<LabelOverflow> overflowMethod = LabelOverflow::ShrinkContent;
    Tracked<TextAlignment> alignment = TextAlignment::Automatic;
    Tracked<int> maxLineCount = 0;  // 0: no limit

    // The printed text in coloured runs (the label's colour where no tag is in force), cut to the
    // visible characters.
    std::vector<MarkupRun> runs() const;
    // The printed text without tags, cut to the visible characters.
    std::string printedText() const;
    // Code points of the printed text without tags.
    int printedLength() const;

    // -1: all characters are visible.
    int visibleCharacters() const { return mVisibleCharacters; }
    void SetVisibleCharacters(int count);

    std::uint64_t drawVersion() const override;
    // The printed characters in their colours, cut to the visible ones, and the text settings.
    void FillGlyphRun(GlyphRunItem& out, std::vector<Glyph>& glyphs) const override;

private:
    std::string mText;
    int mVisibleCharacters = -1;
};

}  // namespace engine::ui
