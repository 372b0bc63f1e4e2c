/*
 * Checks a text store that is reached only through static calls. Serialize appends one
 * key@value%letter; record to a shared buffer, and GetByteArray hands that buffer out as UTF-16LE
 * bytes and leaves it empty. Deserialize goes the other way: it decodes bytes, cuts them into
 * records and fills the values that GetValue, ContainsValue and GetValues read. Since buffer and
 * values outlive a test, the fixture clears them before and after each one. Malformed records cost
 * only themselves, while undecodable bytes cost the whole text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "profile/SerializableDictionary.h"

namespace vd::testing {
namespace {

using Dict = SerializableDictionary;
using Bytes = Dict::Bytes;
using Value = Dict::Value;

class SerializableDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        Dict::Clear();
    }
    void TearDown() override { Dict::Clear(); }
};

// UTF-16LE of an ASCII text, written out by hand.
Bytes AsciiBytes(std::string_view text) {
    // Holds for ASCII only, since each char becomes one unit with a zero high byte: 'A' gives 41
    // 00. A multi-byte UTF-8 character would come out as several wrong units.
    Bytes bytes;
    for (char c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}

// Takes raw units and checks nothing, so tests can build lone surrogates that GetBytes could not
// produce from valid text. The low byte goes first: 0x20AC becomes AC 20.
Bytes Utf16Bytes(const std::vector<std::uint16_t>& units) {
    Bytes bytes;
    for (std::uint16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

TEST_F(SerializableDictionaryTest, RecordsOfEveryKindMakeTheWorkedExample) {
    Dict::Serialize("cyrsfr32", 5000);
    Dict::Serialize("ccfx10", 0.5f);
    Dict::Serialize("hns2xqy3", 0.1f);
    Dict::Serialize("75hn1262", true);
    Dict::Serialize("83h1g6z", false);
    // The explicit std::int64_t selects the %l record; 300000000000 is beyond the range of an int.
    Dict::Serialize("48s77qdop", std::int64_t{300000000000});
    Dict::Serialize("9hx57Ds", "MiniCooper");
    Dict::Serialize("xcv5q7431b3", std::string_view(""));
    Dict::Serialize("123qwegc", -1);

    // Records stand in call order, not sorted by key, and an empty string still writes its @ and
    // %s.
    const std::string expected =
        "cyrsfr32@5000%d;ccfx10@0.5%f;hns2xqy3@0.1%f;75hn1262@True%b;83h1g6z@False%b;"
        "48s77qdop@300000000000%l;9hx57Ds@MiniCooper%s;xcv5q7431b3@%s;123qwegc@-1%d;";
    // The buffer has to be compared before the export below, which empties it.
    EXPECT_EQ(Dict::Buffer(), expected);
    const Bytes bytes = Dict::GetByteArray();
    EXPECT_EQ(bytes, AsciiBytes(expected));  // two bytes a unit, low byte first, no mark
    EXPECT_EQ(Dict::Buffer(), "");
}

TEST_F(SerializableDictionaryTest, TextsTravelAsUtf16LittleEndian) {
    // "Ä€" and a character outside the basic plane (a surrogate pair).
    const std::string text = "\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80";
    // The last two units are U+1F600: less 0x10000 it is 0xF600, whose upper ten bits give 0xD83D
    // and lower ten 0xDE00.
    const Bytes expected = Utf16Bytes({0x00C4, 0x20AC, 0xD83D, 0xDE00});
    EXPECT_EQ(Dict::GetBytes(text), expected);
    EXPECT_EQ(Dict::GetString(expected), text);

    EXPECT_EQ(Dict::GetBytes("\xC3"), std::nullopt);  // cut UTF-8
    EXPECT_EQ(Dict::GetString(Bytes{0x41}), std::nullopt);  // odd byte count
    // 0xD800 needs a low surrogate after it, and 0x0042 is none. The valid 0x0041 in front is not
    // returned on its own.
    EXPECT_EQ(Dict::GetString(Utf16Bytes({0x0041, 0xD800, 0x0042})), std::nullopt);
}

TEST_F(SerializableDictionaryTest, ValuesTheTextCannotCarryAreLeftOut) {
    engine::LogCapture log;
    // The characters @, % and ; delimit records, and the format has no escape for them, so a key
    // or value holding one is dropped whole instead of being altered.
    Dict::Serialize("plate", "A;B");
    Dict::Serialize("plate", "A@B");
    Dict::Serialize("plate", "100%");
    Dict::Serialize("ke;y", 1);
    Dict::Serialize("bad", "\xFF");
    Dict::Serialize("nan", std::numeric_limits<float>::quiet_NaN());
    Dict::Serialize("inf", std::numeric_limits<float>::infinity());
    Dict::Serialize("kept", 7);
    EXPECT_EQ(Dict::Buffer(), "kept@7%d;");
    // One line for each dropped record: three plates, the key, the bad UTF-8, NaN and infinity.
    // The kept record logs nothing.
    EXPECT_EQ(log.Lines().size(), 7u);
}

// One input with its three expected results. A false wellFormed does not mean empty values:
// records that can still be read, or that fall back to a zero of their kind, are expected too.
struct ParseCase {
    const char* name;
    std::string text;
    bool wellFormed;
    Dict::Values values;
    const char* logged;  // a fragment of a log line, or nullptr
};

TEST_F(SerializableDictionaryTest, ParsesRecordsAndTellsWhetherTheTextIsWellFormed) {
    // A record is cut at every @ and % and must give three pieces: key, value, letter. So "a%1@d"
    // yields a, 1, d and passes, while "a@1@2%d" yields four and is skipped. A known letter with
    // an unreadable value stores that kind's zero or false, which is why the long case expects
    // std::int64_t{0}. The numeric limits are tested one step over, such as 2147483648 for an int.
    const std::vector<ParseCase> cases = {
        {"every kind",
         "a@1%d;b@-2.5%f;c@True%b;d@300000000000%l;e@x y%s;f@%s;",
         true,
         {{"a", 1}, {"b", -2.5f}, {"c", true}, {"d", std::int64_t{300000000000}},
          {"e", std::string("x y")}, {"f", std::string()}},
         nullptr},
        {"bools in any case", "a@tRuE%b;b@FALSE%b;", true, {{"a", true}, {"b", false}}, nullptr},
        {"the first of two records wins", "a@1%d;a@2%d;", true, {{"a", 1}}, nullptr},
        {"empty pieces are skipped", ";;a@1%d;;", true, {{"a", 1}}, nullptr},
        {"an empty text", "", true, {}, nullptr},
        {"an unknown letter reads as the int 0",
         "a@1.5%x;b@2%d;",
         false,
         {{"a", 0}, {"b", 2}},
         "ZXC DeSerializeBuffer, Error on a@1.5%x x"},
        {"a long letter is unknown too", "a@1%dd;", false, {{"a", 0}}, "Error on a@1%dd dd"},
        {"a record without % is skipped",
         "a@1;b@2%d;",
         false,
         {{"b", 2}},
         "ZXC DeSerializeBuffer, Error 2 on a@1"},
        {"a record without @ is skipped", "a1%d;", false, {}, "Error 2 on a1%d"},
        // Either separator cuts a record; only their number counts.
        {"separators swapped", "a%1@d;", true, {{"a", 1}}, nullptr},
        {"two of one separator", "a@@s;b%%s;", true,
         {{"a", std::string()}, {"b", std::string()}}, nullptr},
        {"a separator too many", "a@1@2%d;", false, {}, "Error 2 on a@1@2%d"},
        {"an unreadable int", "a@12x%d;", false, {{"a", 0}}, "unreadable value on a@12x%d"},
        {"an int out of range", "a@2147483648%d;", false, {{"a", 0}}, "unreadable"},
        {"a long out of range", "a@9223372036854775808%l;", false, {{"a", std::int64_t{0}}},
         "unreadable"},
        {"a NaN", "a@nan%f;", false, {{"a", 0.0f}}, "unreadable"},
        {"an infinity", "a@inf%f;", false, {{"a", 0.0f}}, "unreadable"},
        {"a float too large", "a@1e39%f;", false, {{"a", 0.0f}}, "unreadable"},
        {"a decimal comma", "a@0,5%f;", false, {{"a", 0.0f}}, "unreadable"},
        {"a plus sign", "a@+5%d;", false, {{"a", 0}}, "unreadable"},
        {"a blank", "a@ 5%d;", false, {{"a", 0}}, "unreadable"},
        {"a bool that is a number", "a@1%b;", false, {{"a", false}}, "unreadable"},
        {"a text cut after its last letter", "a@1%d;b@2%d", false, {{"a", 1}, {"b", 2}},
         "does not end a record"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so lines logged by an earlier case cannot satisfy or
        // spoil the checks below.
        engine::LogCapture log;
        // The dereference needs a text that is valid UTF-8, which holds as the case texts are all
        // ASCII.
        EXPECT_EQ(Dict::Deserialize(*Dict::GetBytes(c.text)), c.wellFormed);
        // Nothing is cleared between cases, so this also shows that each parse replaces the values
        // of the one before: the empty text must remove the a left by the case ahead of it.
        EXPECT_EQ(Dict::GetValues(), c.values);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        if (c.wellFormed) {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST_F(SerializableDictionaryTest, UnreadableBytesLeaveNoValues) {
    // A good parse first puts a value in place; without it the empty check below would pass even
    // if a failed parse kept old values.
    ASSERT_TRUE(Dict::Deserialize(AsciiBytes("a@1%d;")));
    Bytes odd = AsciiBytes("b@2%d;");
    // Six characters make twelve bytes; dropping one leaves eleven, which is no whole number of
    // units.
    odd.pop_back();
    EXPECT_FALSE(Dict::Deserialize(odd));
    EXPECT_TRUE(Dict::GetValues().empty());

    ASSERT_TRUE(Dict::Deserialize(AsciiBytes("a@1%d;")));
    // Builds b@?%s; with a lone low surrogate as its value. The byte count stays even and the
    // separators are right, so only the surrogate can cause the refusal.
    Bytes lone = AsciiBytes("b@");
    const Bytes surrogate = Utf16Bytes({0xDC00});
    lone.insert(lone.end(), surrogate.begin(), surrogate.end());
    const Bytes rest = AsciiBytes("%s;");
    lone.insert(lone.end(), rest.begin(), rest.end());
    EXPECT_FALSE(Dict::Deserialize(lone));
    EXPECT_TRUE(Dict::GetValues().empty());
}

TEST_F(SerializableDictionaryTest, LookUpAndForgetting) {
    ASSERT_TRUE(Dict::Deserialize(AsciiBytes("cyrsfr32@120%d;9hx57Ds@bmw_1%s;")));
    EXPECT_EQ(Dict::GetValue("cyrsfr32"), Value(120));
    EXPECT_EQ(Dict::GetValue("9hx57Ds"), Value(std::string("bmw_1")));
    // A missing key gives nullopt, which stays distinct from a stored zero or empty string.
    EXPECT_EQ(Dict::GetValue("nope"), std::nullopt);
    EXPECT_TRUE(Dict::ContainsValue("cyrsfr32"));
    EXPECT_FALSE(Dict::ContainsValue("nope"));

    // An export forgets the last parsed text.
    Dict::Serialize("x", 1);
    (void)Dict::GetByteArray();
    EXPECT_FALSE(Dict::ContainsValue("cyrsfr32"));
}

}  // namespace
}  // namespace vd::testing
