/*
 * Follows the interface sounds from their JSON file to a SoundController with its sources filled,
 * and checks how faulty texts are refused. RegisterAll comes first, then Build makes the object
 * and the player is taken from it as a component. The fault cases go through Parse alone, with no
 * engine fixture, and expect a named fault and an empty sound list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/sounds/InterfaceSounds.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/EngineFixture.h"
#include "tests/content/ContentFileSupport.h"

namespace vd {
namespace {

TEST(InterfaceSoundsTest, TheGamesFileGivesTheSoundPlayerItsSources) {
    engine::testkit::EngineFixture fx;
    ASSERT_TRUE(InterfaceSounds::RegisterAll());
    engine::GameObject* object = InterfaceSounds::Build();
    auto* player = object->GetComponent<SoundController>();
    ASSERT_NE(player, nullptr);
    // Addresses of the members are taken, so the loop looks at the player's own sources and copies
    // none of them.
    for (const SoundController::Source* source : {&player->ButtonSoundEffect, &player->CashSound, &player->TypingSound,
                                                  &player->AchievementSound, &player->TikTakSound}) {
        ASSERT_NE(source->get(), nullptr);
        ASSERT_NE(source->get()->clip(), nullptr);
        EXPECT_GT(source->get()->clip()->length(), 0.0f);
    }
    EXPECT_TRUE(player->CashSound->loop) << "a count-up sound lasts as long as it is asked to";
    EXPECT_FALSE(player->ButtonSoundEffect->loop);
    EXPECT_FLOAT_EQ(player->ButtonSoundLevel, 0.8f);
    EXPECT_EQ(player->MenuBackGroundMusic.get(), nullptr) << "no music: the file gives none";
}

TEST(InterfaceSoundsTest, EveryFaultNamesTheFileAndTheField) {
    struct Case {
        std::string sounds;
        std::string expected;
    };
    const std::vector<Case> cases{
        {R"({"source": "Kazoo", "length": 1, "level": 1})", "S.json: sounds[0].source: \"Kazoo\" is not a sound of the player"},
        {R"({"source": "CashSound", "length": 1, "level": 1}, {"source": "CashSound", "length": 1, "level": 1})",
         "S.json: sounds[1].source: \"CashSound\" is given twice"},
        {R"({"source": "CashSound", "length": 0, "level": 1})", "S.json: sounds[0].length: must lie in [0.01, 600]"},
        {R"({"source": "CashSound", "length": 1, "level": 1.5})", "S.json: sounds[0].level: must lie in [0, 1]"},
        {R"({"source": "CashSound", "level": 1})", "S.json: sounds[0].length: missing"},
        {R"({"source": "CashSound", "length": 1, "level": 1, "volume": 2})", "S.json: sounds[0].volume: unknown field"},
        {R"("CashSound")", "S.json: sounds[0]: must be an object"},
    };
    for (const Case& c : cases) {
        // Each case is put between the list's brackets, so a case may hold two entries, as the
        // repeated CashSound does, or something that is no object.
        const auto result = InterfaceSounds::Parse(R"({"sounds": [)" + c.sounds + "]}", "S.json");
        EXPECT_FALSE(result.ok()) << c.sounds;
        ASSERT_FALSE(result.errors.empty()) << c.sounds;
        // The expected text has to open the first fault, so a case fails if another fault is
        // reported ahead of it.
        EXPECT_EQ(result.errors.front().rfind(c.expected, 0), 0u) << c.sounds << "\n got: " << result.errors.front();
        EXPECT_TRUE(result.sounds.empty());
    }
}

}  // namespace
}  // namespace vd
