#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/tween/Easing.h"

namespace engine {

// What a tween animates, for stopping and counting an object's tweens of one kind. Scale covers
// scale-to, scale-from and punch-scale tweens.
enum class TweenKind { Value, Move, Scale };

// Weak handle to one tween of the running engine. It stays safe to use after the tween has
// ended (then every call does nothing). The setters are meant for the moment of creation,
// before the next frame steps the tween; each returns the handle for chaining.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : mId(id) {}

    std::uint64_t id() const { return mId; }
    // False for a tween that was never started (missing target, skipped punch).
    bool valid() const { return mId != 0; }
    // Waiting for its delay or animating; false once it completed, was stopped or its target died.
    bool IsRunning() const;
    // Ends the tween where it is, without its completion. Harmless when already ended.
    void Stop() const;

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetName(std::string name);
    // Tweens run on real (unscaled) time unless told otherwise.
    TweenHandle& SetIgnoreTimeScale(bool ignore);
    // Runs when the tween begins, after its delay.
    TweenHandle& SetOnStart(std::function<void()> action);
    // Runs once, after the last update has put the target at its end value.
    TweenHandle& SetOnComplete(std::function<void()> action);

private:
    std::uint64_t mId = 0;
};

}  // namespace engine
