/*
 * Runs a cash purchase against a balance of 4000 for a table of prices and checks that the result,
 * the balance, the money-spent counter and the unlock agree. Either the whole purchase happens or
 * nothing changes.
 */
#include <gtest/gtest.h>

#include "menus/CashPurchase.h"
#include "profile/GameStats.h"
#include "profile/PlayerData.h"
#include "profile/ProfileFixture.h"

namespace vd {
namespace {

using R = CashPurchase::Result;

class CashPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        ASSERT_TRUE(p.SetCash(4000));
    }
    PlayerData& p = PlayerData::Instance();
};

TEST_F(CashPurchaseTest, ThePriceIsChargedWithWhatItBuysOrNotAtAll) {
    struct Case {
        const char* what;
        int price;
        bool orMore;
        bool stored;  // what `give` answers
        R result;
        int cash;
        bool unlocked;
    };
    for (const Case& c : {Case{"cash covers it", 4000, false, true, R::Bought, 0, true},
                          Case{"a car needs more than its price", 4000, true, true, R::TooDear, 4000, false},
                          Case{"too dear", 4001, false, true, R::TooDear, 4000, false},
                          Case{"the goods refused", 1000, false, false, R::NotStored, 4000, false}}) {
        SCOPED_TRACE(c.what);
        // The framework calls SetUp once per test, so each row repeats it; otherwise the 4000
        // spent and the track unlocked by the first row would carry into the next.
        SetUp();
        bool asked = false;
        const R r = CashPurchase::Pay(c.price, [&] {
            asked = true;
            // The unlock is written even in the row that then answers false, so that row also
            // proves the write is undone.
            return p.SetDesertTrackEnabled(true) && c.stored;
        }, c.orMore);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(asked, c.result != R::TooDear);
        EXPECT_EQ(p.Cash(), c.cash);
        EXPECT_EQ(p.GameStat().MoneySpend(), 4000 - c.cash);
        EXPECT_EQ(p.DesertTrackEnabled(), c.unlocked);
    }
}

}  // namespace
}  // namespace vd
