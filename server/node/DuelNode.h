#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/net/DatagramSession.h"
#include "netproto/ControlRecord.h"
#include "server/coord/Coordinator.h"
#include "server/lobby/Lobby.h"
#include "server/node/Outbox.h"
#include "server/node/RefusalLog.h"
#include "server/node/Session.h"
#include "server/services/ServiceDesk.h"
#include "server/store/Store.h"

namespace vdserver {

// One host of the duel server: its connections, their sign-in, heartbeats and silence, and the
// dispatch of what they send to the lobby, the rooms and the service desk. Runs on one thread,
// pumped by Poll.
class DuelNode : public Outbox, public SessionDirectory {
public:
    static constexpr std::uint64_t kHeartbeatMs = 200;
    static constexpr std::uint64_t kSilenceMs = 10000;
    static constexpr std::uint64_t kSignInMs = 20000;
    static constexpr std::uint64_t kTimersMs = 10;

    struct Options {
        std::uint32_t node = 0;
        // Fills a buffer with random bytes (nonces, ids).
        std::function<void(std::uint8_t*, std::size_t)> random;
        // Seconds since 1970 (saved games' dates, records).
        std::function<std::int64_t()> unixNow;
        std::function<void(const std::string&)> log;
    };

    DuelNode(engine::net::DatagramSession& transport, Store& store, Coordinator& coordinator, Options options);
    ~DuelNode() override;

    // Handles everything that arrived, the store's and coordinator's answers and the timers.
    void Poll(std::uint64_t nowMs);
    // Tells every session the server stops, stores the open rooms and lets the transport send.
    void Shutdown(std::uint64_t nowMs);

    Session* Find(std::uint32_t id) override;
    void SendFrame(std::uint32_t session, std::uint8_t channel, std::span<const std::uint8_t> frame) override;
    void SendControl(std::uint32_t session, const netproto::ControlRecord& record) override;

    // Refusals of every session so far, by class.
    std::uint64_t Refused(Refusal refusal) const { return mRefused[static_cast<std::size_t>(refusal)]; }
    std::uint64_t RefusedTotal() const;
    std::size_t Sessions() const { return mSessions.size(); }
    std::size_t Rooms() const { return mLobby.Rooms(); }
    std::uint64_t FramesForwarded() const { return mForwarded; }

private:
    void Connected(engine::net::PeerId peer, std::uint32_t connectData);
    void Received(Session& s, std::uint8_t channel, std::span<const std::uint8_t> data);
    void Control(Session& s, std::span<const std::uint8_t> data);
    void Hello(Session& s, const netproto::Hello& hello);
    void Auth(Session& s, const netproto::Auth& auth);
    void Refuse(Session& s, Refusal refusal, const std::string& detail = {});
    void Kick(Session& s, netproto::Kicked::Reason reason);
    void Close(Session& s, bool kicked);
    void Timers();
    std::string NewId();
    std::string Who(const Session& s) const;

    engine::net::DatagramSession& mTransport;
    Store& mStore;
    Coordinator& mCoordinator;
    Options mOptions;
    Lobby mLobby;
    ServiceDesk mDesk;
    std::map<std::uint32_t, Session> mSessions;
    std::uint64_t mNowMs = 0, mLastHeartbeatMs = 0, mLastTimersMs = 0;
    std::array<std::uint64_t, kRefusalCount> mRefused{};
    std::uint64_t mForwarded = 0;
};

}  // namespace vdserver
