#include "engine/ui/tween/TweenScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Frame times are floats summed in double; a tween that is due within this margin ends now
// rather than one frame late.
constexpr double kDueMargin = 1e-5;

// Ids are unique across engines, so a handle kept from an earlier engine never matches.
std::uint64_t sNextId = 1;

// For catch blocks: logs what a callback threw and ends its tween.
void EndByException(TweenScheduler::Entry& e) {
    Log::Error("Tween ended by an exception: " + Log::Describe(std::current_exception()));
    e.done = true;
}

}  // namespace

TweenScheduler::Entry& TweenScheduler::Add(std::unique_ptr<Entry> entry, int frame) {
    entry->id = sNextId++;
    entry->createdFrame = frame;
    Entry& e = *entry;
    mById[e.id] = &e;
    mEntries.push_back(std::move(entry));
    return e;
}

TweenScheduler::Entry* TweenScheduler::Find(std::uint64_t id) {
    auto it = mById.find(id);
    return it != mById.end() && Live(*it->second) ? it->second : nullptr;
}

bool TweenScheduler::Call(Entry& e, const std::function<void()>& action) {
    if (!action) return !e.done;
    try {
        action();
    } catch (...) {
        EndByException(e);
    }
    return Live(e);
}

void TweenScheduler::Begin(Entry& e) {
    Transform* t = e.target ? e.target->transform() : nullptr;
    switch (e.op) {
        case Op::MoveWorld:
            e.from = t->position();
            break;
        case Op::MoveLocal:
            e.from = t->localPosition();
            break;
        case Op::ScaleTo:
        case Op::PunchScale:
            e.from = t->localScale();
            break;
        default:
            break;  // value tweens and scale-from know their ends from creation
    }
}

void TweenScheduler::Apply(Entry& e, float t, bool finished) {
    const float k = Easing::Evaluate(e.ease, t);
    const Vector3 v = finished ? e.to : Vector3::LerpUnclamped(e.from, e.to, k);
    Transform* tr = e.hasTarget && e.target ? e.target->transform() : nullptr;
    try {
        switch (e.op) {
            case Op::Float:
                if (e.onFloat)
                    e.onFloat(finished ? e.to.x : Mathf::LerpUnclamped(e.from.x, e.to.x, k));
                break;
            case Op::Vector:
                if (e.onVector) e.onVector(v);
                break;
            case Op::Colour:
                if (e.onColour)
                    e.onColour(finished ? e.toColour
                                        : Color::LerpUnclamped(e.fromColour, e.toColour, k));
                break;
            case Op::MoveWorld:
                tr->SetPosition(v);
                break;
            case Op::MoveLocal:
                tr->SetLocalPosition(v);
                break;
            case Op::ScaleTo:
            case Op::ScaleFrom:
                tr->SetLocalScale(v);
                break;
            case Op::PunchScale:
                // The punch curve runs on linear time and comes back to the starting scale.
                tr->SetLocalScale(finished ? e.from : e.from + e.to * Easing::Punch(t));
                break;
        }
    } catch (...) {
        EndByException(e);
    }
}

void TweenScheduler::Step(float unscaledDeltaTime, float scaledDeltaTime, int frame) {
    ++mStepDepth;
    // Tweens created by callbacks during this pass wait for the next frame.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *mEntries[i];
        if (e.done) continue;
        if (e.hasTarget && !e.target) {
            // The target was destroyed: the tween ends without its completion.
            e.done = true;
            continue;
        }
        if (e.createdFrame >= frame) continue;
        e.elapsed += e.ignoreTimeScale ? unscaledDeltaTime : scaledDeltaTime;
        if (!e.started) {
            if (e.elapsed + kDueMargin < e.delay) continue;
            e.started = true;
            Begin(e);
            if (e.onStart) {
                const auto action = e.onStart;  // the callback may replace it
                if (!Call(e, action)) continue;
            }
        }
        const double run = e.elapsed - e.delay;
        const bool finished = run + kDueMargin >= e.time;
        const float t = finished ? 1.0f : static_cast<float>(run / e.time);
        Apply(e, t, finished);
        if (!Live(e) || !finished) continue;
        // Ended before the completion runs, so the completion sees the count without it and
        // may start a new tween of the same kind on the object.
        e.done = true;
        if (e.onComplete) {
            const auto action = e.onComplete;
            Call(e, action);
        }
    }
    --mStepDepth;
    SweepIfIdle();
}

int TweenScheduler::Stop(std::uint64_t id) {
    Entry* e = Find(id);
    if (!e) return 0;
    e->done = true;
    SweepIfIdle();
    return 1;
}

int TweenScheduler::StopAll(const GameObject* target, std::optional<TweenKind> kind) {
    if (!target) return 0;
    int n = 0;
    for (auto& e : mEntries) {
        if (!Matches(*e, target, kind)) continue;
        e->done = true;
        ++n;
    }
    SweepIfIdle();
    return n;
}

int TweenScheduler::StopByName(std::string_view name, const GameObject* target) {
    int n = 0;
    for (auto& e : mEntries) {
        if (!Live(*e) || e->name != name) continue;
        if (target && !(e->hasTarget && e->target.get() == target)) continue;
        e->done = true;
        ++n;
    }
    SweepIfIdle();
    return n;
}

void TweenScheduler::Clear() {
    for (auto& e : mEntries) e->done = true;
    SweepIfIdle();
}

int TweenScheduler::CountOn(const GameObject* target, std::optional<TweenKind> kind) const {
    if (!target) return 0;
    return static_cast<int>(std::count_if(mEntries.begin(), mEntries.end(), [&](const auto& e) {
        return Matches(*e, target, kind);
    }));
}

int TweenScheduler::CountAll(std::optional<TweenKind> kind) const {
    return static_cast<int>(std::count_if(mEntries.begin(), mEntries.end(), [&](const auto& e) {
        return Live(*e) && (!kind || e->kind == *kind);
    }));
}

void TweenScheduler::Sweep() {
    std::erase_if(mEntries, [this](const std::unique_ptr<Entry>& e) {
        if (!e->done) return false;
        mById.erase(e->id);
        return true;
    });
}

}  // namespace engine
