#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"

namespace vd::Quillworks {

// Our scene-manager layer: every asynchronous load opens a level session and is followed by
// the scene-load watchdog.
class SceneManagerInterceptor : public engine::SceneManagerLayer {
public:
    // Whether an additive load starts a level session too.
    static inline bool AutoStartOnAdditive = false;

    // Makes this the engine's layer and creates the watchdog; run by the start-up hook.
    static void Install();
    // Adds Install to the engine's start-up hooks.
    static void RegisterStartupHook();

    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const engine::SceneRequest& request) override;
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsyncByNameOrIndex(const std::string& sceneName,
                                                                        int sceneBuildIndex,
                                                                        const engine::SceneRequest& parameters,
                                                                        bool mustCompleteNextFrame);

    // "#" and the build index for a load by index alone.
    static std::string SceneId(const std::string& sceneName, int sceneBuildIndex);
};

}  // namespace vd::Quillworks
