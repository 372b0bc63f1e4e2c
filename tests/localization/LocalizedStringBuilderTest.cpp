/*
 * Checks that the scene's text manager answers in whatever language the player profile holds at
 * the time of the call. The tests change the language through PlayerData and compare the manager's
 * answers with the LocalizedTexts functions given the same language number. Each test starts on an
 * empty store.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "localization/LocalizedStringBuilder.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using vd::LocalizedStringBuilder;
using vd::PlayerData;
namespace T = vd::LocalizedTexts;

class LocalizedStringBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest builds the fixture's members before SetUp, so the engine fixture already
        // exists when the store is emptied.
        vd::testing::StartOnEmptyStore();
    }
    engine::testkit::EngineFixture fx;
};

TEST_F(LocalizedStringBuilderTest, IsTheScenesOneManager) {
    LocalizedStringBuilder* texts = LocalizedStringBuilder::Instance();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->gameObject()->name(), "LocalizedStringBuilder");
    EXPECT_EQ(LocalizedStringBuilder::Instance(), texts);
}

// Nothing is cached: each call follows the language stored at that moment.
TEST_F(LocalizedStringBuilderTest, EveryCallReadsTheProfilesLanguage) {
    // The reference is taken once, before any language change, so a text kept from an earlier call
    // would show up as a mismatch.
    const LocalizedStringBuilder& texts = *LocalizedStringBuilder::Instance();
    EXPECT_EQ(texts.Upgrade(), "UPGRADE");  // a fresh profile is in English

    for (int language = 0; language < T::LanguageCount; ++language) {
        ASSERT_TRUE(PlayerData::Instance().SetLanguage(language));
        EXPECT_EQ(texts.Cancel(), T::Cancel(language));
        EXPECT_EQ(texts.FinishLevelBonus(12), T::FinishLevelBonus(language, 12));
        EXPECT_EQ(texts.DriveDistanceInTime("3.0", " KM", "75"),
                  T::DriveDistanceInTime(language, "3.0", " KM", "75"));
        EXPECT_EQ(texts.GetVehiclePerformanceNotEnough(180),
                  T::GetVehiclePerformanceNotEnough(language, 180));
        EXPECT_EQ(texts.YouHaveBeenInvited("bob"), T::YouHaveBeenInvited(language, "bob"));
        EXPECT_EQ(texts.EngineCylinder(6, 1), T::EngineCylinder(language, 6, 1));
    }

    ASSERT_TRUE(PlayerData::Instance().SetLanguage(7));
    // These are literal texts, because the loop compares two code paths that could share one
    // mistake.
    EXPECT_EQ(texts.Upgrade(), "ОБНОВИТЬ");
    ASSERT_TRUE(PlayerData::Instance().SetLanguage(1));
    EXPECT_EQ(texts.Upgrade(), "YÜKSELT");
}

}  // namespace
