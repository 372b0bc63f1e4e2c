#pragma once

#include "engine/ui/tween/Easing.h"

namespace vd {

// Easing codes of the widget moves and scale-to transitions: -1 cubic in, 1 cubic out, 2
// linear, anything else cubic in-out.
inline engine::Ease WidgetTweenEase(int type) {
    switch (type) {
        case -1:
            return engine::Ease::InCubic;
        case 1:
            return engine::Ease::OutCubic;
        case 2:
            return engine::Ease::Linear;
        default:
            return engine::Ease::InOutCubic;
    }
}

// Easing codes of the scene-object moves: the sign alone picks cubic in, linear or cubic out.
inline engine::Ease ObjectTweenEase(int type) {
    if (type < 0) return engine::Ease::InCubic;
    if (type == 0) return engine::Ease::Linear;
    return engine::Ease::OutCubic;
}

}  // namespace vd
