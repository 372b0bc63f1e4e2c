/*
 * Loads, unloads and looks up scenes for the current Engine. An asynchronous load passes through
 * the replaceable layer to SceneManagerState, which parks it as the one pending request;
 * ProcessPendingLoads then advances it call by call until Activate builds the scene. A synchronous
 * load skips the layer and the waiting and reaches Activate straight away. Scene handles carry
 * just a number, so each query looks the data up again, first among live scenes and then among the
 * remembered unloaded ones. The layer and the startup hooks are process-wide, while pending load
 * and events belong to the engine.
 */
#include "engine/scene/SceneManager.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/BuildList.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Being a function-local static, the slot is constructed on first use, so an override can be
// installed even from another file's static initialiser.
std::unique_ptr<SceneManagerLayer>& LayerSlot() {
    static std::unique_ptr<SceneManagerLayer> sLayer;
    return sLayer;
}

struct Hooks {
    std::vector<std::function<void()>> list;
    bool ran = false;
};
Hooks& StartupHooks() {
    static Hooks sHooks;
    return sHooks;
}

// Goes through Engine::Current, so the facade calls that use it need a current engine, unlike the
// layer and hook setters.
SceneManagerState& State() { return Engine::Current().scenes(); }

}  // namespace

// --- Scene value handle ---

namespace {
// Gives null for handle 0, for an unknown handle and when no engine exists, which is why the Scene
// queries below can answer with defaults instead of failing. Live data is tried first; the
// remembered copy answers only once the scene is gone.
const SceneData* Data(int handle) {
    auto* engine = Engine::CurrentOrNull();
    if (!engine || handle == 0) return nullptr;
    if (auto* live = engine->FindSceneData(handle)) return live;
    return engine->scenes().Unloaded(handle);
}
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}
}  // namespace

// Stays true for an unloaded scene that is still remembered; use isLoaded to tell whether the
// scene is there.
bool Scene::IsValid() const { return Data(mHandle) != nullptr; }
bool Scene::isLoaded() const {
    auto* d = Data(mHandle);
    return d && d->loaded;
}
// Returns a reference, so the fallback must be a static string and not a temporary.
const std::string& Scene::name() const {
    auto* d = Data(mHandle);
    return d ? d->name : EmptyName();
}
int Scene::buildIndex() const {
    auto* d = Data(mHandle);
    return d ? d->buildIndex : -1;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* d = Data(mHandle);
    return d ? d->Roots() : std::vector<GameObject*>{};
}
// Builds the whole root vector just to count it, so keep the value rather than calling this in a
// loop condition.
int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

// --- The layer ---

std::shared_ptr<AsyncOperation> SceneManagerLayer::LoadSceneAsync(const SceneRequest& request) {
    return State().Request(request);
}

// --- Facade ---

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    SceneRequest request;
    request.name = std::string(name);
    request.mode = mode;
    return Layer().LoadSceneAsync(request);
}

// The name stays empty, which makes Resolve look it up from the index; the overload above does the
// reverse.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    SceneRequest request;
    request.buildIndex = buildIndex;
    request.mode = mode;
    return Layer().LoadSceneAsync(request);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneRequest request;
    request.buildIndex = buildIndex;
    request.mode = mode;
    return State().LoadNow(request);
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneRequest request;
    request.name = std::string(name);
    request.mode = mode;
    return State().LoadNow(request);
}

Scene SceneManager::GetActiveScene() { return Scene(Engine::Current().mActiveHandle); }

// Refuses scenes that are unknown, unloaded or persistent. Selecting the scene that is already
// active succeeds without raising the event. The handle is stored before the event, so listeners
// calling GetActiveScene see the new scene.
bool SceneManager::SetActiveScene(Scene scene) {
    Engine& engine = Engine::Current();
    SceneData* data = engine.FindSceneData(scene.handle());
    if (!data || !data->loaded || data->persistent) return false;
    Scene old = GetActiveScene();
    if (old == scene) return true;
    engine.mActiveHandle = scene.handle();
    State().activeSceneChanged.Invoke(old, scene);
    return true;
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : Engine::Current().SceneList()) n += s->persistent ? 0 : 1;
    return n;
}

// The index counts non-persistent scenes only: with a list of persistent P, then A and B, index 0
// gives A and index 1 gives B. A negative or too large index matches nothing and gives the invalid
// handle.
Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (auto& s : Engine::Current().SceneList()) {
        if (s->persistent) continue;
        if (i++ == index) return Scene(s->handle);
    }
    return Scene();
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : Engine::Current().SceneList())
        if (!s->persistent && s->name == name) return Scene(s->handle);
    return Scene();
}

// The check for a non-negative index keeps a query for -1, the value used for "no index", from
// matching a scene that carries it.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : Engine::Current().SceneList())
        if (!s->persistent && s->buildIndex == buildIndex && buildIndex >= 0) return Scene(s->handle);
    return Scene();
}

int SceneManager::sceneCountInBuildSettings() { return BuildList::kSceneCount; }

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return State().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return State().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return State().activeSceneChanged; }

void SceneManager::SetLayer(std::unique_ptr<SceneManagerLayer> layer) { LayerSlot() = std::move(layer); }

// Creates the base layer on demand, so passing null to SetLayer restores the default behaviour at
// the next load.
SceneManagerLayer& SceneManager::Layer() {
    auto& slot = LayerSlot();
    if (!slot) slot = std::make_unique<SceneManagerLayer>();
    return *slot;
}

void SceneManager::AddStartupHook(std::function<void()> hook) { StartupHooks().list.push_back(std::move(hook)); }

void SceneManager::ClearStartupHooks() {
    StartupHooks().list.clear();
    StartupHooks().ran = false;
}

void SceneManager::RunStartupHooks() {
    auto& hooks = StartupHooks();
    if (hooks.ran) return;
    // Set before the loop so that a hook which leads back here does not start the hooks a second
    // time.
    hooks.ran = true;
    for (auto& hook : hooks.list) hook();
}

// --- State ---

bool SceneManagerState::Resolve(SceneRequest& request) const {
    // A non-empty name wins and overwrites any index in the request; the index counts only when
    // the name is empty. Either way both fields are filled on success, and Activate relies on
    // that.
    if (!request.name.empty()) {
        request.buildIndex = BuildList::IndexOf(request.name);
    } else {
        request.name = std::string(BuildList::NameOf(request.buildIndex));
    }
    if (request.buildIndex < 0 || request.name.empty()) {
        Log::Error("Scene '" + request.name + "' (" + std::to_string(request.buildIndex) +
                   ") is not in the build list");
        return false;
    }
    return true;
}

// Returns null when the scene is not in the build list or another load is pending, so callers must
// check the result. Nothing is queued: the earlier load goes on and the new one is dropped.
std::shared_ptr<AsyncOperation> SceneManagerState::Request(const SceneRequest& original) {
    SceneRequest request = original;
    if (!Resolve(request)) return nullptr;
    if (mPending) {
        Log::Warning("Load of scene '" + request.name + "' ignored: '" + mPending->request.name +
                     "' is still loading");
        return nullptr;
    }
    mPending = std::make_unique<Pending>();
    mPending->request = request;
    mPending->operation = std::make_shared<AsyncOperation>();
    mPending->requestedFrame = Time::frameCount();
    return mPending->operation;
}

// Builds the scene before returning. A pending asynchronous load is neither checked nor cancelled,
// so it still activates in a later ProcessPendingLoads.
bool SceneManagerState::LoadNow(const SceneRequest& original) {
    SceneRequest request = original;
    if (!Resolve(request)) return false;
    Activate(request);
    return true;
}

void SceneManagerState::ProcessPendingLoads() {
    if (!mPending) return;
    auto& op = *mPending->operation;
    // Each call takes one step: from 0 the progress goes to 0.45, then to 0.9, and the third call
    // activates. At 0.9 the load waits for as long as mAllowActivation is false.
    if (op.mProgress < 0.9f) {
        op.mProgress = op.mProgress < 0.45f ? 0.45f : 0.9f;
        return;
    }
    if (!op.mAllowActivation) return;
    // Emptying mPending first lets the scene builder or an event listener request the next load.
    // The local pointer also keeps the operation behind op alive to the end of the function.
    auto pending = std::move(mPending);
    Activate(pending->request);
    op.mProgress = 1.0f;
    // Progress and the done flag are final before the event, so listeners see a finished
    // operation.
    op.mDone = true;
    op.completed.Invoke(op);
}

// Must mirror the conditions in ProcessPendingLoads; change both together.
bool SceneManagerState::ActivatesNext() const {
    return mPending && mPending->operation->mProgress >= 0.9f &&
           mPending->operation->mAllowActivation;
}

void SceneManagerState::Activate(const SceneRequest& request) {
    Engine& engine = Engine::Current();
    Scene oldActive = SceneManager::GetActiveScene();
    if (request.mode == LoadSceneMode::Single) {
        // The scenes are collected first because RemoveScene changes the list being walked.
        std::vector<SceneData*> old;
        for (auto& s : engine.SceneList())
            if (!s->persistent) old.push_back(s.get());
        for (auto* s : old) {
            // The handle is taken before removal, since s must not be used afterwards. Listeners
            // are told once the scene is already gone.
            Scene gone(s->handle);
            engine.RemoveScene(*s);
            sceneUnloaded.Invoke(gone);
        }
    }
    SceneData& data = engine.AddScene(request.name, request.buildIndex);
    Scene scene(data.handle);
    const bool becomesActive = request.mode == LoadSceneMode::Single;
    // Set before the builder runs, so code in the new scene already sees it as active. An additive
    // load leaves the active scene alone.
    if (becomesActive) engine.mActiveHandle = data.handle;

    // A builder may itself load a scene at once, so the outer building scene is saved and restored
    // instead of being reset to null.
    SceneData* outer = mBuilding;
    mBuilding = &data;
    engine.BeginDeferredAwake();
    try {
        BuildList::GetBuilder(request.buildIndex)(scene);
    } catch (...) {
        // An exception must also restore the building scene and close the deferred-awake section;
        // otherwise later loads would run inside a section that never ended.
        mBuilding = outer;
        engine.EndDeferredAwake();
        throw;
    }
    mBuilding = outer;
    engine.EndDeferredAwake();

    // Raised after deferred awakes end, with sceneLoaded ahead of activeSceneChanged. The old
    // handle passed to the latter may name a scene unloaded above.
    sceneLoaded.Invoke(scene, request.mode);
    if (becomesActive) activeSceneChanged.Invoke(oldActive, scene);
}

// Keeps only what a stale handle can still be asked: name, build index and the fact that it is not
// loaded. Entries are held by pointer, so references handed out by Scene::name survive growth of
// the vector.
void SceneManagerState::RememberUnloaded(const SceneData& scene) {
    auto copy = std::make_unique<SceneData>();
    copy->handle = scene.handle;
    copy->name = scene.name;
    copy->buildIndex = scene.buildIndex;
    copy->loaded = false;
    mUnloaded.push_back(std::move(copy));
}

const SceneData* SceneManagerState::Unloaded(int handle) const {
    for (auto& s : mUnloaded)
        if (s->handle == handle) return s.get();
    return nullptr;
}

}  // namespace engine
