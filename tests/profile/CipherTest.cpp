#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "profile/CipherSettings.h"
#include "profile/Cryp.h"
#include "profile/XOREncryptionDecryption.h"

namespace vd {
namespace {

constexpr const char* kPlainAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr const char16_t* kProfileKey = u"p58qm31wz7rk";

// Worked by hand from the bit layout, with an alphabet whose indices are easy to read off.
class CipherTest : public ::testing::Test {
protected:
    void SetUp() override {
        CipherSettings plain;
        plain.Alphabet = kPlainAlphabet;
        ASSERT_TRUE(CipherSettings::SetCurrent(plain));
    }
    void TearDown() override { CipherSettings::RestoreDefaults(); }
};

struct WorkedExample {
    std::u16string data;
    std::u16string key;
    std::u16string cipher;
};

TEST_F(CipherTest, EncodesWorkedExamplesAndDecodesThemBack) {
    const WorkedExample examples[] = {
        // 'A' ^ 'p' = 49, + 12 = 0x3D: nibbles 3 and 13 -> indices 12 and 53.
        {u"A", kProfileKey, u"M1"},
        // 'B' ^ '5' = 119, + 12 = 0x83: nibbles 8 and 3 at groups 2 and 3 -> indices 34 and 15.
        {u"AB", kProfileKey, u"M1iP"},
        // One-unit key: '5' ^ 'k' = 94, + 1 = 0x5F -> indices 20 and 61.
        {u"5", u"k", u"U9"},
        {u"5000", kProfileKey, u"UFGHERS3"},
        {u"-1", kProfileKey, u"YlGD"},
        {u"0.5", kProfileKey, u"QxKfEl"},
        {u"MiniCooper", kProfileKey, u"QlajYJKTMpajYpGPItWH"},
        {u"LEVEL 1", kProfileKey, u"QhezcpSDI1G/Ax"},
        {u"\u00e9", kProfileKey, u"oV"},
        // The key wraps around after its last unit.
        {u"Hello, world", u"ab", u"ItCnA9GDEBWDQNGfEBGLA9Cj"},
        {u"", kProfileKey, u""},
    };
    for (const auto& example : examples) {
        auto encoded = XOREncryptionDecryption::Encode(example.data, example.key);
        ASSERT_TRUE(encoded.has_value());
        EXPECT_EQ(*encoded, example.cipher);
        auto decoded = XOREncryptionDecryption::Decode(example.cipher, example.key);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, example.data);
    }
}

TEST_F(CipherTest, DecodingEdgeCases) {
    struct Case {
        std::u16string cipher;
        std::optional<std::u16string> plain;
    };
    const Case cases[] = {
        // An unpaired last symbol is dropped.
        {u"M1i", u"A"},
        // A symbol outside the alphabet reads as four zero bits: 0x30 - 12 = 36, 36 ^ 'p' = 'T'.
        {u"M*", u"T"},
        // The 65th symbol at a position that is a multiple of 4 spells 16, which no nibble holds.
        {u"=1", std::nullopt},
        {u"M1i=", u"A\u00b6"},  // at position 3 it is (64 - 3) / 4 = 15, a plain nibble
        {u"M1=", u"A"},
        {u"M1iP=", std::nullopt},  // also when it is the unpaired last symbol
        // Bytes below the key length wrap into high units rather than failing.
        {u"AB", std::u16string(1, static_cast<char16_t>(0xFF84))},
    };
    for (const auto& c : cases) {
        auto decoded = XOREncryptionDecryption::Decode(c.cipher, kProfileKey);
        EXPECT_EQ(decoded, c.plain) << std::string(c.cipher.begin(), c.cipher.end());
    }
}

TEST_F(CipherTest, EmptyKeyFailsBothWays) {
    EXPECT_FALSE(XOREncryptionDecryption::Encode(u"A", u"").has_value());
    EXPECT_FALSE(XOREncryptionDecryption::Decode(u"M1", u"").has_value());
}

TEST_F(CipherTest, EveryAsciiUnitRoundTripsAtEveryKeyPosition) {
    const std::u16string key = kProfileKey;
    for (std::size_t position = 0; position < key.size(); ++position) {
        for (char16_t c = 0; c < 128; ++c) {
            std::u16string data(position, u'x');
            data.push_back(c);
            auto encoded = XOREncryptionDecryption::Encode(data, key);
            ASSERT_TRUE(encoded.has_value()) << "unit " << int(c) << " at " << position;
            EXPECT_EQ(XOREncryptionDecryption::Decode(*encoded, key), data);
        }
    }
}

TEST_F(CipherTest, TwelveUpperLatinUnitsFailAtEachPositionOfTheProfileKey) {
    // v = 12 + (unit ^ key unit) must fit a byte: with an ASCII key that excludes exactly the
    // twelve units whose XOR lands on 244..255, and every unit above 255.
    const std::u16string key = kProfileKey;
    for (std::size_t position = 0; position < key.size(); ++position) {
        int failures = 0;
        for (int c = 128; c < 256; ++c) {
            std::u16string data(position, u'x');
            data.push_back(static_cast<char16_t>(c));
            if (!XOREncryptionDecryption::Encode(data, key)) ++failures;
        }
        EXPECT_EQ(failures, 12) << "position " << position;
        std::u16string wide(position, u'x');
        wide.push_back(u'\u0100');
        EXPECT_FALSE(XOREncryptionDecryption::Encode(wide, key).has_value());
    }
}

TEST_F(CipherTest, BinaryHelpers) {
    struct Case {
        int value;
        int length;
        std::optional<std::string> digits;
    };
    const Case cases[] = {
        {5, 8, "00000101"},    {255, 8, "11111111"}, {256, 8, std::nullopt}, {15, 4, "1111"},
        {16, 4, std::nullopt}, {0, 4, "0000"},       {-3, 4, "0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XOREncryptionDecryption::DecToBinary(c.value, c.length), c.digits) << c.value;
        if (c.digits && c.value > 0) {
            EXPECT_EQ(XOREncryptionDecryption::BinToDec(*c.digits), c.value);
        }
    }
    EXPECT_FALSE(XOREncryptionDecryption::BinToDec("0120").has_value());
    EXPECT_EQ(XOREncryptionDecryption::GetNFromB64(u'='), 64);
    EXPECT_EQ(XOREncryptionDecryption::GetNFromB64(u'*'), -1);
    EXPECT_EQ(XOREncryptionDecryption::GetB64FromN(53), u'1');
}

TEST(CipherDefaults, BuiltInKeyAndAlphabetStayCompatible) {
    // Stored profiles were written with these; a changed alphabet would orphan them.
    CipherSettings::RestoreDefaults();
    EXPECT_EQ(CipherSettings::Current().Password, "p58qm31wz7rk");
    EXPECT_EQ(Cryp::Encrypt("5000", "p58qm31wz7rk"), "nK+8EIS7");
    EXPECT_EQ(Cryp::Encrypt("MiniCooper", "p58qm31wz7rk"), "9MgA4bCqYFgA4F+Rjao8");
}

TEST(CipherDefaults, InvalidSettingsAreRefusedAndTheCurrentOnesKept) {
    CipherSettings::RestoreDefaults();
    engine::LogCapture log;
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    CipherSettings noKey;
    noKey.Password = "";
    CipherSettings shortAlphabet;
    shortAlphabet.Alphabet.pop_back();
    CipherSettings repeated;
    repeated.Alphabet[1] = repeated.Alphabet[0];
    CipherSettings blank;
    blank.Alphabet[5] = ' ';
    for (const auto& bad : {noKey, shortAlphabet, repeated, blank}) {
        EXPECT_FALSE(CipherSettings::SetCurrent(bad));
        EXPECT_EQ(CipherSettings::Current().Password, CipherSettings::kDefaultPassword);
        EXPECT_EQ(CipherSettings::Current().Alphabet, CipherSettings::kDefaultAlphabet);
    }
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(CrypText, ConvertsUtf8AtTheBoundary) {
    CipherSettings::RestoreDefaults();
    for (const char* text : {"Caf\u00e9", "Z\u00fcrich", "\u00c0", "se\u00f1or"}) {
        auto encrypted = Cryp::Encrypt(text, "p58qm31wz7rk");
        ASSERT_TRUE(encrypted.has_value()) << text;
        EXPECT_EQ(Cryp::Decrypt(*encrypted, "p58qm31wz7rk", "default"), text);
    }
    // Whether an upper Latin letter fits depends on the key unit it meets: U+00C0 XOR '5'
    // lands above 243, so it cannot follow one leading character.
    EXPECT_FALSE(Cryp::Encrypt("a\u00c0", "p58qm31wz7rk").has_value());
    EXPECT_FALSE(Cryp::Encrypt("\u041f\u0440\u0438\u0432\u0435\u0442", "p58qm31wz7rk"));
    EXPECT_FALSE(Cryp::Encrypt("\xC3", "p58qm31wz7rk").has_value());  // not UTF-8
    EXPECT_EQ(Cryp::Decrypt("", "p58qm31wz7rk", "fallback"), "fallback");
}

}  // namespace
}  // namespace vd
