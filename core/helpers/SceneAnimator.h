#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace vd {

// What the scenery needs of an animator: the engine has no animation module, so a scene puts a
// component of this kind where an animated object needs one. Its enabled flag is the
// animator's.
class SceneAnimator : public engine::Behaviour {
public:
    virtual void StopPlayback() = 0;
    // The name of the first clip of its controller; empty when it has none.
    virtual std::string FirstClipName() const = 0;
    virtual void Play(const std::string& clipName, int layer, float normalizedTime) = 0;

protected:
    SceneAnimator() = default;
    SceneAnimator(const SceneAnimator&) = default;
};

}  // namespace vd
