/*
 * Checks how a registry turns type and member names into callable bindings. The fixture registers
 * Gadget with handlers that each leave a different string in last, so calling a binding and
 * reading that field shows which one was chosen. The call is a variant, and std::get throws unless
 * the test names the signature it holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/binding/BindingRegistry.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct Gadget : Behaviour {
    std::string last;
};

class BindingRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both clashes are deliberate: Level is a property and a method, and Ping has one form
        // without a parameter and one taking a bool.
        registry.Type<Gadget>("Gadget")
            .Property<float>("Level", 0, 10, [](Gadget& g, float v) { g.last = "Level=" + std::to_string(v); })
            .Method("Level", [](Gadget& g) { g.last = "Level()"; })
            .Method("Ping", [](Gadget& g) { g.last = "Ping()"; })
            .MethodWith<bool>("Ping", [](Gadget& g, bool v) { g.last = v ? "Ping(true)" : "Ping(false)"; });
        go = GameObject::Create("Gadget");
        gadget = go->AddComponent<Gadget>();
    }

    // Declared first, so the engine exists before SetUp creates objects and is still there while
    // the registry is destroyed.
    testkit::EngineFixture fx;
    BindingRegistry registry;  // a registry of its own: nothing of the process's is reachable
    GameObject* go = nullptr;
    Gadget* gadget = nullptr;
};

TEST_F(BindingRegistryTest, APropertyWinsOverAMethodOfTheSameNameAndOverloadsGoByParameterKind) {
    Binding level = registry.Resolve(*go, "Gadget", "Level", "Level", "");
    ASSERT_TRUE(level.found);
    EXPECT_EQ(level.kind, ValueKind::Float);
    EXPECT_TRUE(level.ranged);
    std::get<std::function<void(float)>>(level.call)(2.5f);
    EXPECT_EQ(gadget->last, "Level=2.500000");

    // With no property name the method name is used, and an empty parameter type picks the form
    // without a parameter.
    std::get<std::function<void()>>(registry.Resolve(*go, "Gadget", "", "Ping", "").call)();
    EXPECT_EQ(gadget->last, "Ping()");
    for (const char* alias : {"bool", "Boolean", "System.Boolean"}) {
        // An unknown property name does not end the search: it falls through to the method.
        Binding ping = registry.Resolve(*go, "Gadget", "Nope", "Ping", alias);
        ASSERT_TRUE(ping.found) << alias;
        std::get<std::function<void(bool)>>(ping.call)(true);
        EXPECT_EQ(gadget->last, "Ping(true)");
    }
    // A parameter type with no matching overload is not found; it does not fall back to the bool
    // or the empty form.
    EXPECT_FALSE(registry.Resolve(*go, "Gadget", "", "Ping", "int").found);
    EXPECT_FALSE(registry.Resolve(*go, "Gadget", "", "Ping", "Vector3").found);
}

TEST_F(BindingRegistryTest, OnlyRegisteredNamesResolveAndComponentsAreMadeByName) {
    // Gadget derives from Behaviour, but that gives the registry no access to the base class's
    // members.
    EXPECT_FALSE(registry.Resolve(*go, "Behaviour", "enabled", "", "").found);
    EXPECT_FALSE(registry.ResolveHandler(*go, "Gadget", "Destroy").found);
    GameObject* bare = GameObject::Create("Bare");
    // The last argument decides whether a missing component is added. With false the call only
    // looks, which is why the next one still has something to make.
    EXPECT_EQ(registry.ComponentOn(*bare, "Gadget", false), nullptr);
    Component* made = registry.ComponentOn(*bare, "Gadget", true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(registry.ComponentOn(*bare, "Gadget", true), made) << "an existing one is reused";
    EXPECT_EQ(registry.ComponentOn(*bare, "Rocket", true), nullptr);
}

TEST_F(BindingRegistryTest, ACallBoundToADestroyedComponentDoesNothing) {
    Binding ping = registry.ResolveHandler(*go, "Gadget", "Ping");
    ASSERT_TRUE(ping.found);
    // The binding was resolved while the component lived, so its call has to notice the loss by
    // itself.
    Destroy(go);
    std::get<std::function<void()>>(ping.call)();  // must not touch the dead component
    SUCCEED();
}

}  // namespace
