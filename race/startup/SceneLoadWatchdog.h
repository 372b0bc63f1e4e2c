#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace vd {

// Follows every asynchronous scene load to its end on a persistent object, logs how long it
// took, starts the level session and sends "scene_load".
class SceneLoadWatchdog : public engine::Behaviour {
public:
    // Progress at which a load counts as waiting for its activation.
    static constexpr float kActivationProgress = 0.89f;

    // The watchdog, on its persistent object "[SceneLoadWatchdog]", created once.
    static SceneLoadWatchdog* Ensure();
    // Nothing for a load that did not start.
    static void Track(std::shared_ptr<engine::AsyncOperation> op, const std::string& sceneId,
                      engine::LoadSceneMode mode, double startTime);

    void Awake() override;
    void OnDestroy() override;

    // The log line of a finished load (milliseconds and seconds of the load, the activation
    // delay in seconds).
    static std::string LogLine(const std::string& sceneId, double loadSeconds, float activationDelay,
                               engine::LoadSceneMode mode);

private:
    static engine::Routine Follow(std::shared_ptr<engine::AsyncOperation> op, std::string sceneId,
                                  engine::LoadSceneMode mode, double t0);

    static inline engine::Ref<SceneLoadWatchdog> _instance;
};

}  // namespace vd
