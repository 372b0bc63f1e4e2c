#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/tween/Easing.h"
#include "engine/ui/tween/TweenHandle.h"

namespace engine {

class GameObject;

// Code tweens: values, moves, scales and punches animated over time, stepped once per frame by
// the engine after routines resume.
//
// Rules every tween follows:
// - Time is the engine's unscaled frame time (clamped on long frames like every frame time)
//   unless SetIgnoreTimeScale(false): a paused race (time scale 0.00001) does not slow a menu
//   slide. A tween created during a frame first moves in the next one; its delay and its
//   duration count from there.
// - A tween begins once its delay has passed: move and scale-to tweens take their start value
//   from the target at that moment, onStart runs, then the first update. The frame in which the
//   duration is reached puts the target exactly at the end value, then onComplete runs once.
//   A duration of 0 ends in the first frame after its delay.
// - Stopping (by handle, by name, or all of one kind on an object) leaves the target where it is
//   and never runs onComplete.
// - A destroyed target (or the destroyed owner of a value tween) ends the tween without its
//   completion; callbacks bound to it never run again. A deactivated target keeps tweening: its
//   values are written and its completion runs as usual, so a panel whose parent was switched
//   off mid-slide still ends at its resting place with its callers' flags cleared.
// - Running tweens (those still waiting for their delay count too) can be counted per object and
//   kind, or over the whole scene.
// - An exception thrown by a callback ends that tween only and is logged.
// Without a running engine every call does nothing and returns an empty handle or 0.
class Tween {
public:
    // Value tweens: onUpdate receives each eased value, the end value last. The owner is
    // optional; when given, its destruction ends the tween.
    static TweenHandle Value(GameObject* owner, float from, float to, float time,
                             std::function<void(float)> onUpdate);
    static TweenHandle Value(GameObject* owner, const Vector3& from, const Vector3& to, float time,
                             std::function<void(const Vector3&)> onUpdate);
    static TweenHandle Value(GameObject* owner, const Color& from, const Color& to, float time,
                             std::function<void(const Color&)> onUpdate);

    // Moves to a world position or to a position in the parent's space.
    static TweenHandle Move(GameObject* target, const Vector3& to, float time);
    static TweenHandle MoveLocal(GameObject* target, const Vector3& to, float time);

    // Local scale to the given scale.
    static TweenHandle ScaleTo(GameObject* target, const Vector3& to, float time);
    // Puts the local scale at `from` at once and tweens it back to the scale it had.
    static TweenHandle ScaleFrom(GameObject* target, const Vector3& from, float time);
    // Local scale + amount x the punch curve, back to the starting scale at the end (the ease
    // setting does not apply). Skipped, with an empty handle and no callbacks, while a scale
    // tween runs on the same object; scale tweens on other objects do not matter.
    static TweenHandle PunchScale(GameObject* target, const Vector3& amount, float time);

    // Each returns how many tweens it ended.
    static int StopByName(std::string_view name);  // on any object, value tweens included
    static int StopByName(GameObject* target, std::string_view name);
    static int StopAll(GameObject* target);
    static int StopAll(GameObject* target, TweenKind kind);
    static void StopEverything();

    static bool IsTweening(GameObject* target);
    static bool IsTweening(GameObject* target, TweenKind kind);
    static int Count(GameObject* target);
    static int Count(GameObject* target, TweenKind kind);
    // Over the whole scene.
    static int Count();
    static int Count(TweenKind kind);
};

}  // namespace engine
