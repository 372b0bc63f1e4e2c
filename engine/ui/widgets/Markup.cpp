#include "engine/ui/widgets/Markup.h"

namespace engine::ui {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void Append(std::vector<MarkupRun>& runs, std::string_view text, const Color& color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), color});
}

// Reads a tag at text[i] == '['. Returns the length consumed, 0 when it is no tag.
std::size_t ReadTag(std::string_view text, std::size_t i, std::vector<Color>& stack) {
    if (text.compare(i, 3, "[-]") == 0) {
        if (stack.size() > 1) stack.pop_back();
        return 3;
    }
    for (std::size_t digits : {std::size_t{6}, std::size_t{8}}) {
        if (i + digits + 1 < text.size() && text[i + digits + 1] == ']') {
            if (auto c = ParseHexColor(text.substr(i + 1, digits))) {
                Color next = *c;
                if (digits == 6) next.a = stack.back().a;
                stack.push_back(next);
                return digits + 2;
            }
        }
    }
    return 0;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k < hex.size() / 2; ++k) {
        int hi = HexDigit(hex[2 * k]);
        int lo = HexDigit(hex[2 * k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<MarkupRun> ParseMarkup(std::string_view text, const Color& baseColor) {
    std::vector<MarkupRun> runs;
    std::vector<Color> stack{baseColor};
    std::size_t start = 0;  // start of pending plain text
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '[') {
            // Literal bracket: print up to and including the first '['.
            Append(runs, text.substr(start, i + 1 - start), stack.back());
            i += 2;
            start = i;
            continue;
        }
        Color before = stack.back();
        std::size_t used = ReadTag(text, i, stack);
        if (used == 0) {
            ++i;
            continue;
        }
        Append(runs, text.substr(start, i - start), before);
        i += used;
        start = i;
    }
    Append(runs, text.substr(start), stack.back());
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (auto& run : ParseMarkup(text)) out += run.text;
    return out;
}

}  // namespace engine::ui
