/*
 * Plays the game's side of the duel protocol so that tests can talk to a server over any datagram
 * session. Connecting stores the peer that all sending depends on, and the sign-in starts with a
 * hello carrying the public key. From there Poll does the work: it answers the server's challenge
 * with a signature, notes the granted account and files everything else for the test to inspect.
 * Nothing arrives or is answered unless Poll is called regularly.
 */
#include "server/DuelTestClient.h"

#include <sodium.h>

#include "netproto/ControlCodec.h"

namespace vdserver::testing {

using netproto::DuelChannel;

DuelTestClient::DuelTestClient(std::unique_ptr<engine::net::DatagramSession> session, std::string name)
    : mSession(std::move(session)), mName(std::move(name)) {
    if (sodium_init() < 0) std::abort();
    crypto_sign_keypair(mPublic.data(), mSecret.data());
}

// The public key is derived from the given secret key, so both clients present the same identity
// to the server.
DuelTestClient::DuelTestClient(std::unique_ptr<engine::net::DatagramSession> session, std::string name,
                               const std::array<std::uint8_t, 64>& secretKey)
    : mSession(std::move(session)), mName(std::move(name)), mSecret(secretKey) {
    if (sodium_init() < 0) std::abort();
    crypto_sign_ed25519_sk_to_pk(mPublic.data(), mSecret.data());
}

void DuelTestClient::Connect(const engine::net::Address& server, std::uint32_t version) {
    mPeer = mSession->Connect(server, version);
}

void DuelTestClient::SignIn() { Send(netproto::Hello{netproto::kControlVersion, 115, mName, mPublic}); }

// Without a peer this quietly does nothing, so a test that forgets Connect sees no reply rather
// than an error.
void DuelTestClient::Send(const netproto::ControlRecord& record) {
    if (mPeer)
        mSession->Send(*mPeer, static_cast<std::uint8_t>(DuelChannel::Control), engine::net::Delivery::Reliable,
                       netproto::ControlCodec::Encode(record));
}

// Takes raw bytes on any channel, which lets a test send frames the codec would not produce. False
// means there is no peer or the session did not take the frame.
bool DuelTestClient::SendFrame(std::uint8_t channel, const std::vector<std::uint8_t>& frame, bool reliable) {
    return mPeer && mSession->Send(*mPeer, channel,
                                   reliable ? engine::net::Delivery::Reliable : engine::net::Delivery::Unreliable, frame);
}

// Sent unreliably, since a lost beat is made up for by the next one.
void DuelTestClient::Beat() {
    static constexpr std::uint8_t kBeat[1] = {0};
    if (mPeer)
        mSession->Send(*mPeer, static_cast<std::uint8_t>(DuelChannel::Heartbeat), engine::net::Delivery::Unreliable,
                       kBeat);
}

void DuelTestClient::Disconnect() {
    if (mPeer) mSession->Disconnect(*mPeer);
}

void DuelTestClient::Poll() {
    engine::net::SessionEvent e;
    while (mSession->Poll(e)) {
        switch (e.type) {
            case engine::net::SessionEvent::Type::Connected: break;
            case engine::net::SessionEvent::Type::Disconnected: mDisconnected = true; break;
            case engine::net::SessionEvent::Type::Received:
                if (e.channel == static_cast<std::uint8_t>(DuelChannel::Heartbeat)) {
                    ++mHeartbeats;
                } else if (e.channel == static_cast<std::uint8_t>(DuelChannel::Control)) {
                    auto record = netproto::ControlCodec::Decode(e.data);
                    // Leaves the switch, not the loop: an undecodable record is dropped and the
                    // next event is still handled.
                    if (!record) break;
                    if (const auto* challenge = std::get_if<netproto::Challenge>(&*record)) {
                        // The signed message covers both the server's nonce and the public key, so
                        // it has to be built anew for each challenge.
                        const auto message = netproto::SignInMessage(challenge->nonce, mPublic);
                        netproto::Auth auth;
                        crypto_sign_detached(auth.signature.data(), nullptr, message.data(), message.size(),
                                             mSecret.data());
                        // One flipped bit is enough to make the signature fail verification while
                        // its length stays valid.
                        if (mSignWrongly) auth.signature[0] ^= 1;
                        Send(auth);
                    }
                    // Copied before the record is moved from on the next line. As a separate copy,
                    // the account also survives ClearReceived.
                    if (const auto* signedIn = std::get_if<netproto::SignedIn>(&*record)) mSignedIn = *signedIn;
                    mControls.push_back(std::move(*record));
                } else {
                    mFrames.push_back({e.channel, std::move(e.data)});
                }
                break;
        }
    }
}

}  // namespace vdserver::testing
