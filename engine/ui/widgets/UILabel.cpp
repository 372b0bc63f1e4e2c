#include "engine/ui/widgets/UILabel.h"

#include "engine/text/Utf8.h"

namespace engine::ui {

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
    return text::Utf8Length(supportEncoding ? StripMarkup(mText) : mText);
}

void UILabel::SetVisibleCharacters(int count) {
    int next = count < 0 ? -1 : count;
    if (next == mVisibleCharacters) return;
    mVisibleCharacters = next;
    MarkAsChanged();
}

}  // namespace engine::ui
