#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "race/hud/IHudServices.h"

namespace vd {

// The HUD's services on the game's own managers: the medium rectangle through the ad manager,
// the game-over events through the analytics manager. The race set-up puts one on its scene
// and hands it to the facade.
class HudServices : public engine::Behaviour, public IHudServices {
public:
    void ShowMREC() override;
    void HideMREC() override;
    void LogEvent(const std::string& name, const Params& params) override;
};

}  // namespace vd
