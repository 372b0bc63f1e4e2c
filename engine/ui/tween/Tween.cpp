/*
 * Front end of the current engine's tween scheduler: creation calls fill an Entry and return its
 * id in a handle, and the handle's setters look that id up again on each call. A handle therefore
 * holds no pointer that could dangle; a tween that has ended is simply not found. Fields set right
 * after Add are in place before the first update, because the scheduler does not step an entry in
 * the frame that created it. Stop and count calls are passed on to the scheduler.
 */
#include "engine/ui/tween/Tween.h"

#include <memory>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenScheduler.h"

namespace engine {
namespace {

using Op = TweenScheduler::Op;
using Entry = TweenScheduler::Entry;

TweenScheduler* Scheduler() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->tweens() : nullptr;
}

// The live tween of a handle, else null.
Entry* Find(std::uint64_t id) {
    TweenScheduler* s = Scheduler();
    return s ? s->Find(id) : nullptr;
}

// Negative or non-finite durations and delays read as 0 (an infinite duration never ends).
float Seconds(float s) {
    return s > 0.0f ? s : 0.0f;
}

bool Usable(const GameObject* target) {
    return target && target->IsAlive() && !target->IsDestroyed();
}

Entry* Add(Op op, TweenKind kind, GameObject* target, float time) {
    TweenScheduler* s = Scheduler();
    if (!s) return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->op = op;
    entry->kind = kind;
    entry->time = Seconds(time);
    if (target) {
        // Kept apart from the reference: once the object is destroyed the reference reads as null,
        // and only this flag tells that from a tween that never had a target.
        entry->hasTarget = true;
        entry->target = Ref<GameObject>(target);
    }
    // The scheduler skips entries whose createdFrame is not below the current frame, which keeps a
    // new tween still until the next one.
    return &s->Add(std::move(entry), Engine::Current().time().frameCount);
}

Entry* AddValue(Op op, GameObject* owner, float time) {
    // A destroyed owner would end the tween at once; do not start it.
    if (owner && !Usable(owner)) return nullptr;
    return Add(op, TweenKind::Value, owner, time);
}

// A null entry becomes id 0, which no tween has, as ids start at 1.
TweenHandle HandleOf(const Entry* e) {
    return e ? TweenHandle(e->id) : TweenHandle();
}

}  // namespace

// --- handle ---

bool TweenHandle::IsRunning() const {
    return mId != 0 && Find(mId);
}

void TweenHandle::Stop() const {
    if (TweenScheduler* s = Scheduler(); s && mId != 0) s->Stop(mId);
}

// The scheduler subtracts the delay from the elapsed time in each step, so a change after the
// start shifts progress: at 0.5 s elapsed, raising it from 0 to 0.2 leaves 0.3 s of run time.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* e = Find(mId)) e->delay = Seconds(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* e = Find(mId)) e->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetName(std::string name) {
    if (auto* e = Find(mId)) e->name = std::move(name);
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (auto* e = Find(mId)) e->ignoreTimeScale = ignore;
    return *this;
}

// Has no effect once the tween has begun, as this callback is read only in the step that begins
// it.
TweenHandle& TweenHandle::SetOnStart(std::function<void()> action) {
    if (auto* e = Find(mId)) e->onStart = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> action) {
    if (auto* e = Find(mId)) e->onComplete = std::move(action);
    return *this;
}

// --- creation ---

TweenHandle Tween::Value(GameObject* owner, float from, float to, float time,
                         std::function<void(float)> onUpdate) {
    Entry* e = AddValue(Op::Float, owner, time);
    if (e) {
        // A float tween travels in the x components alone.
        e->from.x = from;
        e->to.x = to;
        e->onFloat = std::move(onUpdate);
    }
    return HandleOf(e);
}

TweenHandle Tween::Value(GameObject* owner, const Vector3& from, const Vector3& to, float time,
                         std::function<void(const Vector3&)> onUpdate) {
    Entry* e = AddValue(Op::Vector, owner, time);
    if (e) {
        e->from = from;
        e->to = to;
        e->onVector = std::move(onUpdate);
    }
    return HandleOf(e);
}

TweenHandle Tween::Value(GameObject* owner, const Color& from, const Color& to, float time,
                         std::function<void(const Color&)> onUpdate) {
    Entry* e = AddValue(Op::Colour, owner, time);
    if (e) {
        e->fromColour = from;
        e->toColour = to;
        e->onColour = std::move(onUpdate);
    }
    return HandleOf(e);
}

TweenHandle Tween::Move(GameObject* target, const Vector3& to, float time) {
    if (!Usable(target)) return {};
    // No start value is set here: the scheduler reads the position once the delay is over, so a
    // move made while waiting counts.
    Entry* e = Add(Op::MoveWorld, TweenKind::Move, target, time);
    if (e) e->to = to;
    return HandleOf(e);
}

TweenHandle Tween::MoveLocal(GameObject* target, const Vector3& to, float time) {
    if (!Usable(target)) return {};
    Entry* e = Add(Op::MoveLocal, TweenKind::Move, target, time);
    if (e) e->to = to;
    return HandleOf(e);
}

TweenHandle Tween::ScaleTo(GameObject* target, const Vector3& to, float time) {
    if (!Usable(target)) return {};
    Entry* e = Add(Op::ScaleTo, TweenKind::Scale, target, time);
    if (e) e->to = to;
    return HandleOf(e);
}

TweenHandle Tween::ScaleFrom(GameObject* target, const Vector3& from, float time) {
    // With a scheduler present Add does not return null, so e is used untested below.
    if (!Usable(target) || !Scheduler()) return {};
    Entry* e = Add(Op::ScaleFrom, TweenKind::Scale, target, time);
    e->from = from;
    // Must be read before the scale is overwritten below, or the tween would end at its own start
    // scale.
    e->to = target->transform()->localScale();
    // At the start scale during the delay too, so the object does not show at full size first.
    target->transform()->SetLocalScale(from);
    return HandleOf(e);
}

TweenHandle Tween::PunchScale(GameObject* target, const Vector3& amount, float time) {
    if (!Usable(target) || !Scheduler()) return {};
    // A punch returns to the scale it finds when it begins. Begun in the middle of another, at
    // scale 1.2, it would leave the object at 1.2.
    if (Scheduler()->CountOn(target, TweenKind::Scale) > 0) return {};
    Entry* e = Add(Op::PunchScale, TweenKind::Scale, target, time);
    e->to = amount;  // the punch keeps its amount where other tweens keep their end
    return HandleOf(e);
}

// --- stopping and counting ---

int Tween::StopByName(std::string_view name) {
    auto* s = Scheduler();
    return s ? s->StopByName(name) : 0;
}

int Tween::StopByName(GameObject* target, std::string_view name) {
    auto* s = Scheduler();
    // A null target returns 0 here, because the scheduler takes null as any object and would stop
    // that name everywhere.
    return s && target ? s->StopByName(name, target) : 0;
}

int Tween::StopAll(GameObject* target) {
    auto* s = Scheduler();
    return s ? s->StopAll(target) : 0;
}

int Tween::StopAll(GameObject* target, TweenKind kind) {
    auto* s = Scheduler();
    return s ? s->StopAll(target, kind) : 0;
}

void Tween::StopEverything() {
    if (auto* s = Scheduler()) s->Clear();
}

bool Tween::IsTweening(GameObject* target) {
    return Count(target) > 0;
}
bool Tween::IsTweening(GameObject* target, TweenKind kind) {
    return Count(target, kind) > 0;
}

int Tween::Count(GameObject* target) {
    auto* s = Scheduler();
    return s ? s->CountOn(target) : 0;
}

int Tween::Count(GameObject* target, TweenKind kind) {
    auto* s = Scheduler();
    return s ? s->CountOn(target, kind) : 0;
}

// Includes value tweens without an owner, which a count by object cannot find.
int Tween::Count() {
    auto* s = Scheduler();
    return s ? s->CountAll() : 0;
}

int Tween::Count(TweenKind kind) {
    auto* s = Scheduler();
    return s ? s->CountAll(kind) : 0;
}

}  // namespace engine
