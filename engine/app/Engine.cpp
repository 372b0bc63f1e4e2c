/*
 * Owns the game's subsystems, scenes and objects and drives them through Step, one frame at a
 * time. Behaviours reach the frame's passes through lists that OnComponentAttached fills and
 * Forget empties. Destroying an object runs its hooks and marks it at once, but its memory is
 * freed in EndOfFrame; removing a single component waits for EndOfFrame altogether. While
 * something is being built, wake-up calls are queued and run together when the building ends. Only
 * the queue of posted work is guarded by a lock, so the rest has to stay on one thread.
 */
#include "engine/app/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/dynamics/DynamicsWorld.h"
#include "engine/render/RenderServer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/tween/TweenScheduler.h"

namespace engine {
namespace {
Engine* sCurrent = nullptr;
}

// A null clock becomes a FakeClock. Members are built in declaration order, so the clock must be
// declared before the audio system, which reads it, and the render settings before the render
// server.
Engine::Engine(std::unique_ptr<Clock> clock)
    : mClock(clock ? std::move(clock) : std::make_unique<FakeClock>()),
      mPhysics(std::make_unique<PhysicsWorld>()),
      mDynamics(std::make_unique<DynamicsWorld>()),
      mScenes(std::make_unique<SceneManagerState>()),
      mInput(std::make_unique<InputState>()),
      mAudio(std::make_unique<AudioSystem>(mClock->Now())),
      mRenderSettings(std::make_unique<RenderSettingsData>()),
      mTweens(std::make_unique<TweenScheduler>()),
      mRender(std::make_unique<RenderServer>(*mRenderSettings, mTime)),
      mInputBackend(std::make_unique<NullInputBackend>()) {
    assert(sCurrent == nullptr && "one engine at a time");
    sCurrent = this;
    mTime.startClock = mTime.lastClock = mClock->Now();
    // The untitled scene new objects land in until a scene is loaded.
    mActiveHandle = AddScene("Untitled", -1).handle;
    auto& persistent = AddScene("DontDestroyOnLoad", -1);
    persistent.persistent = true;
    mPersistentHandle = persistent.handle;
}

// The current engine is cleared after the teardown, so code run by it can still reach
// Engine::Current.
Engine::~Engine() {
    DestroyAllSilently();
    if (sCurrent == this) sCurrent = nullptr;
}

// Null installs the null backend, so Step can poll without a check.
void Engine::SetInputBackend(std::unique_ptr<InputBackend> backend) {
    mInputBackend = backend ? std::move(backend) : std::make_unique<NullInputBackend>();
}

Engine& Engine::Current() {
    assert(sCurrent && "no engine is running");
    return *sCurrent;
}

Engine* Engine::CurrentOrNull() { return sCurrent; }

// Destroyed objects stay in the scene's list until the frame ends, so they are filtered out here.
std::vector<GameObject*> SceneData::Roots() const {
    std::vector<GameObject*> roots;
    for (auto& go : objects)
        if (!go->IsDestroyed() && !go->transform()->parent()) roots.push_back(go.get());
    return roots;
}

void Engine::DestroyAllSilently() {
    // Routines, tweens and queued wake-ups go first, so none is left to run on behaviours that are
    // freed below.
    mRoutines.Clear();
    mTweens->Clear();
    mAwakeQueue.clear();
    // Servers let go of everything still in the world; the game's own hooks do not run.
    for (auto& scene : mSceneList)
        for (auto& go : scene->objects)
            for (auto& c : go->mComponents) c->ExitWorld();
    // Clear writes into the behaviours' slot records, so it must run while they still exist.
    for (BehaviourList* list : Lists())
        list->Clear();
    mPendingRemovals.clear();
    // Children go before their parents so no object outlives the transform it points to.
    for (auto& scene : mSceneList) {
        for (auto it = scene->objects.rbegin(); it != scene->objects.rend(); ++it) (*it).reset();
        scene->objects.clear();
    }
    mGraveyard.clear();
    mPhysics->Clear();
    mDynamics->Clear();
}

void Engine::Boot() {
    if (mBooted) return;
    // Set before the hooks run, so a nested Boot returns at once.
    mBooted = true;
    SceneManager::RunStartupHooks();
    SceneManager::LoadScene(0);
}

void Engine::Quit() {
    // The size is read again on each turn, so behaviours added by a hook are called too.
    for (std::size_t i = 0; i < mBehaviours.size(); ++i)
        if (auto* b = mBehaviours[i]; b && b->IsAlive() && b->isActiveAndEnabled()) b->OnApplicationQuit();
    for (auto& scene : mSceneList)
        for (auto* root : scene->Roots()) DestroyObject(root);
    mApp.quitRequested = true;
    // Frees what was just destroyed now, without waiting for another Step.
    EndOfFrame();
}

// May be called from another thread. The work itself runs in RunQueued, on the thread that calls
// Step.
void Engine::PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(mQueueMutex);
    mQueued.push_back(std::move(work));
}

void Engine::NotifyPause(bool paused) {
    PostToMainThread([this, paused] {
        // Compared when the work runs, not when it is posted, so earlier notices have already
        // taken effect. A repeated state calls no hooks.
        if (mApp.paused == paused) return;
        mApp.paused = paused;
        for (std::size_t i = 0; i < mBehaviours.size(); ++i)
            if (auto* b = mBehaviours[i]; b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
    });
}

void Engine::NotifyFocus(bool focused) {
    PostToMainThread([this, focused] {
        // Unlike a pause, a focus notice reaches the behaviours even when the state has not
        // changed.
        mApp.focused = focused;
        for (std::size_t i = 0; i < mBehaviours.size(); ++i)
            if (auto* b = mBehaviours[i]; b && b->isActiveAndEnabled()) b->OnApplicationFocus(focused);
    });
}

void Engine::AdvanceTime() {
    const double now = mClock->Now();
    const float frameTime = 1.0f / static_cast<float>(mApp.targetFrameRate > 0 ? mApp.targetFrameRate : 60);
    // The first frame has no earlier one to measure from, so it gets the nominal length: a target
    // of 30 gives 1/30 s.
    float raw = mTime.frameCount == 0 ? frameTime : static_cast<float>(now - mTime.lastClock);
    // Never hand out a zero or negative frame time: the car divides by it.
    if (!(raw > 0.0f)) raw = frameTime;
    // A long stall is cut to the maximum. The excess is not made up later, since lastClock still
    // moves to now.
    raw = std::min(raw, mTime.maximumDeltaTime);
    mTime.lastClock = now;
    mTime.frameRealtime = now - mTime.startClock;
    mTime.unscaledDeltaTime = raw;
    mTime.deltaTime = raw * mTime.timeScale;
    mTime.time += mTime.deltaTime;
    mTime.unscaledTime += raw;
    // A running mean: a frame of 0.05 s after a steady 0.01 s gives 0.8 * 0.01 + 0.2 * 0.05 =
    // 0.018 s.
    mTime.smoothDeltaTime = mTime.frameCount == 0 ? mTime.deltaTime
                                                  : mTime.smoothDeltaTime * 0.8f + mTime.deltaTime * 0.2f;
    // Counted last, because zero marks the first frame in the tests above.
    ++mTime.frameCount;
}

void Engine::Step() {
    AdvanceTime();
    // Sounds run on the real clock, whatever the time scale.
    mAudio->Step(mClock->Now());
    const auto startFrame = [this] {
        // Runs before RunStarts counts its queue, so behaviours of a scene built here can get
        // their Start in this same frame.
        mScenes->ProcessPendingLoads();

        RunQueued();

        // Input is read ahead of the Start calls, so they and the updates work with this frame's
        // state.
        mInputBackend->Poll(*mInput);
        mInput->BeginFrame();
        RunStarts();
    };
    // A scene's set-up (its build, Awake and Start calls) stores what it writes in one
    // transaction: one sync for the lot rather than one per write.
    if (mScenes->ActivatesNext()) {
        auto batch = PlayerPrefs::Store().BeginBatch();
        startFrame();
        if (!batch.Commit()) Log::Error("The new scene's preference writes could not be stored");
    } else {
        startFrame();
    }
    mPhysics->DispatchTriggers();
    RunFixedSteps();

    CallStarted(mUpdates, &Behaviour::Update);
    // Routines and tweens step between the two update passes, so LateUpdate sees what they changed
    // this frame.
    mRoutines.ResumeAll();
    mTweens->Step(mTime.unscaledDeltaTime, mTime.deltaTime, mTime.frameCount);
    CallStarted(mLateUpdates, &Behaviour::LateUpdate);
    EndOfFrame();

    // Comes after EndOfFrame, so the memory of objects destroyed by these hooks is kept until the
    // next frame's end.
    CallStarted(mGuiCalls, &Behaviour::OnGUI);
    mRender->Frame();
}

void Engine::RunFixedSteps() {
    const double step = mTime.fixedDeltaTime;
    mTime.fixedTimeOwed += mTime.deltaTime;
    // No more steps in a frame than its longest allowed time holds; the rest is dropped.
    const int most = static_cast<int>(std::ceil(mTime.maximumDeltaTime / step));
    // A step due to within a rounding error runs now, so a frame of exactly one step never waits.
    for (int n = 0; n < most && mTime.fixedTimeOwed + step * 1e-3 >= step; ++n) {
        // Rounding may leave this slightly below zero, which the next frame's time makes up.
        mTime.fixedTimeOwed -= step;
        mTime.inFixedStep = true;
        // The hooks run ahead of the simulation, so what they set counts in this very step.
        CallStarted(mFixedUpdates, &Behaviour::FixedUpdate);
        mDynamics->Simulate(static_cast<float>(step));
        mTime.inFixedStep = false;
    }
    // A whole step is still owed only when the limit ended the loop. Dropping the debt keeps one
    // slow frame from burdening the following ones.
    if (mTime.fixedTimeOwed + step * 1e-3 >= step) mTime.fixedTimeOwed = 0;
}

void Engine::RunQueued() {
    // The two buffers trade places each frame, so posting settles into reusing their memory.
    {
        std::lock_guard lock(mQueueMutex);
        // The lock covers the swap only, so a job may post more work without a deadlock; that work
        // waits for the next frame.
        mRunning.swap(mQueued);
    }
    // Clearing in a destructor also covers a job that throws. Otherwise a later swap would hand
    // the old jobs back to mQueued and they would run again.
    struct Done {
        std::vector<std::function<void()>>& work;
        ~Done() { work.clear(); }
    } done{mRunning};
    for (auto& work : mRunning) work();
}

void Engine::CallStarted(const BehaviourList& list, void (Behaviour::*hook)()) {
    // Taken before the pass, so behaviours that a hook adds at the end wait for the next one. The
    // second bound in the loop covers a list that shrinks meanwhile.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Behaviour* b = list[i];
        // Slots emptied by a removal during the pass read as null. Testing mStarted keeps these
        // hooks from running ahead of Start.
        if (b && b->mStarted && b->isActiveAndEnabled()) (b->*hook)();
    }
}

void Engine::RunStarts() {
    const std::size_t count = mStartQueue.size();
    for (std::size_t i = 0; i < count && i < mStartQueue.size(); ++i) {
        Behaviour* b = mStartQueue[i];
        // A behaviour that is not awake or not active stays queued and is looked at again each
        // frame, so one enabled later still gets its Start.
        if (!b || b->mStarted || !b->mAwoken || !b->isActiveAndEnabled()) continue;
        // Marked and taken off the queue before the call, so a Start that throws or destroys its
        // own object is not repeated.
        b->mStarted = true;
        mStartQueue.Remove(b);
        b->Start();
    }
}

void Engine::Forget(Behaviour* b) {
    for (BehaviourList* list : Lists())
        list->Remove(b);
}

// Splits the list in one pass, keeping the order of the living: from [A, dead, C], A stays at 0, C
// moves from 2 to 1 and the tail is erased.
void Engine::BuryDestroyed(SceneData& scene) {
    scene.hasDestroyed = false;
    auto& objects = scene.objects;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->IsDestroyed())
            mGraveyard.push_back(std::move(objects[i]));
        else if (kept++ != i)
            objects[kept - 1] = std::move(objects[i]);
    }
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(kept), objects.end());
}

void Engine::EndOfFrame() {
    // Deferred component removals.
    auto removals = std::move(mPendingRemovals);
    // Removals requested by the hooks below gather here for the next frame, while this frame works
    // on its own copy.
    mPendingRemovals.clear();
    for (Component* c : removals) {
        GameObject* go = c->gameObject();
        // The hook of an earlier removal may have destroyed this object. Its memory lasts until
        // mGraveyard is cleared below, so these flags can still be read.
        if (!go || go->IsDestroyed() || !c->IsAlive()) continue;
        Behaviour* b = c->AsBehaviour();
        if (b) Deactivate(b);
        c->ExitWorld();
        if (b) {
            RunOnDestroy(b);
            Forget(b);
        }
        auto& comps = go->mComponents;
        auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
        if (it != comps.end()) {
            // Taken out of the vector before it is freed, so a destructor that walks the object's
            // components does not meet a half-erased entry.
            std::unique_ptr<Component> doomed = std::move(*it);
            comps.erase(it);
            doomed.reset();
        }
    }
    for (auto& scene : mSceneList)
        if (scene->hasDestroyed) BuryDestroyed(*scene);
    // Within Step no pass over the lists is under way at this point, so slots can be renumbered.
    for (BehaviourList* list : Lists())
        list->Compact();
    mPhysics->Compact();
    mGraveyard.clear();
}

SceneData& Engine::AddScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = mNextSceneHandle++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    // Each scene has its own allocation, so this reference stays valid when the list grows or
    // shifts.
    SceneData& ref = *scene;
    // Keep the persistent scene last in search order.
    auto pos = mSceneList.end();
    if (mPersistentHandle != 0 && !mSceneList.empty() && mSceneList.back()->persistent) pos = mSceneList.end() - 1;
    mSceneList.insert(pos, std::move(scene));
    return ref;
}

void Engine::RemoveScene(SceneData& scene) {
    // An OnDestroy may make new objects, which land in this scene: they go with it, hooks and
    // all. A chain that never stops making them is cut off and the rest dropped without hooks.
    constexpr int kMaxPasses = 64;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // Roots leaves out destroyed objects, so each further pass sees only what the hooks of the
        // last one made.
        const std::vector<GameObject*> roots = scene.Roots();
        if (roots.empty()) break;
        for (auto* root : roots) DestroyObject(root);
    }
    for (auto& go : scene.objects) {
        if (go->IsDestroyed()) continue;
        Log::Error("Object '" + go->name() + "' was still being made while its scene unloaded; dropped");
        go->mDestroyed = true;
        for (auto& c : go->mComponents) {
            if (Behaviour* b = c->AsBehaviour()) {
                mRoutines.StopAll(b);
                Forget(b);
            }
            c->ExitWorld();
            c->MarkDestroyed();
        }
        go->MarkDestroyed();
        go->mActiveInHierarchy = false;
    }
    std::erase_if(mPendingRemovals, [](Component* c) { return !c->IsAlive(); });
    // Handed over rather than freed, because a hook further up the call stack may still be running
    // on one of them.
    for (auto& go : scene.objects) mGraveyard.push_back(std::move(go));
    scene.objects.clear();
    scene.loaded = false;
    // Erasing the entry frees the SceneData, so the caller's reference is dead afterwards;
    // RememberUnloaded gets to read it first.
    std::erase_if(mSceneList, [&](auto& s) {
        if (s.get() != &scene) return false;
        mScenes->RememberUnloaded(*s);
        return true;
    });
}

SceneData* Engine::FindSceneData(int handle) {
    for (auto& s : mSceneList)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// Relies on the persistent scene, added in the constructor, staying in the list for the engine's
// whole life.
SceneData& Engine::PersistentScene() { return *FindSceneData(mPersistentHandle); }

// A scene under construction takes new objects first, then the active one. The front of the list
// serves when the active handle no longer finds a scene.
SceneData& Engine::CreationScene() {
    if (auto* building = mScenes->BuildingScene()) return *building;
    if (auto* active = FindSceneData(mActiveHandle)) return *active;
    return *mSceneList.front();
}

void Engine::OnComponentAttached(Component* component) {
    Behaviour* b = component->AsBehaviour();
    if (b) {
        mBehaviours.Add(b);
        mStartQueue.Add(b);
        // The hook bits keep a behaviour out of passes it has no use for.
        if (component->mFrameHooks & kHookUpdate) mUpdates.Add(b);
        if (component->mFrameHooks & kHookLateUpdate) mLateUpdates.Add(b);
        if (component->mFrameHooks & kHookOnGUI) mGuiCalls.Add(b);
        if (component->mFrameHooks & kHookFixedUpdate) mFixedUpdates.Add(b);
    }
    // On an inactive object the component has still joined the lists, as the passes test for
    // activity themselves, but it does not wake yet.
    if (!component->gameObject()->activeInHierarchy()) return;
    component->RefreshWorld();
    if (b) Activate(b);
}

void Engine::QueueAwake(Behaviour* behaviour) { mAwakeQueue.emplace_back(behaviour); }

void Engine::Activate(Behaviour* b) {
    if (DeferringAwake()) {
        QueueAwake(b);
        return;
    }
    if (!b->IsAlive() || !b->gameObject()->activeInHierarchy()) return;
    if (!b->mAwoken) {
        // Both flags in this method are set ahead of their hooks, so a hook that leads back here
        // does not run a second time.
        b->mAwoken = true;
        b->Awake();
    }
    // Tested afresh, because Awake may have disabled or destroyed the behaviour, or switched its
    // object off.
    if (b->IsAlive() && b->mEnabled && !b->mEnableCalled && b->gameObject()->activeInHierarchy()) {
        b->mEnableCalled = true;
        b->OnEnable();
    }
}

void Engine::Deactivate(Behaviour* b) {
    mRoutines.StopAll(b);
    // OnDisable only answers an OnEnable that was made, so repeated calls just stop the routines.
    if (b->mEnableCalled) {
        b->mEnableCalled = false;
        b->OnDisable();
    }
}

void Engine::RunOnDestroy(Behaviour* b) {
    // A behaviour that never woke gets no OnDestroy.
    if (!b->mAwoken) return;
    b->mAwoken = false;  // its OnDestroy may destroy the object, which must not call it again
    b->OnDestroy();
}

void Engine::EndDeferredAwake() {
    // Deferrals nest and only the outermost end runs the queue: after two begins, the first end
    // takes the count from 2 to 1 and returns.
    if (--mDeferAwake > 0) return;
    // Awakes first for everything built, then OnEnables, in creation order.
    auto queue = std::move(mAwakeQueue);
    // The count is zero by now, so objects made by the hooks below wake at once instead of joining
    // this queue.
    mAwakeQueue.clear();
    for (auto& ref : queue) {
        Behaviour* b = ref.get();
        if (!b || b->mAwoken || !b->gameObject()->activeInHierarchy()) continue;
        b->mAwoken = true;
        b->Awake();
    }
    for (auto& ref : queue) {
        // Looked up again, since an Awake in the first pass may have destroyed a behaviour queued
        // here.
        Behaviour* b = ref.get();
        if (!b || !b->mAwoken) continue;
        if (b->mEnabled && !b->mEnableCalled && b->gameObject()->activeInHierarchy()) {
            b->mEnableCalled = true;
            b->OnEnable();
        }
    }
}

// Works in passes over the whole subtree: mark, disable and leave the world, OnDestroy, then
// forget. By the time an OnDestroy runs, the behaviours found in the tree have all been disabled.
void Engine::DestroyObject(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // The whole subtree, parents before children.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->IsDestroyed()) continue;
        tree.push_back(go);
        auto& children = go->transform()->Children();
        // Pushed in reverse so that siblings come off the stack in order: for A and B, B goes on
        // first and A is popped first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // Marked before any hook runs, so a nested DestroyObject on part of this tree returns at its
    // first test.
    for (auto* go : tree) go->mDestroyed = true;
    for (auto* go : tree) {
        // Indexed, with the size read on each turn, because a hook may attach a component and move
        // the vector's storage.
        for (std::size_t i = 0; i < go->mComponents.size(); ++i) {
            Component* c = go->mComponents[i].get();
            if (Behaviour* b = c->AsBehaviour()) Deactivate(b);
            c->ExitWorld();
        }
    }
    for (auto* go : tree) {
        for (std::size_t i = 0; i < go->mComponents.size(); ++i)
            if (Behaviour* b = go->mComponents[i]->AsBehaviour()) RunOnDestroy(b);
    }
    for (auto* go : tree) {
        for (auto& c : go->mComponents) {
            // Routines started by OnDisable or OnDestroy die here too.
            if (Behaviour* b = c->AsBehaviour()) {
                Forget(b);
                mRoutines.StopAll(b);
            }
            // Repeated for components the hooks attached meanwhile: their object still counts as
            // active until the end of this loop.
            c->ExitWorld();
            c->MarkDestroyed();
        }
        go->MarkDestroyed();
        go->mActiveInHierarchy = false;
    }
    // Their memory may be freed before the next end of frame looks at pending removals.
    std::erase_if(mPendingRemovals, [](Component* c) { return !c->IsAlive(); });
    // Only the top object is unlinked; links inside the subtree stay as they are until the memory
    // goes.
    if (auto* parent = object->transform()->mParent) {
        std::erase(parent->mChildren, object->transform());
        object->transform()->mParent = nullptr;
        object->transform()->MarkPoseStale();
    }
    // Memory stays until the end of the frame, so code that is still running on it is safe.
    for (auto* go : tree)
        if (go->mScene) go->mScene->hasDestroyed = true;
}

void Engine::DestroyComponent(Component* component) {
    if (!component || !component->IsAlive()) return;
    // Other code here uses an object's transform without a check, so it must last as long as the
    // object.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A Transform cannot be removed from its object");
        return;
    }
    // The flag stops a second request from queuing the component twice, and CloneObject reads it
    // to leave the component out.
    if (component->mRemovePending) return;
    component->mRemovePending = true;
    mPendingRemovals.push_back(component);
}

void Engine::MoveToScene(GameObject* root, SceneData& scene) {
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        tree.push_back(go);
        for (auto* child : go->transform()->Children()) stack.push_back(child->gameObject());
    }
    for (auto* go : tree) {
        SceneData* from = go->mScene;
        // Objects already in the target are skipped, so the two lists used below are different
        // ones.
        if (from == &scene) continue;
        auto it = std::find_if(from->objects.begin(), from->objects.end(), [go](auto& p) { return p.get() == go; });
        if (it == from->objects.end()) continue;
        // Keep creation order in the target scene: searches walk scenes in that order.
        auto at = std::upper_bound(scene.objects.begin(), scene.objects.end(), go->InstanceId(),
                                   [](std::uint64_t id, auto& p) { return id < p->InstanceId(); });
        // With ids 3, 7 and 9 in place, id 8 goes in before 9. The emptied entry in the old list
        // is erased afterwards.
        scene.objects.insert(at, std::move(*it));
        from->objects.erase(it);
        go->mScene = &scene;
    }
}

// A copy of a live object tree: every component that can be copied, then each told which
// objects of the copy stand for the original's, before any of them wakes.
GameObject* Engine::CloneObject(const GameObject* original, Transform* parent) {
    // Until the matching end below, Activate only queues behaviours, so no Awake sees a half-built
    // tree.
    BeginDeferredAwake();
    CloneMap map;
    std::vector<std::pair<const GameObject*, GameObject*>> made;

    std::function<GameObject*(const GameObject*, Transform*, bool)> copyTree =
        [&](const GameObject* src, Transform* into, bool isRoot) -> GameObject* {
        GameObject* dst =
            GameObject::Create(isRoot ? src->name() + "(Clone)" : src->name(), nullptr);
        dst->mLayer = src->mLayer;
        dst->mTag = src->mTag;
        dst->mActiveSelf = src->mActiveSelf;
        Transform* t = dst->transform();
        t->mLocalPosition = src->transform()->mLocalPosition;
        t->mLocalRotation = src->transform()->mLocalRotation;
        t->mLocalScale = src->transform()->mLocalScale;
        // Create was given no parent, so the copy may have landed in another scene than its
        // parent. It is moved while it is still a single object.
        if (into) {
            if (into->gameObject()->mScene != dst->mScene)
                MoveToScene(dst, *into->gameObject()->mScene);
            t->mParent = into;
            into->mChildren.push_back(t);
        }
        t->MarkPoseStale();
        // The links were set directly, so activity is worked out here. It must be settled before
        // components attach, since OnComponentAttached reads it to decide whether to wake them.
        const bool parentActive = into ? into->gameObject()->activeInHierarchy() : true;
        dst->mActiveInHierarchy = parentActive && dst->mActiveSelf;
        t->RefreshWorld();
        map.Add(src, dst);
        map.Add(src->transform(), t);
        made.emplace_back(src, dst);
        for (auto& c : src->mComponents) {
            // The new object already has its Transform, whose values were copied above.
            if (c.get() == src->mTransform || c->mRemovePending) continue;
            if (!c->mCloner) {
                Log::Warning("Component " + c->TypeName() + " on '" + src->name() +
                             "' cannot be copied");
                continue;
            }
            Component* cc = c->mCloner(*c, *dst);
            map.Add(c.get(), cc);
            OnComponentAttached(cc);
        }
        // Children follow their parent's components, so parents come first in the awake queue.
        for (auto* child : src->transform()->Children()) copyTree(child->gameObject(), t, false);
        return dst;
    };

    GameObject* root = copyTree(original, parent, true);
    // Waits for the finished map, because a component may refer to an object copied later than
    // itself.
    for (auto& [src, dst] : made)
        for (auto& c : dst->mComponents) c->OnCloned(map);
    EndDeferredAwake();
    return root;
}

}  // namespace engine
