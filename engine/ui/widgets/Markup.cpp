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

std::size_t detail::ReadMarkupTag(std::string_view text, std::size_t i, std::vector<Color>& stack) {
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

std::vector<MarkupRun> ParseMarkup(std::string_view text, const Color& baseColor) {
    std::vector<MarkupRun> runs;
    std::vector<Color> stack;
    WalkMarkup(text, baseColor, stack, [&](std::string_view piece, const Color& color) { Append(runs, piece, color); });
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (auto& run : ParseMarkup(text)) out += run.text;
    return out;
}

}  // namespace engine::ui
