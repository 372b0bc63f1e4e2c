/*
 * Runs the readers of the ad list, the notification list and the remote values on JSON files of
 * the content folder and on short texts held in the tests. Parse takes a text and the file name
 * that heads its faults, while LoadFile and Read take a path. The ad and notification readers
 * collect a list of faults; the remote reader gives back one error string. In the failing texts
 * here no partial data comes back beside a fault.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/services/AdConfigListLoader.h"
#include "content/services/NotificationDataLoader.h"
#include "content/services/RemoteConfigFile.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;


TEST(AdConfigListFile, TheGamesListHasOneUnitForEveryKindItUsesWithAnId) {
    const auto result = AdConfigListLoader::LoadFile(std::filesystem::path(VD_CONTENT_DIR) / "services" / "AdConfigList.json");
    ASSERT_TRUE(result.ok()) << result.errors.front();
    std::set<AdType> kinds;
    for (const auto& unit : result.list.adUnits) {
        kinds.insert(unit.adType);
        EXPECT_FALSE(unit.adUnitId.empty()) << unit.adName;
    }
    EXPECT_EQ(kinds, (std::set<AdType>{AdType::Banner, AdType::MREC, AdType::Interstitial, AdType::InterstitialOpen,
                                       AdType::Rewarded, AdType::RewardedInter, AdType::AppOpen, AdType::NativeOverlay}));
}

TEST(AdConfigListFile, EveryFaultNamesTheFileAndTheField) {
    // Seven faults sit in four units, three of them in the second unit alone, so the reader has to
    // carry on after a fault instead of stopping at the first.
    const auto result = AdConfigListLoader::Parse(R"({"adUnits": [
        {"adName": "", "priority": 1, "adType": "Banner", "adUnitId": "b"},
        {"adName": "X", "priority": "high", "adType": "Popup", "adUnitId": "x", "position": "Left"},
        {"adName": "Y", "priority": 1, "adType": "MREC", "adUnitId": "y", "mrecCoordinates": [1], "colour": 3},
        {"adName": "Z", "priority": 2, "adType": "Rewarded"}
    ]})", "AdConfigList.json");
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.list.adUnits.empty());
    for (const char* field : {"adUnits[0].adName", "adUnits[1].priority", "adUnits[1].adType", "adUnits[1].position",
                              "adUnits[2].mrecCoordinates", "adUnits[2].colour", "adUnits[3].adUnitId"}) {
        bool named = false;
        // rfind with start 0 can only match at the very front, so this is a starts-with test; the
        // wording after the field name is left open.
        for (const auto& e : result.errors) named = named || e.rfind(std::string("AdConfigList.json: ") + field, 0) == 0;
        EXPECT_TRUE(named) << field;
    }
}

TEST(AdConfigListFile, OptionalFieldsTakeTheirDefaultsAndARepeatedNameIsKept) {
    // Both units share name and kind, and the one with priority 2 stands first. Index 0 must be
    // the unit without a position, so the list keeps the file's order and neither merges by name
    // nor sorts by rising priority.
    const auto result = AdConfigListLoader::Parse(R"({"adUnits": [
        {"adName": "I", "priority": 2, "adType": "Interstitial", "adUnitId": "a"},
        {"adName": "I", "priority": 1, "adType": "Interstitial", "adUnitId": "b", "position": "TopRight", "autoLoad": false}
    ]})", "AdConfigList.json");
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.list.adUnits.size(), 2u);
    EXPECT_EQ(result.list.adUnits[0].position, engine::AdPosition::Bottom);
    EXPECT_TRUE(result.list.adUnits[0].autoLoad);
    EXPECT_EQ(result.list.adUnits[1].position, engine::AdPosition::TopRight);
    EXPECT_FALSE(result.list.adUnits[1].autoLoad);
}

TEST(NotificationDataFile, ItemsTakeTheirDefaultsAndBadValuesAreFaultsNamingTheirField) {
    const auto good = NotificationDataLoader::Parse(R"({"notifications": [{"title": "T", "message": "M"},
        {"title": "T2", "message": "M2", "delay": 3600, "repeat": true, "repeatInterval": 3600}]})", "NotificationData.json");
    ASSERT_TRUE(good.ok());
    ASSERT_EQ(good.data->Notifications().size(), 2u);
    EXPECT_EQ(good.data->Notifications()[0].Delay(), 10.0f);
    EXPECT_FALSE(good.data->Notifications()[0].Repeat());
    EXPECT_EQ(good.data->Notifications()[0].RepeatInterval(), 60.0f);
    EXPECT_TRUE(good.data->Notifications()[1].Repeat());
    // One item carries three faults. Repeating is off when left out, as checked above, yet an
    // interval of 0 is still a fault, so the range is checked whether or not the item repeats.
    const auto bad = NotificationDataLoader::Parse(
        R"({"notifications": [{"title": "", "message": "M", "delay": -1, "repeatInterval": 0}]})", "NotificationData.json");
    EXPECT_FALSE(bad.ok());
    // The data pointer is followed even after a failed parse: the result must hold an empty object
    // then, not null.
    EXPECT_TRUE(bad.data->Notifications().empty());
    for (const char* field : {"title", "delay", "repeatInterval"}) {
        bool named = false;
        for (const auto& e : bad.errors)
            named = named || e.rfind(std::string("NotificationData.json: notifications[0].") + field, 0) == 0;
        EXPECT_TRUE(named) << field;
    }
    EXPECT_TRUE(NotificationDataLoader::LoadFile(std::filesystem::path(VD_CONTENT_DIR) / "services" / "NotificationData.json").ok());
}

TEST(RemoteConfigFileTest, ValuesAreReadAndAFileThatDoesNotReadGivesOneLineAndNoValues) {
    const auto good = RemoteConfigFile::Parse(R"({"InReview": true, "CountDownTime": 3, "MaxRetryLoadAd": 99999999999})",
                                              "remote-config.json");
    EXPECT_TRUE(good.error.empty());
    EXPECT_EQ(good.values.at("InReview"), engine::RemoteValue(true));
    EXPECT_EQ(good.values.at("CountDownTime"), engine::RemoteValue(std::int64_t{3}));
    // 99999999999 is above 2147483647, the largest 32-bit signed number, so a reader that went
    // through a 32-bit int would lose it.
    EXPECT_EQ(good.values.at("MaxRetryLoadAd"), engine::RemoteValue(std::int64_t{99999999999}));
    EXPECT_FALSE(good.values.count("GameTrialTime"));
    struct Case {
        const char* text;
        const char* fault;
    };
    // In order: a fraction, a wrong type, an unknown name and broken JSON. The last has no field
    // to point at, so only the file name is asked for.
    for (const Case c : {Case{R"({"CountDownTime": 2.5})", "remote-config.json: CountDownTime: must be a whole number"},
                         Case{R"({"InReview": "yes"})", "remote-config.json: InReview"},
                         Case{R"({"Colour": 1})", "remote-config.json: Colour"},
                         Case{"{", "remote-config.json"}}) {
        const auto bad = RemoteConfigFile::Parse(c.text, "remote-config.json");
        EXPECT_TRUE(bad.values.empty()) << c.text;
        EXPECT_EQ(bad.error.rfind(c.fault, 0), 0u) << c.text << " gave " << bad.error;
        EXPECT_EQ(bad.error.find('\n'), std::string::npos);
    }
    EXPECT_FALSE(RemoteConfigFile::Read("/nonexistent/remote-config.json").present);
}

}  // namespace
}  // namespace vd
