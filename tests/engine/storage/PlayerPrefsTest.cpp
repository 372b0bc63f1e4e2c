/*
 * Checks that PlayerPrefs uses the store it is given and falls back to a fresh one in memory when
 * given null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

TEST(PlayerPrefs, InstalledStoreIsUsedAndNullResetsToAnEmptyMemoryStore) {
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::Store().SetInt("before", 1);
    EXPECT_EQ(PlayerPrefs::Store().FindInt("before"), 1) << "the default store keeps values";

    auto installed = std::make_unique<MemoryPreferenceStore>();
    installed->SetString("profile", "saved");
    // SetStore takes over ownership, so the address is noted first to compare with what Store
    // returns.
    PreferenceStore* raw = installed.get();
    PlayerPrefs::SetStore(std::move(installed));
    EXPECT_EQ(&PlayerPrefs::Store(), raw);
    EXPECT_EQ(PlayerPrefs::Store().FindString("profile"), "saved");
    EXPECT_FALSE(PlayerPrefs::Store().HasKey("before"));

    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::Store().HasKey("profile"));
    EXPECT_TRUE(PlayerPrefs::Store().SetInt("after", 2));
    EXPECT_EQ(PlayerPrefs::Store().FindInt("after"), 2);
    // The store outlives the test, so an empty one is left for whatever runs next.
    PlayerPrefs::SetStore(nullptr);
}

}  // namespace
}  // namespace engine
