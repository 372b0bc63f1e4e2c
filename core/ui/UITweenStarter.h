#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/tween/UITweener.h"

namespace vd {

// Replays the kit tweeners of its object from their beginning every time the object is
// enabled. Without a list set in the scene it takes every tweener on its own object and
// switches them off until then.
class UITweenStarter : public engine::Behaviour {
public:
    UITweenStarter() = default;
    UITweenStarter(const UITweenStarter&) = default;

    std::vector<engine::Ref<engine::ui::UITweener>> Tweeners;

    void Awake() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace vd
