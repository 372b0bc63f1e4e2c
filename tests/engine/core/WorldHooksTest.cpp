/*
 * Checks what happens as components enter and leave the world, and that physics, audio and frame
 * updates follow those moves. Test components write short entries to a log owned by the WorldHooks
 * fixture; a test acts on objects, drains the log with Take() and compares the entries in order.
 * The collider and audio tests run without that fixture and ask the engine's own systems instead.
 * A test that needs the engine builds a testkit::EngineFixture before it creates objects, and
 * calls Step() where the result depends on a frame passing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// Null outside WorldHooks tests, so the same components can exist in a plain TEST and simply write
// nothing.
std::vector<std::string>* gLog = nullptr;

void Note(const std::string& what) {
    if (gLog) gLog->push_back(what);
}

// A plain component: in the world whenever its object is active in the hierarchy.
class Plain : public Component {
public:
    // The tag comes in through the constructor because the enter hook can fire inside
    // AddComponent; a tag assigned afterwards would miss that first entry.
    explicit Plain(std::string t = "p") : tag(std::move(t)) {}
    std::string tag;

protected:
    void OnEnterWorld() override { Note(tag + ".enter"); }
    void OnExitWorld() override { Note(tag + ".exit"); }
};

// A behaviour: also needs to be enabled; enters before OnEnable, leaves after OnDisable.
class Hooked : public Behaviour {
public:
    std::string tag = "b";
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }

protected:
    void OnEnterWorld() override { Note(tag + ".enter"); }
    void OnExitWorld() override { Note(tag + ".exit"); }
};

class WorldHooks : public ::testing::Test {
protected:
    // Google Test runs TearDown after the test body has returned, so an EngineFixture local to the
    // body is destroyed while gLog still points at a live vector.
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    // Hands over the entries and leaves the log empty, so an expectation covers just what happened
    // since the previous Take().
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Trace = std::vector<std::string>;

// Compares addresses without dereferencing the box, and looks at the live collider list on each
// call.
bool Registered(const BoxCollider* box) {
    const auto& all = Engine::Current().physics().Colliders();
    return std::find(all.begin(), all.end(), box) != all.end();
}

}  // namespace

TEST_F(WorldHooks, EachTransitionCallsItsHookOnceAndNests) {
    testkit::EngineFixture fx;
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    auto* plain = child->AddComponent<Plain>();
    auto* b = child->AddComponent<Hooked>();
    // The object is already active, so the hooks ran during AddComponent, in the order in which
    // the components were added.
    EXPECT_EQ(Take(), (Trace{"p.enter", "b.enter", "b.OnEnable"}));
    EXPECT_TRUE(plain->inWorld());
    EXPECT_TRUE(child->transform()->inWorld());  // every component, the transform too
    // Whatever the copies log is discarded by the Take() after they are destroyed, so the traces
    // below concern the original pair alone.
    GameObject* inactiveCopy = Instantiate(parent);
    inactiveCopy->SetActive(false);
    EXPECT_FALSE(inactiveCopy->transform()->inWorld());
    GameObject* copyOfInactive = Instantiate(inactiveCopy);
    EXPECT_FALSE(copyOfInactive->transform()->inWorld());
    EXPECT_FALSE(copyOfInactive->transform()->GetChild(0)->inWorld());
    Destroy(inactiveCopy);
    Destroy(copyOfInactive);
    Take();

    // The child's own active flag is untouched here; its components leave because an ancestor went
    // inactive. The exit order mirrors the entry: OnDisable runs while the behaviour is still in
    // the world.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"p.exit", "b.OnDisable", "b.exit"}));
    child->SetActive(false);  // still out: no second exit
    parent->SetActive(true);  // the child stays inactive itself
    EXPECT_EQ(Take(), Trace{});
    child->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"p.enter", "b.enter", "b.OnEnable"}));

    b->SetEnabled(false);
    // Repeats the current state on purpose: the trace must still hold a single OnDisable and exit
    // pair.
    b->SetEnabled(false);
    EXPECT_EQ(Take(), (Trace{"b.OnDisable", "b.exit"}));
    b->SetEnabled(true);
    EXPECT_EQ(Take(), (Trace{"b.enter", "b.OnEnable"}));

    // A disabled behaviour on an object that goes away has nothing to leave.
    b->SetEnabled(false);
    // Drops the entries from the disabling, so the next trace shows the effect of Destroy alone.
    Take();
    Destroy(parent);
    EXPECT_EQ(Take(), Trace{"p.exit"});
    // Reading plain is valid only before the Step() below, because the destroyed object keeps its
    // memory until the frame ends.
    EXPECT_FALSE(plain->inWorld());
    fx.Step();
    EXPECT_EQ(Take(), Trace{});
}

TEST_F(WorldHooks, InactiveObjectsEnterOnFirstActivationAndDisabledBehavioursOnEnable) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("Go");
    go->SetActive(false);
    go->AddComponent<Plain>();
    auto* b = go->AddComponent<Hooked>();
    // The behaviour now has two reasons to stay out, an inactive object and its own disabled flag.
    // Activation clears the first, so just the plain component enters; enabling clears the second.
    b->SetEnabled(false);
    EXPECT_EQ(Take(), Trace{});
    go->SetActive(true);
    EXPECT_EQ(Take(), Trace{"p.enter"});
    b->SetEnabled(true);
    EXPECT_EQ(Take(), (Trace{"b.enter", "b.OnEnable"}));
}

TEST_F(WorldHooks, RemovalSceneUnloadAndTeardownEachLeaveOnce) {
    {
        // The inner block ends the fixture's life before the last expectation, so the entry
        // written during engine teardown can still be read.
        testkit::EngineFixture fx;
        auto* go = GameObject::Create("Go");
        auto* plain = go->AddComponent<Plain>();
        Take();
        // Removing one component waits for the end of the frame, and so does its leaving.
        Destroy(plain);
        EXPECT_EQ(Take(), Trace{});
        fx.Step();
        EXPECT_EQ(Take(), Trace{"p.exit"});

        fx.LoadScene(1, [](Scene) { GameObject::Create("InScene")->AddComponent<Plain>("s"); });
        fx.Step();
        EXPECT_EQ(Take(), Trace{"s.enter"});
        // Loads an empty scene in place of the first, so the one expected entry can come only from
        // the unloading.
        fx.LoadScene(2, [](Scene) {});
        fx.Step();
        EXPECT_EQ(Take(), Trace{"s.exit"});

        auto* kept = GameObject::Create("Kept");
        kept->AddComponent<Plain>("k");
        DontDestroyOnLoad(kept);
        Take();
    }
    // The engine going away lets go of what is still in the world.
    EXPECT_EQ(Take(), Trace{"k.exit"});
}

TEST(ColliderRegistration, LeavesQueriesWhileOutOfTheWorldAndComesBack) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("Box");
    go->transform()->SetPosition({0, 0, 10});
    auto* box = go->AddComponent<BoxCollider>();
    // Casts afresh on each call. The ray runs from the origin along +z for 100 units, and the
    // object at z = 10 stands in its way.
    auto hits = [] { return Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f); };
    EXPECT_TRUE(Registered(box));
    EXPECT_TRUE(hits());

    go->SetActive(false);
    EXPECT_FALSE(Registered(box));
    EXPECT_FALSE(hits());
    fx.Step();
    go->SetActive(true);
    EXPECT_TRUE(Registered(box));
    EXPECT_TRUE(hits());

    box->SetEnabled(false);
    EXPECT_FALSE(Registered(box));
    box->SetEnabled(true);
    EXPECT_TRUE(Registered(box));
    // Registered() would not notice a duplicate, so the entries are counted after the box has left
    // and returned twice.
    EXPECT_EQ(std::count(Engine::Current().physics().Colliders().begin(),
                         Engine::Current().physics().Colliders().end(), box),
              1);

    // A box added to an inactive object waits for its activation.
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* later = hidden->AddComponent<BoxCollider>();
    EXPECT_FALSE(Registered(later));
    hidden->SetActive(true);
    EXPECT_TRUE(Registered(later));

    Destroy(go);
    EXPECT_FALSE(Registered(box));
    EXPECT_FALSE(hits());
    fx.Step();
    // Compares the whole list: with the first object gone, the box activated later must be the
    // sole entry.
    EXPECT_EQ(Engine::Current().physics().Colliders(), std::vector<BoxCollider*>{later});
}

TEST(AudioRegistration, ASourceIsSteppedOnlyWhileInTheWorld) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("tone", 10.0f));
    // Looping rules out the end of the clip as the reason for isPlaying() turning false.
    source->loop = true;
    source->Play();
    fx.Step();
    EXPECT_TRUE(source->isPlaying());
    go->SetActive(false);  // stops, and the system lets go of it
    EXPECT_FALSE(source->isPlaying());
    go->SetActive(true);
    // Play() is called again after reactivation, so the test does not depend on playback resuming
    // by itself.
    source->Play();
    fx.Step();
    EXPECT_TRUE(source->isPlaying());
    Destroy(go);
    fx.Step();  // the system must not reach the dead source
}

namespace {

class WithUpdate : public Behaviour {
public:
    void Update() override {}
};
class WithAll : public WithUpdate {
public:
    void LateUpdate() override {}
    void OnGUI() override {}
};
class WithNone : public Behaviour {
public:
    void Start() override {}
};
// Update is private here, so code outside the class cannot name it. The test requires such a hook
// to count as overridden, since missing it would mean the update is never called.
class PrivateUpdate : public Behaviour {
    void Update() override {}
};

}  // namespace

TEST(FrameHooks, AreFoundFromTheClassAndUnknownOnesCountAsOverridden) {
    // These are compile-time checks: a wrong mask breaks the build rather than failing at run
    // time. WithNone overrides Start, which must not show up among the frame hooks.
    static_assert(FrameHooksOf<WithNone>() == 0);
    static_assert(FrameHooksOf<WithUpdate>() == kHookUpdate);
    static_assert(FrameHooksOf<WithAll>() == (kHookUpdate | kHookLateUpdate | kHookOnGUI));
    // Tests a single bit instead of the whole mask, leaving open what the other bits say.
    static_assert(FrameHooksOf<PrivateUpdate>() & kHookUpdate);
    static_assert(FrameHooksOf<Plain>() == 0);
    SUCCEED();
}

namespace {

class Counter : public Behaviour {
public:
    std::string tag;
    void Update() override { Note(tag); }
};

}  // namespace

TEST_F(WorldHooks, UpdatesKeepCreationOrderAcrossDestroysAndNewcomers) {
    testkit::EngineFixture fx;
    std::vector<GameObject*> objects;
    for (const char* tag : {"a", "b", "c", "d"}) {
        objects.push_back(GameObject::Create(tag));
        objects.back()->AddComponent<Counter>()->tag = tag;
        // Adds a component without frame hooks to each object, which must not disturb the order of
        // the counters.
        objects.back()->AddComponent<WithNone>();
    }
    fx.Step();
    EXPECT_EQ(Take(), (Trace{"a", "b", "c", "d"}));
    // One object is destroyed, one is deactivated and one is added before the same frame: "b" and
    // "d" drop out and "e" goes last.
    Destroy(objects[1]);
    objects[3]->SetActive(false);
    auto* e = GameObject::Create("e");
    e->AddComponent<Counter>()->tag = "e";
    fx.Step();
    EXPECT_EQ(Take(), (Trace{"a", "c", "e"}));
    // "d" comes back ahead of "e" although it re-entered later, so the place follows creation and
    // not the latest entry.
    objects[3]->SetActive(true);
    Destroy(objects[0]);
    fx.Step();
    EXPECT_EQ(Take(), (Trace{"c", "d", "e"}));
    // A destroyed object is out of searches at once, though its memory waits for the frame's end.
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(FindObjectsOfType<Counter>().size(), 3u);
}
