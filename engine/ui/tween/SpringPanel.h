#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

// Moves an object's local position toward a target with an exponential spring, one step per
// frame on the frame time (unscaled unless told otherwise); the remaining distance shrinks by
// e^(-strength x seconds). On a panel it shifts the clip offset back so the window stays put
// (scroll views). Within half a UI pixel it lands on the target, disables itself and calls
// onFinished.
class SpringPanel : public Behaviour {
public:
    SpringPanel() = default;
    SpringPanel(const SpringPanel&) = default;

    Vector3 target{0, 0, 0};
    float strength = 10;
    bool ignoreTimeScale = true;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring of an object, adding the component when missing.
    static SpringPanel* Begin(GameObject* go, const Vector3& target, float strength);
    static void Stop(GameObject* go);

    void Update() override;
    // One step of the given seconds.
    void Step(float seconds);
};

}  // namespace engine::ui
