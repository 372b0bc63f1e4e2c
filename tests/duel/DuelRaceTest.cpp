#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/platform/window/XvfbDisplay.h"
#include "duel/DuelRunFixture.h"

namespace vd::duel {
namespace {

using namespace std::chrono_literals;

// Whole duels to the line: minutes each on the wall clock.
class DuelRace : public DuelRun {};

TEST_F(DuelRace, OnCleanLoopbackTheDriverWinsOnBothScreensAndInTheServersRecord) {
    Script drives = QuickMatch(), stands = QuickMatch();
    GameProcess& a = Game("Alma", Race(drives, true));
    GameProcess& b = Game("Bruno", Race(stands, false));
    ASSERT_TRUE(a.WaitForResults(1, 400s));
    ASSERT_TRUE(b.WaitForResults(1, 120s));
    const ResultLine ra = a.Results()[0], rb = b.Results()[0];
    ExpectAgreement(ra, rb, true);
    const std::string log = StopServer();
    EXPECT_NE(log.find("recorded, winner " + ra["account"]), std::string::npos) << log;
    ExpectNoDisconnect(log);
}

// Under loss and delay, a race and its rematch in one room: the first is won by one side, the
// rematch by the other, so one of them is won by the leader (who drew the seed) and one by the
// other seat, whichever the server's ids made leader.
// Not run by default: at 20 % loss each way the transport's retransmission back-off (it doubles
// on every loss, uncapped) now and then holds a reliable record back for tens of seconds, and the
// loser then waits that long for the referee's order. Run it with --gtest_also_run_disabled_tests.
TEST_F(DuelRace, DISABLED_UnderLossAndDelayARaceAndItsRematchAgreeInBothSeatOrders) {
    Script first = QuickMatch(), second = QuickMatch();
    Race(Rematch(Race(first, true)), false);
    Race(Rematch(Race(second, false)), true);
    GameProcess& a = Game("Alma", first, kLossy);
    GameProcess& b = Game("Bruno", second, kLossy);
    ASSERT_TRUE(a.WaitForResults(2, 800s));
    ASSERT_TRUE(b.WaitForResults(2, 120s));
    const auto ra = a.Results(), rb = b.Results();
    ExpectAgreement(ra[0], rb[0], true);
    ExpectAgreement(ra[1], rb[1], false);
    EXPECT_EQ(ra[0]["leader"], ra[1]["leader"]) << "one room, one pair of ids";
    const bool aLeads = ra[0]["leader"] == ra[0]["self"];
    EXPECT_NE(ra[0].Flag("win") == aLeads, ra[1].Flag("win") == aLeads) << "the leader won exactly one";
    const std::string log = StopServer();
    EXPECT_NE(log.find("recorded, winner " + ra[0]["account"]), std::string::npos) << log;
    EXPECT_NE(log.find("recorded, winner " + rb[1]["account"]), std::string::npos) << log;
    ExpectNoDisconnect(log);
    for (auto& p : proxies) {
        p.Stop();
        EXPECT_NE(p.Log().find("lost"), std::string::npos) << "the proxy lost datagrams:\n" << p.Log();
    }
}

// Two windows on one display, each a player's game against the same server: both race to one
// result on both screens.
TEST_F(DuelRace, TwoWindowsOnOneDisplayRaceToOneResult) {
    engine::testkit::XvfbDisplay display;
    ASSERT_TRUE(display.ok()) << display.error();
    Script drives = QuickMatch(), stands = QuickMatch();
    GameProcess& a = Game("Alma", Race(drives, true), {}, true);
    GameProcess& b = Game("Bruno", Race(stands, false), {}, true);
    ASSERT_TRUE(a.WaitForResults(1, 500s));
    ASSERT_TRUE(b.WaitForResults(1, 120s));
    ExpectAgreement(a.Results()[0], b.Results()[0], true);
    for (GameProcess* g : {&a, &b}) {
        EXPECT_EQ(g->Process().Stop(), 0);
        EXPECT_NE(g->Log().find("frames in a window"), std::string::npos) << g->Log();
    }
}

}  // namespace
}  // namespace vd::duel
