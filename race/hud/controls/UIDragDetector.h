#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/events/UIEventReceiver.h"

namespace vd {

// Raises every drag on its widget as a one-finger drag gesture (the garage camera orbits by it).
class UIDragDetector : public engine::Behaviour, public engine::ui::UIEventReceiver {
public:
    void OnDrag(const engine::Vector2& delta) override;
};

}  // namespace vd
