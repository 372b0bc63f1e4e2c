/*
 * Holds a label's text and settings and hands them out in two forms: runs() as coloured strings,
 * FillGlyphRun as single glyphs for drawing. Both apply the same limit on visible characters,
 * counted in code points and not bytes, so they have to be changed together. Text and limit are
 * plain fields whose setters call MarkAsChanged; the tracked settings report changes through their
 * stamps in drawVersion.
 */
#include "engine/ui/widgets/UILabel.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace engine::ui {

namespace {

// FillGlyphRun casts these enums by number, so each pair must list its values in the same order.
// Only one value per pair is checked here; the others have to be kept in step by hand.
static_assert(static_cast<int>(LabelOverflow::ResizeHeight) == static_cast<int>(TextOverflow::ResizeHeight));
static_assert(static_cast<int>(TextAlignment::Justified) == static_cast<int>(TextAlign::Justified));
static_assert(static_cast<int>(LabelEffect::Outline8) == static_cast<int>(TextEffect::Outline8));

}  // namespace

void UILabel::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    MarkAsChanged();
}

std::vector<MarkupRun> UILabel::runs() const {
    Color base = color();
    std::vector<MarkupRun> all;
    if (supportEncoding) {
        all = ParseMarkup(mText, base);
    } else if (!mText.empty()) {
        all.push_back({mText, base});
    }
    if (mVisibleCharacters < 0) return all;
    std::vector<MarkupRun> cut;
    int left = mVisibleCharacters;
    // With 3 visible characters, the runs "ab" and "cde" become "ab" and "c", each in its own
    // colour. A limit of 0 gives no runs.
    for (auto& run : all) {
        if (left <= 0) break;
        int n = text::Utf8Length(run.text);
        if (n <= left) {
            cut.push_back(run);
            left -= n;
        } else {
            cut.push_back({std::string(text::Utf8Prefix(run.text, left)), run.color});
            left = 0;
        }
    }
    return cut;
}

std::string UILabel::printedText() const {
    std::string out;
    for (auto& run : runs()) out += run.text;
    return out;
}

int UILabel::printedLength() const {
    // Not cut to the visible characters, so a typewriter can use it as the count to reach.
    return text::Utf8Length(supportEncoding ? StripMarkup(mText) : mText);
}

void UILabel::SetVisibleCharacters(int count) {
    // Every negative count is stored as -1, so going from one to another is no change.
    int next = count < 0 ? -1 : count;
    if (next == mVisibleCharacters) return;
    mVisibleCharacters = next;
    MarkAsChanged();
}

}  // namespace engine::ui

namespace engine::ui {

std::uint64_t UILabel::drawVersion() const {
    return std::max({UIWidget::drawVersion(), supportEncoding.stamp(), effectStyle.stamp(), effectColor.stamp(),
                     effectDistance.stamp(), fontSize.stamp(), overflowMethod.stamp(), alignment.stamp(),
                     maxLineCount.stamp()});
}

void UILabel::FillGlyphRun(GlyphRunItem& out, std::vector<Glyph>& glyphs) const {
    out.width = width();
    out.height = height();
    out.pivot = pivotOffset();
    out.fontSize = fontSize;
    out.overflow = static_cast<TextOverflow>(overflowMethod.get());
    out.alignment = static_cast<TextAlign>(alignment.get());
    out.maxLineCount = maxLineCount;
    out.effect = static_cast<TextEffect>(effectStyle.get());
    out.effectColor = effectColor;
    out.effectDistance = effectDistance;

    // The same characters as runs() gives, without building strings: runs of one colour are
    // joined before they are read, so a character cut by a tag that changes nothing stays whole.
    static std::vector<Color> stack;
    static std::string pending;
    Color pendingColor;
    int left = mVisibleCharacters < 0 ? -1 : mVisibleCharacters;
    auto flush = [&] {
        // NextCodePoint moves i forward. A limit of -1 never reaches 0 and so lets everything
        // through; at 0 the rest is dropped.
        for (std::size_t i = 0; i < pending.size() && left != 0;) {
            glyphs.push_back({text::NextCodePoint(pending, i), pendingColor});
            if (left > 0) --left;
        }
        pending.clear();
    };
    auto piece = [&](std::string_view text, const Color& color) {
        if (text.empty()) return;
        // A change of colour ends the joined run: its glyphs go out in the old colour before the
        // new text is stored.
        if (!pending.empty() && !(pendingColor == color)) flush();
        pending.append(text);
        pendingColor = color;
    };
    pending.clear();
    if (supportEncoding) WalkMarkup(mText, color(), stack, piece);
    else piece(mText, color());
    // No colour change follows the last run, so it is written out here.
    flush();
}

}  // namespace engine::ui
