#pragma once

#include <string>
#include <string_view>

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

}  // namespace engine::ui
