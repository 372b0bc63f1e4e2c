/*
 * Publishes values on numbered channels through OutputManager::SetData and checks what arrives at
 * the components that OutputNodes are bound to by name. Make puts a BusProbe and an OutputNode on
 * one object, the next fx.Step() starts and registers the node, and SetData then drives the probe,
 * which logs the converted value as a tagged string. A test that publishes before that step
 * reaches no node. The binding registry, the display culture and the probes' call list are
 * process-wide, so they carry over from one test to the next unless set or cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/DisplayCulture.h"
#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "race/hud/output/OutputManager.h"
#include "race/hud/output/OutputNode.h"

namespace {

using namespace vd;
using engine::GameObject;
using engine::ui::BindingRegistry;

// A target with one property of each kind the bus feeds, one it cannot, and methods.
struct BusProbe : engine::Behaviour {
    // Entries read "kind:value". The tag tells which setter ran, so a 2 delivered as a float
    // cannot pass for a 2 delivered as an int.
    std::vector<std::string> log;
    // Static and not emptied by SetUp, so a test that reads it has to clear it right before
    // publishing. The pointers are for comparing; the probes behind them may be gone.
    static inline std::vector<const BusProbe*> calls;  // every probe called, in order
    void Note(std::string s) {
        log.push_back(std::move(s));
        calls.push_back(this);
    }
};

// Text is copied out of the string_view because the log outlives the call. std::to_string prints
// floats with six decimals, hence "float:12.345000" in the expectations. "Colour" is registered
// without a setter, so nothing can be logged through it.
void RegisterProbe() {
    BindingRegistry::Instance()
        .Type<BusProbe>("BusProbe")
        .Property<std::string_view>("Text", [](BusProbe& p, std::string_view v) { p.Note("text:" + std::string(v)); })
        .Property<float>("Value", [](BusProbe& p, float v) { p.Note("float:" + std::to_string(v)); })
        .Property<int>("Count", [](BusProbe& p, int v) { p.Note("int:" + std::to_string(v)); })
        .Property<bool>("On", [](BusProbe& p, bool v) { p.Note(v ? "bool:true" : "bool:false"); })
        .OtherProperty("Colour")
        .Method("Blink", [](BusProbe& p) { p.Note("signal"); })
        .MethodWith<int>("SetMultiplier", [](BusProbe& p, int v) { p.Note("mul:" + std::to_string(v)); });
}

class OutputBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbe();
        // One test switches the culture to de-DE, so it is set again before each test and reset in
        // TearDown.
        DisplayCulture::Set("");
    }
    void TearDown() override { DisplayCulture::Reset(); }

    // A node and its probe on one object; started (registered) by one frame.
    struct Pair {
        // Both pointers belong to the scene object and go with it when it is destroyed.
        BusProbe* probe;
        OutputNode* node;
    };
    // Returns a node that is bound but not yet registered: activating the object binds the names,
    // and the next frame starts the node. Call fx.Step() before publishing to it. An empty
    // property or method means that the node does not ask for one.
    Pair Make(EOutputChannel channel, std::string property, std::string method = {}, std::string arg = {},
              std::string suffix = {}) {
        auto* go = GameObject::Create("Node");
        auto* probe = go->AddComponent<BusProbe>();
        go->SetActive(false);  // fields first, then Awake binds
        auto* node = go->AddComponent<OutputNode>();
        node->channel = channel;
        node->componentName = "BusProbe";
        node->PropertyName = std::move(property);
        node->MethodName = std::move(method);
        node->MethodArg = std::move(arg);
        // The node's prefix field is written after the value: with " KM/H" the number 12.35
        // arrives as "text:12.35 KM/H".
        node->prefix = std::move(suffix);
        go->SetActive(true);
        return {probe, node};
    }
    OutputManager& Bus() { return *OutputManager::Instance(); }

    engine::testkit::EngineFixture fx;
};

// Five targets of different kinds listen on one channel, so one publish shows the whole conversion
// row. Floats become text with two decimals, are cut towards zero for int (-2.9 gives -2) and are
// true for bool when above zero. So 0.2 gives int 0 but bool true, and -3 gives false. Text, bool
// and signal are not converted: they reach the target of their own kind.
TEST_F(OutputBusTest, ConvertsEveryPublishedKindForEveryTargetKind) {
    auto text = Make(EOutputChannel::ONE, "Text", {}, {}, " KM/H");
    auto real = Make(EOutputChannel::ONE, "Value");
    auto whole = Make(EOutputChannel::ONE, "Count");
    auto flag = Make(EOutputChannel::ONE, "On");
    auto signal = Make(EOutputChannel::ONE, "", "Blink");
    fx.Step();
    std::vector<BusProbe*> all{text.probe, real.probe, whole.probe, flag.probe, signal.probe};
    // Takes the latest entry of each probe, or "-" when it got nothing, and empties the logs so
    // that the next case starts clean.
    auto take = [&] {
        std::vector<std::string> got;
        for (auto* p : all) {
            got.push_back(p->log.empty() ? "-" : p->log.back());
            p->log.clear();
        }
        return got;
    };
    using V = std::vector<std::string>;
    // The publish step is a closure because the argument's type picks the SetData overload at
    // compile time: 1, 1.0f and true are different publishes, and the literal "S3" must be taken
    // as text, not as a bool.
    struct Case {
        const char* what;
        std::function<void()> publish;
        V expected;  // text, float, int, bool, signal targets
    };
    // The expected strings stand in the same order as the probes in the list above; changing one
    // order means changing the other.
    const std::vector<Case> cases{
        {"float 12.345", [&] { Bus().SetData(EOutputChannel::ONE, 12.345f); },
         {"text:12.35 KM/H", "float:12.345000", "int:12", "bool:true", "-"}},
        {"float -2.9", [&] { Bus().SetData(EOutputChannel::ONE, -2.9f); },
         {"text:-2.90 KM/H", "float:-2.900000", "int:-2", "bool:false", "-"}},
        {"float 2.9", [&] { Bus().SetData(EOutputChannel::ONE, 2.9f); }, {"text:2.90 KM/H", "float:2.900000", "int:2", "bool:true", "-"}},
        {"float 0.2", [&] { Bus().SetData(EOutputChannel::ONE, 0.2f); }, {"text:0.20 KM/H", "float:0.200000", "int:0", "bool:true", "-"}},
        {"int 0", [&] { Bus().SetData(EOutputChannel::ONE, 0); }, {"text:0 KM/H", "float:0.000000", "int:0", "bool:false", "-"}},
        {"int -3", [&] { Bus().SetData(EOutputChannel::ONE, -3); }, {"text:-3 KM/H", "float:-3.000000", "int:-3", "bool:false", "-"}},
        {"int 1", [&] { Bus().SetData(EOutputChannel::ONE, 1); }, {"text:1 KM/H", "float:1.000000", "int:1", "bool:true", "-"}},
        {"int 1234567", [&] { Bus().SetData(EOutputChannel::ONE, 1234567); },
         {"text:1234567 KM/H", "float:1234567.000000", "int:1234567", "bool:true", "-"}},
        {"text", [&] { Bus().SetData(EOutputChannel::ONE, "S3"); }, {"text:S3 KM/H", "-", "-", "-", "-"}},
        {"bool", [&] { Bus().SetData(EOutputChannel::ONE, true); }, {"-", "-", "-", "bool:true", "-"}},
        {"signal", [&] { Bus().SetData(EOutputChannel::ONE); }, {"-", "-", "-", "-", "signal"}},
    };
    for (const auto& c : cases) {
        c.publish();
        EXPECT_EQ(take(), c.expected) << c.what;
    }
}

TEST_F(OutputBusTest, FloatTextFollowsTheDisplayCultureAndTheNodesPattern) {
    auto a = Make(EOutputChannel::TWO, "Text");
    auto b = Make(EOutputChannel::TWO, "Text");
    b.node->stringFormat = "00.00";
    // Make has already bound the node, so the pattern set afterwards is followed by another Bind.
    b.node->Bind();
    fx.Step();
    // The culture changes after both nodes are bound and started, so the comma in "1,50" shows
    // that text is formatted when the value is published.
    DisplayCulture::Set("de-DE");
    Bus().SetData(EOutputChannel::TWO, 1.5f);
    EXPECT_EQ(a.probe->log.back(), "text:1,50");
    EXPECT_EQ(b.probe->log.back(), "text:01,50");
    // Integers stay plain digits in every culture.
    Bus().SetData(EOutputChannel::TWO, -1234567);
    EXPECT_EQ(a.probe->log.back(), "text:-1234567");
}

// The argument's type name is part of the match: "SetMultiplier" is registered with an int, so
// asking for it with "float" leaves the node unbound and without calls.
TEST_F(OutputBusTest, MethodWithAParameterBindsByItsTypeName) {
    auto badge = Make(EOutputChannel::SEVENTEEN, "", "SetMultiplier", "int");
    auto wrongArg = Make(EOutputChannel::SEVENTEEN, "", "SetMultiplier", "float");
    fx.Step();
    EXPECT_TRUE(badge.node->Bound());
    EXPECT_FALSE(wrongArg.node->Bound());
    Bus().SetData(EOutputChannel::SEVENTEEN, 4);
    EXPECT_EQ(badge.probe->log, std::vector<std::string>{"mul:4"});
    EXPECT_TRUE(wrongArg.probe->log.empty());
}

// Covers two failures: a known type without the property, and an unknown type. Neither node may
// take a place on the channel, even after a frame. The second is built by hand because Make always
// names BusProbe.
TEST_F(OutputBusTest, UnresolvedNamesLeaveTheNodeInertAndUnregistered) {
    auto noProperty = Make(EOutputChannel::THREE, "Nope");
    auto* go = GameObject::Create("Stray");
    go->SetActive(false);
    auto* noType = go->AddComponent<OutputNode>();
    noType->channel = EOutputChannel::THREE;
    noType->componentName = "NotAType";
    noType->PropertyName = "Text";
    go->SetActive(true);
    fx.Step();
    EXPECT_FALSE(noProperty.node->Bound());
    EXPECT_FALSE(noType->Bound());
    // The error text has to carry the name that was not found, so that a mistyped binding can be
    // traced.
    EXPECT_NE(noType->BindError().find("NotAType"), std::string::npos);
    EXPECT_EQ(Bus().NodeCount(EOutputChannel::THREE), 0);
}

// The property exists, so the node registers and counts as 1, but its kind has no conversion and
// float, bool and signal are dropped.
TEST_F(OutputBusTest, AnOtherKindPropertyRegistersAndReceivesNothing) {
    auto colour = Make(EOutputChannel::FOUR, "Colour");
    fx.Step();
    EXPECT_EQ(Bus().NodeCount(EOutputChannel::FOUR), 1);
    Bus().SetData(EOutputChannel::FOUR, 1.0f);
    Bus().SetData(EOutputChannel::FOUR, true);
    Bus().SetData(EOutputChannel::FOUR);
    EXPECT_TRUE(colour.probe->log.empty());
}

// The 7 is neither queued nor delivered on enabling. The 8 arrives without another frame in
// between, so enabling needs no new start.
TEST_F(OutputBusTest, ADisabledNodeMissesTheValueForGood) {
    auto n = Make(EOutputChannel::FIVE, "Count");
    fx.Step();
    n.node->SetEnabled(false);
    Bus().SetData(EOutputChannel::FIVE, 7);
    n.node->SetEnabled(true);
    EXPECT_TRUE(n.probe->log.empty());
    Bus().SetData(EOutputChannel::FIVE, 8);
    EXPECT_EQ(n.probe->log, std::vector<std::string>{"int:8"});
}

// Delivery depends on the node's own enabled flag and not on whether its object is active, unlike
// the disabled node above.
TEST_F(OutputBusTest, ANodeOnAnInactiveObjectKeepsReceiving) {
    auto n = Make(EOutputChannel::SIX, "Count");
    fx.Step();
    n.node->gameObject()->SetActive(false);
    Bus().SetData(EOutputChannel::SIX, 3);
    EXPECT_EQ(n.probe->log, std::vector<std::string>{"int:3"});
}

// A frame between the two Make calls fixes the start order. Registering again in the opposite
// order must neither add an entry nor move one.
TEST_F(OutputBusTest, NodesAreCalledInStartOrderAndRegisteredOnce) {
    auto first = Make(EOutputChannel::SEVEN, "Count");
    fx.Step();
    auto second = Make(EOutputChannel::SEVEN, "Count");
    fx.Step();
    Bus().RegisterOutputNode(second.node);
    Bus().RegisterOutputNode(first.node);
    EXPECT_EQ(Bus().NodeCount(EOutputChannel::SEVEN), 2);
    EXPECT_EQ(Bus().MapNodeCount(EOutputChannel::SEVEN), 2);
    // Drops the pointers noted by earlier publishes, so the list compared below holds this one
    // alone.
    BusProbe::calls.clear();
    Bus().SetData(EOutputChannel::SEVEN, 1);
    EXPECT_EQ(BusProbe::calls, (std::vector<const BusProbe*>{first.probe, second.probe}));
}

// No frame runs between Destroy and the publishes, so SetData itself must pass over the dead node.
// The surviving int target logs the 2 and ignores the bool, which is not converted.
TEST_F(OutputBusTest, ADestroyedNodeIsDroppedAndNeverCalled) {
    auto gone = Make(EOutputChannel::EIGHT, "Count");
    auto kept = Make(EOutputChannel::EIGHT, "Count");
    fx.Step();
    engine::Destroy(gone.node->gameObject());
    Bus().SetData(EOutputChannel::EIGHT, 2);
    Bus().SetData(EOutputChannel::EIGHT, true);
    EXPECT_EQ(Bus().NodeCount(EOutputChannel::EIGHT), 1);
    EXPECT_EQ(kept.probe->log, std::vector<std::string>{"int:2"});
}

// Binding and registering are separate: the node finds its property, yet channel TWENTYONE keeps
// no nodes. The casts to -1 and 99 cover values below and above the enumeration.
TEST_F(OutputBusTest, ChannelsOutsideTheUsableRangeReachNobody) {
    auto n = Make(EOutputChannel::TWENTYONE, "Count");
    fx.Step();
    EXPECT_TRUE(n.node->Bound());
    Bus().SetData(EOutputChannel::TWENTYONE, 1);
    Bus().SetData(EOutputChannel::TWENTYONE, true);
    Bus().SetData(static_cast<EOutputChannel>(-1), 1);
    Bus().SetData(static_cast<EOutputChannel>(99), 1.0f);
    EXPECT_TRUE(n.probe->log.empty());
    EXPECT_EQ(Bus().NodeCount(EOutputChannel::TWENTYONE), 0);
}

// The bus does not hand the last value to late nodes: the 5 is gone, and a node that starts
// afterwards stays as it is until the next publish.
TEST_F(OutputBusTest, ValuesPublishedBeforeANodeStartsAreNotReplayed) {
    Bus().SetData(EOutputChannel::NINE, 5);
    auto n = Make(EOutputChannel::NINE, "Count");
    fx.Step();
    EXPECT_TRUE(n.probe->log.empty());
}

}  // namespace
