/*
 * Runs the game's connection to the duel server as two state machines, the link (mLink) and the
 * room (mRoom). Calls from the game check these states, send control records and queue callbacks
 * for the replies. Pump polls the session and passes decoded records to Control, which moves the
 * states and answers the game. Pump also runs deferred failures, watches the time limits and sends
 * heartbeats, so it has to be called steadily. A link that ends goes through Lost, which resets
 * the state and fails whatever still waits.
 */
#include "services/gameservice/RtmOnline.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/net/enet/EnetDatagramSession.h"
#include "netproto/ControlCodec.h"
#include "netproto/FrameRules.h"
#include "services/gameservice/InstallKey.h"
#include "services/gameservice/RtmGooglePlay.h"
#include "services/gameservice/SavedGameSummary.h"

namespace vd {

using netproto::DuelChannel;
using engine::net::Delivery;

namespace {

constexpr std::uint8_t Channel(DuelChannel c) { return static_cast<std::uint8_t>(c); }

// There is one peer, the server. A saved game travels in a single record, so the packet limit
// leaves 1024 bytes beyond the largest save for the record's other fields.
engine::net::SessionOptions ClientOptions() {
    engine::net::SessionOptions options;
    options.maxPeers = 1;
    options.channels = netproto::kDuelChannelCount;
    options.maxPacketBytes = netproto::kMaxSavedGameBytes + 1024;
    return options;
}

// Reads the steady clock, so a change of the system time cannot trip a time limit. The value means
// something only as a difference between two readings.
std::uint64_t WallMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

RtmOnline::RtmOnline(Settings settings, SessionFactory sessions, Clock clock)
    : mSettings(std::move(settings)), mSessions(std::move(sessions)), mClock(std::move(clock)) {
    // The cut comes before the check, so the check sees the very text that Hello will send.
    mSettings.playerName = netproto::FrameRules::CutUtf8(mSettings.playerName, netproto::kNameBytes);
    if (!netproto::ControlCodec::IsPlainName(mSettings.playerName)) mSettings.playerName = "PLAYER";
    // The default factory logs why a session did not open and returns null, which Open turns into
    // a failed sign-in.
    if (!mSessions)
        mSessions = [] {
            std::string error;
            auto session = engine::net::EnetDatagramSession::Open(std::nullopt, ClientOptions(), &error);
            if (!session) engine::Log::Warning("The duel server cannot be reached: " + error);
            return session;
        };
    if (!mClock) mClock = WallMs;
}

RtmOnline::~RtmOnline() = default;

// Each key is its own id, because BoardIndex finds the server's boards by the key text.
void RtmOnline::OnInitialize() {
    for (auto key : RtmGooglePlay::kLeaderboardKeys) mLeaderBoardIDs[std::string(key)] = std::string(key);
}

// True means only that the attempt has begun; the connection itself shows up as a Connected event
// in Pump.
bool RtmOnline::Open() {
    mSession = mSessions();
    if (!mSession) return false;
    mPeer = mSession->Connect(mSettings.server, netproto::kControlVersion);
    if (!mPeer) {
        mSession.reset();
        return false;
    }
    mLink = Link::Connecting;
    // All three timers start now. With a stale value, say 0 against a clock at 50000, the next
    // Pump would see 50000 ms of silence and drop the new link at once.
    mSignInStartedMs = mLastHeardMs = mLastBeatMs = Now();
    return true;
}

// Without a session the record is dropped, not kept for a later connection.
void RtmOnline::Send(const netproto::ControlRecord& record) {
    if (mSession && mPeer)
        mSession->Send(*mPeer, Channel(DuelChannel::Control), Delivery::Reliable, netproto::ControlCodec::Encode(record));
}

// When already signed in, the callback is completed within this call. While a sign-in is under way
// it only joins the queue, so one handshake answers all the callers. If the session cannot be
// opened, the failure waits for the next Pump.
void RtmOnline::SignIn(std::function<void(bool)> callback, bool) {
    if (mLink == Link::SignedIn) {
        CompleteSignIn(true, mSettings.playerName, std::move(callback));
        return;
    }
    mSignInCallbacks.push_back(std::move(callback));
    if (mLink != Link::Offline) return;
    if (!Open()) Later([this] { FinishSignIn(false); });
}

void RtmOnline::FinishSignIn(bool ok) {
    // The queue is emptied before the callbacks run, so one that calls SignIn again joins a new
    // queue and not the list being walked.
    auto callbacks = std::move(mSignInCallbacks);
    mSignInCallbacks.clear();
    CompleteSignIn(ok, mSettings.playerName, [callbacks](bool result) {
        for (const auto& cb : callbacks)
            if (cb) cb(result);
    });
}

void RtmOnline::SignOut() {
    if (mLink == Link::Offline) return;
    // Only queued here; the Flush in Lost sends it before the session is destroyed.
    if (mSession && mPeer) mSession->Disconnect(*mPeer);
    Lost("signed out");
}

// The server is gone (or we left it): whatever waited on it ends now.
void RtmOnline::Lost(const std::string& why) {
    const bool wasSignedIn = mLink == Link::SignedIn;
    if (mLink != Link::Offline) engine::Log::Info("Duel server " + mSettings.server.ToString() + ": " + why);
    if (mSession) mSession->Flush();
    mSession.reset();
    mPeer.reset();
    // The link is marked offline before any callback below runs, so a request made from one of
    // them is not sent on the dead session.
    mLink = Link::Offline;
    mAuthenticated = false;
    mPlayerId.clear();
    if (!mSignInCallbacks.empty() || !wasSignedIn) {
        if (!mSignInCallbacks.empty()) FinishSignIn(false);
    }
    if (mRoom != RoomState::None) {
        mRoom = RoomState::None;
        mInvitation = 0;
        Room().RoomLeft();
    }
    // Each callback is popped before it is called, so it gets one answer. The reason text keeps
    // "unreachable" apart from "success", which with no summary means that no save exists.
    while (!mSaveOpens.empty()) {
        auto cb = std::move(mSaveOpens.front());
        mSaveOpens.pop_front();
        if (cb) cb(std::nullopt, "unreachable");
    }
    while (!mSaveWrites.empty()) {
        auto cb = std::move(mSaveWrites.front());
        mSaveWrites.pop_front();
        if (cb) cb(false);
    }
    // The remaining boards will not come, so the screen opens with those already held; otherwise
    // the player's request would go unanswered.
    if (mBoardsAwaited > 0) {
        mBoardsAwaited = 0;
        ScreenRequested.Invoke(Screen::Leaderboards);
    }
}

// A score reported while not signed in is dropped without being queued.
void RtmOnline::ReportScore(const std::string& leaderboardKey, std::int64_t score) {
    const auto board = netproto::BoardIndex(LeaderboardId(leaderboardKey));
    if (!board) {
        engine::Log::Info("Leaderboard '" + leaderboardKey + "' has no id; score not posted");
        return;
    }
    if (mLink == Link::SignedIn) Send(netproto::ReportScore{*board, score});
}

void RtmOnline::ShowLeaderboardUI() {
    // Offline, the screen opens at once with whatever mBoards kept from earlier replies.
    if (mLink != Link::SignedIn) {
        ScreenRequested.Invoke(Screen::Leaderboards);
        return;
    }
    // The screen opens once every board has come back.
    mBoardsAwaited = static_cast<int>(netproto::kBoardKeys.size());
    // Each Board reply lowers mBoardsAwaited by one in Control, and the reply that brings it to 0
    // opens the screen.
    for (std::uint8_t board = 0; board < netproto::kBoardKeys.size(); ++board)
        Send(netproto::BoardGet{board, 0, static_cast<std::uint8_t>(netproto::kMaxBoardRows)});
}

// Returns an entry for every key, in key order, with no rows for a board not received yet. `count`
// caps the top rows only: the player's own row is stored apart, so a player ranked 57th still
// appears with a count of 10.
std::vector<RtmInterface::Board> RtmOnline::Leaderboards(int count) const {
    std::vector<Board> boards;
    for (auto key : RtmGooglePlay::kLeaderboardKeys) {
        Board board;
        board.key = std::string(key);
        const auto index = netproto::BoardIndex(board.key);
        if (auto it = index ? mBoards.find(*index) : mBoards.end(); it != mBoards.end()) {
            for (const auto& row : it->second.rows) {
                if (static_cast<int>(board.top.size()) >= count) break;
                board.top.push_back({static_cast<int>(row.rank), row.name, row.value, row.self});
            }
            if (const auto& own = it->second.own) board.player = BoardRow{static_cast<int>(own->rank), own->name, own->value, true};
        }
        boards.push_back(std::move(board));
    }
    return boards;
}

void RtmOnline::QuickMatch1v1(std::uint32_t variant) {
    if (mLink != Link::SignedIn || mRoom != RoomState::None) {
        // Deferred to the next Pump, so the caller is not called back before its own call returns.
        // A room or search already under way keeps its state.
        Later([this] { Room().RoomConnectionFailed(); });
        return;
    }
    mRoom = RoomState::Searching;
    Send(netproto::QuickMatch{variant});
}

void RtmOnline::InviteFriends1v1(std::uint32_t variant) {
    if (mLink != Link::SignedIn || mRoom != RoomState::None) {
        Later([this] { Room().RoomConnectionFailed(); });
        return;
    }
    using How = netproto::Invite::How;
    // The invited name wins over the join code: with both set, the code is not used. The three
    // states differ in name, but Control accepts RoomConnected in each of them.
    if (!mSettings.inviteName.empty()) {
        mRoom = RoomState::Inviting;
        Send(netproto::Invite{variant, How::Player,
                              netproto::FrameRules::CutUtf8(mSettings.inviteName, netproto::kNameBytes)});
    } else if (!mSettings.joinCode.empty()) {
        mRoom = RoomState::Searching;
        Send(netproto::Invite{variant, How::JoinCode, mSettings.joinCode});
    } else {
        mRoom = RoomState::Hosting;
        Send(netproto::Invite{variant, How::NewCode, ""});
    }
}

void RtmOnline::AcceptInvitation() {
    if (mRoom != RoomState::Invited) return;
    // Control drops a RoomConnected that arrives in the Invited state, so the move to Searching is
    // what lets the accepted room through.
    mRoom = RoomState::Searching;
    Send(netproto::InviteAnswer{mInvitation, true});
}

void RtmOnline::AskIdlePlayers() {
    if (mLink == Link::SignedIn) Send(netproto::PlayersGet{});
}

// Leaving takes two steps when signed in: the request goes out here, and RoomLeft is called when
// LeftRoom arrives or Pump gives up waiting. Otherwise there is no server to ask, and RoomLeft
// follows at the next Pump.
void RtmOnline::LeavePlatformRoom() {
    if (mLink != Link::SignedIn) {
        mRoom = RoomState::None;
        Later([this] { Room().RoomLeft(); });
        return;
    }
    // An invited player has no room yet, so leaving means declining. The answer needs mInvitation,
    // which is cleared only afterwards.
    if (mRoom == RoomState::Invited) {
        Send(netproto::InviteAnswer{mInvitation, false});
    } else {
        Send(netproto::LeaveRoom{});
    }
    // The room is left when the server answers, or after a while without an answer.
    mRoom = RoomState::Leaving;
    mLeaveSentMs = Now();
    mInvitation = 0;
}

// The participant id is not used: every frame goes to the server, the only peer. Frames outside a
// room are dropped.
void RtmOnline::SendFrame(bool reliable, const std::vector<std::uint8_t>& frame, const std::string*) {
    if (mRoom != RoomState::InRoom || !mSession || !mPeer) return;
    // Car states alone on their channel, so nothing reliable ever holds them up.
    mSession->Send(*mPeer, reliable ? Channel(DuelChannel::Frames) : Channel(DuelChannel::States),
                   reliable ? Delivery::Reliable : Delivery::Unreliable, frame);
}

void RtmOnline::ShowSaveGameUI(OnSavedGameOpened onOpened) {
    // Cleared first, so an open that fails does not leave the previous save's bytes behind.
    mLastOpenedSaveGameData.reset();
    if (mLink != Link::SignedIn) {
        if (onOpened) onOpened(std::nullopt, "not signed in");
        return;
    }
    // Replies carry no request id and are matched by order, oldest first. An empty callback is
    // queued too, or the next reply would go to the wrong request.
    mSaveOpens.push_back(std::move(onOpened));
    Send(netproto::SaveGet{});
}

void RtmOnline::SaveGame(std::vector<std::uint8_t> savedData, std::string description, std::shared_ptr<engine::Texture>,
                         std::function<void(bool)> onComplete) {
    // A save of exactly the cap is still sent.
    if (mLink != Link::SignedIn || savedData.size() > netproto::kMaxSavedGameBytes) {
        if (savedData.size() > netproto::kMaxSavedGameBytes)
            engine::Log::Warning("A saved game larger than 128 KiB is not sent to the server");
        if (onComplete) onComplete(false);
        return;
    }
    description = netproto::FrameRules::CutUtf8(description, netproto::kMaxDescriptionBytes);
    // A description that is not plain text is emptied, and the save goes out without it.
    if (!netproto::ControlCodec::IsPlainText(description, netproto::kMaxDescriptionBytes)) description.clear();
    mSaveWrites.push_back(std::move(onComplete));
    Send(netproto::SavePut{description, std::move(savedData)});
}

void RtmOnline::Pump() {
    // Runs before the session check, because a failed Open leaves work here and no session. Each
    // action is popped before it runs, so it may queue more; those run in this same loop.
    while (!mLater.empty()) {
        auto action = std::move(mLater.front());
        mLater.pop_front();
        action();
    }
    if (!mSession) return;
    const std::uint64_t now = Now();
    engine::net::SessionEvent e;
    // The session is tested on every turn because handling a record can end it, as a refused
    // sign-in does through Lost.
    while (mSession && mSession->Poll(e)) {
        switch (e.type) {
            // The handshake starts here: Hello goes out, the server's Challenge is answered with
            // Auth, and SignedIn completes it.
            case engine::net::SessionEvent::Type::Connected: {
                mLink = Link::SigningIn;
                mLastHeardMs = now;
                std::string error;
                const auto key = InstallKey::LoadOrCreate(mSettings.keyFile, &error);
                if (!key) {
                    engine::Log::Warning("No key to sign in to the duel server: " + error);
                    mSession->Disconnect(*mPeer);
                    Lost("no key");
                    return;
                }
                Send(netproto::Hello{netproto::kControlVersion, mSettings.gameVersion, mSettings.playerName,
                                     key->PublicKey()});
                break;
            }
            case engine::net::SessionEvent::Type::Received:
                // A packet on any channel counts as a sign of life, even one that does not decode.
                mLastHeardMs = now;
                if (e.channel == Channel(DuelChannel::Control)) {
                    netproto::ControlFault fault = netproto::ControlFault::None;
                    if (auto record = netproto::ControlCodec::Decode(e.data, &fault)) {
                        Control(*record);
                    } else {
                        engine::Log::Warning(std::string("A record from the duel server does not decode: ") +
                                             netproto::ControlFaultName(fault));
                    }
                } else if ((e.channel == Channel(DuelChannel::Frames) || e.channel == Channel(DuelChannel::States)) &&
                           mRoom == RoomState::InRoom) {
                    // The server relays the other member's frames only: it is the sender.
                    Room().FrameReceived(e.delivery == Delivery::Reliable, mPeerId, e.data);
                }
                break;
            case engine::net::SessionEvent::Type::Disconnected:
                Lost(mLink == Link::Connecting ? "cannot connect" : "disconnected");
                return;
        }
    }
    if (!mSession) return;
    // The limit itself is still allowed: last heard at 5000, the link survives a Pump at 15000 and
    // is lost at 15001.
    if (now - mLastHeardMs > kSilenceMs) {
        Lost("silent for 10 s");
        return;
    }
    // Counted from Open, so it covers connecting and the handshake together. A server that keeps
    // talking but never finishes the sign-in would pass the silence test above.
    if (mLink != Link::SignedIn && now - mSignInStartedMs > kSignInMs) {
        Lost("no sign-in within 10 s");
        return;
    }
    // With the leave sent at 5000, a Pump at 7000 still waits and one at 7001 ends the room.
    if (mRoom == RoomState::Leaving && now - mLeaveSentMs > kLeaveAnswerMs) {
        mRoom = RoomState::None;
        Room().RoomLeft();
    }
    // Beats start once connected, before sign-in is done. The next is timed from this one, so a
    // long stall is followed by a single beat and not a burst. A lost beat is not resent, as
    // another follows soon.
    if (mLink != Link::Connecting && now - mLastBeatMs >= kHeartbeatMs) {
        mLastBeatMs = now;
        static constexpr std::uint8_t kBeat[1] = {0};
        mSession->Send(*mPeer, Channel(DuelChannel::Heartbeat), Delivery::Unreliable, kBeat);
    }
    mSession->Flush();
}

// Picks the branch for the record's type at compile time; a type without a branch is ignored. Most
// branches first check that the state or queue still expects the record, since replies can arrive
// after the game has moved on.
void RtmOnline::Control(const netproto::ControlRecord& record) {
    std::visit(
        [this](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, netproto::Challenge>) {
                std::string error;
                const auto key = InstallKey::LoadOrCreate(mSettings.keyFile, &error);
                // Nothing is sent without a key, so the sign-in limit in Pump ends the attempt.
                if (!key) return;
                const auto message = netproto::SignInMessage(r.nonce, key->PublicKey());
                Send(netproto::Auth{key->Sign(message)});
            } else if constexpr (std::is_same_v<T, netproto::SignedIn>) {
                // Set before FinishSignIn, so the callbacks can already send requests.
                mLink = Link::SignedIn;
                mAccount = r.account;
                mPlayerId = r.account;
                // The server's form of the name replaces ours and is the one sent at the next
                // sign-in.
                mSettings.playerName = r.name;
                FinishSignIn(true);
            } else if constexpr (std::is_same_v<T, netproto::SignInRefused>) {
                engine::Log::Warning("The duel server refused the sign-in (" +
                                     std::to_string(static_cast<int>(r.reason)) + ")");
                if (mSession && mPeer) mSession->Disconnect(*mPeer);
                Lost("sign-in refused");
            } else if constexpr (std::is_same_v<T, netproto::RoomConnected>) {
                const bool waiting =
                    mRoom == RoomState::Searching || mRoom == RoomState::Inviting || mRoom == RoomState::Hosting;
                if (!waiting) return;  // a room that formed as we left: the leave answers it
                if (!r.ok) {
                    mRoom = RoomState::None;
                    Room().RoomConnectionFailed();
                    return;
                }
                mRoom = RoomState::InRoom;
                mSelfId = r.selfId;
                std::vector<RoomStateDriver::Member> members;
                for (const auto& m : r.members) {
                    members.push_back({m.id, m.name, {}});
                    // The member that is not us is kept as the sender for relayed frames, which
                    // arrive without an id.
                    if (m.id != r.selfId) mPeerId = m.id;
                }
                Room().RoomConnected(members, mSelfId);
            } else if constexpr (std::is_same_v<T, netproto::PeersDisconnected>) {
                if (mRoom == RoomState::InRoom) Room().PeersDisconnected(r.ids);
            } else if constexpr (std::is_same_v<T, netproto::LeftRoom>) {
                // Waiting for a room, a leave's answer can only be late: the game stopped
                // waiting for it and searched again, and it must not end the new search.
                if (mRoom == RoomState::None || mRoom == RoomState::Searching || mRoom == RoomState::Inviting ||
                    mRoom == RoomState::Hosting)
                    return;
                // Reached from Invited, InRoom or Leaving, so the server can also end a room that
                // the game did not ask to leave.
                mRoom = RoomState::None;
                mInvitation = 0;
                Room().RoomLeft();
            } else if constexpr (std::is_same_v<T, netproto::Invitation>) {
                // A busy player declines at once, using the new invitation's id; the current room
                // and mInvitation stay as they are.
                if (mRoom != RoomState::None) {
                    Send(netproto::InviteAnswer{r.inviteId, false});
                    return;
                }
                // State and id are set before the game is told, so its handler may accept right
                // away. The automatic accept below then finds another state and does nothing.
                mRoom = RoomState::Invited;
                mInvitation = r.inviteId;
                Room().InvitationReceived(r.inviter, r.variant, r.autoAccept);
                if (mSettings.acceptInvites) AcceptInvitation();
            } else if constexpr (std::is_same_v<T, netproto::RoomCode>) {
                engine::Log::Info("Room code for a friend: " + r.code);
                RoomCodeEvent.Invoke(r.code);
            } else if constexpr (std::is_same_v<T, netproto::StartStamp>) {
                if (mRoom == RoomState::InRoom) Room().StartStamped();
            } else if constexpr (std::is_same_v<T, netproto::FinishOrder>) {
                if (mRoom != RoomState::InRoom) return;
                std::vector<std::pair<std::string, float>> order;
                for (const auto& f : r.finishes) order.emplace_back(f.id, f.time);
                Room().FinishOrdered(order);
            } else if constexpr (std::is_same_v<T, netproto::Board>) {
                mBoards[r.board] = r;
                // The test for a positive count lets a board that nobody awaits update mBoards
                // without opening the screen.
                if (mBoardsAwaited > 0 && --mBoardsAwaited == 0) ScreenRequested.Invoke(Screen::Leaderboards);
            } else if constexpr (std::is_same_v<T, netproto::SavedGame>) {
                if (mSaveOpens.empty()) return;
                auto cb = std::move(mSaveOpens.front());
                mSaveOpens.pop_front();
                if (!cb) return;
                // No summary together with "success" tells the dialog that there is no save yet,
                // unlike the failures, which carry another word.
                if (!r.present) {
                    cb(std::nullopt, "success");
                    return;
                }
                auto summary = SummarizeSavedGame(r.data);
                if (!summary) {
                    // Never "no save": the dialog would overwrite what it could not read.
                    engine::Log::Warning("The saved game on the duel server does not parse");
                    cb(std::nullopt, "corrupt");
                    return;
                }
                // Stored before the callback, which may want to load these bytes.
                mLastOpenedSaveGameData = r.data;
                cb(std::move(summary), "success");
            } else if constexpr (std::is_same_v<T, netproto::SaveStored>) {
                if (mSaveWrites.empty()) return;
                auto cb = std::move(mSaveWrites.front());
                mSaveWrites.pop_front();
                if (cb) cb(r.ok);
            } else if constexpr (std::is_same_v<T, netproto::Kicked>) {
                // Only logged; the link ends when the Disconnected event or a time limit reaches
                // Pump.
                engine::Log::Warning("The duel server dropped this game (" + std::to_string(static_cast<int>(r.reason)) +
                                     ")");
            } else if constexpr (std::is_same_v<T, netproto::Players>) {
                IdlePlayersEvent.Invoke(r.names);
            }
        },
        record);
}

}  // namespace vd
