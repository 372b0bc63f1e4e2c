#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/BehaviourList.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;
class PhysicsWorld;
class DynamicsWorld;
class SceneManagerState;
class InputState;
class AudioSystem;
class InputBackend;
class RenderServer;
struct RenderSettingsData;
class TweenScheduler;

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    bool persistent = false;
    // Creation order. A destroyed object stays (flagged) until the end of the frame.
    std::vector<std::unique_ptr<GameObject>> objects;
    bool hasDestroyed = false;

    // Live objects without a parent, in creation order.
    std::vector<GameObject*> Roots() const;
};

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double frameRealtime = 0;  // real time at the start of the current frame
    double startClock = 0;
    double lastClock = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    // The physics step, in scaled seconds; the frame runs as many as its scaled time holds.
    float fixedDeltaTime = 0.02f;
    double fixedTimeOwed = 0;
    bool inFixedStep = false;
    int frameCount = 0;
};

struct AppState {
    int targetFrameRate = 60;
    int qualityLevel = 2;
    std::vector<std::string> qualityNames{"Low", "Medium", "High"};
    std::string systemLanguage = "English";
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 96;
    bool neverSleep = false;
    bool paused = false;
    bool quitRequested = false;
    bool focused = true;
    std::string dataPath;
};

// The running engine: scenes and their objects, the frame loop, time, routines, physics queries.
// One exists at a time; the static facades (Time, SceneManager, Physics, Application) read it.
class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs the start-up hooks once, then loads scene 0 directly.
    void Boot();
    // One frame: audio (on real time), scene activation, queued callbacks, input, Start,
    // triggers, fixed steps (FixedUpdate and the simulation), Update, routines, tweens,
    // LateUpdate, end-of-frame work, the immediate-mode GUI pass, render.
    void Step();
    // Quit as the platform does it: OnApplicationQuit, then every object is destroyed with hooks.
    void Quit();

    Clock& clock() { return *mClock; }
    TimeState& time() { return mTime; }
    AppState& app() { return mApp; }
    RoutineScheduler& routines() { return mRoutines; }
    TweenScheduler& tweens() { return *mTweens; }
    PhysicsWorld& physics() { return *mPhysics; }
    DynamicsWorld& dynamics() { return *mDynamics; }
    SceneManagerState& scenes() { return *mScenes; }
    InputState& input() { return *mInput; }
    AudioSystem& audio() { return *mAudio; }
    RenderSettingsData& renderSettings() { return *mRenderSettings; }
    RenderServer& render() { return *mRender; }

    // The devices Step polls into the input state just before the frame's view is fixed; the
    // default polls nothing (tests inject into input() directly). Nothing installs that again.
    void SetInputBackend(std::unique_ptr<InputBackend> backend);
    InputBackend& inputBackend() { return *mInputBackend; }

    // Platform callbacks from other threads land here and run at the start of a later frame.
    void PostToMainThread(std::function<void()> work);
    // The window was minimised or the process told to pause (not mere focus loss).
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    // --- object model, used by GameObject and the facades ---
    SceneData& CreationScene();
    SceneData* FindSceneData(int handle);
    SceneData& PersistentScene();
    const std::vector<std::unique_ptr<SceneData>>& SceneList() const { return mSceneList; }
    SceneData& AddScene(std::string name, int buildIndex);
    void RemoveScene(SceneData& scene);

    void OnComponentAttached(Component* component);
    void DestroyObject(GameObject* object);
    void DestroyComponent(Component* component);
    void DestroyImmediate(GameObject* object) { DestroyObject(object); }
    void MoveToScene(GameObject* root, SceneData& scene);
    // Deep copy of a live object and its children; Awakes of the copy run when it is complete.
    GameObject* CloneObject(const GameObject* original, Transform* parent);

    // While a scene or template is being built, Awake and OnEnable wait until it is complete,
    // so that builders can set values first.
    void BeginDeferredAwake() { ++mDeferAwake; }
    void EndDeferredAwake();
    bool DeferringAwake() const { return mDeferAwake > 0; }
    void QueueAwake(Behaviour* behaviour);
    // Awake (once) and OnEnable for a behaviour on an object that is active in the hierarchy;
    // queued instead while Awakes are deferred.
    void Activate(Behaviour* behaviour);
    // The way out of Activate: routines stop, and OnDisable runs if OnEnable did.
    void Deactivate(Behaviour* behaviour);

    // Every behaviour, in creation order; a slot is empty from its destruction to the end of the
    // frame.
    const std::vector<Behaviour*>& Behaviours() const { return mBehaviours.items(); }

private:
    void AdvanceTime();
    // The fixed steps the frame's scaled time has made due: FixedUpdate, then the simulation.
    void RunFixedSteps();
    void RunStarts();
    void RunQueued();
    // Calls a per-frame hook on every started, active and enabled behaviour of the list there was
    // when the pass began.
    void CallStarted(const BehaviourList& list, void (Behaviour::*hook)());
    std::array<BehaviourList*, 6> Lists() {
        return {&mBehaviours, &mStartQueue, &mUpdates, &mLateUpdates, &mGuiCalls, &mFixedUpdates};
    }
    // Out of every list (the gaps close at the end of the frame).
    void Forget(Behaviour* behaviour);
    // Frees the memory of the scene's destroyed objects, keeping the order of the others.
    void BuryDestroyed(SceneData& scene);
    // OnDestroy, once, for a behaviour whose Awake ran.
    static void RunOnDestroy(Behaviour* behaviour);
    void EndOfFrame();
    void DestroyAllSilently();

    std::unique_ptr<Clock> mClock;
    TimeState mTime;
    AppState mApp;
    RoutineScheduler mRoutines;
    std::unique_ptr<PhysicsWorld> mPhysics;
    std::unique_ptr<DynamicsWorld> mDynamics;
    std::unique_ptr<SceneManagerState> mScenes;
    std::unique_ptr<InputState> mInput;
    std::unique_ptr<AudioSystem> mAudio;
    std::unique_ptr<RenderSettingsData> mRenderSettings;
    std::unique_ptr<TweenScheduler> mTweens;
    std::unique_ptr<RenderServer> mRender;
    std::unique_ptr<InputBackend> mInputBackend;

    std::vector<std::unique_ptr<SceneData>> mSceneList;  // load order; the persistent one last
    int mNextSceneHandle = 1;
    int mPersistentHandle = 0;
    int mActiveHandle = 0;
    std::vector<std::unique_ptr<GameObject>> mGraveyard;
    std::vector<Component*> mPendingRemovals;
    // Creation order in each; the ids pick a behaviour's slot record.
    BehaviourList mBehaviours{0};
    BehaviourList mStartQueue{1};  // not yet started
    BehaviourList mUpdates{2};     // classes that override the hook
    BehaviourList mLateUpdates{3};
    BehaviourList mGuiCalls{4};
    BehaviourList mFixedUpdates{5};
    std::vector<Ref<Behaviour>> mAwakeQueue;
    int mDeferAwake = 0;
    bool mBooted = false;

    std::mutex mQueueMutex;
    std::vector<std::function<void()>> mQueued;
    std::vector<std::function<void()>> mRunning;  // this frame's queued work while it runs

    friend class SceneManager;
    friend class SceneManagerState;
};

}  // namespace engine
