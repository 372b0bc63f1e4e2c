/*
 * Measures an asynchronous scene load from a start time given by the caller until the operation is
 * done, then reports it. Track makes sure the persistent object exists and starts one Follow
 * routine on it per load, so the wait outlives the scene being replaced. When the operation
 * finishes, Follow logs the times, starts the level session if the load mode calls for it and
 * sends the analytics event.
 */
#include "race/startup/SceneLoadWatchdog.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/text/TimeFormatUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "race/startup/LevelSessionTracker.h"
#include "race/startup/SceneManagerInterceptor.h"
#include "services/analytics/FirebaseManager.h"

namespace vd {
namespace {
const char* ModeName(engine::LoadSceneMode mode) {
    return mode == engine::LoadSceneMode::Single ? "Single" : "Additive";
}
}  // namespace

SceneLoadWatchdog* SceneLoadWatchdog::Ensure() {
    if (auto* live = _instance.get()) return live;
    auto* go = engine::GameObject::Create("[SceneLoadWatchdog]");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<SceneLoadWatchdog>();
    // Awake fills _instance, not this method, so the result can be null if that did not happen;
    // Track checks for it.
    return _instance.get();
}

void SceneLoadWatchdog::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void SceneLoadWatchdog::OnDestroy() {
    // A duplicate destroyed by Awake passes through here too, and it must not unregister the live
    // watchdog.
    if (_instance.get() == this) _instance = nullptr;
}

void SceneLoadWatchdog::Track(std::shared_ptr<engine::AsyncOperation> op, const std::string& sceneId,
                              engine::LoadSceneMode mode, double startTime) {
    if (!op) return;
    if (auto* watchdog = Ensure()) watchdog->StartRoutine(Follow(std::move(op), sceneId, mode, startTime));
}

std::string SceneLoadWatchdog::LogLine(const std::string& sceneId, double loadSeconds, float activationDelay,
                                       engine::LoadSceneMode mode) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "loaded in %.1f ms (%.3f s). activationDelay=%.3f s, mode=%s",
                  loadSeconds * 1000.0, loadSeconds, static_cast<double>(activationDelay), ModeName(mode));
    return "[SceneLoad] '" + sceneId + "' " + numbers;
}

// The operation and the scene id are taken by value because the coroutine runs on after Track has
// returned; a reference to the caller's string could dangle.
engine::Routine SceneLoadWatchdog::Follow(std::shared_ptr<engine::AsyncOperation> op, std::string sceneId,
                                          engine::LoadSceneMode mode, double t0) {
    std::optional<double> heldAt;
    while (!op->isDone()) {
        // Progress is polled once a frame, and only the first frame at or above the threshold is
        // kept. A load that is done before such a frame is seen leaves heldAt empty and reports a
        // delay of 0.
        if (!heldAt && op->progress() >= kActivationProgress) heldAt = engine::Time::realtimeSinceStartup();
        co_await engine::NextFrame{};
    }
    const double now = engine::Time::realtimeSinceStartup();
    // The activation delay is part of the load time, not added to it: with t0 at 10.0, heldAt at
    // 12.0 and now at 12.5, the load is 2.5 s and the delay 0.5 s.
    const double load = std::max(0.0, now - t0);
    const float activation = heldAt ? std::max(0.0f, static_cast<float>(now) - static_cast<float>(*heldAt)) : 0.0f;
    engine::Log::Info(LogLine(sceneId, load, activation, mode));
    if (mode == engine::LoadSceneMode::Single || Quillworks::SceneManagerInterceptor::AutoStartOnAdditive)
        LevelSessionTracker::Instance()->StartLevel();
    if (auto* analytics = FirebaseManager::Instance())
        analytics->LogEvent("scene_load", FirebaseManager::Parameters{
                                              {"scene_id", sceneId},
                                              {"load_seconds", TimeFormatUtil::ToHms(load, true)},
                                              {"activation_delay", TimeFormatUtil::ToHms(activation, true)},
                                              {"mode", ModeName(mode)}});
}

}  // namespace vd
