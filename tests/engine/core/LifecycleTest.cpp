/*
 * Checks the basic life of a behaviour: the order of its hooks within a frame, across a scene load
 * and on destruction, and how routines and handles end with their object. Tracer writes its hook
 * calls to the vector behind sTrace, while Waiter mixes its updates and routine steps in one log
 * so that their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// Tracer writes through this without a null check, so it must be set whenever one of its hooks can
// run. TraceTest sees to that; a plain test has to set it by hand.
std::vector<std::string>* sTrace = nullptr;

class Tracer : public Behaviour {
public:
    std::string tag = "t";
    void Awake() override { sTrace->push_back(tag + ".Awake"); }
    void OnEnable() override { sTrace->push_back(tag + ".OnEnable"); }
    void Start() override { sTrace->push_back(tag + ".Start"); }
    void Update() override { sTrace->push_back(tag + ".Update"); }
    void LateUpdate() override { sTrace->push_back(tag + ".LateUpdate"); }
    void OnDisable() override { sTrace->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { sTrace->push_back(tag + ".OnDestroy"); }
};

class Waiter : public Behaviour {
public:
    // Must be set before Run is started or a frame is stepped, as neither Run nor Update checks
    // it.
    std::vector<std::string>* log = nullptr;
    // The name is taken by value so that the coroutine frame keeps its own copy; a reference to
    // the caller's temporary would dangle after the first wait.
    Routine Run(std::string name) {
        log->push_back(name + ".step0");
        co_await NextFrame{};
        log->push_back(name + ".step1");
        co_await NextFrame{};
        log->push_back(name + ".step2");
    }
    void Update() override { log->push_back("Update"); }
};

class TraceTest : public ::testing::Test {
protected:
    void SetUp() override { sTrace = &trace; }
    void TearDown() override { sTrace = nullptr; }
    std::vector<std::string> trace;
};

}  // namespace

TEST_F(TraceTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("A");
    go->AddComponent<Tracer>();
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
    fx.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Awake", "t.OnEnable", "t.Start", "t.Update", "t.LateUpdate"}));
    trace.clear();
    // The step while inactive adds no line. Destroy then sends both OnDisable and OnDestroy before
    // it returns.
    go->SetActive(false);
    fx.Step();
    go->SetActive(true);
    Destroy(go);
    EXPECT_EQ(trace, (std::vector<std::string>{"t.OnDisable", "t.OnEnable", "t.OnDisable", "t.OnDestroy"}));
}

TEST_F(TraceTest, EveryAwakeOfASceneRunsBeforeAnyStart) {
    testkit::EngineFixture fx;
    fx.LoadScene(2, [](Scene) {
        for (const char* name : {"a", "b"}) {
            auto* go = GameObject::Create(name);
            go->AddComponent<Tracer>()->tag = name;  // set before Awake: the builder runs first
        }
    });
    fx.Step();
    // Each phase finishes for both objects before the next begins, so an OnEnable or Start can
    // count on every Awake of the scene having run.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start",
                                               "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Routines, ResumeAfterUpdateInStartOrderAndDieWithTheirObject) {
    testkit::EngineFixture fx;
    std::vector<std::string> log;
    auto* go = GameObject::Create("W");
    auto* w = go->AddComponent<Waiter>();
    w->log = &log;
    // Runs up to the first co_await before it returns, so step0 is logged without a frame.
    w->StartRoutine(w->Run("a"));
    w->StartRoutine(w->Run("b"));
    EXPECT_EQ(log, (std::vector<std::string>{"a.step0", "b.step0"}));
    fx.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.step0", "b.step0", "Update", "a.step1", "b.step1"}));
    log.clear();
    // Even a moment of being inactive ends both routines, which were waiting to reach step2.
    // Switching the object back on does not revive them, so only the three updates follow.
    go->SetActive(false);
    go->SetActive(true);
    fx.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "Update", "Update"}));
}

TEST(Refs, EmptyAfterDestroy) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("X");
    Ref<Tracer> ref;
    std::vector<std::string> t;
    sTrace = &t;
    ref = go->AddComponent<Tracer>();
    EXPECT_TRUE(ref);
    Destroy(go);
    EXPECT_FALSE(ref);
    fx.Step();
    EXPECT_FALSE(ref);
    // The vector t is destroyed before fx, as locals go in reverse order, so the pointer must not
    // be left aimed at it.
    sTrace = nullptr;
}
