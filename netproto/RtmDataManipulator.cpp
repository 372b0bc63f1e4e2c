/*
 * Encodes race messages into frames and decodes them again, driven by one table of registered
 * kinds. Encoding writes the two header bytes and then visits the message to reach the Write
 * overload of its kind. Decoding looks the id up in the table, checks length and target, runs the
 * matching Read, and then tests the floats. The table is built on first use and is constant
 * afterwards. Each Write and Read pair must handle the same fields in the same order and cover
 * exactly kPayloadSize bytes.
 */
#include "netproto/RtmDataManipulator.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "netproto/FrameRules.h"
#include "netproto/LittleEndian.h"

namespace netproto {
namespace {

void Write(ByteWriter& w, const RoomSetup& m) {
    w.I32(m.MultiplayerRaceWins);
    w.I32(m.VehiclePerformanceIndex);
    w.I32(m.DriverScore);
    w.I32(m.RandomSeed);
    for (std::uint8_t c : {m.BodyColorRed, m.BodyColorGreen, m.BodyColorBlue, m.RimColorRed, m.RimColorGreen,
                           m.RimColorBlue})
        w.U8(c);
    // The cut keeps the name within 24 bytes; a longer one would make the unsigned subtraction
    // below wrap around once it passed 26.
    const std::string name = FrameRules::CutUtf8(m.CarSelection, RoomSetup::kCarSelectionMaxBytes);
    for (char c : name) w.U8(static_cast<std::uint8_t>(c));
    // An empty name gives 26 zeros and a 24-byte name gives 2, so the payload is 48 bytes either
    // way.
    w.Zeros(RoomSetup::kCarSelectionField - name.size() + 1);  // terminator, rest of the field, padding
}

// The Read functions do not look at Ok(), because their callers hand them a reader over exactly
// the payload size.
void Read(ByteReader& r, RoomSetup& m) {
    m.MultiplayerRaceWins = r.I32();
    m.VehiclePerformanceIndex = r.I32();
    m.DriverScore = r.I32();
    m.RandomSeed = r.I32();
    m.BodyColorRed = r.U8();
    m.BodyColorGreen = r.U8();
    m.BodyColorBlue = r.U8();
    m.RimColorRed = r.U8();
    m.RimColorGreen = r.U8();
    m.RimColorBlue = r.U8();
    // Up to the first zero inside the field, never past it.
    const auto field = r.Bytes(RoomSetup::kCarSelectionField);
    // With no zero in the field, end is the field's end and all 25 bytes are taken, one more than
    // Write sends.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    m.CarSelection.assign(field.begin(), end);
    r.Skip(1);
}

void Write(ByteWriter& w, const PlayerState& m) {
    for (float f : {m.PositionX, m.LateralPositionY, m.PositionZ, m.LongitudalRotationX, m.SteeringRotationY,
                    m.LateralRotationZ, m.SpeedMs, m.LateralSpeedMs, m.ReservedFloat1, m.ReservedFloat2,
                    m.ReservedFloat3})
        w.F32(f);
    w.I32(m.ReservedInt1);
    w.I32(m.ReservedInt2);
    w.U8(m._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode);
    w.U8(m.ReserverdByt);
    // Padding from 54 up to 56, a multiple of four; Read skips the same two bytes.
    w.Zeros(2);
}

void Read(ByteReader& r, PlayerState& m) {
    for (float* f : {&m.PositionX, &m.LateralPositionY, &m.PositionZ, &m.LongitudalRotationX, &m.SteeringRotationY,
                     &m.LateralRotationZ, &m.SpeedMs, &m.LateralSpeedMs, &m.ReservedFloat1, &m.ReservedFloat2,
                     &m.ReservedFloat3})
        *f = r.F32();
    m.ReservedInt1 = r.I32();
    m.ReservedInt2 = r.I32();
    m._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode = r.U8();
    m.ReserverdByt = r.U8();
    r.Skip(2);
}

void Write(ByteWriter& w, const ReadyInfo& m) { w.U8(m.Ready); }
void Read(ByteReader& r, ReadyInfo& m) { m.Ready = r.U8(); }
void Write(ByteWriter& w, const FinishInfo& m) { w.F32(m.Time); }
void Read(ByteReader& r, FinishInfo& m) { m.Time = r.F32(); }
// The placeholder byte is sent as zero, and its value is ignored on reading.
void Write(ByteWriter& w, const StartInfo&) { w.U8(0); }
void Read(ByteReader& r, StartInfo&) { r.Skip(1); }
void Write(ByteWriter& w, const RaceAgain&) { w.U8(0); }
void Read(ByteReader& r, RaceAgain&) { r.Skip(1); }
void Write(ByteWriter& w, const VersionInfo& m) { w.I32(m.Version); }
void Read(ByteReader& r, VersionInfo& m) { m.Version = r.I32(); }
void Write(ByteWriter& w, const QueryInt& m) {
    w.I32(m.QueryId);
    w.I32(m.Data1);
}
void Read(ByteReader& r, QueryInt& m) {
    m.QueryId = r.I32();
    m.Data1 = r.I32();
}

// Only these two registered kinds hold floats. A new kind with a float field needs its own branch
// here, or NaN would reach the caller.
bool Finite(const Message& m) {
    if (const auto* s = m.As<PlayerState>()) return FrameRules::IsFinite(*s);
    if (const auto* f = m.As<FinishInfo>()) return FrameRules::IsFinite(*f);
    return true;
}

// One entry per registered kind, in the order they are added.
struct Registry {
    using Decoder = Message (*)(ByteReader&);
    std::array<MessageKindInfo, 8> kinds{};
    std::array<Decoder, 256> decoders{};
    // Points into this object's own kinds array, so a copied Registry would still point at the
    // original's entries.
    std::array<const MessageKindInfo*, 256> byId{};
    std::size_t count = 0;

    // The id is the index into both lookup arrays, which have a slot for each possible byte. A
    // further kind also needs a larger kinds array, a place in Message::Kind, and its Write and
    // Read.
    template <typename T>
    void AddType(bool reliable, bool toCarView) {
        const std::uint8_t id = T{}.MessageId();
        // Two kinds under one id would make frames ambiguous: a fault of this table.
        if (byId[id] || count == kinds.size()) std::abort();
        kinds[count] = {id, T::kPayloadSize, reliable, toCarView};
        byId[id] = &kinds[count];
        decoders[id] = [](ByteReader& r) -> Message {
            T value;
            Read(r, value);
            return value;
        };
        ++count;
    }

    // Car states alone are unreliable and aimed at a car's view; the other kinds are reliable and
    // must carry kNoViews. This order, not the id order, is what Registered() shows.
    Registry() {
        AddType<RoomSetup>(true, false);
        AddType<PlayerState>(false, true);
        AddType<ReadyInfo>(true, false);
        AddType<RaceAgain>(true, false);
        AddType<FinishInfo>(true, false);
        AddType<StartInfo>(true, false);
        AddType<VersionInfo>(true, false);
        AddType<QueryInt>(true, false);
    }
};

const Registry& TheRegistry() {
    // Initialised once even when several threads arrive together, and kept until the program ends,
    // so pointers to its entries stay usable.
    static const Registry sRegistry;
    return sRegistry;
}

std::optional<Message> Decode(std::span<const std::uint8_t> frame, std::uint8_t& target, FrameFault* fault,
                              bool clamp) {
    auto fail = [fault](FrameFault why) -> std::optional<Message> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    if (fault) *fault = FrameFault::None;
    if (frame.size() < 2) return fail(FrameFault::TooShort);
    // Set before the remaining checks, so the caller learns the target even of a refused frame.
    // Below two bytes it is left as it was.
    target = frame[1];
    const Registry& registry = TheRegistry();
    const MessageKindInfo* kind = registry.byId[frame[0]];
    // Must precede the decoder call, since an unregistered id has a null decoder too.
    if (!kind) return fail(FrameFault::UnknownId);
    if (frame.size() < kind->FrameSize()) return fail(FrameFault::TooShort);
    if (!kind->TargetAllowed(target)) return fail(FrameFault::WrongTarget);
    // The reader sees the payload alone. For a car state, 57 bytes are too short, 58 fit, and of
    // 60 the last two are ignored.
    ByteReader reader(frame.subspan(2, kind->payloadSize));
    Message message = registry.decoders[kind->id](reader);
    // Has to come before the clamp, which passes NaN through and would turn an infinite position
    // into a plausible limit.
    if (!Finite(message)) return fail(FrameFault::NonFinite);
    if (clamp)
        if (auto* state = message.As<PlayerState>()) *state = FrameRules::Clamped(*state);
    return message;
}

}  // namespace

const char* FrameFaultName(FrameFault fault) {
    switch (fault) {
        case FrameFault::None: return "none";
        case FrameFault::TooShort: return "too short";
        case FrameFault::UnknownId: return "unknown id";
        case FrameFault::WrongTarget: return "wrong target";
        case FrameFault::NonFinite: return "non-finite";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

const MessageKindInfo* RtmDataManipulator::Find(std::uint8_t id) { return TheRegistry().byId[id]; }

std::span<const MessageKindInfo> RtmDataManipulator::Registered() {
    const Registry& r = TheRegistry();
    return {r.kinds.data(), r.count};
}

std::vector<std::uint8_t> RtmDataManipulator::SerializeMessage(const Message& message, std::uint8_t targetViewId) {
    std::vector<std::uint8_t> frame;
    // A car state has the largest payload, so 58 bytes hold a frame of any kind without
    // reallocation.
    frame.reserve(2 + PlayerState::kPayloadSize);
    frame.push_back(message.MessageId());
    frame.push_back(targetViewId);
    ByteWriter writer(frame);
    // The overload is chosen at compile time, so a variant kind without a Write does not build.
    // The target is written as given; decoding is where it is tested.
    std::visit([&writer](const auto& kind) { Write(writer, kind); }, message.Get());
    return frame;
}

std::optional<Message> RtmDataManipulator::DeserializeMessage(std::span<const std::uint8_t> frame,
                                                              std::uint8_t& targetViewId, FrameFault* fault) {
    return Decode(frame, targetViewId, fault, true);
}

std::optional<Message> RtmDataManipulator::DeserializeMessageAsSent(std::span<const std::uint8_t> frame,
                                                                    std::uint8_t& targetViewId, FrameFault* fault) {
    // A PositionX of 25 stays 25 here, where DeserializeMessage gives 20, so InRange can still
    // tell that it was out of range.
    return Decode(frame, targetViewId, fault, false);
}

std::vector<std::uint8_t> RtmDataManipulator::StructureToByteArray(const Message& message) {
    // The target is arbitrary, as the header is removed straight away.
    auto frame = SerializeMessage(message, kNoViews);
    frame.erase(frame.begin(), frame.begin() + 2);
    return frame;
}

// The kind already held by message selects the layout, so the caller passes in a message of the
// expected kind. On false it is unchanged. Values come back as stored, with neither the finite
// test nor the clamp.
bool RtmDataManipulator::ByteArrayToStructure(std::span<const std::uint8_t> payload, Message& message) {
    const MessageKindInfo* kind = Find(message.MessageId());
    if (!kind || payload.size() < kind->payloadSize) return false;
    ByteReader reader(payload.first(kind->payloadSize));
    message = TheRegistry().decoders[kind->id](reader);
    return true;
}

}  // namespace netproto
