/*
 * Drives a LocalCoordinator through direct calls and checks what its callbacks bring back. Calls
 * queue work and the answers arrive while Drain runs, so a test drains before it looks at a
 * result. Pairs collect in the fixture's vector for the whole test, while lookups write into
 * locals captured by reference, which have to outlive the Drain that answers them.
 */
#include "server/coord/LocalCoordinator.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace vdserver {
namespace {

struct Paired {
    Ticket first, second;
    std::uint32_t variant;
};

class LocalCoordinatorTest : public ::testing::Test {
protected:
    LocalCoordinatorTest() {
        coordinator.OnPaired([this](const Ticket& a, const Ticket& b, std::uint32_t v) { pairs.push_back({a, b, v}); });
    }
    std::mt19937 random{24};
    // Random numbers come from the seeded generator above, so a failing run repeats with the same
    // draws.
    LocalCoordinator coordinator{[this] { return static_cast<std::uint32_t>(random()); }};
    std::vector<Paired> pairs;
};

TEST_F(LocalCoordinatorTest, PairsOldestFirstWithinAVariantAndOnlyInDrain) {
    const Ticket a{0, 1}, b{0, 2}, c{0, 3}, d{0, 4};
    coordinator.QuickMatch(a, 1);
    coordinator.QuickMatch(b, 2);
    coordinator.QuickMatch(c, 1);
    EXPECT_TRUE(pairs.empty()) << "answers only in Drain";
    coordinator.Drain();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, a);
    EXPECT_EQ(pairs[0].second, c);
    // A cancelled ticket is never paired; a ticket queued again replaces its old place.
    coordinator.CancelMatch(b);
    // With b cancelled, d is alone in variant 2 and the count stays at 1. When a joins that
    // variant, d is first in the pair because it has waited longer.
    coordinator.QuickMatch(d, 2);
    coordinator.Drain();
    EXPECT_EQ(pairs.size(), 1u);
    coordinator.QuickMatch(a, 2);
    coordinator.Drain();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].first, d);
}

TEST_F(LocalCoordinatorTest, IdlePlayersByNameAndCodesTakenOnce) {
    const Ticket a{0, 1}, b{0, 2}, c{0, 3};
    coordinator.SetPresence(a, "zoë", Coordinator::Status::Idle);
    coordinator.SetPresence(b, "zoë", Coordinator::Status::Idle);
    coordinator.SetPresence(c, "kim", Coordinator::Status::Busy);
    std::optional<Ticket> found;
    coordinator.FindIdle("zoë", b, [&](std::optional<Ticket> t) { found = t; });
    coordinator.Drain();
    EXPECT_EQ(found, a) << "not the asker, the first to sign in";
    coordinator.FindIdle("kim", a, [&](std::optional<Ticket> t) { found = t; });
    coordinator.Drain();
    EXPECT_FALSE(found) << "busy";
    std::vector<std::string> names;
    // a is left out as the asker and c is busy, so the one "zoë" listed is b.
    coordinator.IdlePlayers(a, 50, [&](std::vector<std::string> n) { names = std::move(n); });
    coordinator.Drain();
    EXPECT_EQ(names, std::vector<std::string>{"zoë"});

    // A repeated code would collapse in the set and leave fewer than 50.
    std::set<std::string> codes;
    for (int i = 0; i < 50; ++i)
        coordinator.ReserveCode(a, 65793, [&](std::optional<std::string> code) { codes.insert(code.value_or("")); });
    coordinator.Drain();
    EXPECT_EQ(codes.size(), 50u) << "each code unique";
    const std::string code = *codes.begin();
    std::optional<Coordinator::Hosted> hosted;
    coordinator.TakeCode(code, [&](auto h) { hosted = h; });
    coordinator.Drain();
    ASSERT_TRUE(hosted);
    EXPECT_EQ(hosted->host, a);
    coordinator.TakeCode(code, [&](auto h) { hosted = h; });
    coordinator.Drain();
    EXPECT_FALSE(hosted) << "taken once";
    coordinator.ClearPresence(a);  // the host's codes go with it
    // This second code was not taken above, so its empty answer is down to ClearPresence.
    coordinator.TakeCode(*std::next(codes.begin()), [&](auto h) { hosted = h; });
    coordinator.Drain();
    EXPECT_FALSE(hosted);
}

}  // namespace
}  // namespace vdserver
