/*
 * Covers the game's message frames: an id byte, a target view byte, then a payload of fixed size
 * for each kind. Messages are serialized and compared with exact bytes, then read back through the
 * Decode helper; other tests damage valid frames and check which fault comes out.
 * OneFrameOfEachKind feeds the length, target, non-finite and random tests, some of which pick its
 * entries by position. DeserializeMessage drops non-finite floats but brings finite ones into
 * range, and DeserializeMessageAsSent shows the values before that step.
 */
#include "netproto/RtmDataManipulator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "netproto/FrameRules.h"

namespace netproto {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Goes through the reading path that clamps car states, so tests that need the values as sent call
// DeserializeMessageAsSent themselves.
std::optional<Message> Decode(const Bytes& frame, std::uint8_t& target, FrameFault& fault) {
    return RtmDataManipulator::DeserializeMessage(frame, target, &fault);
}

// Shifts write the low byte first whatever the host's byte order. The frame must already hold four
// bytes from offset on, since nothing here grows it or checks it.
void PutFloat(Bytes& frame, std::size_t offset, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) frame[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
}

TEST(RtmDataManipulator, WorkedFramesByteForByte) {
    struct Case {
        Message message;
        Bytes frame;
    };
    // The second byte, 0xFF, is kNoViews. 95.5 is 0x42BF0000 as a float and 115 is 0x73, both sent
    // low byte first.
    const std::vector<Case> cases{
        {ReadyInfo{}, {0x03, 0xFF, 0x01}},
        {StartInfo{}, {0x06, 0xFF, 0x00}},
        {RaceAgain{}, {0x07, 0xFF, 0x00}},
        {FinishInfo{95.5f}, {0x04, 0xFF, 0x00, 0x00, 0xBF, 0x42}},
        {VersionInfo{115}, {0x08, 0xFF, 0x73, 0x00, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtmDataManipulator::SerializeMessage(c.message, kNoViews), c.frame) << int(c.message.MessageId());
        // Starts at 0, which differs from kNoViews, so the last check of the loop shows that
        // decoding wrote the target.
        std::uint8_t target = 0;
        FrameFault fault{};
        auto back = Decode(c.frame, target, fault);
        ASSERT_TRUE(back) << int(c.message.MessageId());
        EXPECT_EQ(*back, c.message);
        EXPECT_EQ(target, kNoViews);
    }
}

TEST(RtmDataManipulator, RegistryHoldsEightKindsWithTheirFrameSizes) {
    std::vector<std::pair<int, std::size_t>> got;
    for (const auto& kind : RtmDataManipulator::Registered()) got.emplace_back(kind.id, kind.FrameSize());
    // Sizes include the two header bytes, so a lone four-byte value makes 6. The vectors compare
    // in order, which makes the registry's own order, with 7 ahead of 4, part of what is checked.
    const std::vector<std::pair<int, std::size_t>> want{{1, 50}, {2, 58}, {3, 3}, {7, 3},
                                                        {4, 6},  {6, 3},  {8, 6}, {9, 10}};
    EXPECT_EQ(got, want);
    // A message type can have an id and still not be registered; Find then returns null.
    EXPECT_EQ(RtmDataManipulator::Find(CheckPointTimeInfo::MESSAGEID), nullptr);
    EXPECT_FALSE(RtmDataManipulator::Find(2)->reliable);
}

// A valid frame of every registered kind, as a legitimate sender addresses it.
std::vector<Bytes> OneFrameOfEachKind() {
    RoomSetup setup;
    setup.CarSelection = "AudiTTRS";
    setup.RandomSeed = 12;
    PlayerState state;
    state.PositionZ = 120.5f;
    state.SpeedMs = 33.0f;
    return {RtmDataManipulator::SerializeMessage(setup, kNoViews),
            RtmDataManipulator::SerializeMessage(state, 1),
            RtmDataManipulator::SerializeMessage(ReadyInfo{}, kNoViews),
            RtmDataManipulator::SerializeMessage(RaceAgain{}, kNoViews),
            RtmDataManipulator::SerializeMessage(FinishInfo{101.25f}, kNoViews),
            RtmDataManipulator::SerializeMessage(StartInfo{}, kNoViews),
            RtmDataManipulator::SerializeMessage(VersionInfo{7}, kNoViews),
            RtmDataManipulator::SerializeMessage(QueryInt{QueryInt::GameVariant_Query, 3}, kNoViews)};
}

TEST(RtmDataManipulator, OneByteShortIsDroppedAndOneByteLongIsRead) {
    for (const Bytes& frame : OneFrameOfEachKind()) {
        SCOPED_TRACE(int(frame[0]));
        EXPECT_EQ(frame.size(), RtmDataManipulator::Find(frame[0])->FrameSize());
        std::uint8_t target = 0;
        FrameFault fault{};
        const auto exact = Decode(frame, target, fault);
        ASSERT_TRUE(exact);
        Bytes shorter(frame.begin(), frame.end() - 1);
        EXPECT_FALSE(Decode(shorter, target, fault));
        EXPECT_EQ(fault, FrameFault::TooShort);
        // Extra bytes at the end are ignored, not refused: the result must equal that of the exact
        // frame. The control records take the opposite rule.
        Bytes longer = frame;
        longer.push_back(0xEE);
        const auto read = Decode(longer, target, fault);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, *exact);
    }
}

TEST(RtmDataManipulator, MalformedFramesGiveNothingAndSayWhy) {
    struct Case {
        const char* what;
        Bytes frame;
        FrameFault fault;
    };
    // These four copies have a valid length, id and payload, so the changed target byte alone must
    // cause the refusal.
    Bytes setupToCar = OneFrameOfEachKind()[0];
    setupToCar[1] = 1;
    Bytes stateToNoView = OneFrameOfEachKind()[1];
    stateToNoView[1] = kNoViews;
    Bytes stateToAll = OneFrameOfEachKind()[1];
    stateToAll[1] = kAllViews;
    Bytes stateToView7 = OneFrameOfEachKind()[1];
    stateToView7[1] = 7;
    // The frames with unknown ids are at least as long as the smallest registered frame, and the
    // 64-byte ones are longer than the largest, 58, so their fault has to come from the id. An id
    // with nothing after it counts as too short, even though 3 is registered.
    const std::vector<Case> cases{
        {"empty", {}, FrameFault::TooShort},
        {"id only", {0x03}, FrameFault::TooShort},
        {"id 0", {0x00, 0xFF, 0x00}, FrameFault::UnknownId},
        {"id 5 at its 10 bytes", Bytes{0x05, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, FrameFault::UnknownId},
        {"id 10", {0x0A, 0xFF, 0x00}, FrameFault::UnknownId},
        {"id 200", Bytes(64, 200), FrameFault::UnknownId},
        {"id 255", Bytes(64, 255), FrameFault::UnknownId},
        {"room set-up to a car", setupToCar, FrameFault::WrongTarget},
        {"ready to a car", {0x03, 0x02, 0x01}, FrameFault::WrongTarget},
        {"car state to no view", stateToNoView, FrameFault::WrongTarget},
        {"car state to every view", stateToAll, FrameFault::WrongTarget},
        {"car state to view 7", stateToView7, FrameFault::WrongTarget},
    };
    for (const auto& c : cases) {
        std::uint8_t target = 0;
        FrameFault fault{};
        EXPECT_FALSE(Decode(c.frame, target, fault)) << c.what;
        EXPECT_EQ(fault, c.fault) << c.what << ": " << FrameFaultName(fault);
    }
}

TEST(RtmDataManipulator, NonFiniteFloatsInAnyFieldDropTheFrame) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    const Bytes state = OneFrameOfEachKind()[1];
    // The first eleven payload fields are floats, placed back to back after the header: field 0
    // starts at 2 and field 10 at 42.
    for (std::size_t field = 0; field < 11; ++field)
        for (float value : bad) {
            Bytes frame = state;
            PutFloat(frame, 2 + 4 * field, value);
            std::uint8_t target = 0;
            FrameFault fault{};
            EXPECT_FALSE(Decode(frame, target, fault)) << "float " << field << " = " << value;
            // An infinity is not clamped to the nearest limit as a large finite value would be;
            // the whole frame goes.
            EXPECT_EQ(fault, FrameFault::NonFinite);
        }
    for (float value : bad) {
        // SerializeMessage writes a non-finite time as it stands, so the check that stops it is on
        // the reading side.
        Bytes frame = RtmDataManipulator::SerializeMessage(FinishInfo{value}, kNoViews);
        std::uint8_t target = 0;
        FrameFault fault{};
        EXPECT_FALSE(Decode(frame, target, fault)) << value;
        EXPECT_EQ(fault, FrameFault::NonFinite);
    }
}

TEST(RtmDataManipulator, RoomSetupLayoutNameCutAndColours) {
    RoomSetup setup;
    setup.MultiplayerRaceWins = 7;
    setup.VehiclePerformanceIndex = 310;
    setup.DriverScore = 7650;
    setup.RandomSeed = -7;
    setup.BodyColorRed = FrameRules::ColorByte(0.5f);
    setup.BodyColorGreen = FrameRules::ColorByte(1.2f);
    setup.BodyColorBlue = FrameRules::ColorByte(std::numeric_limits<float>::quiet_NaN());
    // Thirty bytes are more than the field takes: the writer keeps 24, so that the 25-byte field
    // still ends in a terminator.
    setup.CarSelection = std::string(30, 'x');
    const Bytes frame = RtmDataManipulator::SerializeMessage(setup, kNoViews);
    ASSERT_EQ(frame.size(), 50u);
    EXPECT_EQ(frame[2], 7);
    // 310 is 0x136, so byte 6 is 0x36 and byte 7 is 0x01; the shift binds tighter than the or.
    EXPECT_EQ(frame[6] | frame[7] << 8, 310);
    EXPECT_EQ(frame[14], 0xF9) << "-7 little-endian";
    EXPECT_EQ(frame[17], 0xFF);
    EXPECT_EQ(frame[18], 128) << "127.5 rounds to the even 128";
    // 1.2 is above full colour and saturates at 255, and the NaN below becomes 0.
    EXPECT_EQ(frame[19], 255);
    EXPECT_EQ(frame[20], 0);
    for (std::size_t i = 24; i < 48; ++i) EXPECT_EQ(frame[i], 'x');
    EXPECT_EQ(frame[48], 0) << "terminator";
    EXPECT_EQ(frame[49], 0) << "padding";
    std::uint8_t target = 0;
    FrameFault fault{};
    auto back = Decode(frame, target, fault);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->As<RoomSetup>()->CarSelection, std::string(24, 'x'));
    EXPECT_EQ(back->As<RoomSetup>()->RandomSeed, -7) << "the seed travels as sent";

    // 23 bytes and a two-byte code point make 25: the split code point goes whole.
    setup.CarSelection = std::string(23, 'a') + "\xC3\xA9";
    back = Decode(RtmDataManipulator::SerializeMessage(setup, kNoViews), target, fault);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->As<RoomSetup>()->CarSelection, std::string(23, 'a'));

    // A field with no terminator is read whole, and never past its 25 bytes.
    Bytes full = frame;
    // Overwrites the terminator at 48 and the padding at 49 as well. The name must come back with
    // 25 letters, not 26, which shows that reading stops at the field's end.
    for (std::size_t i = 24; i < 50; ++i) full[i] = 'y';
    back = Decode(full, target, fault);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->As<RoomSetup>()->CarSelection, std::string(25, 'y'));
}

TEST(RtmDataManipulator, CarStateLayoutFlagsAndClamps) {
    PlayerState state;
    // These values lie inside the allowed ranges, so clamping must leave them alone and the whole
    // state can be compared with ==.
    state.PositionX = 1.67f;
    state.SpeedMs = 40.0f;
    state._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode = PlayerState::kExplode | PlayerState::kHorn |
                                                              PlayerState::kExhaust | PlayerState::kUseNitro |
                                                              PlayerState::kHasNitro | PlayerState::kBrake;
    Bytes frame = RtmDataManipulator::SerializeMessage(state, 2);
    ASSERT_EQ(frame.size(), 58u);
    EXPECT_EQ(frame[1], 2);
    // The six flags together fill the low six bits of one byte: 0x3F.
    EXPECT_EQ(frame[54], 0x3F);
    std::uint8_t target = 0;
    FrameFault fault{};
    auto back = Decode(frame, target, fault);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back->As<PlayerState>(), state) << "a plausible state comes back unchanged";
    EXPECT_EQ(target, 2);

    // Three finite but implausible values. Position and speed are cut to their limits, while the
    // angle wraps, -90 + 360 = 270, because cutting it to 0 would turn the car.
    PutFloat(frame, 2 + 0, 1e4f);     // x
    PutFloat(frame, 2 + 16, -90.0f);  // yaw
    PutFloat(frame, 2 + 24, 1e6f);    // speed
    back = Decode(frame, target, fault);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->As<PlayerState>()->PositionX, FrameRules::kMaxAbsPositionX);
    EXPECT_EQ(back->As<PlayerState>()->SteeringRotationY, 270.0f);
    EXPECT_EQ(back->As<PlayerState>()->SpeedMs, FrameRules::kMaxAbsSpeedMs);
    // The same frame without clamping keeps x at 10000, so a caller of this function has to test
    // InRange itself.
    auto raw = RtmDataManipulator::DeserializeMessageAsSent(frame, target, &fault);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->As<PlayerState>()->PositionX, 1e4f);
    EXPECT_FALSE(FrameRules::InRange(*raw->As<PlayerState>()));
}

TEST(RtmDataManipulator, PayloadWithoutHeaderRoundTrips) {
    Message message = VersionInfo{0x01020304};
    const Bytes payload = RtmDataManipulator::StructureToByteArray(message);
    EXPECT_EQ(payload, (Bytes{4, 3, 2, 1}));
    // The four payload bytes do not say which kind they are, so the message passed in must already
    // be of the right type.
    Message back = VersionInfo{};
    ASSERT_TRUE(RtmDataManipulator::ByteArrayToStructure(payload, back));
    EXPECT_EQ(back, message);
    // Two bytes cannot fill the four-byte value, and the call reports this by returning false.
    EXPECT_FALSE(RtmDataManipulator::ByteArrayToStructure(Bytes{1, 2}, back));
}

// Random frames around the real sizes: each gives nothing or a message that passes the rules.
TEST(RtmDataManipulator, RandomFramesGiveNothingOrAValidMessage) {
    // The fixed seed makes each run try the same frames, so a failure can be repeated.
    std::mt19937 random(23);
    const std::vector<Bytes> seeds = OneFrameOfEachKind();
    int decoded = 0;
    for (int i = 0; i < 20000; ++i) {
        Bytes frame = seeds[static_cast<std::size_t>(i) % seeds.size()];
        // Gives a length from 0 to 63, on both sides of the largest frame, 58. Growing fills with
        // zeros; shrinking cuts the end, often below the size the kind needs.
        frame.resize(static_cast<std::size_t>(random() % 64));
        // Overwrites up to three bytes, the id and target included. An emptied frame is skipped,
        // since the index is taken modulo its size.
        for (int flips = static_cast<int>(random() % 4); flips > 0 && !frame.empty(); --flips)
            frame[random() % frame.size()] = static_cast<std::uint8_t>(random());
        std::uint8_t target = 0;
        FrameFault fault{};
        auto message = Decode(frame, target, fault);
        if (!message) {
            EXPECT_NE(fault, FrameFault::None);
            continue;
        }
        ++decoded;
        const MessageKindInfo* kind = RtmDataManipulator::Find(message->MessageId());
        ASSERT_NE(kind, nullptr);
        EXPECT_TRUE(kind->TargetAllowed(target));
        if (const auto* s = message->As<PlayerState>()) {
            EXPECT_TRUE(FrameRules::InRange(*s));
        }
        if (const auto* f = message->As<FinishInfo>()) {
            EXPECT_TRUE(std::isfinite(f->Time));
        }
        if (const auto* r = message->As<RoomSetup>()) {
            // The limit is 25 and not the writer's 24, because a damaged frame may have lost its
            // terminator and is then read to the end of the field.
            EXPECT_LE(r->CarSelection.size(), 25u);
        }
    }
    // Guards against a decoder that refuses everything, which would pass the loop without reaching
    // the checks on decoded messages.
    EXPECT_GT(decoded, 1000);
}

}  // namespace
}  // namespace netproto
