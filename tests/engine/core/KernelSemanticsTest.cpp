/*
 * Pins down which hooks run, and when, as objects are activated, moved, removed, destroyed or
 * unloaded with their scene, and what happens when a routine's cleanup reaches into other
 * routines. Probe components write their hook calls into a log owned by KernelTest; a test empties
 * it with Take, does one thing and compares the exact lines that follow. Several cases rest on one
 * rule: Destroy on an object acts at once, while Destroy on a component waits for the end of the
 * frame. The routine test counts steps instead of log lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running test's log and is null outside a KernelTest, where Note drops the line.
std::vector<std::string>* sLog = nullptr;

void Note(const std::string& line) {
    if (sLog) sLog->push_back(line);
}

// The tag tells several probes in one log apart. It goes in through the constructor because Awake
// can run inside AddComponent, before the caller could set a field.
class Probe : public Behaviour {
public:
    explicit Probe(std::string name = "p") : tag(std::move(name)) {}
    std::string tag;
    void Awake() override { Note(tag + ".Awake"); }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override { Note(tag + ".Start"); }
    void Update() override { Note(tag + ".Update"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

// The EngineFixture is a local of each test body, so the engine goes down before TearDown clears
// the pointer, and a late hook still finds the log.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override { sLog = &log; }
    void TearDown() override { sLog = nullptr; }
    // Hands over the lines so far and leaves the log empty, so each comparison covers only what
    // happened since the last Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(KernelTest, AwakeWaitsForTheFirstActivationAndStartNeedsAnActiveEnabledBehaviour) {
    testkit::EngineFixture fx;
    auto* parent = GameObject::Create("parent");
    // Switched off before the child exists, so that AddComponent on the child does not wake the
    // probe.
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>("c");
    auto* offObject = GameObject::Create("off");
    offObject->SetActive(false);
    auto* off = offObject->AddComponent<Probe>("off");
    // Has to come before the first activation; on an active object OnEnable would already have run
    // inside AddComponent.
    off->SetEnabled(false);
    offObject->SetActive(true);
    fx.Step();
    // The disabled one wakes (its object is active) but is neither enabled, started nor updated.
    EXPECT_EQ(Take(), (Lines{"off.Awake"}));

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.Awake", "c.OnEnable"}));
    // Moving under an inactive parent disables; back under an active one enables again.
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    child->transform()->SetParent(hidden->transform());
    child->transform()->SetParent(parent->transform());
    EXPECT_EQ(Take(), (Lines{"c.OnDisable", "c.OnEnable"}));
    fx.Step();
    // Start was still owed. Being enabled and disabled again before the first frame neither ran it
    // nor lost it.
    EXPECT_EQ(Take(), (Lines{"c.Start", "c.Update"}));

    off->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"off.OnEnable"}));
    fx.Step();
    // off.Start comes even before the Update of c, the older object: starts that are due run ahead
    // of the frame's updates.
    EXPECT_EQ(Take(), (Lines{"off.Start", "c.Update", "off.Update"}));
}

TEST_F(KernelTest, RemovingAComponentWaitsForTheEndOfTheFrameDestroyingAnObjectDoesNot) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("go");
    auto* probe = go->AddComponent<Probe>();
    auto* box = go->AddComponent<BoxCollider>();
    fx.Step();
    Take();
    // Only queues the removal, so the probe still gets this frame's Update before OnDisable and
    // OnDestroy.
    Destroy(probe);
    EXPECT_TRUE(Take().empty());
    fx.Step();
    EXPECT_EQ(Take(), (Lines{"p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);

    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    // With no step in between, the ray already misses and a handle to the collider is empty. The
    // raw box pointer can still be given to Ref because the memory is kept until the end of the
    // frame.
    Destroy(go);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    EXPECT_FALSE(Ref<BoxCollider>(box));
}

// A component removed at the end of a frame that, on its way out, asks for another removal and
// destroys that component's object.
class ChainRemover : public Behaviour {
public:
    Behaviour* next = nullptr;
    void OnDestroy() override {
        // The order matters: the removal is queued first, then the object goes at once and leaves
        // that entry pointing at a dead component. next can still be read for the second call
        // because its own removal waits.
        Destroy(next);
        Destroy(next->gameObject());
    }
};

TEST_F(KernelTest, ARemovalAskedForOnAnObjectDestroyedAtTheEndOfTheFrameIsDropped) {
    testkit::EngineFixture fx;
    auto* remover = GameObject::Create("a")->AddComponent<ChainRemover>();
    auto* victim = GameObject::Create("b")->AddComponent<Probe>("b");
    remover->next = victim;
    fx.Step();
    Take();
    Destroy(remover);
    fx.Step();
    // The one OnDisable and OnDestroy pair comes from the object's destruction; the queued removal
    // adds nothing.
    EXPECT_EQ(Take(), (Lines{"b.Update", "b.OnDisable", "b.OnDestroy"}));
    fx.Step(2);  // the object's memory is gone; its pending removal must not be touched
    EXPECT_TRUE(Take().empty());
}

// Takes its whole object with it when it is removed.
class LastOut : public Probe {
public:
    LastOut() : Probe("last") {}
    void OnDestroy() override {
        // Logs first, because destroying the object runs the sibling's hooks inside this call.
        Probe::OnDestroy();
        Destroy(gameObject());
    }
};

TEST_F(KernelTest, AComponentWhoseRemovalDestroysItsObjectHearsOnDestroyOnce) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("go");
    Ref<GameObject> handle = go;
    auto* last = go->AddComponent<LastOut>();
    go->AddComponent<Probe>("sibling");
    fx.Step();
    Take();
    Destroy(last);
    fx.Step();
    // last is already on its way out when it destroys its object, so only the sibling gets its
    // hooks from that and last hears no second pair.
    EXPECT_EQ(Take(), (Lines{"last.Update", "sibling.Update", "last.OnDisable", "last.OnDestroy",
                             "sibling.OnDisable", "sibling.OnDestroy"}));
    EXPECT_FALSE(handle);
    fx.Step();
    EXPECT_TRUE(Take().empty());
}

// Leaves something behind when it goes, as effects and lazily made managers do.
class Spawner : public Behaviour {
public:
    void OnDestroy() override { GameObject::Create("left behind")->AddComponent<Probe>("left"); }
};

// Each one destroyed makes the next, so emptying a scene until nothing is left would go on forever
// without a limit.
class EndlessSpawner : public Behaviour {
public:
    void OnDestroy() override { GameObject::Create("again")->AddComponent<EndlessSpawner>(); }
};

TEST_F(KernelTest, ObjectsMadeWhileASceneUnloadsGoWithItThroughTheirHooks) {
    testkit::EngineFixture fx;
    SceneManager::LoadScene(1);
    GameObject::Create("spawner")->AddComponent<Spawner>();
    fx.Step();
    // Spawner logs nothing itself. All four lines belong to the object it made, which wakes during
    // the unload and is taken down again before LoadScene returns.
    SceneManager::LoadScene(2);
    EXPECT_EQ(Take(), (Lines{"left.Awake", "left.OnEnable", "left.OnDisable", "left.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("left behind"), nullptr);
    fx.Step(2);
    EXPECT_TRUE(Take().empty());

    // A chain that never ends is cut off; what it left is dropped, not kept running.
    GameObject::Create("endless")->AddComponent<EndlessSpawner>();
    LogCapture capture;
    SceneManager::LoadScene(3);
    EXPECT_TRUE(capture.Contains("still being made"));
    EXPECT_EQ(GameObject::Find("again"), nullptr);
    fx.Step(2);
}

struct Base : Behaviour {};

TEST_F(KernelTest, FindKeepsCreationOrderInsideTheScenesObjectsWereMovedTo) {
    testkit::EngineFixture fx;
    SceneManager::LoadScene(1);
    auto* first = GameObject::Create("first");
    auto* firstBase = first->AddComponent<Base>();
    auto* second = GameObject::Create("second");
    second->AddComponent<Base>();
    // The objects move in the reverse of their creation order, so a search that went by arrival
    // would find the Base on second.
    DontDestroyOnLoad(second);
    DontDestroyOnLoad(first);
    SceneManager::LoadScene(2);
    EXPECT_EQ(FindObjectOfType<Base>(), firstBase);
    EXPECT_EQ(FindObjectsOfType<Base>().size(), 2u);
}

TEST_F(KernelTest, HandlesToDeadObjectsAreEmptyWhereverTheyAreKept) {
    testkit::EngineFixture fx;
    // Static, so it outlives this test's engine; the clear at the end leaves no handle behind.
    static std::map<std::string, Ref<Probe>> registry;
    auto* probe = GameObject::Create("kept")->AddComponent<Probe>();
    registry["kept"] = probe;
    Ref<Probe> captured = probe;
    std::function<bool()> callback = [captured] { return static_cast<bool>(captured); };
    Event<> event;
    int calls = 0;
    // The subscription belongs to probe. Once probe is dead, Invoke does not call the lambda, and
    // the event no longer counts it as a subscriber.
    event.Subscribe(probe, [&] { ++calls; });
    Destroy(probe->gameObject());
    EXPECT_FALSE(registry["kept"]);
    EXPECT_FALSE(callback());
    event.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event.HasSubscribers());
    registry.clear();
}

TEST_F(KernelTest, AnInactiveTemplateKeepsItsStateAndWakesOnActivation) {
    testkit::EngineFixture fx;
    // The Probe is added while the root is still active, yet nothing is logged: hooks are held
    // back while the builder runs, and by its end the root is inactive.
    Resources::Register("Props/cone", [] {
        auto* root = GameObject::Create("cone");
        root->AddComponent<Probe>("cone");
        root->SetActive(false);
        return root;
    });
    GameObject* cone = Resources::Instantiate("Props/cone");
    ASSERT_NE(cone, nullptr);
    EXPECT_FALSE(cone->activeSelf());
    EXPECT_TRUE(Take().empty());
    cone->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"cone.Awake", "cone.OnEnable"}));
    Resources::Unregister("Props/cone");
}

}  // namespace

namespace {

class Runner : public Behaviour {
public:
    int steps = 0;
    // Counts before its first wait, and StartRoutine runs as far as that wait, so steps is 1 as
    // soon as StartRoutine returns. The loop has no exit, so only stopping the routine ends it.
    Routine Forever() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

// Cleanup that reaches into other objects when its routine ends.
struct HideOnExit {
    GameObject* other;
    ~HideOnExit() { other->SetActive(false); }
};

Routine GuardedWait(GameObject* other) {
    // The guard lives in the coroutine's frame. As the loop never ends, its destructor runs only
    // when the routine is stopped and the frame is destroyed.
    HideOnExit guard{other};
    for (;;) co_await NextFrame{};
}

// Cleanup that stops its own routine again (already ending) and starts a new one.
struct StopSelfOnExit {
    Runner* host;
    // A pointer, because the handle is known only after StartRoutine returns, when the routine has
    // already run its first step. It is read at exit.
    const RoutineHandle* self;
    ~StopSelfOnExit() {
        // Runs while this same routine is being stopped, so the second stop must do nothing rather
        // than destroy the frame twice.
        host->StopRoutine(*self);
        host->StartRoutine(host->Forever());
    }
};

Routine SelfStopping(Runner* host, const RoutineHandle* self) {
    StopSelfOnExit guard{host, self};
    for (;;) co_await NextFrame{};
}

TEST(RoutineCleanup, AGuardThatStopsOtherRoutinesWhenItsRoutineEndsIsSafe) {
    testkit::EngineFixture fx;
    auto* host = GameObject::Create("host");
    auto* guarded = host->AddComponent<Runner>();
    auto* otherObject = GameObject::Create("other");
    auto* other = otherObject->AddComponent<Runner>();
    auto* bystander = GameObject::Create("bystander")->AddComponent<Runner>();
    guarded->StartRoutine(GuardedWait(otherObject));
    other->StartRoutine(other->Forever());
    bystander->StartRoutine(bystander->Forever());
    fx.Step();
    host->SetActive(false);  // ends the guarded routine; its guard stops the other one
    EXPECT_FALSE(otherObject->activeSelf());
    fx.Step(2);
    // other counts 1 at its start and 1 in the first frame, then stops with its object. bystander
    // counts 1 + 1 + 2 = 4, and its routine is the one left in Count.
    EXPECT_EQ(other->steps, 2);
    EXPECT_EQ(bystander->steps, 4);
    EXPECT_EQ(fx.engine().routines().Count(), 1);

    // A routine that is over within its first step gives an empty handle.
    EXPECT_FALSE(bystander->StartRoutine([]() -> Routine { co_return; }()));
    EXPECT_TRUE(bystander->StartRoutine(bystander->Forever()));

    auto* keeper = GameObject::Create("keeper")->AddComponent<Runner>();
    RoutineHandle self;
    // self is still empty during the routine's first step; the guard does not read it until the
    // StopRoutine below.
    self = keeper->StartRoutine(SelfStopping(keeper, &self));
    keeper->StopRoutine(self);
    EXPECT_EQ(keeper->steps, 1);  // the routine its guard started ran its first step
    fx.Step();
    EXPECT_EQ(keeper->steps, 2);
}

}  // namespace
