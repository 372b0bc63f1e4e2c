#pragma once

#include <string>

#include "engine/math/Color.h"

namespace vd {

// What the on-screen log needs of a text widget. The widget kit implements it; tests fake it.
class IScreenText {
public:
    virtual ~IScreenText() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetColor(const engine::Color& color) = 0;
};

}  // namespace vd
