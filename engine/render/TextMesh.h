#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

// Text placed in the 3D scene (car plates and the like).
class TextMesh : public Component {
public:
    TextMesh() = default;
    TextMesh(const TextMesh& other) = default;

    std::string text;
    Color color = Color::white();
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    float offsetZ = 0.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool richText = true;
};

}  // namespace engine
