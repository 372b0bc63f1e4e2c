/*
 * Formats overtake amounts with two decimals in the current culture, then strips what carries no
 * information.
 */
#include "race/modes/OvertakeText.h"

#include "core/text/DisplayCulture.h"

namespace vd {

std::string OvertakeText::Number(float value) {
    std::string text = DisplayCulture::FormatFixed(value, 2);
    const std::string& point = DisplayCulture::Current().decimalSeparator;
    const auto at = text.find(point);
    // Without a separator, trailing zeros are whole digits: "100" must not become "1".
    if (at == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // "100.00" is now "100." and loses its separator.
    if (text.size() >= point.size() &&
        text.compare(text.size() - point.size(), point.size(), point) == 0)
        text.resize(text.size() - point.size());
    return text;
}

}  // namespace vd
