#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/storage/SqlitePreferenceStore.h"
#include "profile/CarCatalogue.h"
#include "profile/PlayerData.h"
#include "profile/PlayerPrefsCryp.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/app/MenuSceneKit.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace vd {
namespace {

// A new player's first start on the SQLite store: the menu's set-up (version stamps, the 21 car
// records with their prices and colour-picker places, the 80 career levels, the sound levels and
// the daily bonus clock) reaches the disk in one transaction, not one each.
class FirstMenuLoad : public testing::RealMenu {
protected:
    void BeforeBoot() override {
        GameScenario::ForgetForTesting();  // as a process that has not built its records yet
        auto opened = engine::SqlitePreferenceStore::Open(folder / "prefs.db");
        ASSERT_NE(opened, nullptr);
        store = opened.get();
        engine::PlayerPrefs::SetStore(std::move(opened));
        PlayerPrefsCryp::ClearCache();
    }
    void TearDown() override { testing::StartOnEmptyStore(); }

    engine::testing::TempFolder folder;
    engine::SqlitePreferenceStore* store = nullptr;
};

TEST_F(FirstMenuLoad, TheMenusSetUpIsOneTransactionAndItsRecordsAreStored) {
    // The splash stamps the language on its own; the menu's set-up is one more.
    EXPECT_LE(store->CommitCount(), 2u);
    for (const CarCatalogueEntry& car : CarCatalogue::Entries()) {
        const VehicleInfo* info = VehicleInfo::FindVehicleInfo(car.name);
        ASSERT_NE(info, nullptr) << car.name;
        EXPECT_TRUE(store->HasKey(info->GetKeys().sPrice)) << car.name;
        EXPECT_EQ(info->Price(), car.price) << car.name;
    }
    EXPECT_TRUE(VehicleInfo::FindVehicleInfo("MiniCooper")->Owned());
    EXPECT_NE(PlayerData::Instance().DailyBonusCurrentTime(), 0);
}

}  // namespace
}  // namespace vd
