/*
 * Defines the values that travel in race frames and a wrapper that holds one of them at a time.
 * Each struct carries its id and payload size as constants, which the codec uses to pick a layout
 * and check a frame's length. Message stores the struct in a variant, so code either visits it or
 * asks for a given kind through As. Equality is by field throughout, which lets a state be
 * compared with its clamped copy.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace netproto {

// The race's message kinds: fixed-layout value records, each with its one-byte id. Sizes are
// the payload after the two header bytes (id, target view).

struct RoomSetup {
    static constexpr std::uint8_t MESSAGEID = 1;
    // Four ints (16), six colour bytes (6), the name field (25) and one padding byte make 48.
    static constexpr std::size_t kPayloadSize = 48;
    static constexpr std::size_t kCarSelectionField = 25;  // UTF-8, zero-ended when shorter
    // One less than the field, so a name that is sent always has a zero after it.
    static constexpr std::size_t kCarSelectionMaxBytes = 24;
    std::int32_t MultiplayerRaceWins = 0;
    std::int32_t VehiclePerformanceIndex = 0;
    std::int32_t DriverScore = 0;
    std::int32_t RandomSeed = 0;
    std::uint8_t BodyColorRed = 0, BodyColorGreen = 0, BodyColorBlue = 0;
    std::uint8_t RimColorRed = 0, RimColorGreen = 0, RimColorBlue = 0;
    std::string CarSelection;
    std::uint8_t MessageId() const { return MESSAGEID; }
    bool operator==(const RoomSetup&) const = default;
};

struct PlayerState {
    static constexpr std::uint8_t MESSAGEID = 2;
    // Eleven floats (44), two ints (8), two single bytes and two padding bytes make 56. A new
    // field changes this sum and both codec functions.
    static constexpr std::size_t kPayloadSize = 56;
    // Bits of the flag byte, least significant first.
    static constexpr std::uint8_t kExplode = 1 << 0, kHorn = 1 << 1, kExhaust = 1 << 2, kUseNitro = 1 << 3,
                                  kHasNitro = 1 << 4, kBrake = 1 << 5;
    float PositionX = 0, LateralPositionY = 0, PositionZ = 0;
    float LongitudalRotationX = 0, SteeringRotationY = 0, LateralRotationZ = 0;
    float SpeedMs = 0, LateralSpeedMs = 0;
    float ReservedFloat1 = 0, ReservedFloat2 = 0, ReservedFloat3 = 0;
    std::int32_t ReservedInt1 = 0, ReservedInt2 = 0;
    // The name lists the bits from the highest down, with the top two unassigned. Horn and brake
    // together are 2 + 32 = 34.
    std::uint8_t _0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode = 0;
    std::uint8_t ReserverdByt = 0;
    std::uint8_t MessageId() const { return MESSAGEID; }
    // Floats compare by value, so a state holding NaN is not even equal to itself.
    bool operator==(const PlayerState&) const = default;
};

struct ReadyInfo {
    static constexpr std::uint8_t MESSAGEID = 3;
    static constexpr std::size_t kPayloadSize = 1;
    std::uint8_t Ready = 1;
    std::uint8_t MessageId() const { return MESSAGEID; }
    bool operator==(const ReadyInfo&) const = default;
};

struct FinishInfo {
    static constexpr std::uint8_t MESSAGEID = 4;
    static constexpr std::size_t kPayloadSize = 4;
    float Time = 0;
    std::uint8_t MessageId() const { return MESSAGEID; }
    bool operator==(const FinishInfo&) const = default;
};

// Declared for the wire's sake only: never sent and not in the registry.
struct CheckPointTimeInfo {
    static constexpr std::uint8_t MESSAGEID = 5;
    static constexpr std::size_t kPayloadSize = 8;
    float Time = 0;
    std::int32_t CheckPointNum = 0;
    std::uint8_t MessageId() const { return MESSAGEID; }
    bool operator==(const CheckPointTimeInfo&) const = default;
};

struct StartInfo {
    static constexpr std::uint8_t MESSAGEID = 6;
    // There are no fields, yet one placeholder byte still travels, so the whole frame is three
    // bytes.
    static constexpr std::size_t kPayloadSize = 1;
    std::uint8_t MessageId() const { return MESSAGEID; }
    bool operator==(const StartInfo&) const = default;
};

struct RaceAgain {
    static constexpr std::uint8_t MESSAGEID = 7;
    static constexpr std::size_t kPayloadSize = 1;
    std::uint8_t MessageId() const { return MESSAGEID; }
    bool operator==(const RaceAgain&) const = default;
};

struct VersionInfo {
    static constexpr std::uint8_t MESSAGEID = 8;
    static constexpr std::size_t kPayloadSize = 4;
    std::int32_t Version = 0;
    std::uint8_t MessageId() const { return MESSAGEID; }
    bool operator==(const VersionInfo&) const = default;
};

// Registered but never sent; a received one is ignored.
struct QueryInt {
    static constexpr std::uint8_t MESSAGEID = 9;
    static constexpr std::size_t kPayloadSize = 8;
    static constexpr std::int32_t GameVariant_Response = 900;
    static constexpr std::int32_t GameVariant_Query = 901;
    std::int32_t QueryId = 0;
    std::int32_t Data1 = 0;
    std::uint8_t MessageId() const { return MESSAGEID; }
    bool operator==(const QueryInt&) const = default;
};

// Any one message of the registry, by value.
class Message {
public:
    using Kind = std::variant<RoomSetup, PlayerState, ReadyInfo, FinishInfo, StartInfo, RaceAgain, VersionInfo,
                              QueryInt>;

    // Deliberately implicit in effect: a function returning Message can return a plain kind
    // struct. T must be convertible to one of the variant's alternatives.
    template <typename T>
    Message(T kind) : mKind(std::move(kind)) {}

    std::uint8_t MessageId() const {
        return std::visit([](const auto& k) { return k.MessageId(); }, mKind);
    }
    // Null when another kind is held. The pointer refers into this message, so it must not outlive
    // it or a change of kind.
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&mKind);
    }
    // The writable form lets the decoder clamp a car state in place.
    template <typename T>
    T* As() {
        return std::get_if<T>(&mKind);
    }
    const Kind& Get() const { return mKind; }
    bool operator==(const Message&) const = default;

private:
    // Starts from the kind given at construction; there is no empty message.
    Kind mKind;
};

// Reserved target view ids; cars use 1 and 2.
enum class ViewId : std::uint8_t { AllViews = 0, NoViews = 255 };
// The same values as plain bytes, to compare with a frame's target byte without a cast. No
// registered kind accepts kAllViews when a frame is decoded.
constexpr std::uint8_t kAllViews = 0;
constexpr std::uint8_t kNoViews = 255;

}  // namespace netproto
