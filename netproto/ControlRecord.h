#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace netproto {

// The duel server's own records, on a channel of their own beside the race's frames: sign-in,
// matching, the room's membership, the referee's start and finish, boards and the saved game.
// Each is a fixed layout behind a one-byte kind, little-endian; variable parts carry their count
// first and the record must then be exactly that long. No record names its sender: the server
// knows who sent it from the connection alone.

// The version of this protocol, also the connection's connect data: a mismatch is refused
// before any state exists.
constexpr std::uint32_t kControlVersion = 1;

// The connection's channels. Car states have one to themselves, so no reliable traffic ever
// holds them back.
enum class DuelChannel : std::uint8_t { Frames = 0, States = 1, Control = 2, Heartbeat = 3 };
constexpr std::uint8_t kDuelChannelCount = 4;

constexpr std::size_t kNameBytes = 24;        // UTF-8, zero-filled
constexpr std::size_t kPublicKeyBytes = 32;   // Ed25519
constexpr std::size_t kSignatureBytes = 64;
constexpr std::size_t kNonceBytes = 32;
constexpr std::size_t kIdBytes = 16;          // account and participant ids: hex characters
constexpr std::size_t kRoomCodeBytes = 6;
constexpr std::size_t kMaxSavedGameBytes = 128 * 1024;
constexpr std::size_t kMaxDescriptionBytes = 256;
constexpr std::size_t kMaxBoardRows = 50;
constexpr std::size_t kMaxPlayers = 50;

// The eight boards by their index on the wire.
constexpr std::array<const char*, 8> kBoardKeys = {"DRIVER",  "DISTANCE", "COMBO",        "MULTIPLAYER",
                                                   "TIME_ONE", "TIME_TWO", "INFINITE_ONE", "INFINITE_TWO"};
constexpr std::uint8_t kMultiplayerBoard = 3;
std::optional<std::uint8_t> BoardIndex(const std::string& key);

// What a signature covers: a fixed prefix, the server's nonce and the key, so a signature made
// for anything else never signs in.
std::vector<std::uint8_t> SignInMessage(const std::array<std::uint8_t, kNonceBytes>& nonce,
                                        const std::array<std::uint8_t, kPublicKeyBytes>& publicKey);

// ---- client to server

struct Hello {
    static constexpr std::uint8_t KIND = 1;
    std::uint16_t protocol = kControlVersion;
    std::int32_t gameVersion = 0;
    std::string name;
    std::array<std::uint8_t, kPublicKeyBytes> publicKey{};
    bool operator==(const Hello&) const = default;
};

struct Auth {
    static constexpr std::uint8_t KIND = 2;
    std::array<std::uint8_t, kSignatureBytes> signature{};
    bool operator==(const Auth&) const = default;
};

struct QuickMatch {
    static constexpr std::uint8_t KIND = 3;
    std::uint32_t variant = 0;
    bool operator==(const QuickMatch&) const = default;
};

struct Invite {
    static constexpr std::uint8_t KIND = 4;
    enum class How : std::uint8_t { Player = 0, NewCode = 1, JoinCode = 2 };
    std::uint32_t variant = 0;
    How how = How::Player;
    std::string target;  // the player's name, or the room code to join
    bool operator==(const Invite&) const = default;
};

struct InviteAnswer {
    static constexpr std::uint8_t KIND = 5;
    std::uint32_t inviteId = 0;
    bool accept = false;
    bool operator==(const InviteAnswer&) const = default;
};

struct LeaveRoom {
    static constexpr std::uint8_t KIND = 6;
    bool operator==(const LeaveRoom&) const = default;
};

struct ReportScore {
    static constexpr std::uint8_t KIND = 7;
    std::uint8_t board = 0;
    std::int64_t value = 0;
    bool operator==(const ReportScore&) const = default;
};

struct BoardGet {
    static constexpr std::uint8_t KIND = 8;
    std::uint8_t board = 0;
    std::uint16_t first = 0;  // rank - 1 of the first row
    std::uint8_t count = 0;
    bool operator==(const BoardGet&) const = default;
};

struct SavePut {
    static constexpr std::uint8_t KIND = 9;
    std::string description;
    std::vector<std::uint8_t> data;
    bool operator==(const SavePut&) const = default;
};

struct SaveGet {
    static constexpr std::uint8_t KIND = 10;
    bool operator==(const SaveGet&) const = default;
};

// The signed-in players who are idle, for the invitation picker.
struct PlayersGet {
    static constexpr std::uint8_t KIND = 11;
    bool operator==(const PlayersGet&) const = default;
};

// ---- server to client

struct Challenge {
    static constexpr std::uint8_t KIND = 64;
    std::array<std::uint8_t, kNonceBytes> nonce{};
    bool operator==(const Challenge&) const = default;
};

struct SignedIn {
    static constexpr std::uint8_t KIND = 65;
    std::string account;  // kIdBytes hex characters
    std::string name;
    bool operator==(const SignedIn&) const = default;
};

struct SignInRefused {
    static constexpr std::uint8_t KIND = 66;
    enum class Reason : std::uint8_t { BadName = 1, BadSignature = 2, OutOfOrder = 3, StoreFailed = 4 };
    Reason reason = Reason::BadSignature;
    bool operator==(const SignInRefused&) const = default;
};

struct RoomMember {
    std::string id;  // kIdBytes hex characters, issued by the server per room
    std::string name;
    bool operator==(const RoomMember&) const = default;
};

struct RoomConnected {
    static constexpr std::uint8_t KIND = 67;
    bool ok = false;
    std::string selfId;                 // empty when !ok
    std::vector<RoomMember> members;    // 0 when !ok, else 2 (the local one among them)
    bool operator==(const RoomConnected&) const = default;
};

struct PeersDisconnected {
    static constexpr std::uint8_t KIND = 68;
    std::vector<std::string> ids;  // 1 or 2
    bool operator==(const PeersDisconnected&) const = default;
};

struct LeftRoom {
    static constexpr std::uint8_t KIND = 69;
    enum class Reason : std::uint8_t { Asked = 0, Closed = 1, Kicked = 2 };
    Reason reason = Reason::Asked;
    bool operator==(const LeftRoom&) const = default;
};

struct Invitation {
    static constexpr std::uint8_t KIND = 70;
    std::uint32_t inviteId = 0;
    std::uint32_t variant = 0;
    std::string inviter;
    bool autoAccept = true;  // true: the player is asked
    bool operator==(const Invitation&) const = default;
};

struct RoomCode {
    static constexpr std::uint8_t KIND = 71;
    std::string code;  // kRoomCodeBytes characters of A–Z and 2–9
    bool operator==(const RoomCode&) const = default;
};

// Both players are ready and in the room: start the count-down now (the same moment for both,
// within one network delay).
struct StartStamp {
    static constexpr std::uint8_t KIND = 72;
    std::uint32_t roomMs = 0;  // the server's time since the room formed, for the logs
    bool operator==(const StartStamp&) const = default;
};

// The finishes the server accepted, in its order: the first one wins.
struct FinishOrder {
    static constexpr std::uint8_t KIND = 73;
    struct Entry {
        std::string id;
        float time = 0;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> finishes;  // 1 or 2
    bool operator==(const FinishOrder&) const = default;
};

struct BoardRow {
    std::uint32_t rank = 0;
    std::string name;
    std::int64_t value = 0;
    bool self = false;
    bool operator==(const BoardRow&) const = default;
};

struct Board {
    static constexpr std::uint8_t KIND = 74;
    std::uint8_t board = 0;
    std::uint32_t total = 0;           // rows on the board
    std::vector<BoardRow> rows;        // at most kMaxBoardRows
    std::optional<BoardRow> own;       // the asking player's row
    bool operator==(const Board&) const = default;
};

struct SavedGame {
    static constexpr std::uint8_t KIND = 75;
    bool present = false;
    std::int64_t savedAtUnix = 0;
    std::string description;
    std::vector<std::uint8_t> data;
    bool operator==(const SavedGame&) const = default;
};

struct SaveStored {
    static constexpr std::uint8_t KIND = 76;
    bool ok = false;
    bool operator==(const SaveStored&) const = default;
};

struct Kicked {
    static constexpr std::uint8_t KIND = 77;
    enum class Reason : std::uint8_t {
        Refusals = 1,       // too many refused frames
        Identity = 2,       // a record claimed another identity
        SignInTimeout = 3,  // never signed in
        Version = 4,        // another protocol version
        Silence = 5,        // nothing heard for too long
        Shutdown = 6,       // the server is stopping
        Full = 7,           // no room for another connection
    };
    Reason reason = Reason::Refusals;
    bool operator==(const Kicked&) const = default;
};

struct Players {
    static constexpr std::uint8_t KIND = 78;
    std::vector<std::string> names;  // at most kMaxPlayers
    bool operator==(const Players&) const = default;
};

using ControlRecord =
    std::variant<Hello, Auth, QuickMatch, Invite, InviteAnswer, LeaveRoom, ReportScore, BoardGet, SavePut, SaveGet,
                 PlayersGet, Challenge, SignedIn, SignInRefused, RoomConnected, PeersDisconnected, LeftRoom,
                 Invitation, RoomCode, StartStamp, FinishOrder, Board, SavedGame, SaveStored, Kicked, Players>;

std::uint8_t KindOf(const ControlRecord& record);
// Records only the client sends (the server refuses the others from a client, and a client
// ignores these from the server).
bool IsClientKind(std::uint8_t kind);

}  // namespace netproto
