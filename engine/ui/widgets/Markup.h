#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

// Labels read inline colour markup: "[rrggbb]" starts a colour, "[-]" ends it, and "[[" is a
// literal "[". Outside text (player names, plates) goes through EscapeMarkup so it can never
// form a tag.
inline std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '[') out += '[';
    }
    return out;
}

// A stretch of printed text in one colour.
struct MarkupRun {
    std::string text;
    Color color;
    bool operator==(const MarkupRun&) const = default;
};

// "rrggbb" or "rrggbbaa" (either case) as a colour; anything else is no colour. Without an
// alpha part the colour is opaque.
std::optional<Color> ParseHexColor(std::string_view hex);

namespace detail {
// Reads a tag at text[i] == '[' against the colour stack. The length consumed; 0 when it is no tag.
std::size_t ReadMarkupTag(std::string_view text, std::size_t i, std::vector<Color>& stack);
}  // namespace detail

// Walks marked-up text in order, handing `piece(text, colour)` each stretch of printed text with
// the colour in force (stretches may be empty, and two in a row may share a colour). The colour
// stack is the caller's, so a walk that runs often reuses it; it comes back holding the base only.
template <typename Piece>
void WalkMarkup(std::string_view text, const Color& baseColor, std::vector<Color>& stack, Piece&& piece) {
    stack.assign(1, baseColor);
    std::size_t start = 0;  // start of pending plain text
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '[') {
            // Literal bracket: print up to and including the first '['.
            piece(text.substr(start, i + 1 - start), stack.back());
            i += 2;
            start = i;
            continue;
        }
        const Color before = stack.back();
        const std::size_t used = detail::ReadMarkupTag(text, i, stack);
        if (used == 0) {
            ++i;
            continue;
        }
        piece(text.substr(start, i - start), before);
        i += used;
        start = i;
    }
    piece(text.substr(start), stack.back());
    stack.resize(1);
}

// Splits marked-up text into coloured runs. "[rrggbb]" and "[rrggbbaa]" push a colour (a
// six-digit tag keeps the alpha in force), "[-]" pops one (a stray "[-]" is ignored), "[[" prints
// "[". Any other bracket prints as it stands. Adjacent runs of one colour are merged; empty runs
// are dropped.
std::vector<MarkupRun> ParseMarkup(std::string_view text, const Color& baseColor = Color::white());

// The printed text without its tags.
std::string StripMarkup(std::string_view text);

}  // namespace engine::ui
