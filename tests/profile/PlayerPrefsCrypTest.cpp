/*
 * Checks the enciphered preference layer from both sides: values go in through PlayerPrefsCryp's
 * typed setters and are inspected as raw store entries, or raw entries are planted in the store
 * and read back through the typed getters. A getter is expected to return the caller's default
 * when the entry is missing, undecodable or in the wrong form, and a failed write must leave both
 * the entry and the value read back as they were. Store and cipher settings are global, so tests
 * that swap either one rely on the fixture to put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ProfileFixture.h"
#include "profile/Cryp.h"

namespace vd::testing {
namespace {

constexpr const char* kKey = "someKey";

using PlayerPrefsCrypTest = ProfileTest;

// Writes a raw enciphered entry, as another installation or a hand edit would.
void StoreDeciphered(std::string_view key, std::string_view plain) {
    // Goes straight to the store, so PlayerPrefsCryp is not told of the change. The ASSERT macros
    // require a void function, and a failure here leaves only this helper, not the calling test.
    auto encrypted = Cryp::Encrypt(plain, CipherSettings::Current().Password);
    ASSERT_TRUE(encrypted.has_value());
    ASSERT_TRUE(engine::PlayerPrefs::Store().SetString(key, *encrypted));
}

TEST_F(PlayerPrefsCrypTest, ValuesAreStoredEncipheredAsInvariantText) {
    // 0.1f is not exactly a tenth: widened to double it is about 0.10000000149. The entry must
    // still hold the short "0.1", with a point whatever the locale.
    ASSERT_TRUE(PlayerPrefsCryp::SetFloat(kKey, 0.1f, Password()));
    auto raw = Store().FindString(kKey);
    ASSERT_TRUE(raw.has_value());
    EXPECT_NE(*raw, "0.1");
    EXPECT_EQ(Cryp::Decrypt(*raw, Password(), ""), "0.1");

    ASSERT_TRUE(PlayerPrefsCryp::SetInt("i", -42, Password()));
    EXPECT_EQ(Cryp::Decrypt(*Store().FindString("i"), Password(), ""), "-42");
}

TEST_F(PlayerPrefsCrypTest, TypedValuesRoundTrip) {
    // The lowest 64-bit value, -9223372036854775808, has no positive counterpart, so parsing the
    // digits first and negating afterwards would overflow.
    const std::int64_t big = std::numeric_limits<std::int64_t>::min();
    ASSERT_TRUE(PlayerPrefsCryp::SetInt("i", std::numeric_limits<int>::max(), Password()));
    ASSERT_TRUE(PlayerPrefsCryp::SetLong("l", big, Password()));
    ASSERT_TRUE(PlayerPrefsCryp::SetFloat("f", -1234.5678f, Password()));
    ASSERT_TRUE(PlayerPrefsCryp::SetString("s", "ZORV GAMES", Password()));
    PlayerPrefsCryp::ClearCache();  // read from the entries, not the caches
    EXPECT_EQ(PlayerPrefsCryp::GetInt("i", 0, Password()), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefsCryp::GetLong("l", 0, Password()), big);
    EXPECT_EQ(PlayerPrefsCryp::GetFloat("f", 0.0f, Password()), -1234.5678f);
    EXPECT_EQ(PlayerPrefsCryp::GetString("s", "", Password()), "ZORV GAMES");
}

TEST_F(PlayerPrefsCrypTest, NonAsciiTextRoundTripsWhereTheCipherCanCarryIt) {
    // The accented letters all lie below U+0100, so each fits one eight-bit unit although UTF-8
    // spells it with two bytes.
    for (const char* text : {"Caf\u00e9", "Z\u00fcrich", "\u00c0 la carte", "se\u00f1or"}) {
        ASSERT_TRUE(PlayerPrefsCryp::SetString(kKey, text, Password())) << text;
        EXPECT_EQ(PlayerPrefsCryp::GetString(kKey, "", Password()), text);
    }
}

TEST_F(PlayerPrefsCrypTest, TextTheCipherCannotCarryIsAFailedWriteThatKeepsTheOldValue) {
    ASSERT_TRUE(PlayerPrefsCryp::SetString(kKey, "old", Password()));
    const auto before = Store().FindString(kKey);
    engine::LogCapture log;
    for (const char* text :
         {"\u041f\u0440\u0438\u0432\u0435\u0442", "\U0001F697", "a\u00c0", "\xC3"}) {
        EXPECT_FALSE(PlayerPrefsCryp::SetString(kKey, text, Password()));
        EXPECT_EQ(Store().FindString(kKey), before);
        EXPECT_EQ(PlayerPrefsCryp::GetString(kKey, "", Password()), "old");
    }
    EXPECT_TRUE(log.Contains(kKey));
}

TEST_F(PlayerPrefsCrypTest, FailedNumberWritesLeaveEntryAndCacheAlone) {
    // With this one-unit key, "0" (0x30 ^ 0xCF = 0xFF, + 1) needs nine bits.
    const std::string key = "\u00cf";
    // "7" does fit under this key: 0x37 ^ 0xCF = 0xF8, + 1 = 0xF9, still eight bits. That gives
    // the failing write below an old value to preserve.
    ASSERT_TRUE(PlayerPrefsCryp::SetInt(kKey, 7, key));
    const auto before = Store().FindString(kKey);
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefsCryp::SetInt(kKey, 0, key));
    EXPECT_EQ(Store().FindString(kKey), before);
    // Three outcomes stay distinguishable: 7 is the kept value, 0 would be the rejected one and -1
    // a lost entry.
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, -1, key), 7);
    EXPECT_TRUE(log.Contains(kKey));
}

TEST_F(PlayerPrefsCrypTest, NonFiniteFloatsNeverEnter) {
    ASSERT_TRUE(PlayerPrefsCryp::SetFloat(kKey, 2.5f, Password()));
    engine::LogCapture log;
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(PlayerPrefsCryp::SetFloat(kKey, bad, Password()));
    EXPECT_EQ(PlayerPrefsCryp::GetFloat(kKey, 0.0f, Password()), 2.5f);
    EXPECT_TRUE(log.Contains(kKey));

    // Stored by someone else: read as the default.
    for (const char* text : {"nan", "inf", "-inf", "1e40"}) {
        // "1e40" is a well-formed number, but it exceeds the largest float, about 3.4e38, so it
        // must be turned down like the spelled-out infinities.
        StoreDeciphered("f", text);
        EXPECT_EQ(PlayerPrefsCryp::GetFloat("f", 3.0f, Password()), 3.0f) << text;
    }
}

TEST_F(PlayerPrefsCrypTest, UnreadableEntriesReadAsTheDefault) {
    // Texts of other formats are parse failures, not numbers mixed with the default.
    for (const char* text : {"abc", "1,5", " 7", "7 ", "+7", "7.0", "99999999999"}) {
        // A lenient parser would accept a part of most of these, for example 1 from "1,5" or 7
        // from "7.0". The last one is all digits but lies beyond int's 2147483647.
        StoreDeciphered(kKey, text);
        EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 11, Password()), 11) << text;
    }
    StoreDeciphered(kKey, "1,5");
    EXPECT_EQ(PlayerPrefsCryp::GetFloat(kKey, 0.25f, Password()), 0.25f);

    // Raw entries that are not cipher text at all.
    ASSERT_TRUE(Store().SetString(kKey, "\xFF\xFE garbage"));
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 11, Password()), 11);
    EXPECT_EQ(PlayerPrefsCryp::GetString(kKey, "dflt", Password()), "dflt");
    ASSERT_TRUE(Store().SetString(kKey, "=1"));  // undecodable symbol group
    EXPECT_EQ(PlayerPrefsCryp::GetString(kKey, "dflt", Password()), "dflt");
    // The same key holding another type in the store reads as missing.
    ASSERT_TRUE(Store().SetInt("typed", 5));
    // Numbers are kept as enciphered text, so the getter looks for a string entry and does not
    // pick up the plain integer 5.
    EXPECT_EQ(PlayerPrefsCryp::GetInt("typed", 11, Password()), 11);
}

TEST_F(PlayerPrefsCrypTest, AParseFailureIsNotCached) {
    StoreDeciphered(kKey, "abc");
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 0, Password()), 0);
    StoreDeciphered(kKey, "12");
    // No ClearCache comes between the two reads, so a default remembered from the failed parse
    // would show up here as 0 instead of 12.
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 0, Password()), 12);
}

TEST_F(PlayerPrefsCrypTest, EmptyTextStoresAnEmptyEntryThatReadsAsTheDefault) {
    ASSERT_TRUE(PlayerPrefsCryp::SetString(kKey, "", Password()));
    EXPECT_EQ(Store().FindString(kKey), "");
    EXPECT_EQ(PlayerPrefsCryp::GetString(kKey, "dflt", Password()), "dflt");
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 9, Password()), 9);
    EXPECT_EQ(PlayerPrefsCryp::GetLong(kKey, 9, Password()), 9);
}

TEST_F(PlayerPrefsCrypTest, AnOddSymbolCountYieldsOneUnitPerWholePair) {
    ASSERT_TRUE(PlayerPrefsCryp::SetInt(kKey, 73, Password()));
    // "73" is two units, hence two symbol pairs; the added "k" is a lone fifth symbol that has to
    // be ignored. The cache is cleared next so that the lengthened entry is what gets decoded.
    ASSERT_TRUE(Store().SetString(kKey, *Store().FindString(kKey) + "k"));
    PlayerPrefsCryp::ClearCache();
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 0, Password()), 73);
}

TEST_F(PlayerPrefsCrypTest, MissingKeysReadAsTheDefaultUntilWritten) {
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 4, Password()), 4);
    // Reading with a default must not write that default into the store.
    EXPECT_FALSE(Store().HasKey(kKey));
    ASSERT_TRUE(PlayerPrefsCryp::SetInt(kKey, 8, Password()));
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 4, Password()), 8);
}

TEST_F(PlayerPrefsCrypTest, CachedNumbersNeverHideTheStore) {
    ASSERT_TRUE(PlayerPrefsCryp::SetInt(kKey, 7, Password()));
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 0, Password()), 7);
    // Changed behind the store's back.
    StoreDeciphered(kKey, "8");
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 0, Password()), 8);
    ASSERT_TRUE(Store().DeleteKey(kKey));
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 0, Password()), 0);
    // A new store (the file store replacing the start-up one) starts from what it holds.
    ASSERT_TRUE(PlayerPrefsCryp::SetFloat("f", 1.5f, Password()));
    // The cache is deliberately not cleared here: the 1.5 written to the previous store must not
    // be served for the new, empty one.
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    EXPECT_EQ(PlayerPrefsCryp::GetFloat("f", 0.0f, Password()), 0.0f);
}

// A store that can be told to refuse writes, as a full disk would.
class RefusingStore : public engine::PreferenceStore {
public:
    bool refuse = false;
    bool HasKey(std::string_view key) const override { return mInner.HasKey(key); }
    std::optional<std::string> FindString(std::string_view key) const override {
        return mInner.FindString(key);
    }
    std::optional<int> FindInt(std::string_view key) const override { return mInner.FindInt(key); }
    std::optional<float> FindFloat(std::string_view key) const override {
        return mInner.FindFloat(key);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        // The flag is tested first, so a refused write does not reach the inner store and the old
        // entry survives. Reads and deletions ignore the flag.
        return !refuse && mInner.SetString(key, value);
    }
    bool SetInt(std::string_view key, int value) override {
        return !refuse && mInner.SetInt(key, value);
    }
    bool SetFloat(std::string_view key, float value) override {
        return !refuse && mInner.SetFloat(key, value);
    }
    bool DeleteKey(std::string_view key) override { return mInner.DeleteKey(key); }
    bool DeleteAll() override { return mInner.DeleteAll(); }

private:
    engine::MemoryPreferenceStore mInner;
};

TEST_F(PlayerPrefsCrypTest, AWriteTheStoreRefusesReportsFailureAndKeepsTheOldValue) {
    auto owned = std::make_unique<RefusingStore>();
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference stays usable until another store is installed.
    RefusingStore& store = *owned;
    engine::PlayerPrefs::SetStore(std::move(owned));
    ASSERT_TRUE(PlayerPrefsCryp::SetInt(kKey, 1, Password()));
    ASSERT_TRUE(PlayerPrefsCryp::SetString("s", "before", Password()));
    store.refuse = true;
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefsCryp::SetInt(kKey, 2, Password()));
    EXPECT_FALSE(PlayerPrefsCryp::SetString("s", "after", Password()));
    EXPECT_EQ(PlayerPrefsCryp::GetInt(kKey, 0, Password()), 1);
    EXPECT_EQ(PlayerPrefsCryp::GetString("s", "", Password()), "before");
    // RefusingStore logs nothing itself, so this line has to come from the layer that saw the
    // write return false.
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(PlayerPrefsCrypTest, ValuesWrittenUnderOneKeyAreUnreadableUnderAnother) {
    ASSERT_TRUE(PlayerPrefsCryp::SetInt(kKey, 1234, Password()));
    CipherSettings other;
    other.Password = "another key!";
    ASSERT_TRUE(CipherSettings::SetCurrent(other));
    // Password() now yields the new key. Only 1234 is ruled out, because deciphering with the
    // wrong key may end in the default or in some other number.
    EXPECT_NE(PlayerPrefsCryp::GetInt(kKey, -1, Password()), 1234);
}

}  // namespace
}  // namespace vd::testing
