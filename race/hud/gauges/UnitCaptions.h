#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {

// The units beside the speed and the distance, in the player's setting: kilometres or miles.
class UnitCaptions : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> SpeedUnit;
    engine::Ref<engine::ui::UILabel> DistanceUnit;

    void Start() override;
};

}  // namespace vd
