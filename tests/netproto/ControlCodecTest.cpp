/*
 * Sends control records through ControlCodec::Encode and back through Decode, and gives Decode
 * spoiled encodings that it must refuse with a fault. OneOfEach supplies the valid samples for the
 * round trip; the range tests overwrite bytes at fixed offsets, so they must follow a change of
 * field layout. The codec is held to be strict: a record has one accepted encoding at one exact
 * length, whereas the frames of RtmDataManipulator may run long.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "netproto/ControlCodec.h"

namespace netproto {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kIdA = "0123456789abcdef", kIdB = "fedcba9876543210";

// Records whose shape depends on a flag or mode appear in several forms, such as RoomConnected
// with and without members. The save bytes include 0, which must not end the data as it would end
// text, and 95.5 and 99 are exact in a float, so == holds after the trip.
std::vector<ControlRecord> OneOfEach() {
    Hello hello{kControlVersion, 115, "ZOË", {}};
    hello.publicKey.fill(7);
    Auth auth;
    auth.signature.fill(9);
    Challenge challenge;
    challenge.nonce.fill(3);
    return {hello,
            auth,
            QuickMatch{65793},
            Invite{65793, Invite::How::Player, "friend"},
            Invite{65793, Invite::How::NewCode, ""},
            Invite{65793, Invite::How::JoinCode, "AB3K9Z"},
            InviteAnswer{42, true},
            LeaveRoom{},
            ReportScore{1, -5},
            BoardGet{3, 10, 50},
            SavePut{"Cash : 5, Gold : 1, Num of Cars : 2", Bytes{1, 2, 3, 0, 255}},
            SaveGet{},
            PlayersGet{},
            challenge,
            SignedIn{kIdA, "ZOË"},
            SignInRefused{SignInRefused::Reason::BadName},
            RoomConnected{true, kIdA, {{kIdA, "me"}, {kIdB, "you"}}},
            RoomConnected{false, "", {}},
            PeersDisconnected{{kIdB}},
            LeftRoom{LeftRoom::Reason::Kicked},
            Invitation{42, 65793, "friend", true},
            RoomCode{"AB3K9Z"},
            StartStamp{1234},
            FinishOrder{{{kIdA, 95.5f}, {kIdB, 99.f}}},
            Board{3, 2, {{1, "a", 9, false}, {2, "b", 4, true}}, BoardRow{2, "b", 4, true}},
            Board{0, 0, {}, std::nullopt},
            SavedGame{true, 1700000000, "desc", Bytes(1000, 0x41)},
            SavedGame{false, 0, "", {}},
            SaveStored{true},
            Kicked{Kicked::Reason::Refusals},
            Players{{"a", "b"}}};
}

TEST(ControlCodec, EveryRecordRoundTripsAndOnlyAtItsExactLength) {
    for (const ControlRecord& record : OneOfEach()) {
        SCOPED_TRACE(int(KindOf(record)));
        const Bytes bytes = ControlCodec::Encode(record);
        ASSERT_EQ(bytes[0], KindOf(record));
        // Starts as a fault, so the None check below shows that a successful Decode writes it.
        ControlFault fault = ControlFault::BadField;
        const auto back = ControlCodec::Decode(bytes, &fault);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(fault, ControlFault::None);
        EXPECT_EQ(*back, record);

        Bytes longer = bytes;
        longer.push_back(0);
        EXPECT_FALSE(ControlCodec::Decode(longer, &fault));
        EXPECT_EQ(fault, ControlFault::WrongSize);
        // A one-byte record is its kind alone; cutting it would leave the empty input that
        // FaultsAreNamed covers.
        if (bytes.size() > 1) {
            const Bytes shorter(bytes.begin(), bytes.end() - 1);
            EXPECT_FALSE(ControlCodec::Decode(shorter, &fault));
            EXPECT_NE(fault, ControlFault::None);
        }
    }
}

TEST(ControlCodec, WorkedRecords) {
    // 65793 is 0x00010101, sent low byte first after the kind byte.
    EXPECT_EQ(ControlCodec::Encode(QuickMatch{65793}), (Bytes{3, 0x01, 0x01, 0x01, 0x00}));
    EXPECT_EQ(ControlCodec::Encode(InviteAnswer{1, false}), (Bytes{5, 1, 0, 0, 0, 0}));
    EXPECT_EQ(ControlCodec::Encode(Hello{}).size(), 63u);
    EXPECT_EQ(ControlCodec::Encode(Auth{}).size(), 65u);
    // Kind, success flag, 16-byte own id and member count, then two members of 16 id bytes and 24
    // name bytes, 99 in all. That puts the flag at 1, the own id at 2 to 17 and the count at 18,
    // the offsets the range tests overwrite.
    EXPECT_EQ(ControlCodec::Encode(RoomConnected{true, kIdA, {{kIdA, "a"}, {kIdB, "b"}}}).size(), 1u + 1 + 16 + 1 + 80);
}

TEST(ControlCodec, FaultsAreNamed) {
    ControlFault fault = ControlFault::None;
    EXPECT_FALSE(ControlCodec::Decode(Bytes{}, &fault));
    EXPECT_EQ(fault, ControlFault::Empty);
    for (std::uint8_t kind : {0, 12, 63, 79, 255}) {
        EXPECT_FALSE(ControlCodec::Decode(Bytes{kind, 0, 0, 0, 0}, &fault));
        EXPECT_EQ(fault, ControlFault::UnknownKind) << int(kind);
    }
}

// Field faults at the right length: each must be refused as a bad field.
TEST(ControlCodec, FieldsOutOfRangeAreRefused) {
    // Changes one byte and keeps the overall length; at() throws on an offset past the record
    // instead of writing outside it.
    auto with = [](ControlRecord record, std::size_t at, std::uint8_t value) {
        Bytes b = ControlCodec::Encode(record);
        b.at(at) = value;
        return b;
    };
    // Puts raw bytes, valid UTF-8 or not, into the name field of a Hello, bytes 7 to 30. The name
    // must fit those 24 bytes, or the copy runs on into the key.
    auto text = [](std::uint8_t kind, std::string_view name) {
        Bytes b = ControlCodec::Encode(Hello{});
        b[0] = kind;
        std::fill(b.begin() + 7, b.begin() + 31, 0);
        std::copy(name.begin(), name.end(), b.begin() + 7);
        return b;
    };
    // In SignedIn the id fills 1 to 16 and the name starts at 17, so 'y' at 19 comes after 'x' and
    // its terminator. Among the UTF-8 cases, C0 AF spells '/' in two bytes, ED A0 80 would be
    // U+D800 and C2 85 is U+0085. A '0' as the last digit of the own id leaves it well formed but
    // equal to neither member.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"flag 2", with(InviteAnswer{1, true}, 5, 2)},
        {"board 8", with(ReportScore{0, 0}, 1, 8)},
        {"50+ rows", with(BoardGet{0, 0, 1}, 4, 51)},
        {"invite how 3", with(Invite{1, Invite::How::NewCode, ""}, 5, 3)},
        {"code with O", ControlCodec::Encode(Invite{1, Invite::How::JoinCode, "ABCDEO"})},
        {"id with capital", with(SignedIn{kIdA, "x"}, 1, 'A')},
        {"bytes after the end", with(SignedIn{kIdA, "x"}, 19, 'y')},
        {"empty name", text(Hello::KIND, "")},
        {"control character", text(Hello::KIND, "a\tb")},
        {"cut code point", text(Hello::KIND, "a\xC3")},
        {"overlong slash", text(Hello::KIND, "\xC0\xAF")},
        {"surrogate", text(Hello::KIND, "\xED\xA0\x80")},
        {"C1 control", text(Hello::KIND, "\xC2\x85")},
        {"kick reason 0", with(Kicked{}, 1, 0)},
        {"peers 0", with(PeersDisconnected{{kIdA}}, 1, 0)},
        {"room of one", with(RoomConnected{true, kIdA, {{kIdA, "a"}, {kIdB, "b"}}}, 18, 1)},
        {"failed room with members", with(RoomConnected{true, kIdA, {{kIdA, "a"}, {kIdB, "b"}}}, 1, 0)},
        {"self not a member", with(RoomConnected{true, kIdA, {{kIdA, "a"}, {kIdB, "b"}}}, 17, '0')},
        {"NaN finish", [] {
             Bytes b = ControlCodec::Encode(FinishOrder{{{kIdA, 1.f}}});
             // 0x7FC00000, a quiet NaN, low byte first. The time starts at 18, after the kind, the
             // count and a 16-byte id.
             b[18] = 0, b[19] = 0, b[20] = 0xC0, b[21] = 0x7F;
             return b;
         }()},
    };
    for (const auto& [what, bytes] : cases) {
        ControlFault fault = ControlFault::None;
        EXPECT_FALSE(ControlCodec::Decode(bytes, &fault)) << what;
        EXPECT_NE(fault, ControlFault::None) << what;
    }
}

TEST(ControlCodec, SavedGameLengthsAreCappedAndExact) {
    SavePut put{"d", Bytes(kMaxSavedGameBytes, 1)};
    EXPECT_TRUE(ControlCodec::Decode(ControlCodec::Encode(put)));
    // Encode does not cut a save that is one byte over the cap; Decode is where the limit is
    // enforced.
    put.data.push_back(1);
    ControlFault fault = ControlFault::None;
    EXPECT_FALSE(ControlCodec::Decode(ControlCodec::Encode(put), &fault));
    EXPECT_EQ(fault, ControlFault::WrongSize);
    // A declared length past what came.
    Bytes b = ControlCodec::Encode(SavePut{"", Bytes(10, 1)});
    b[3] = 11;
    EXPECT_FALSE(ControlCodec::Decode(b));
}

TEST(ControlCodec, NamesAreCutOnCodePoints) {
    // The name field holds 24 bytes, so twelve two-byte letters stay and the thirteenth goes. A
    // name that fills the field must still read back whole.
    const std::string longName = "ÀÀÀÀÀÀÀÀÀÀÀÀÀ";  // 26 bytes
    const auto back = ControlCodec::Decode(ControlCodec::Encode(SignedIn{kIdA, longName}));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::get<SignedIn>(*back).name, longName.substr(0, 24));
}

TEST(ControlCodec, RandomBytesNeverCrashAndAnyRecordReEncodesTheSame) {
    std::mt19937 random(24);
    for (int i = 0; i < 20000; ++i) {
        Bytes bytes(random() % 120);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        // About half of the non-empty inputs get a first byte from 1 to 78, so that more of them
        // get past the kind check to the field checks.
        if (!bytes.empty() && random() % 2) bytes[0] = static_cast<std::uint8_t>(1 + random() % 78);
        if (auto record = ControlCodec::Decode(bytes)) {
            // Holds only if Decode refuses variants that Encode would write differently, such as a
            // flag of 2 or text after a terminator.
            EXPECT_EQ(ControlCodec::Encode(*record), bytes);
        }
    }
}

TEST(ControlCodec, SignInMessageBindsNonceAndKey) {
    std::array<std::uint8_t, kNonceBytes> nonce{};
    std::array<std::uint8_t, kPublicKeyBytes> key{};
    const Bytes a = SignInMessage(nonce, key);
    key[0] = 1;
    EXPECT_NE(SignInMessage(nonce, key), a);
    nonce[31] = 1;
    EXPECT_NE(SignInMessage(nonce, key), a);
}

}  // namespace
}  // namespace netproto
