#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/DatagramSession.h"
#include "netproto/ControlRecord.h"

namespace vdserver::testing {

// A game's side of the duel server's protocol, written plainly for tests: a key pair, a
// connection, sign-in by challenge, and everything received kept for the test to look at.
class DuelTestClient {
public:
    struct Frame {
        std::uint8_t channel = 0;
        std::vector<std::uint8_t> bytes;
    };

    // The session is the client's (an in-memory one or a real socket).
    DuelTestClient(std::unique_ptr<engine::net::DatagramSession> session, std::string name);
    // The same key as another client (a second process of one install).
    DuelTestClient(std::unique_ptr<engine::net::DatagramSession> session, std::string name,
                   const std::array<std::uint8_t, 64>& secretKey);

    void Connect(const engine::net::Address& server, std::uint32_t version = netproto::kControlVersion);
    // Sends the hello; the challenge is answered when it arrives (by Poll).
    void SignIn();
    void Send(const netproto::ControlRecord& record);
    bool SendFrame(std::uint8_t channel, const std::vector<std::uint8_t>& frame, bool reliable = true);
    void Disconnect();
    // One heartbeat; a quiet client sends none.
    void Beat();
    void SetQuiet(bool quiet) { mQuiet = quiet; }
    bool Quiet() const { return mQuiet; }
    // Handles what arrived.
    void Poll();

    bool Connected() const { return mPeer.has_value() && !mDisconnected; }
    bool Disconnected() const { return mDisconnected; }
    const std::optional<netproto::SignedIn>& Account() const { return mSignedIn; }
    const std::vector<netproto::ControlRecord>& Controls() const { return mControls; }
    const std::vector<Frame>& Frames() const { return mFrames; }
    std::size_t Heartbeats() const { return mHeartbeats; }
    // The last control record of a kind, or none.
    template <typename T>
    const T* Last() const {
        for (auto it = mControls.rbegin(); it != mControls.rend(); ++it)
            if (const T* r = std::get_if<T>(&*it)) return r;
        return nullptr;
    }
    template <typename T>
    std::size_t CountOf() const {
        std::size_t n = 0;
        for (const auto& r : mControls) n += std::holds_alternative<T>(r);
        return n;
    }
    void ClearReceived() {
        mControls.clear();
        mFrames.clear();
    }
    const std::array<std::uint8_t, 64>& SecretKey() const { return mSecret; }
    engine::net::DatagramSession& Session() { return *mSession; }
    // Bad signatures, for the admission tests.
    void SetSignWrongly(bool wrongly) { mSignWrongly = wrongly; }

private:
    std::unique_ptr<engine::net::DatagramSession> mSession;
    std::string mName;
    std::array<std::uint8_t, 32> mPublic{};
    std::array<std::uint8_t, 64> mSecret{};
    std::optional<engine::net::PeerId> mPeer;
    bool mDisconnected = false;
    bool mSignWrongly = false;
    bool mQuiet = false;
    std::optional<netproto::SignedIn> mSignedIn;
    std::vector<netproto::ControlRecord> mControls;
    std::vector<Frame> mFrames;
    std::size_t mHeartbeats = 0;
};

}  // namespace vdserver::testing
