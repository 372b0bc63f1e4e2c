/*
 * Switches a group of animators on and off together, with mStarted guarding against repeated
 * starts.
 */
#include "core/helpers/AnimatorRandomDelay.h"

#include "engine/math/Random.h"

namespace vd {

void AnimatorRandomDelay::StartAnimations() {
    if (mStarted) return;
    mStarted = true;
    // One phase is drawn for the whole group, so its animators keep step with each other.
    _StartAnimations(engine::Random::Range(0.0f, 1.0f));
}

void AnimatorRandomDelay::StopAnimations() {
    for (const auto& ref : animators)
        if (SceneAnimator* animator = ref.get()) {
            animator->StopPlayback();
            animator->SetEnabled(false);
        }
    mStarted = false;
}

engine::Routine AnimatorRandomDelay::InvokeStartAnimation(float aDelay) {
    co_await engine::WaitForSeconds{aDelay};
    // Takes effect only if mStarted is set when the wait ends, so a stop during the wait cancels
    // it unless a new start follows.
    _StartAnimations(0.0f);
}

void AnimatorRandomDelay::_StartAnimations(float aSeekTime) {
    if (!mStarted) return;
    for (const auto& ref : animators)
        if (SceneAnimator* animator = ref.get()) {
            animator->SetEnabled(true);
            // An animator without clips has nothing to play.
            const std::string clip = animator->FirstClipName();
            if (!clip.empty()) animator->Play(clip, 0, aSeekTime);
        }
}

}  // namespace vd
