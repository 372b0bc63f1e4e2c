#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"

namespace vd {

// Fires once an object has stayed slower than a speed for a time, within a time limit. It
// watches on a routine of the component the caller supplies and reads the object's velocity
// through the given reader each frame. A time scale of 0 or less ends it silently.
class StopSensor {
public:
    using VelocityReader = std::function<engine::Vector3()>;

    StopSensor(engine::Behaviour* behaviour, VelocityReader velocity,
               float stopVelocityThreshold, float stopTimeThreshold, float maxTime,
               std::function<void()> onComplete);

    void Cancel() { mState->cancel = true; }
    bool IsRunning() const { return mState->running; }
    engine::Event<>& OnComplete() { return mState->onComplete; }

private:
    struct State {
        VelocityReader velocity;
        float stopVelocityThreshold = 0.0f;
        float stopTimeThreshold = 0.0f;
        float stoppedTimer = 0.0f;
        float maxTime = 0.0f;
        bool cancel = false;
        bool running = true;
        engine::Event<> onComplete;
    };
    static engine::Routine Watch(std::shared_ptr<State> state);

    std::shared_ptr<State> mState;
};

// Fires once per roll-over when an object's roll has stayed beyond an angle for a time, checked
// every 0.2 s of scaled time. It ends for good when the time scale is 0.001 or less.
class InverseSensor {
public:
    static constexpr float kTickTime = 0.2f;

    InverseSensor(engine::Behaviour* behaviour, engine::Transform* inverseObject, float time,
                  float inverseAngle, std::function<void()> onInverse);

    void SetTarget(engine::Transform* inverseObject) { mState->object = inverseObject; }
    engine::Event<>& OnComplete() { return mState->onComplete; }

private:
    struct State {
        engine::Ref<engine::Transform> object;
        float time = 0.0f;
        float inverseAngle = 0.0f;
        float inverseTimer = 0.0f;
        bool inversed = false;
        engine::Event<> onComplete;
    };
    static engine::Routine Watch(std::shared_ptr<State> state);

    std::shared_ptr<State> mState;
};

}  // namespace vd
