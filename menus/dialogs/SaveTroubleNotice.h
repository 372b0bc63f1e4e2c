#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

// Beside the scene's message box: tells the player, once per trouble, that progress is not being
// saved (a full disk, a data folder that cannot be written), and that what was saved is kept.
class SaveTroubleNotice : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace vd
