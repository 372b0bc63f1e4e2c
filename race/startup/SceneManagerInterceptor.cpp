/*
 * Sits between the engine's scene manager and its base layer so that asynchronous loads are timed.
 * LoadSceneAsync forwards to the variant by name or index, which notes the time, lets the base
 * layer start the load, opens a level session and hands the operation to the watchdog, which
 * follows it to the end.
 */
#include "race/startup/SceneManagerInterceptor.h"

#include "engine/time/Time.h"
#include "race/startup/LevelSessionTracker.h"
#include "race/startup/SceneLoadWatchdog.h"

namespace vd::Quillworks {

void SceneManagerInterceptor::Install() {
    engine::SceneManager::SetLayer(std::make_unique<SceneManagerInterceptor>());
    SceneLoadWatchdog::Ensure();
}

void SceneManagerInterceptor::RegisterStartupHook() { engine::SceneManager::AddStartupHook([] { Install(); }); }

std::string SceneManagerInterceptor::SceneId(const std::string& sceneName, int sceneBuildIndex) {
    // A name wins over the index; an empty name with index 3 gives "#3".
    return sceneName.empty() ? "#" + std::to_string(sceneBuildIndex) : sceneName;
}

std::shared_ptr<engine::AsyncOperation> SceneManagerInterceptor::LoadSceneAsync(const engine::SceneRequest& request) {
    return LoadSceneAsyncByNameOrIndex(request.name, request.buildIndex, request, false);
}

std::shared_ptr<engine::AsyncOperation> SceneManagerInterceptor::LoadSceneAsyncByNameOrIndex(
    const std::string& sceneName, int sceneBuildIndex, const engine::SceneRequest& parameters,
    bool /*mustCompleteNextFrame*/) {
    const std::string sceneId = SceneId(sceneName, sceneBuildIndex);
    // Taken before the base layer is called, so time spent inside that call counts towards the
    // load.
    const double t0 = engine::Time::realtimeSinceStartup();
    auto op = SceneManagerLayer::LoadSceneAsync(parameters);
    // A refused load (another is pending) leaves that one's session alone.
    if (op) LevelSessionTracker::Instance()->LoadLevel(sceneId);
    SceneLoadWatchdog::Track(op, sceneId, parameters.mode, t0);
    return op;
}

}  // namespace vd::Quillworks
