#pragma once

#include <string_view>

namespace vd {

// The widget markup's colour tags used inside texts.
struct TextColorTags {
    static constexpr std::string_view Green = "[00ff00]";
    static constexpr std::string_view Red = "[ff0000]";
    static constexpr std::string_view Yellow = "[FFB900]";
};

}  // namespace vd
