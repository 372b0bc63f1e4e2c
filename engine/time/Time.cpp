/*
 * Answers frame-time queries from the TimeState of the current engine, looked up afresh on each
 * call, so nothing is cached here. With no current engine, the getters return fixed fallbacks,
 * such as 0 for the times and 1 for the scale, and the setters do nothing.
 */
#include "engine/time/Time.h"

#include "engine/app/Engine.h"

namespace engine {
namespace {
TimeState* State() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->time() : nullptr;
}
}  // namespace

float Time::deltaTime() {
    const TimeState* s = State();
    return s ? (s->inFixedStep ? s->fixedDeltaTime : s->deltaTime) : 0.0f;
}
float Time::fixedDeltaTime() { return State() ? State()->fixedDeltaTime : 0.02f; }
void Time::SetFixedDeltaTime(float seconds) {
    // A step outside the range is dropped, not clamped: 2 leaves the old step in place, and NaN
    // fails the comparisons too.
    if (auto* s = State(); s && seconds >= 0.0001f && seconds <= 1.0f) s->fixedDeltaTime = seconds;
}
float Time::unscaledDeltaTime() { return State() ? State()->unscaledDeltaTime : 0.0f; }
float Time::smoothDeltaTime() { return State() ? State()->smoothDeltaTime : 0.0f; }
float Time::timeScale() { return State() ? State()->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
    // Negative or non-finite scales make no sense for a frame; they read as 0.
    if (!(scale >= 0.0f) || scale > 100.0f) scale = scale > 100.0f ? 100.0f : 0.0f;
    // By here the scale lies in 0 to 100: 250 became 100, while -1 and NaN, which fail the >=
    // test, became 0.
    if (auto* s = State()) s->timeScale = scale;
}
float Time::time() { return State() ? static_cast<float>(State()->time) : 0.0f; }
double Time::timeAsDouble() { return State() ? State()->time : 0.0; }
float Time::unscaledTime() { return State() ? static_cast<float>(State()->unscaledTime) : 0.0f; }
double Time::realtimeSinceStartup() {
    Engine* e = Engine::CurrentOrNull();
    // Reads the clock at the call, so two calls in one frame can differ; CurrentRealTime below
    // returns the stored frameRealtime instead.
    return e ? e->clock().Now() - e->time().startClock : 0.0;
}
int Time::frameCount() { return State() ? State()->frameCount : 0; }
float Time::maximumDeltaTime() { return State() ? State()->maximumDeltaTime : 1.0f / 3.0f; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (auto* s = State(); s && seconds > 0.0f) s->maximumDeltaTime = seconds;
}

namespace detail {
int CurrentFrame() { return Time::frameCount(); }
double CurrentScaledTime() { return Time::timeAsDouble(); }
double CurrentRealTime() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->time().frameRealtime : 0.0;
}
}  // namespace detail

}  // namespace engine
