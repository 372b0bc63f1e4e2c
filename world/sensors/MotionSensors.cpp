/*
 * Watches an object on a routine and raises an event once a condition has held long enough. Both
 * sensors count a timer down while the condition holds and refill it when it breaks. The routine
 * and the sensor share one state object, so a watch can outlive the sensor that started it.
 * StopSensor finishes after one result, while InverseSensor keeps watching and can fire again.
 */
#include "world/sensors/MotionSensors.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace vd {

StopSensor::StopSensor(engine::Behaviour* behaviour, VelocityReader velocity,
                       float stopVelocityThreshold, float stopTimeThreshold, float maxTime,
                       std::function<void()> onComplete)
    : mState(std::make_shared<State>()) {
    State& s = *mState;
    s.velocity = std::move(velocity);
    s.stopVelocityThreshold = stopVelocityThreshold;
    s.stopTimeThreshold = stopTimeThreshold;
    s.stoppedTimer = stopTimeThreshold;
    s.maxTime = maxTime;
    if (onComplete) s.onComplete.Subscribe(std::move(onComplete));
    if (behaviour && behaviour->isActiveAndEnabled()) behaviour->StartRoutine(Watch(mState));
}

// The pointer is taken by value so the routine holds the state itself and the reference below
// stays valid across waits.
engine::Routine StopSensor::Watch(std::shared_ptr<State> state) {
    State& s = *state;
    for (;;) {
        // A paused race ends the watch without a result; the sensor still reads as running.
        if (engine::Time::timeScale() <= 0.0f) co_return;
        const float dt = engine::Time::deltaTime();
        s.maxTime -= dt;
        // Tested before the stop check, so a limit that runs out in the same frame as the stop
        // wins and no event is raised.
        if (s.maxTime < 0.0f || s.cancel) {
            s.running = false;
            co_return;
        }
        const engine::Vector3 v = s.velocity ? s.velocity() : engine::Vector3{0.0f, 0.0f, 0.0f};
        // One frame at or above the threshold refills the timer, so the slow time must be
        // unbroken. A missing reader counts as standing still.
        if (v.sqrMagnitude() < s.stopVelocityThreshold * s.stopVelocityThreshold)
            s.stoppedTimer -= dt;
        else
            s.stoppedTimer = s.stopTimeThreshold;
        if (s.stoppedTimer < 0.0f) {
            // Handlers run while IsRunning still returns true.
            s.onComplete.Invoke();
            s.running = false;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

InverseSensor::InverseSensor(engine::Behaviour* behaviour, engine::Transform* inverseObject,
                             float time, float inverseAngle, std::function<void()> onInverse)
    : mState(std::make_shared<State>()) {
    State& s = *mState;
    s.object = inverseObject;
    s.time = time;
    s.inverseAngle = inverseAngle;
    s.inverseTimer = time;
    if (onInverse) s.onComplete.Subscribe(std::move(onInverse));
    if (behaviour) behaviour->StartRoutine(Watch(mState));
}

engine::Routine InverseSensor::Watch(std::shared_ptr<State> state) {
    State& s = *state;
    for (;;) {
        if (engine::Time::timeScale() <= 0.001f) co_return;
        if (const engine::Transform* object = s.object.get()) {
            // Brings the roll into the range above -180 up to 180, so both sides compare with one
            // angle: 350 becomes -10 and 190 becomes -170.
            float roll = std::fmod(object->eulerAngles().z, 360.0f);
            if (roll < 0.0f) roll += 360.0f;
            if (roll > 180.0f) roll -= 360.0f;
            if (roll > s.inverseAngle || roll < -s.inverseAngle) {
                // With a time of 0.5 the timer goes to 0.3, 0.1 and -0.1, so the third tick fires.
                s.inverseTimer -= kTickTime;
            } else {
                s.inverseTimer = s.time;
                s.inversed = false;
            }
            if (s.inverseTimer < 0.0f && !s.inversed) {
                // Blocks repeats until the object has rolled back within the angle.
                s.inversed = true;
                s.onComplete.Invoke();
            }
        }
        co_await engine::WaitForSeconds{kTickTime};
    }
}

}  // namespace vd
