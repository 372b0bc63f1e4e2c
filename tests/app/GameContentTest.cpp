#include <gtest/gtest.h>

#include <string>

#include "app/GameContent.h"
#include "core/sound/SoundLevelStore.h"
#include "localization/LanguageSource.h"
#include "profile/PlayerData.h"
#include "race/links/RaceServices.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

// What stays process-wide is installed at the start in one place, and a start with one of those
// left empty is refused with its name.
TEST(GameContent, TheStartUpInstallsWhatStaysProcessWideAndRefusesToRunWithoutIt) {
    testing::StartOnEmptyStore();
    struct Slot {
        const char* name;
        void (*clear)();
    };
    const Slot slots[] = {
        {"the sound levels' store", [] { SoundLevelStore::Install(nullptr); }},
        {"the player's language", [] { LanguageSource::Install(nullptr); }},
        {"the race's services", [] { RaceServices::Install(nullptr); }},
    };
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.name);
        app::InstallProcessWide();
        std::string error;
        EXPECT_TRUE(app::CheckProcessWide(error)) << error;
        slot.clear();
        EXPECT_FALSE(app::CheckProcessWide(error));
        EXPECT_EQ(error, std::string(slot.name) + " is not installed");
    }

    // Installed, they read the profile and hand out the plain services.
    app::InstallProcessWide();
    ASSERT_TRUE(PlayerData::Instance().SetLanguage(2));
    EXPECT_EQ(LanguageSource::Current(), 2);
    ASSERT_TRUE(PlayerData::Instance().SetMusicLevel(0.25f));
    ASSERT_NE(SoundLevelStore::Current(), nullptr);
    EXPECT_FLOAT_EQ(SoundLevelStore::Current()->MusicLevel(), 0.25f);
    EXPECT_EQ(&RaceServices::Current(), &RaceServices::Plain());
    RaceServices::Install(nullptr);
}

}  // namespace
}  // namespace vd
