#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenHandle.h"

namespace vd {

// A popup's way on and off the screen: it appears at scale 0 and grows to full size with an
// out-back ease, and shrinks away with an in-back ease before it is hidden. A new move stops the
// one running.
class PopupScale {
public:
    void Show(engine::GameObject* popup, float seconds);
    void Hide(engine::GameObject* popup, float seconds, float delay = 0);
    void Stop() { mTween.Stop(); }

private:
    engine::TweenHandle mTween;
};

}  // namespace vd
