/*
 * Checks scene loading, object lookup and cloning by recording what components see while the
 * engine steps. An asynchronous load returns a handle that advances with each step, waits for
 * permission to activate, then replaces the old scene and starts the new one. Scenes get their
 * content from builders registered by build index, and templates come from factories registered by
 * path. Behaviours report their callbacks to an event list shared through a global pointer, which
 * the test fixture sets before each test and clears after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "tests/engine/storage/StorageTestSupport.h"

using namespace engine;

namespace {

// Points to the event list of the running test and is null between tests. Listener writes through
// it unchecked, so it may be used only in SceneLoadTest tests.
std::vector<std::string>* sEvents = nullptr;

class Listener : public Behaviour {
public:
    // Subscribes during Awake, early enough to hear about the very load that creates the object.
    // The subscriptions are made in the name of this object.
    void Awake() override {
        SceneManager::sceneLoaded().Subscribe(this, [](Scene s, LoadSceneMode) { sEvents->push_back("loaded:" + s.name()); });
        SceneManager::activeSceneChanged().Subscribe(
            this, [](Scene from, Scene to) { sEvents->push_back("active:" + from.name() + ">" + to.name()); });
        sEvents->push_back("Awake");
    }
    void OnEnable() override { sEvents->push_back("OnEnable"); }
    void Start() override { sEvents->push_back("Start"); }
    void OnDestroy() override { sEvents->push_back("OnDestroy:" + gameObject()->scene().name()); }
};

// Notes each request and passes it on to the base class, so loads still happen. A request without
// a name is noted by its build index.
class Layer : public SceneManagerLayer {
public:
    std::vector<std::string>* seen;
    explicit Layer(std::vector<std::string>* s) : seen(s) {}
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const SceneRequest& request) override {
        seen->push_back(request.name.empty() ? std::to_string(request.buildIndex) : request.name);
        return SceneManagerLayer::LoadSceneAsync(request);
    }
};

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override { sEvents = &events; }
    // The engine fixtures are local to the test bodies, so they are gone before this runs and no
    // callback meets the null pointer.
    void TearDown() override { sEvents = nullptr; }
    std::vector<std::string> events;
};

TEST_F(SceneLoadTest, ProgressHoldsAtNinetyPercentUntilActivationThenTheNewSceneStarts) {
    testkit::EngineFixture fx;
    fx.LoadScene(1, [](Scene) { GameObject::Create("old")->AddComponent<Listener>(); });
    // Index 8 is the scene named Menu, which is loaded by name below.
    BuildList::SetBuilder(8, [](Scene) { GameObject::Create("new")->AddComponent<Listener>(); });
    // Lets the old listener start first. The list is then cleared, so it holds only what the
    // switch causes.
    fx.Step();
    events.clear();

    auto op = SceneManager::LoadSceneAsync("Menu");
    ASSERT_TRUE(op);
    // Lets the load advance but keeps the old scene in place until it is allowed to finish.
    op->SetAllowSceneActivation(false);
    fx.Step();
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 0.9f);
    // More than enough steps to finish loading, so progress staying at 0.9 shows that only the
    // activation is being held.
    fx.Step(10);
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(events.empty());

    op->SetAllowSceneActivation(true);
    // One step covers the whole switch: removing the old scene, building the new one and running
    // its Start.
    fx.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    // The old scene's objects go first; handlers subscribed in the new Awakes hear the load.
    EXPECT_EQ(events, (std::vector<std::string>{"OnDestroy:Splash", "Awake", "OnEnable", "loaded:Menu",
                                                "active:Splash>Menu", "Start"}));
}

// Writes the preferences a scene sets up as it starts, and one more each frame after.
class SetUpWriter : public Behaviour {
public:
    void Awake() override { PlayerPrefs::Store().SetInt("awake", 1); }
    void Start() override { PlayerPrefs::Store().SetInt("start", 2); }
    // Stores a running count, so the final value tells how many Updates were written.
    void Update() override { PlayerPrefs::Store().SetInt("update", ++mFrames); }

private:
    int mFrames = 0;
};

TEST_F(SceneLoadTest, WhatANewSceneWritesAsItStartsIsOneTransaction) {
    testkit::EngineFixture fx;
    engine::testing::TempFolder folder;
    auto opened = SqlitePreferenceStore::Open(folder / "prefs.db");
    ASSERT_NE(opened, nullptr);
    // Kept for counting commits, as PlayerPrefs owns the store after the next line. It is not used
    // once the store has been replaced.
    SqlitePreferenceStore* store = opened.get();
    PlayerPrefs::SetStore(std::move(opened));
    BuildList::SetBuilder(8, [](Scene) {
        PlayerPrefs::Store().SetString("built", "menu");
        PlayerPrefs::Store().SetFloat("level", 0.5f);
        GameObject::Create("writer")->AddComponent<SetUpWriter>();
    });
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Menu"));
    // Stops right after the step in which Menu becomes active. That step also runs the writer's
    // Awake, Start and first Update.
    fx.StepUntil([] { return SceneManager::GetActiveScene().name() == "Menu"; }, 20);
    const std::uint64_t afterStart = store->CommitCount();
    fx.Step(2);
    // One for the set-up (builder, Awake and Start), one for the first Update after it; later
    // writes are each their own.
    EXPECT_EQ(afterStart, 2u);
    // Two more steps run one Update each, and each Update writes once.
    EXPECT_EQ(store->CommitCount() - afterStart, 2u);
    // Takes the first store out of use before the file is opened again, so the values below are
    // read back from disk.
    PlayerPrefs::SetStore(nullptr);

    auto reopened = SqlitePreferenceStore::Open(folder / "prefs.db");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->FindString("built"), "menu");
    EXPECT_EQ(reopened->FindInt("awake"), 1);
    EXPECT_EQ(reopened->FindInt("start"), 2);
    // One Update in the step that activated the scene and two in the steps after it.
    EXPECT_EQ(reopened->FindInt("update"), 3);
    // Leaves a store in memory installed instead of none.
    PlayerPrefs::SetStore(std::make_unique<MemoryPreferenceStore>());
}

TEST_F(SceneLoadTest, UnknownScenesAndLoadsWhilePendingChangeNothing) {
    testkit::EngineFixture fx;
    LogCapture log;
    // Neither an unknown name nor an unknown index gives a handle to wait for.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
    auto first = SceneManager::LoadSceneAsync(2);
    ASSERT_TRUE(first);
    // The first load is still pending, so this one is refused and logged. The active scene in the
    // end is the one from the first request.
    EXPECT_EQ(SceneManager::LoadSceneAsync(3), nullptr);
    EXPECT_TRUE(log.Contains("ignored"));
    fx.StepUntil([&] { return first->isDone(); });
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Highway");
}

TEST_F(SceneLoadTest, TheLayerOverrideSeesEveryAsyncLoadButNotTheDirectOne) {
    testkit::EngineFixture fx;
    std::vector<std::string> seen;
    bool hookRan = false;
    // Installed before Boot, so the layer would also see an asynchronous load made while booting.
    SceneManager::SetLayer(std::make_unique<Layer>(&seen));
    SceneManager::AddStartupHook([&] { hookRan = true; });
    fx.engine().Boot();
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    auto op = SceneManager::LoadSceneAsync("Splash");
    fx.StepUntil([&] { return op->isDone(); });
    // Loading became active during Boot but is missing here, because a direct load does not pass
    // through the layer.
    EXPECT_EQ(seen, (std::vector<std::string>{"Splash"}));
}

TEST_F(SceneLoadTest, PersistentObjectsAndTheirRoutinesSurviveLoads) {
    testkit::EngineFixture fx;
    SceneManager::LoadScene(1);
    auto* keep = GameObject::Create("keep");
    auto* child = GameObject::Create("child", keep->transform());
    auto* gone = GameObject::Create("gone");
    // Marks only the parent; the child survives because it belongs to it.
    DontDestroyOnLoad(keep);
    SceneManager::LoadScene(2);
    EXPECT_FALSE(keep->IsDestroyed());
    EXPECT_FALSE(child->IsDestroyed());
    // A Ref to a destroyed object tests as false.
    EXPECT_FALSE(Ref<GameObject>(gone));
    EXPECT_EQ(GameObject::Find("child"), child);
}

TEST(Find, ActiveObjectsInSceneThenCreationOrderDerivedTypesMatch) {
    testkit::EngineFixture fx;
    struct Base : Behaviour {};
    struct Derived : Base {};
    // Created first, so it would be the first match if inactive objects counted.
    auto* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Base>();
    hidden->SetActive(false);
    auto* d = GameObject::Create("d")->AddComponent<Derived>();
    GameObject::Create("b")->AddComponent<Base>();
    EXPECT_EQ(FindObjectOfType<Base>(), d);
    EXPECT_EQ(CountObjectsOfType<Base>(), 2);
    // Passing true counts inactive objects too, which adds the hidden one: 3 instead of 2.
    EXPECT_EQ(CountObjectsOfType<Base>(true), 3);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}

TEST(Find, ChildrenByNameOrPathAndComponentsInChildren) {
    testkit::EngineFixture fx;
    struct Part : Behaviour {};
    auto* car = GameObject::Create("Car");
    auto* vehicle = GameObject::Create("Vehicle", car->transform());
    auto* body = GameObject::Create("Body", vehicle->transform());
    auto* part = body->AddComponent<Part>();
    // The path is relative to the car, with one slash for each level down.
    EXPECT_EQ(car->transform()->Find("Vehicle/Body"), body->transform());
    EXPECT_EQ(car->transform()->Find("Vehicle/Nope"), nullptr);
    EXPECT_EQ(car->GetComponentInChildren<Part>(), part);
    body->SetActive(false);
    EXPECT_EQ(car->GetComponentInChildren<Part>(), nullptr);
    EXPECT_EQ(car->GetComponentInChildren<Part>(true), part);
    EXPECT_EQ(part->GetComponent<Part>(), part);
    // The search starts at the object itself and finds the part even though the body is inactive.
    EXPECT_EQ(body->GetComponentInParent<Part>(), part);
}

struct Marker : Behaviour {
    int value = 0;
    Ref<Transform> pivot;
    bool awoken = false;
    void Awake() override { awoken = true; }
    // A copied pivot would still point into the original object. The map replaces it with the
    // matching part of the clone.
    void OnCloned(const CloneMap& map) override { map.Remap(pivot); }
};

TEST(Resources, TemplatesAndClonesAreDeepCopiesWithTheirOwnParts) {
    testkit::EngineFixture fx;
    Resources::Register("Cars/bmw_1", [] {
        auto* root = GameObject::Create("template");
        auto* pivot = GameObject::Create("Pivot", root->transform());
        auto* m = root->AddComponent<Marker>();
        m->value = 3;
        m->pivot = pivot->transform();
        return root;
    });
    LogCapture log;
    EXPECT_EQ(Resources::Instantiate("Cars/missing"), nullptr);
    EXPECT_TRUE(log.Contains("Cars/missing"));

    GameObject* car = Resources::Instantiate("Cars/bmw_1", Vector3{1, 2, 3});
    ASSERT_NE(car, nullptr);
    // The name comes from the last part of the path, not from the object the factory made.
    EXPECT_EQ(car->name(), "bmw_1");
    EXPECT_EQ(car->transform()->position(), (Vector3{1, 2, 3}));
    auto* m = car->GetComponent<Marker>();
    EXPECT_TRUE(m->awoken);
    EXPECT_EQ(m->value, 3);

    // Clones the live car rather than the template, with a place of its own instead of (1, 2, 3).
    GameObject* copy = Instantiate(car, Vector3{0, 0, 10}, Quaternion::identity());
    EXPECT_EQ(copy->name(), "bmw_1(Clone)");
    auto* mc = copy->GetComponent<Marker>();
    ASSERT_NE(mc, nullptr);
    EXPECT_TRUE(mc->awoken);
    EXPECT_EQ(mc->value, 3);
    // Holds only if OnCloned has redirected the reference to the copy's own child.
    EXPECT_EQ(mc->pivot.get(), copy->transform()->Find("Pivot"));
    // The pivot has no offset from its root, so it ends up exactly where the copy was placed.
    EXPECT_EQ(copy->transform()->Find("Pivot")->position(), (Vector3{0, 0, 10}));
    // Takes the registration back, so later tests do not find this path.
    Resources::Unregister("Cars/bmw_1");
}

}  // namespace
