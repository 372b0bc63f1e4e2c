#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/tween/Easing.h"
#include "engine/ui/tween/TweenHandle.h"

namespace engine {

class GameObject;

// Owns every running tween and steps them once per frame, in the order they were created.
// A tween created during a frame first moves in the next frame. The facade is engine::Tween
// (engine/ui/tween/Tween.h), which documents the rules.
class TweenScheduler {
public:
    enum class Op { Float, Vector, Colour, MoveWorld, MoveLocal, ScaleTo, ScaleFrom, PunchScale };

    struct Entry {
        std::uint64_t id = 0;
        Op op = Op::Float;
        TweenKind kind = TweenKind::Value;
        bool hasTarget = false;
        Ref<GameObject> target;
        std::string name;
        float time = 0;
        float delay = 0;
        Ease ease = Ease::Linear;
        bool ignoreTimeScale = true;
        int createdFrame = 0;
        double elapsed = 0;
        bool started = false;
        bool done = false;
        Vector3 from, to;  // float tweens use x
        Color fromColour, toColour;
        std::function<void(float)> onFloat;
        std::function<void(const Vector3&)> onVector;
        std::function<void(const Color&)> onColour;
        std::function<void()> onStart;
        std::function<void()> onComplete;
    };

    TweenScheduler() = default;
    TweenScheduler(const TweenScheduler&) = delete;
    TweenScheduler& operator=(const TweenScheduler&) = delete;

    // Takes the entry, gives it an id and the current frame; returns it for setting up.
    Entry& Add(std::unique_ptr<Entry> entry, int frame);
    // The live entry with this id, else null.
    Entry* Find(std::uint64_t id);

    // One frame: unscaled and scaled frame time in seconds.
    void Step(float unscaledDeltaTime, float scaledDeltaTime, int frame);

    // Stopping ends tweens where they are, without completions. Each returns how many it ended.
    int Stop(std::uint64_t id);
    int StopAll(const GameObject* target, std::optional<TweenKind> kind = std::nullopt);
    // Any object when target is null.
    int StopByName(std::string_view name, const GameObject* target = nullptr);
    void Clear();

    // Running tweens (waiting for a delay counts) of one object, or of the whole scene.
    int CountOn(const GameObject* target, std::optional<TweenKind> kind = std::nullopt) const;
    int CountAll(std::optional<TweenKind> kind = std::nullopt) const;

private:
    static bool Live(const Entry& e) { return !e.done && (!e.hasTarget || e.target); }
    static bool Matches(const Entry& e, const GameObject* target, std::optional<TweenKind> kind) {
        return Live(e) && e.hasTarget && e.target.get() == target && (!kind || e.kind == *kind);
    }
    void Begin(Entry& e);
    void Apply(Entry& e, float t, bool finished);
    // Runs a callback; an exception ends the tween and is logged. False when the tween ended.
    bool Call(Entry& e, const std::function<void()>& action);
    void Sweep();
    void SweepIfIdle() {
        if (mStepDepth == 0) Sweep();
    }

    std::vector<std::unique_ptr<Entry>> mEntries;  // creation order
    std::unordered_map<std::uint64_t, Entry*> mById;
    int mStepDepth = 0;
};

}  // namespace engine
