#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

// Runs the game service once a frame from an object that survives scene loads. Update runs in
// every frame whatever the time scale, so a paused race keeps its room alive.
class GameServicePump : public engine::Behaviour {
public:
    // Makes the pump when there is a running engine and none is alive yet.
    static void Ensure();
    void Update() override;
};

}  // namespace vd
