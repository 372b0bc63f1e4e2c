#pragma once

#include <vector>

#include "core/helpers/SceneAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace vd {

// Runs a group of animators only while a camera sees its object, each time from a random
// phase, so that copies of one object do not move in step.
class AnimatorRandomDelay : public engine::Behaviour {
public:
    std::vector<engine::Ref<SceneAnimator>> animators;
    bool mStarted = false;

    void Awake() override { StopAnimations(); }
    void OnDisable() override { StopAnimations(); }
    // Visibility notices: the renderer's front-end calls these when a camera starts or stops
    // seeing the object.
    void OnBecameVisible() { StartAnimations(); }
    void OnBecameInvisible() { StopAnimations(); }

    // Starts once until the next stop, at a random phase.
    void StartAnimations();
    void StopAnimations();
    // Waits the given seconds of game time, then starts from the beginning.
    engine::Routine InvokeStartAnimation(float aDelay);
    void _StartAnimations(float aSeekTime);
};

}  // namespace vd
