#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

struct SceneData;

struct SceneRequest {
    int buildIndex = -1;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
};

// The replaceable scene-manager layer. An override installed at start-up sees every
// asynchronous load; it calls this base and returns its operation.
class SceneManagerLayer {
public:
    virtual ~SceneManagerLayer() = default;
    virtual std::shared_ptr<AsyncOperation> LoadSceneAsync(const SceneRequest& request);
};

class SceneManager {
public:
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Loads and activates at once, bypassing the layer (how scene 0 starts).
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();  // loaded scenes, the persistent one not counted
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static int sceneCountInBuildSettings();

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();

    // Process-wide: the layer override and the hooks that run once before the first scene.
    static void SetLayer(std::unique_ptr<SceneManagerLayer> layer);
    static SceneManagerLayer& Layer();
    static void AddStartupHook(std::function<void()> hook);
    static void ClearStartupHooks();
    static void RunStartupHooks();
};

// The engine's scene-loading state: the pending load and the events.
class SceneManagerState {
public:
    std::shared_ptr<AsyncOperation> Request(const SceneRequest& request);
    bool LoadNow(const SceneRequest& request);
    void ProcessPendingLoads();
    // True when the next ProcessPendingLoads builds a scene.
    bool ActivatesNext() const;
    SceneData* BuildingScene() const { return mBuilding; }
    void RememberUnloaded(const SceneData& scene);
    const SceneData* Unloaded(int handle) const;

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

private:
    void Activate(const SceneRequest& request);
    bool Resolve(SceneRequest& request) const;

    struct Pending {
        SceneRequest request;
        std::shared_ptr<AsyncOperation> operation;
        int requestedFrame = 0;
    };
    std::unique_ptr<Pending> mPending;
    SceneData* mBuilding = nullptr;
    std::vector<std::unique_ptr<SceneData>> mUnloaded;
};

}  // namespace engine
