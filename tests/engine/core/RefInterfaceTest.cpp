/*
 * Checks handles typed by an interface that is not itself an engine class. However such a Ref is
 * made, it must stand for the scene object behind the interface: equal to other handles to that
 * object, empty once the object is destroyed, and still usable as a map key afterwards. Holder
 * shows how a handle is redirected when the tree it points into is copied.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// Greeter does not implement this, so casting one to it must give an empty handle.
class IUnused {
public:
    virtual ~IUnused() = default;
};

// With two bases, the interface part lies at a different address from the Component part. Handles
// therefore have to compare by object, not by raw pointer.
class Greeter : public Behaviour, public IGreeter {
public:
    std::string word = "hello";
    std::string Greet() const override { return word; }
};

// Implements the interface without being a scene object.
class LooseGreeter : public IGreeter {
public:
    std::string Greet() const override { return "loose"; }
};

// Holds a greeter on another object and keeps it pointing into its own copy.
class Holder : public Behaviour {
public:
    Ref<IGreeter> greeter;
    // The copied field still refers to the original's greeter; Remap swaps in the matching copy
    // when the target was copied along.
    void OnCloned(const CloneMap& map) override { map.Remap(greeter); }
};

}  // namespace

TEST(RefInterface, EveryWayInSharesTheObjectsIdentityAndEmptiesWithIt) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("G");
    auto* greeter = go->AddComponent<Greeter>();
    Component* asComponent = greeter;

    Ref<IGreeter> direct(static_cast<IGreeter*>(greeter));
    Ref<IGreeter> fromClass = Ref<Greeter>(greeter);
    // Component and IGreeter are unrelated types, so the interface has to be found from the
    // object's real type at run time.
    Ref<IGreeter> crossCast(asComponent);
    Ref<IGreeter> made = MakeRef<IGreeter>(asComponent);
    Ref<IGreeter> cast = RefCast<IGreeter>(Ref<Component>(asComponent));
    Ref<IGreeter> viaLookup = go->GetComponent<IGreeter>();
    for (const Ref<IGreeter>* r : {&direct, &fromClass, &crossCast, &made, &cast, &viaLookup}) {
        ASSERT_TRUE(*r);
        EXPECT_EQ((*r)->Greet(), "hello");
        // Compares handles of two different types, which works only if both lead back to the same
        // object.
        EXPECT_EQ(*r, Ref<Greeter>(greeter));  // one identity with the object
        EXPECT_EQ(r->AsObject(), greeter);
    }
    // And back from the interface to the class.
    EXPECT_EQ(RefCast<Greeter>(direct).get(), greeter);

    // Not implemented, or nothing behind it: empty, not a dangling pointer.
    EXPECT_FALSE(RefCast<IUnused>(Ref<Component>(asComponent)));
    EXPECT_FALSE(MakeRef<IUnused>(asComponent));
    LooseGreeter loose;
    // loose is a valid IGreeter but has no scene object whose life the handle could follow, so the
    // handle stays empty.
    EXPECT_FALSE(Ref<IGreeter>(&loose));
    EXPECT_FALSE(RefCast<IGreeter>(Ref<Component>()));

    Destroy(go);
    // No step has run yet: all six handles read as empty as soon as Destroy returns.
    for (const Ref<IGreeter>* r : {&direct, &fromClass, &crossCast, &made, &cast, &viaLookup}) {
        EXPECT_FALSE(*r);
        EXPECT_EQ(r->get(), nullptr);
    }
    EXPECT_FALSE(RefCast<Greeter>(direct));
}

TEST(RefInterface, StaysAUsableKeyAndGuardsACallbackAfterTheObjectDies) {
    testkit::EngineFixture fx;
    auto* a = GameObject::Create("A")->AddComponent<Greeter>();
    auto* b = GameObject::Create("B")->AddComponent<Greeter>();
    b->word = "hi";

    std::unordered_map<Ref<IGreeter>, int> seen;
    seen[MakeRef<IGreeter>(a)] = 1;
    seen[MakeRef<IGreeter>(b)] = 2;
    int calls = 0;
    std::string last;
    Ref<IGreeter> captured = MakeRef<IGreeter>(a);
    // Captures the handle by value and asks it for the pointer on each call, so a dead object
    // gives null and the body is skipped.
    std::function<void()> callback = [captured, &calls, &last] {
        if (IGreeter* g = captured.get()) {
            ++calls;
            last = g->Greet();
        }
    };
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(last, "hello");

    Destroy(a->gameObject());
    // From here on, hashing and comparing the dead key must work from what the handle itself
    // holds, because the object can no longer be read.
    fx.Step();  // memory freed too
    callback();
    EXPECT_EQ(calls, 1) << "a callback bound to a dead object does nothing";
    // The dead key is still found under its own identity, and differs from the live one.
    ASSERT_EQ(seen.size(), 2u);
    // at() throws for a missing key, so this also proves that the hash did not change when the
    // object died.
    EXPECT_EQ(seen.at(captured), 1);
    EXPECT_EQ(seen.at(MakeRef<IGreeter>(b)), 2);
    // Dead entries stay in the map until someone removes them; an empty key is the sign to go by.
    std::erase_if(seen, [](const auto& entry) { return !entry.first; });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.begin()->first->Greet(), "hi");
}

TEST(RefInterface, ACopiedHolderPointsIntoItsOwnCopy) {
    testkit::EngineFixture fx;
    auto* root = GameObject::Create("Root");
    auto* holder = root->AddComponent<Holder>();
    auto* child = GameObject::Create("Child", root->transform());
    auto* inner = child->AddComponent<Greeter>();
    auto* outside = GameObject::Create("Outside")->AddComponent<Greeter>();
    holder->greeter = MakeRef<IGreeter>(inner);

    GameObject* copy = Instantiate(root);
    auto* copiedHolder = copy->GetComponent<Holder>();
    // Looked up below the copy, so this is the new Greeter and not inner.
    auto* copiedInner = copy->transform()->Find("Child")->gameObject()->GetComponent<Greeter>();
    EXPECT_EQ(copiedHolder->greeter, MakeRef<IGreeter>(copiedInner));

    // A handle to something outside the copied tree is left as it is.
    holder->greeter = MakeRef<IGreeter>(outside);
    EXPECT_EQ(Instantiate(root)->GetComponent<Holder>()->greeter, MakeRef<IGreeter>(outside));
}
