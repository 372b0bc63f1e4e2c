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

// Splits marked-up text into coloured runs. "[rrggbb]" and "[rrggbbaa]" push a colour (a
// six-digit tag keeps the alpha in force), "[-]" pops one (a stray "[-]" is ignored), "[[" prints
// "[". Any other bracket prints as it stands. Adjacent runs of one colour are merged; empty runs
// are dropped.
std::vector<MarkupRun> ParseMarkup(std::string_view text, const Color& baseColor = Color::white());

// The printed text without its tags.
std::string StripMarkup(std::string_view text);

}  // namespace engine::ui
