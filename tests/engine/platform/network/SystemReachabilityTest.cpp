/*
 * Checks how a list of network interfaces is reduced to one reachability value, and how Network
 * answers from whichever reachability object is installed. FromInterfaces works on made-up lists,
 * so its rules are tested apart from the machine the test runs on.
 */
#include <gtest/gtest.h>

#include "engine/platform/network/FixedReachability.h"
#include "engine/platform/network/Network.h"
#include "engine/platform/network/SystemReachability.h"

namespace engine {
namespace {

TEST(SystemReachability, OnlyAnUpInterfaceOtherThanTheLoopbackWithAnAddressCounts) {
    using I = SystemReachability::Interface;
    struct Case {
        std::vector<I> interfaces;
        NetworkReachability expected;
    };
    // The three flags are, in order: up, loopback, has an address.
    const Case cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{I{true, true, true}}, NetworkReachability::NotReachable},     // the loopback alone
        {{I{false, false, true}}, NetworkReachability::NotReachable},   // down
        {{I{true, false, false}}, NetworkReachability::NotReachable},   // up, no address
        {{I{true, true, true}, I{true, false, true}}, NetworkReachability::ViaLocalArea},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(SystemReachability::FromInterfaces(cases[i].interfaces), cases[i].expected) << "case " << i;
    // The machine's own list reads without failing, whatever it holds.
    const NetworkReachability now = SystemReachability().Read();
    EXPECT_TRUE(now == NetworkReachability::NotReachable || now == NetworkReachability::ViaLocalArea);
}

TEST(Network, AnInstalledReachabilityIsReadUntilItIsTakenAway) {
    // The test keeps its own pointer to the installed object, so Set changes what Network answers
    // without installing it again.
    auto fixed = std::make_shared<FixedReachability>(NetworkReachability::NotReachable);
    Network::SetReachability(fixed);
    EXPECT_TRUE(Network::IsInstalled());
    EXPECT_FALSE(Network::IsReachable());
    fixed->Set(NetworkReachability::ViaCarrierData);
    EXPECT_TRUE(Network::IsReachable());
    // The installed object is static state; taking it away also keeps it from reaching later
    // tests.
    Network::SetReachability(nullptr);
    EXPECT_FALSE(Network::IsInstalled());
}

}  // namespace
}  // namespace engine
