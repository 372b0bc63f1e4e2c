#pragma once

#include <string>
#include <string_view>

#include "core/text/DisplayCulture.h"

namespace vd {

// Number texts by a digit pattern as the HUD's labels name them: "0", "0.0", "0.00", "00",
// "00.00". The zeros before the point are the least number of integer digits, those after it
// the decimals. Any other character in the pattern is not understood: the pattern then reads
// as two decimals, the HUD's default.
class NumberPattern {
public:
    explicit NumberPattern(std::string_view pattern);

    int IntegerDigits() const { return mIntegerDigits; }
    int Decimals() const { return mDecimals; }
    bool Valid() const { return mValid; }

    // In the display culture.
    std::string Format(double value) const;
    std::string Format(double value, const NumberFormat& format) const;

private:
    int mIntegerDigits = 1;
    int mDecimals = 2;
    bool mValid = false;
};

}  // namespace vd
