/*
 * Checks that garage actions arrive at the analytics service as named events with the expected
 * parameters in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/garage/UIGarage.h"
#include "profile/PlayerData.h"
#include "services/analytics/FirebaseManager.h"
#include "tests/app/MenuSceneKit.h"

namespace vd {
namespace {

using testing::RealMenu;

// The garage's upgrade, tapped in the real menu, and a purchase reach analytics with the car's
// name through the presenter.
TEST_F(RealMenu, GarageUpgradesAndPurchasesAreAnalyticsEventsWithTheCarsName) {
    // Enough cash that the upgrade cannot fail for its price.
    ASSERT_TRUE(PlayerData::Instance().SetCash(1000000));
    Play("0 tap MainMenu/MainDownMenu/Garage\n"
         "60 tap GarageScreen/Garage/Owned/Content/Upgrades/EngineUpgrade/EngineUpgradeButton\n", 90);
    const auto upgrades = services.analytics->SentNamed("car_upgrade");
    ASSERT_EQ(upgrades.size(), 1u);
    // The upgrade event holds the car's name and then the upgrade type; the name is only required
    // to be non-empty.
    EXPECT_EQ(upgrades[0].parameters.size(), 2u);
    EXPECT_EQ(upgrades[0].parameters[0].first, "carname");
    EXPECT_FALSE(upgrades[0].parameters[0].second.empty());
    EXPECT_EQ(upgrades[0].parameters[1], (FirebaseManager::Parameters::value_type{"upgradeType", "engine"}));
    auto* garage = engine::FindObjectOfType<UIGarage>(true);
    ASSERT_NE(garage, nullptr);
    // Raised directly, without buying a car, so this covers just the path from the garage's event
    // to analytics.
    garage->OnVehiclePurchasedEvent.Invoke("bmw_1");
    const auto buys = services.analytics->SentNamed("car_buy");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].parameters, (FirebaseManager::Parameters{{"carname", "bmw_1"}}));
}

}  // namespace
}  // namespace vd
