#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Flare.h"

namespace engine {

// A flare drawn where its object is, as seen by the camera.
class LensFlare : public Behaviour {
public:
    LensFlare() = default;
    LensFlare(const LensFlare& other) = default;

    float brightness = 1.0f;
    Color color = Color::white();
    float fadeSpeed = 3.0f;
    FlarePtr flare;

protected:
    // The render server draws it while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;
};

}  // namespace engine
