/*
 * Turns control records into bytes and back: an Encode overload per record type writes the fields
 * after the kind byte, and a matching reader takes them in the same order. ControlCodec::Encode
 * picks the overload by the record's type; ControlCodec::Decode picks the reader by byte 0 and
 * then judges the outcome. Text fields have a fixed width, so a record's length varies just with
 * its counts, its optional row and its blob lengths. The readers check values but leave short or
 * leftover input to Decode, so their result alone does not prove a record valid. No state is kept
 * between calls.
 */
#include "netproto/ControlCodec.h"

#include <type_traits>

#include "netproto/FrameRules.h"
#include "netproto/LittleEndian.h"

namespace netproto {
namespace {

// A fixed text field: the text cut to fit, zero-filled.
void Text(ByteWriter& w, const std::string& text, std::size_t field) {
    // The cut must not be longer than the field, or the subtraction below would wrap. "Ann" in a
    // 24-byte field becomes 3 bytes and 21 zeros; a text of 24 bytes fills it and has no zero at
    // the end.
    const std::string cut = FrameRules::CutUtf8(text, field);
    w.Bytes({reinterpret_cast<const std::uint8_t*>(cut.data()), cut.size()});
    w.Zeros(field - cut.size());
}

// The text of a field up to its first zero; every byte after it must be zero too, so one
// record has one encoding.
std::optional<std::string> Text(ByteReader& r, std::size_t field) {
    const auto bytes = r.Bytes(field);
    if (bytes.size() != field) return std::nullopt;
    std::size_t end = 0;
    while (end < field && bytes[end] != 0) ++end;
    // When the text fills the field, end equals field and this loop does nothing. The bytes 41 00
    // 42 are refused because of the 42 after the zero.
    for (std::size_t i = end; i < field; ++i)
        if (bytes[i] != 0) return std::nullopt;
    return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
}

template <std::size_t N>
void Array(ByteWriter& w, const std::array<std::uint8_t, N>& a) {
    w.Bytes(a);
}

template <std::size_t N>
bool Array(ByteReader& r, std::array<std::uint8_t, N>& a) {
    const auto bytes = r.Bytes(N);
    if (bytes.size() != N) return false;
    std::copy(bytes.begin(), bytes.end(), a.begin());
    return true;
}

// Accepts just 0 and 1, so a flag too has a single encoding; 2 is refused instead of counting as
// true.
std::optional<bool> Flag(ByteReader& r) {
    const std::uint8_t v = r.U8();
    if (v > 1) return std::nullopt;
    return v == 1;
}

void Row(ByteWriter& w, const BoardRow& row) {
    w.U32(row.rank);
    Text(w, row.name, kNameBytes);
    w.I64(row.value);
    w.U8(row.self ? 1 : 0);
}

// Reads all four fields before judging them. On failure the row may already hold the new rank and
// value, so the caller must drop it.
bool Row(ByteReader& r, BoardRow& row) {
    row.rank = r.U32();
    auto name = Text(r, kNameBytes);
    row.value = r.I64();
    auto self = Flag(r);
    if (!name || !self) return false;
    row.name = *name;
    row.self = *self;
    return true;
}

void Encode(ByteWriter& w, const Hello& m) {
    w.U16(m.protocol);
    w.I32(m.gameVersion);
    Text(w, m.name, kNameBytes);
    Array(w, m.publicKey);
}
void Encode(ByteWriter& w, const Auth& m) { Array(w, m.signature); }
void Encode(ByteWriter& w, const QuickMatch& m) { w.U32(m.variant); }
// The target field is written at full width even when empty, so with its kind byte an invite is 30
// bytes whether it names a player, a code or nobody.
void Encode(ByteWriter& w, const Invite& m) {
    w.U32(m.variant);
    w.U8(static_cast<std::uint8_t>(m.how));
    Text(w, m.target, kNameBytes);
}
void Encode(ByteWriter& w, const InviteAnswer& m) {
    w.U32(m.inviteId);
    w.U8(m.accept ? 1 : 0);
}
void Encode(ByteWriter&, const LeaveRoom&) {}
void Encode(ByteWriter& w, const ReportScore& m) {
    w.U8(m.board);
    w.I64(m.value);
}
void Encode(ByteWriter& w, const BoardGet& m) {
    w.U8(m.board);
    w.U16(m.first);
    w.U8(m.count);
}
// Both lengths go ahead of both contents, which lets Blob compare their sum with the bytes left
// before it copies anything.
void Encode(ByteWriter& w, const SavePut& m) {
    w.U16(static_cast<std::uint16_t>(m.description.size()));
    w.U32(static_cast<std::uint32_t>(m.data.size()));
    w.Bytes({reinterpret_cast<const std::uint8_t*>(m.description.data()), m.description.size()});
    w.Bytes(m.data);
}
void Encode(ByteWriter&, const SaveGet&) {}
void Encode(ByteWriter&, const PlayersGet&) {}
void Encode(ByteWriter& w, const Challenge& m) { Array(w, m.nonce); }
void Encode(ByteWriter& w, const SignedIn& m) {
    Text(w, m.account, kIdBytes);
    Text(w, m.name, kNameBytes);
}
void Encode(ByteWriter& w, const SignInRefused& m) { w.U8(static_cast<std::uint8_t>(m.reason)); }
void Encode(ByteWriter& w, const RoomConnected& m) {
    w.U8(m.ok ? 1 : 0);
    Text(w, m.selfId, kIdBytes);
    w.U8(static_cast<std::uint8_t>(m.members.size()));
    for (const RoomMember& member : m.members) {
        Text(w, member.id, kIdBytes);
        Text(w, member.name, kNameBytes);
    }
}
void Encode(ByteWriter& w, const PeersDisconnected& m) {
    w.U8(static_cast<std::uint8_t>(m.ids.size()));
    for (const std::string& id : m.ids) Text(w, id, kIdBytes);
}
void Encode(ByteWriter& w, const LeftRoom& m) { w.U8(static_cast<std::uint8_t>(m.reason)); }
void Encode(ByteWriter& w, const Invitation& m) {
    w.U32(m.inviteId);
    w.U32(m.variant);
    Text(w, m.inviter, kNameBytes);
    w.U8(m.autoAccept ? 1 : 0);
}
void Encode(ByteWriter& w, const RoomCode& m) { Text(w, m.code, kRoomCodeBytes); }
void Encode(ByteWriter& w, const StartStamp& m) { w.U32(m.roomMs); }
void Encode(ByteWriter& w, const FinishOrder& m) {
    w.U8(static_cast<std::uint8_t>(m.finishes.size()));
    for (const auto& f : m.finishes) {
        Text(w, f.id, kIdBytes);
        w.F32(f.time);
    }
}
void Encode(ByteWriter& w, const Board& m) {
    w.U8(m.board);
    w.U32(m.total);
    w.U8(static_cast<std::uint8_t>(m.rows.size()));
    for (const BoardRow& row : m.rows) Row(w, row);
    w.U8(m.own ? 1 : 0);
    if (m.own) Row(w, *m.own);
}
void Encode(ByteWriter& w, const SavedGame& m) {
    w.U8(m.present ? 1 : 0);
    w.I64(m.savedAtUnix);
    w.U16(static_cast<std::uint16_t>(m.description.size()));
    w.U32(static_cast<std::uint32_t>(m.data.size()));
    w.Bytes({reinterpret_cast<const std::uint8_t*>(m.description.data()), m.description.size()});
    w.Bytes(m.data);
}
void Encode(ByteWriter& w, const SaveStored& m) { w.U8(m.ok ? 1 : 0); }
void Encode(ByteWriter& w, const Kicked& m) { w.U8(static_cast<std::uint8_t>(m.reason)); }
void Encode(ByteWriter& w, const Players& m) {
    w.U8(static_cast<std::uint8_t>(m.names.size()));
    for (const std::string& name : m.names) Text(w, name, kNameBytes);
}

// Each decoder reads its fields; the caller checks that nothing was short and nothing is left.
using Decoded = std::optional<ControlRecord>;

Decoded DecodeHello(ByteReader& r) {
    Hello m;
    m.protocol = r.U16();
    m.gameVersion = r.I32();
    auto name = Text(r, kNameBytes);
    // The tests run left to right, so the key is read after the name has passed. The protocol and
    // gameVersion numbers are handed on as received.
    if (!name || !ControlCodec::IsPlainName(*name) || !Array(r, m.publicKey)) return std::nullopt;
    m.name = *name;
    return m;
}
Decoded DecodeAuth(ByteReader& r) {
    Auth m;
    if (!Array(r, m.signature)) return std::nullopt;
    return m;
}
Decoded DecodeQuickMatch(ByteReader& r) { return QuickMatch{r.U32()}; }
Decoded DecodeInvite(ByteReader& r) {
    Invite m;
    m.variant = r.U32();
    const std::uint8_t how = r.U8();
    auto target = Text(r, kNameBytes);
    if (how > 2 || !target) return std::nullopt;
    m.how = static_cast<Invite::How>(how);
    m.target = *target;
    // What the target must be depends on how: a player name, a room code or, for the remaining
    // value, nothing at all. With that remaining value a target of "Ann" is refused.
    const bool ok = m.how == Invite::How::Player     ? ControlCodec::IsPlainName(m.target)
                    : m.how == Invite::How::JoinCode ? ControlCodec::IsRoomCode(m.target)
                                                     : m.target.empty();
    if (!ok) return std::nullopt;
    return m;
}
Decoded DecodeInviteAnswer(ByteReader& r) {
    InviteAnswer m;
    m.inviteId = r.U32();
    auto accept = Flag(r);
    if (!accept) return std::nullopt;
    m.accept = *accept;
    return m;
}
Decoded DecodeReportScore(ByteReader& r) {
    ReportScore m;
    m.board = r.U8();
    m.value = r.I64();
    if (m.board >= kBoardKeys.size()) return std::nullopt;
    return m;
}
Decoded DecodeBoardGet(ByteReader& r) {
    BoardGet m;
    m.board = r.U8();
    m.first = r.U16();
    m.count = r.U8();
    if (m.board >= kBoardKeys.size() || m.count > kMaxBoardRows) return std::nullopt;
    return m;
}
// A description and a blob, their lengths first.
bool Blob(ByteReader& r, std::string& description, std::vector<std::uint8_t>& data) {
    const std::uint16_t descriptionBytes = r.U16();
    const std::uint32_t dataBytes = r.U32();
    // The lengths must account for precisely the bytes left: 5 and 100 need 105, no more and no
    // fewer. Hence the blob has to come last in its record, and a length larger than the input is
    // refused before anything is copied.
    if (!r.Ok() || descriptionBytes > kMaxDescriptionBytes || dataBytes > kMaxSavedGameBytes ||
        r.Remaining() != std::size_t{descriptionBytes} + dataBytes)
        return false;
    const auto d = r.Bytes(descriptionBytes);
    description.assign(d.begin(), d.end());
    const auto b = r.Bytes(dataBytes);
    data.assign(b.begin(), b.end());
    // The description must be plain text but may be empty; the data is taken as raw bytes.
    return ControlCodec::IsPlainText(description, kMaxDescriptionBytes);
}
Decoded DecodeSavePut(ByteReader& r) {
    SavePut m;
    if (!Blob(r, m.description, m.data)) return std::nullopt;
    return m;
}
Decoded DecodeChallenge(ByteReader& r) {
    Challenge m;
    if (!Array(r, m.nonce)) return std::nullopt;
    return m;
}
Decoded DecodeSignedIn(ByteReader& r) {
    auto account = Text(r, kIdBytes);
    auto name = Text(r, kNameBytes);
    if (!account || !name || !ControlCodec::IsId(*account) || !ControlCodec::IsPlainName(*name)) return std::nullopt;
    return SignedIn{*account, *name};
}
Decoded DecodeSignInRefused(ByteReader& r) {
    const std::uint8_t reason = r.U8();
    // Reasons start at 1 here, so a zero byte is refused. A reason added to the enumeration needs
    // this bound moved, or it will not decode.
    if (reason < 1 || reason > 4) return std::nullopt;
    return SignInRefused{static_cast<SignInRefused::Reason>(reason)};
}
Decoded DecodeRoomConnected(ByteReader& r) {
    RoomConnected m;
    auto ok = Flag(r);
    auto self = Text(r, kIdBytes);
    const std::uint8_t n = r.U8();
    // Ok is tested here because n steers what follows; a number from a short read must not serve
    // as a count.
    if (!ok || !self || !r.Ok()) return std::nullopt;
    m.ok = *ok;
    m.selfId = *self;
    // Two shapes are allowed: a success with two members and a valid selfId, or a failure with no
    // members and an empty selfId.
    if (m.ok ? (n != 2 || !ControlCodec::IsId(m.selfId)) : (n != 0 || !m.selfId.empty())) return std::nullopt;
    for (std::uint8_t i = 0; i < n; ++i) {
        auto id = Text(r, kIdBytes);
        auto name = Text(r, kNameBytes);
        if (!id || !name || !ControlCodec::IsId(*id) || !ControlCodec::IsPlainName(*name)) return std::nullopt;
        m.members.push_back({*id, *name});
    }
    // Indexing is in bounds because ok implies that n was 2. The two ids must differ and one must
    // be selfId: with selfId s, members s and t pass, while s and s, or t and u, are refused.
    if (m.ok && (m.members[0].id == m.members[1].id ||
                 (m.members[0].id != m.selfId && m.members[1].id != m.selfId)))
        return std::nullopt;
    return m;
}
// Fills ids with one or two checked ids. The returned record is a mere sign of success: the caller
// tests whether it is present and ignores its content.
Decoded DecodeIds(ByteReader& r, std::vector<std::string>& ids) {
    const std::uint8_t n = r.U8();
    if (n < 1 || n > 2) return std::nullopt;
    for (std::uint8_t i = 0; i < n; ++i) {
        auto id = Text(r, kIdBytes);
        if (!id || !ControlCodec::IsId(*id)) return std::nullopt;
        ids.push_back(*id);
    }
    return ControlRecord{};
}
Decoded DecodePeersDisconnected(ByteReader& r) {
    PeersDisconnected m;
    if (!DecodeIds(r, m.ids)) return std::nullopt;
    return m;
}
Decoded DecodeLeftRoom(ByteReader& r) {
    const std::uint8_t reason = r.U8();
    if (reason > 2) return std::nullopt;
    return LeftRoom{static_cast<LeftRoom::Reason>(reason)};
}
Decoded DecodeInvitation(ByteReader& r) {
    Invitation m;
    m.inviteId = r.U32();
    m.variant = r.U32();
    auto inviter = Text(r, kNameBytes);
    auto autoAccept = Flag(r);
    if (!inviter || !autoAccept || !ControlCodec::IsPlainName(*inviter)) return std::nullopt;
    m.inviter = *inviter;
    m.autoAccept = *autoAccept;
    return m;
}
Decoded DecodeRoomCode(ByteReader& r) {
    auto code = Text(r, kRoomCodeBytes);
    if (!code || !ControlCodec::IsRoomCode(*code)) return std::nullopt;
    return RoomCode{*code};
}
Decoded DecodeStartStamp(ByteReader& r) { return StartStamp{r.U32()}; }
Decoded DecodeFinishOrder(ByteReader& r) {
    FinishOrder m;
    const std::uint8_t n = r.U8();
    if (n < 1 || n > 2) return std::nullopt;
    for (std::uint8_t i = 0; i < n; ++i) {
        auto id = Text(r, kIdBytes);
        const float time = r.F32();
        // Wrapping the time in a FinishInfo reuses the frame rules' test, so a time that is not
        // finite is refused here.
        if (!id || !ControlCodec::IsId(*id) || !FrameRules::IsFinite(FinishInfo{time})) return std::nullopt;
        m.finishes.push_back({*id, time});
    }
    return m;
}
Decoded DecodeBoard(ByteReader& r) {
    Board m;
    m.board = r.U8();
    m.total = r.U32();
    const std::uint8_t n = r.U8();
    if (m.board >= kBoardKeys.size() || n > kMaxBoardRows) return std::nullopt;
    for (std::uint8_t i = 0; i < n; ++i) {
        BoardRow row;
        if (!Row(r, row)) return std::nullopt;
        m.rows.push_back(row);
    }
    auto hasOwn = Flag(r);
    if (!hasOwn) return std::nullopt;
    if (*hasOwn) {
        BoardRow row;
        if (!Row(r, row)) return std::nullopt;
        m.own = row;
    }
    return m;
}
Decoded DecodeSavedGame(ByteReader& r) {
    SavedGame m;
    auto present = Flag(r);
    m.savedAtUnix = r.I64();
    // Blob compares its lengths with all the bytes left, so the flag and the time must be read
    // before it.
    if (!present || !Blob(r, m.description, m.data)) return std::nullopt;
    m.present = *present;
    // A missing save must come with both lengths zero; its time is read but not restricted.
    if (!m.present && (!m.data.empty() || !m.description.empty())) return std::nullopt;
    return m;
}
Decoded DecodeSaveStored(ByteReader& r) {
    auto ok = Flag(r);
    if (!ok) return std::nullopt;
    return SaveStored{*ok};
}
Decoded DecodeKicked(ByteReader& r) {
    const std::uint8_t reason = r.U8();
    if (reason < 1 || reason > 7) return std::nullopt;
    return Kicked{static_cast<Kicked::Reason>(reason)};
}
Decoded DecodePlayers(ByteReader& r) {
    Players m;
    const std::uint8_t n = r.U8();
    if (n > kMaxPlayers) return std::nullopt;
    for (std::uint8_t i = 0; i < n; ++i) {
        auto name = Text(r, kNameBytes);
        if (!name || !ControlCodec::IsPlainName(*name)) return std::nullopt;
        m.names.push_back(*name);
    }
    return m;
}

// True for bytes of the form 10xxxxxx, 0x80 to 0xBF, which in UTF-8 follow a lead byte.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

const char* ControlFaultName(ControlFault fault) {
    switch (fault) {
        case ControlFault::None: return "none";
        case ControlFault::Empty: return "empty";
        case ControlFault::UnknownKind: return "unknown kind";
        case ControlFault::WrongSize: return "wrong size";
        case ControlFault::BadField: return "bad field";
    }
    return "?";
}

std::vector<std::uint8_t> ControlCodec::Encode(const ControlRecord& record) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    w.U8(KindOf(record));
    // The qualified name is needed: inside the class a plain Encode would find the member
    // function, which hides the overloads above. A record type without an overload does not
    // compile.
    std::visit([&w](const auto& r) { netproto::Encode(w, r); }, record);
    return out;
}

std::optional<ControlRecord> ControlCodec::Decode(std::span<const std::uint8_t> bytes, ControlFault* fault) {
    auto fail = [fault](ControlFault why) -> std::optional<ControlRecord> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    // Cleared first, so a caller reusing its variable sees None after a success; the pointer may
    // be null.
    if (fault) *fault = ControlFault::None;
    if (bytes.empty()) return fail(ControlFault::Empty);
    // Dropping the kind byte is valid because empty input has been refused; Remaining then counts
    // field bytes alone.
    ByteReader r(bytes.subspan(1));
    Decoded result;
    switch (bytes[0]) {
        case Hello::KIND: result = DecodeHello(r); break;
        case Auth::KIND: result = DecodeAuth(r); break;
        case QuickMatch::KIND: result = DecodeQuickMatch(r); break;
        case Invite::KIND: result = DecodeInvite(r); break;
        case InviteAnswer::KIND: result = DecodeInviteAnswer(r); break;
        // Records without fields have no reader; the size check after the switch still refuses
        // bytes that follow the kind.
        case LeaveRoom::KIND: result = LeaveRoom{}; break;
        case ReportScore::KIND: result = DecodeReportScore(r); break;
        case BoardGet::KIND: result = DecodeBoardGet(r); break;
        case SavePut::KIND: result = DecodeSavePut(r); break;
        case SaveGet::KIND: result = SaveGet{}; break;
        case PlayersGet::KIND: result = PlayersGet{}; break;
        case Challenge::KIND: result = DecodeChallenge(r); break;
        case SignedIn::KIND: result = DecodeSignedIn(r); break;
        case SignInRefused::KIND: result = DecodeSignInRefused(r); break;
        case RoomConnected::KIND: result = DecodeRoomConnected(r); break;
        case PeersDisconnected::KIND: result = DecodePeersDisconnected(r); break;
        case LeftRoom::KIND: result = DecodeLeftRoom(r); break;
        case Invitation::KIND: result = DecodeInvitation(r); break;
        case RoomCode::KIND: result = DecodeRoomCode(r); break;
        case StartStamp::KIND: result = DecodeStartStamp(r); break;
        case FinishOrder::KIND: result = DecodeFinishOrder(r); break;
        case Board::KIND: result = DecodeBoard(r); break;
        case SavedGame::KIND: result = DecodeSavedGame(r); break;
        case SaveStored::KIND: result = DecodeSaveStored(r); break;
        case Kicked::KIND: result = DecodeKicked(r); break;
        case Players::KIND: result = DecodePlayers(r); break;
        default: return fail(ControlFault::UnknownKind);
    }
    // Size is judged before fields, which decides the fault reported: a reader that stops early
    // with bytes unread gives WrongSize, even when a bad value stopped it. A Kicked record with
    // reason 9 gives BadField; with one extra byte it gives WrongSize.
    if (!r.Ok() || r.Remaining() != 0) return fail(ControlFault::WrongSize);
    if (!result) return fail(ControlFault::BadField);
    return result;
}

bool ControlCodec::IsPlainName(std::string_view name) { return !name.empty() && IsPlainText(name, kNameBytes); }

// Walks the text one character at a time, decoding each UTF-8 sequence to its code point so that
// it can be checked by value. The limit counts bytes, not characters.
bool ControlCodec::IsPlainText(std::string_view name, std::size_t maxBytes) {
    if (name.size() > maxBytes) return false;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        std::size_t length = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte's high bits give the sequence length and its low bits start the code
        // point. For é, bytes C3 A9, length is 2 and cp starts at 3; the loop makes it (3 << 6) |
        // 0x29, which is 0xE9. A continuation byte in lead position matches no case and is
        // refused.
        if ((c & 0xE0) == 0xC0) length = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) length = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) length = 4, cp = c & 0x07;
        else return false;
        // A sequence cut off by the end of the text is refused before the loop would read past it.
        if (i + length > name.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + k]);
            if (!IsContinuation(next)) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates, beyond Unicode and the C1 controls are not plain text.
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length, 2 to 4, so its first two entries just fill places. Bytes
        // C0 80 decode to 0, below the 0x80 that two bytes must reach, and are refused as
        // overlong; C2 85 decodes to 0x85, a C1 control.
        if (cp < kLeast[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || (cp >= 0x80 && cp < 0xA0))
            return false;
        i += length;
    }
    return true;
}

// Capitals are refused, so an id has one spelling and can be compared as a plain string, as
// DecodeRoomConnected does.
bool ControlCodec::IsId(std::string_view id) {
    if (id.size() != kIdBytes) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Lower-case letters are refused, not converted, so a typed code must be in capitals before it
// gets here.
bool ControlCodec::IsRoomCode(std::string_view code) {
    if (code.size() != kRoomCodeBytes) return false;
    for (char c : code)
        if (kRoomCodeAlphabet.find(c) == std::string_view::npos) return false;
    return true;
}

}  // namespace netproto
