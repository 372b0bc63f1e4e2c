/*
 * Takes each connection from hello to signed-in session and routes what it sends. Poll reads the
 * transport's events, hands control records to Control and game frames to the lobby, then drains
 * the store and coordinator, whose answers look their session up again by number. Refuse counts
 * what a client may not send and can end in Kick, which marks the session Closing; its map entry
 * stays until the transport reports the disconnect. The handlers read the time from mNowMs, which
 * Poll and Shutdown set before anything else.
 */
#include "server/node/DuelNode.h"

#include <sodium.h>

#include "netproto/ControlCodec.h"
#include "server/node/HexId.h"

namespace vdserver {

using netproto::DuelChannel;
using engine::net::Delivery;

namespace {

constexpr std::uint8_t Channel(DuelChannel c) { return static_cast<std::uint8_t>(c); }
// Refusal lines written per class and session; the rest are counted.
constexpr std::uint8_t kLoggedPerClass = 3;

}  // namespace

// The lobby and the desk are built from mOptions, so it must stay declared before them in the
// class. The node passes itself to both as outbox and session directory.
DuelNode::DuelNode(engine::net::DatagramSession& transport, Store& store, Coordinator& coordinator, Options options)
    : mTransport(transport),
      mStore(store),
      mCoordinator(coordinator),
      mOptions(std::move(options)),
      mLobby(Lobby::Services{*this, *this, coordinator, store, mOptions.node, [this] { return NewId(); },
                             mOptions.log}),
      mDesk(*this, *this, store, mOptions.unixNow, mOptions.log) {}

DuelNode::~DuelNode() = default;

std::string DuelNode::NewId() { return HexId(mOptions.random, netproto::kIdBytes); }

std::string DuelNode::Who(const Session& s) const {
    std::string who = "session " + std::to_string(s.id);
    if (!s.account.empty()) who += " (" + s.name + ", " + s.account + ")";
    return who;
}

// A Closing session counts as gone although its entry is still in the map, so a late answer gets
// null instead of a kicked client.
Session* DuelNode::Find(std::uint32_t id) {
    auto it = mSessions.find(id);
    if (it == mSessions.end() || it->second.state == Session::State::Closing) return nullptr;
    return &it->second;
}

void DuelNode::SendFrame(std::uint32_t session, std::uint8_t channel, std::span<const std::uint8_t> frame) {
    const Delivery delivery = channel == Channel(DuelChannel::States) ? Delivery::Unreliable : Delivery::Reliable;
    // Only frames for which Send returned true are counted.
    if (mTransport.Send(session, channel, delivery, frame)) ++mForwarded;
}

void DuelNode::SendControl(std::uint32_t session, const netproto::ControlRecord& record) {
    mTransport.Send(session, Channel(DuelChannel::Control), Delivery::Reliable, netproto::ControlCodec::Encode(record));
}

std::uint64_t DuelNode::RefusedTotal() const {
    std::uint64_t total = 0;
    for (auto n : mRefused) total += n;
    return total;
}

void DuelNode::Poll(std::uint64_t nowMs) {
    mNowMs = nowMs;
    mLobby.SetNow(nowMs);
    engine::net::SessionEvent e;
    while (mTransport.Poll(e)) {
        switch (e.type) {
            case engine::net::SessionEvent::Type::Connected: Connected(e.peer, e.connectData); break;
            case engine::net::SessionEvent::Type::Received: {
                // A kick leaves the entry in place, so packets can still arrive for a Closing
                // session; they are dropped and do not renew lastHeardMs.
                auto it = mSessions.find(e.peer);
                if (it == mSessions.end() || it->second.state == Session::State::Closing) break;
                it->second.lastHeardMs = nowMs;
                Received(it->second, e.channel, e.data);
                break;
            }
            case engine::net::SessionEvent::Type::Disconnected: {
                auto it = mSessions.find(e.peer);
                if (it == mSessions.end()) break;
                // A kicked session has been through Close already; one that went by itself is
                // closed here, before its entry is erased, so the lobby hears of each once.
                if (it->second.state != Session::State::Closing) Close(it->second, false);
                mSessions.erase(it);
                break;
            }
        }
    }
    mStore.Drain();
    mCoordinator.Drain();
    // The timers walk every session: a few times per heartbeat is enough, not once per packet.
    if (nowMs - mLastTimersMs >= kTimersMs || nowMs < mLastTimersMs) {
        mLastTimersMs = nowMs;
        Timers();
    }
    // Comes last so that whatever the events, answers and timers queued can leave in this same
    // pass.
    mTransport.Flush();
}

void DuelNode::Connected(engine::net::PeerId peer, std::uint32_t connectData) {
    Session& s = mSessions[peer];
    // Clears whatever an earlier connection with the same number left behind.
    s = Session{};
    s.id = peer;
    // Both limits in Timers count from here; left at zero, lastHeardMs could make a new session
    // look long silent.
    s.connectedMs = s.lastHeardMs = mNowMs;
    if (connectData != netproto::kControlVersion) {
        mOptions.log(Who(s) + " speaks protocol " + std::to_string(connectData) + ", not " +
                     std::to_string(netproto::kControlVersion) + ": refused");
        Kick(s, netproto::Kicked::Reason::Version);
    }
}

void DuelNode::Received(Session& s, std::uint8_t channel, std::span<const std::uint8_t> data) {
    switch (static_cast<DuelChannel>(channel)) {
        // Nothing to do: Poll has already renewed lastHeardMs, which is all a heartbeat is for.
        case DuelChannel::Heartbeat: return;
        case DuelChannel::Control: Control(s, data); return;
        case DuelChannel::Frames:
        case DuelChannel::States: {
            if (!s.SignedIn()) {
                Refuse(s, Refusal::NoRoom);
                return;
            }
            if (auto refusal = mLobby.Frame(s, channel, data, mNowMs)) Refuse(s, *refusal);
            return;
        }
    }
    // Reached by channel numbers that match no case, since each case returns.
    Refuse(s, Refusal::WrongChannel);
}

void DuelNode::Control(Session& s, std::span<const std::uint8_t> data) {
    netproto::ControlFault fault = netproto::ControlFault::None;
    const auto record = netproto::ControlCodec::Decode(data, &fault);
    if (!record) {
        Refuse(s, Refusal::BadControl, netproto::ControlFaultName(fault));
        return;
    }
    if (!netproto::IsClientKind(netproto::KindOf(*record))) {
        Refuse(s, Refusal::BadControl, "a server's record");
        return;
    }
    // Hello and Auth are taken before the signed-in check because they are the records that get a
    // session there.
    if (const auto* hello = std::get_if<netproto::Hello>(&*record)) {
        Hello(s, *hello);
        return;
    }
    if (const auto* auth = std::get_if<netproto::Auth>(&*record)) {
        Auth(s, *auth);
        return;
    }
    if (!s.SignedIn()) {
        Refuse(s, Refusal::NotSignedIn);
        return;
    }
    using Activity = Session::Activity;
    std::visit(
        [&](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, netproto::QuickMatch> || std::is_same_v<T, netproto::Invite>) {
                // One search or invitation at a time: the session must be Idle before either can
                // start.
                if (s.activity != Activity::Idle) return Refuse(s, Refusal::ControlOutOfOrder, "already busy");
                if constexpr (std::is_same_v<T, netproto::QuickMatch>) mLobby.QuickMatch(s, r);
                else mLobby.Invite(s, r);
            } else if constexpr (std::is_same_v<T, netproto::InviteAnswer>) {
                mLobby.Answer(s, r);
            } else if constexpr (std::is_same_v<T, netproto::LeaveRoom>) {
                mLobby.Leave(s, mNowMs);
            } else if constexpr (std::is_same_v<T, netproto::ReportScore>) {
                mDesk.ReportScore(s, r);
            } else if constexpr (std::is_same_v<T, netproto::BoardGet>) {
                mDesk.BoardGet(s, r);
            } else if constexpr (std::is_same_v<T, netproto::SavePut>) {
                mDesk.SavePut(s, r);
            } else if constexpr (std::is_same_v<T, netproto::SaveGet>) {
                mDesk.SaveGet(s);
            } else if constexpr (std::is_same_v<T, netproto::PlayersGet>) {
                // The answer may come after the session is erased, so the callback keeps the
                // number and asks Find, not the reference.
                const std::uint32_t asker = s.id;
                mCoordinator.IdlePlayers(Ticket{mOptions.node, s.id}, netproto::kMaxPlayers,
                                         [this, asker](std::vector<std::string> names) {
                                             if (Find(asker)) SendControl(asker, netproto::Players{names});
                                         });
            }
        },
        *record);
}

void DuelNode::Hello(Session& s, const netproto::Hello& hello) {
    // A signed-in session cannot change its key. A repeated hello with the same key falls to the
    // next check, which only refuses it.
    if (s.state == Session::State::SignedIn && hello.publicKey != s.key) {
        mOptions.log(Who(s) + " claimed another key: kicked");
        Kick(s, netproto::Kicked::Reason::Identity);
        return;
    }
    if (s.state != Session::State::AwaitingHello) {
        Refuse(s, Refusal::ControlOutOfOrder, "hello again");
        return;
    }
    if (hello.protocol != netproto::kControlVersion) {
        Kick(s, netproto::Kicked::Reason::Version);
        return;
    }
    s.name = hello.name;
    s.key = hello.publicKey;
    s.gameVersion = hello.gameVersion;
    // Each accepted hello draws a new nonce, so a signature made for an earlier challenge does not
    // verify.
    mOptions.random(s.nonce.data(), s.nonce.size());
    s.state = Session::State::AwaitingAuth;
    SendControl(s.id, netproto::Challenge{s.nonce});
}

void DuelNode::Auth(Session& s, const netproto::Auth& auth) {
    if (s.state != Session::State::AwaitingAuth) {
        Refuse(s, Refusal::ControlOutOfOrder, "auth without a challenge");
        return;
    }
    // The message is rebuilt from the nonce and key stored at the hello, so the signature must
    // come from the holder of that key. libsodium returns 0 for a match.
    const auto message = netproto::SignInMessage(s.nonce, s.key);
    if (crypto_sign_verify_detached(auth.signature.data(), message.data(), message.size(), s.key.data()) != 0) {
        // Another try needs a new hello and so a new nonce. This is set before Refuse, which may
        // kick and leave the state at Closing.
        s.state = Session::State::AwaitingHello;
        SendControl(s.id, netproto::SignInRefused{netproto::SignInRefused::Reason::BadSignature});
        Refuse(s, Refusal::BadControl, "bad signature");
        return;
    }
    // Set before the store is asked, because the callback acts only in this state. A second auth
    // sent meanwhile is refused as out of order.
    s.state = Session::State::SigningIn;
    const std::uint32_t id = s.id;
    mStore.SignIn(s.key, s.name, [this, id](std::optional<Account> account) {
        Session* s = Find(id);
        // The session may have closed, or its number may belong to a newer connection that is not
        // signing in; the answer is then dropped.
        if (!s || s->state != Session::State::SigningIn) return;
        if (!account) {
            s->state = Session::State::AwaitingHello;
            SendControl(id, netproto::SignInRefused{netproto::SignInRefused::Reason::StoreFailed});
            return;
        }
        s->state = Session::State::SignedIn;
        s->account = account->id;
        mCoordinator.SetPresence(Ticket{mOptions.node, id}, s->name, Coordinator::Status::Idle);
        SendControl(id, netproto::SignedIn{account->id, s->name});
        mOptions.log(Who(*s) + (account->created ? " signed in with a new account" : " signed in"));
    });
}

// Counts the refusal for the node, the lobby and the session, in that order and before any kick,
// since Close takes the session out of the lobby. The session may be Closing on return, so callers
// return at once.
void DuelNode::Refuse(Session& s, Refusal refusal, const std::string& detail) {
    const auto index = static_cast<std::size_t>(refusal);
    ++mRefused[index];
    mLobby.CountRefusal(s);
    const bool kick = s.refusals.Add(refusal, mNowMs);
    // The count stops at kLoggedPerClass: refusals 1 to 3 of a class each write a line, the third
    // adds the note, and the fourth writes none.
    if (s.logged[index] < kLoggedPerClass) {
        ++s.logged[index];
        mOptions.log("refused (" + std::string(RefusalName(refusal)) + ") from " + Who(s) +
                     (detail.empty() ? "" : ": " + detail) +
                     (s.logged[index] == kLoggedPerClass ? "; further ones of this class are only counted" : ""));
    }
    if (kick) {
        mOptions.log(Who(s) + " kicked after " + std::to_string(RefusalLog::kKickCount) + " refusals in " +
                     std::to_string(RefusalLog::kKickWindowMs / 1000) + " s");
        Kick(s, netproto::Kicked::Reason::Refusals);
    }
}

// The record is sent while the connection is still up, and Close runs before Disconnect so that
// the session is already Closing when the transport reports back. A second kick does nothing.
void DuelNode::Kick(Session& s, netproto::Kicked::Reason reason) {
    if (s.state == Session::State::Closing) return;
    SendControl(s.id, netproto::Kicked{reason});
    Close(s, true);
    mTransport.Disconnect(s.id);
}

// Ends the session's part in the lobby and sums up its refusals, but erases nothing: callers may
// be iterating over mSessions or still hold the reference.
void DuelNode::Close(Session& s, bool kicked) {
    mLobby.Gone(s, mNowMs, kicked);
    if (s.refusals.Total() > 0) {
        std::string counts;
        for (std::size_t i = 0; i < kRefusalCount; ++i)
            if (auto n = s.refusals.Count(static_cast<Refusal>(i)))
                counts += (counts.empty() ? "" : ", ") + std::string(RefusalName(static_cast<Refusal>(i))) + " " +
                          std::to_string(n);
        mOptions.log(Who(s) + " closed with refusals: " + counts);
    }
    s.state = Session::State::Closing;
}

void DuelNode::Timers() {
    // Checked once for the whole pass, so that all sessions due a beat get it together.
    const bool beat = mNowMs - mLastHeartbeatMs >= kHeartbeatMs;
    if (beat) mLastHeartbeatMs = mNowMs;
    static constexpr std::uint8_t kBeat[1] = {0};
    for (auto& [id, s] : mSessions) {
        if (s.state == Session::State::Closing) continue;
        // Exactly 10000 ms of silence is still allowed; 10001 drops the session. This applies
        // before and after sign-in, while the 20 s limit below ends when sign-in succeeds.
        if (mNowMs - s.lastHeardMs > kSilenceMs) {
            mOptions.log(Who(s) + " silent for " + std::to_string(kSilenceMs / 1000) + " s: dropped");
            Kick(s, netproto::Kicked::Reason::Silence);
        } else if (!s.SignedIn() && mNowMs - s.connectedMs > kSignInMs) {
            mOptions.log(Who(s) + " did not sign in within " + std::to_string(kSignInMs / 1000) + " s: dropped");
            Kick(s, netproto::Kicked::Reason::SignInTimeout);
        } else if (beat) {
            mTransport.Send(id, Channel(DuelChannel::Heartbeat), Delivery::Unreliable, kBeat);
        }
    }
}

void DuelNode::Shutdown(std::uint64_t nowMs) {
    mNowMs = nowMs;
    // The lobby closes while the sessions are still open; the kicks follow, skipping those already
    // Closing. The store is finished only after both, and the flush lets the farewell records out.
    mLobby.CloseAll(nowMs);
    for (auto& [id, s] : mSessions) Kick(s, netproto::Kicked::Reason::Shutdown);
    mStore.Finish();
    mTransport.Flush();
}

}  // namespace vdserver
