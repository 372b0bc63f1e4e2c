/*
 * Simulates a datagram transport inside one process: a sending session works out when a packet is
 * due and puts it straight into the receiver's inbox, where Poll hands it out once the clock has
 * got there. Clock, links, cuts, random generator and address table live in one State that the
 * network and its sessions share. Time moves only in Advance, so a test alternates Advance with
 * Poll on each session. Loss, delay and retries are settled when a packet is sent; cuts and
 * overtaking are checked again when it is polled.
 */
#include "engine/net/MemoryNetwork.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace engine::net {

namespace {
class MemorySession;
}

struct MemoryNetwork::State {
    struct Pending {
        std::uint64_t due = 0;
        // Breaks ties between packets due at the same millisecond: Deliver numbers them as they
        // are sent, and Poll takes the lower number first.
        std::uint64_t order = 0;
        std::uint64_t sequence = 0;  // unreliable: per link and channel
        SessionEvent event;
    };

    // One generator serves all links, so a run repeats only with the same seed and the same
    // sequence of sends; an extra send shifts the draws of those after it.
    std::mt19937 random;
    std::uint64_t now = 0;
    std::uint64_t order = 0;
    std::uint64_t lost = 0;
    std::uint16_t nextPort = 40000;
    Link defaultLink;
    std::map<std::pair<Address, Address>, Link> links;
    std::set<std::pair<Address, Address>> cuts;
    // Not owning: a session enters itself when made and must leave in its destructor, or Deliver
    // would call into a dead object.
    std::map<Address, MemorySession*> endpoints;
    // Due time of the last reliable packet per (from, to, channel), which later ones never pass.
    std::map<std::tuple<Address, Address, std::uint8_t>, std::uint64_t> reliableDue;

    explicit State(std::uint32_t seed) : random(seed) {}

    const Link& LinkOf(const Address& from, const Address& to) const {
        auto it = links.find({from, to});
        return it == links.end() ? defaultLink : it->second;
    }
    bool IsCut(const Address& a, const Address& b) const { return cuts.count({a, b}) > 0; }
    bool Lose(const Link& link) {
        // A link without loss draws no random number, so its traffic leaves the loss pattern of
        // other links as it was.
        if (link.loss <= 0.0) return false;
        const bool lose = std::uniform_real_distribution<double>(0.0, 1.0)(random) < link.loss;
        lost += lose ? 1 : 0;
        return lose;
    }
    std::uint64_t Travel(const Link& link) {
        // Both ends are included: at time 1000 with a delay of 50 and a jitter of 20, the packet
        // is due between 1050 and 1070.
        const std::uint32_t jitter =
            link.jitterMs ? std::uniform_int_distribution<std::uint32_t>(0, link.jitterMs)(random) : 0;
        return now + link.delayMs + jitter;
    }
    void Deliver(const Address& to, Pending pending);
};

namespace {

class MemorySession final : public DatagramSession {
public:
    MemorySession(std::shared_ptr<MemoryNetwork::State> state, Address self, bool bound, SessionOptions options)
        : mState(std::move(state)), mSelf(std::move(self)), mBound(bound), mOptions(options) {
        mState->endpoints[mSelf] = this;
    }

    ~MemorySession() override {
        mState->endpoints.erase(mSelf);
        // Gone without a word: every peer gives it up after its own time-out.
        for (auto& [id, peer] : mPeers)
            if (peer.open) Abandon(peer);
    }

    std::optional<Address> LocalAddress() const override {
        if (!mBound) return std::nullopt;
        return mSelf;
    }

    std::optional<PeerId> Connect(const Address& to, std::uint32_t connectData) override {
        // Peers still connecting count too, as they are open from NewPeer on.
        if (Open() >= mOptions.maxPeers) return std::nullopt;
        const PeerId id = NewPeer(to, 0);
        auto target = mState->endpoints.find(to);
        // An unreachable, cut off, unbound or full target looks the same to the caller: an id now,
        // and Disconnected after timeoutMinimumMs.
        if (target == mState->endpoints.end() || mState->IsCut(mSelf, to) || !target->second->Accepts()) {
            SessionEvent failed;
            failed.type = SessionEvent::Type::Disconnected;
            failed.peer = id;
            Schedule(mSelf, mState->now + mOptions.timeoutMinimumMs, failed);
            // Closing it at once makes Send refuse it and frees its place under maxPeers. The
            // entry must stay in the map, since Poll drops events of peers it cannot find.
            mPeers[id].open = false;
            return id;
        }
        MemorySession& server = *target->second;
        // Both ends are made at once and each stores the other's number, because an event carries
        // the id by which its receiver knows the peer.
        const PeerId remote = server.NewPeer(mSelf, id);
        mPeers[id].remote = remote;
        const std::uint64_t there = mState->Travel(mState->LinkOf(mSelf, to));
        SessionEvent arrived;
        arrived.type = SessionEvent::Type::Connected;
        arrived.peer = remote;
        arrived.connectData = connectData;
        Schedule(to, there, arrived);
        SessionEvent accepted;
        accepted.type = SessionEvent::Type::Connected;
        accepted.peer = id;
        accepted.connectData = connectData;
        // The answer needs the way back as well, without jitter: with 30 ms out and 40 ms back,
        // the server sees Connected at 30 and the client at 70.
        Schedule(mSelf, there + mState->LinkOf(to, mSelf).delayMs, accepted);
        return id;
    }

    bool Send(PeerId id, std::uint8_t channel, Delivery delivery, std::span<const std::uint8_t> data) override {
        auto it = mPeers.find(id);
        if (it == mPeers.end() || !it->second.open || channel >= mOptions.channels ||
            data.size() > mOptions.maxPacketBytes)
            return false;
        Peer& peer = it->second;
        if (mState->IsCut(mSelf, peer.address)) return true;  // into the void
        const auto& link = mState->LinkOf(mSelf, peer.address);
        MemoryNetwork::State::Pending pending;
        pending.event.type = SessionEvent::Type::Received;
        pending.event.peer = peer.remote;
        pending.event.channel = channel;
        pending.event.delivery = delivery;
        pending.event.data.assign(data.begin(), data.end());
        if (delivery == Delivery::Unreliable) {
            // The sender is not told of the loss, so the result is still true.
            if (mState->Lose(link)) return true;
            // Numbers start at 1, so the first packet passes the check in Poll against a
            // seenSequence that starts at 0.
            pending.sequence = ++peer.sentSequence[channel];
            pending.due = mState->Travel(link);
        } else {
            // A lost try is sent again after a back-off that doubles, as a reliable transport does.
            std::uint64_t retry = 2ull * link.delayMs + 50;
            std::uint64_t extra = 0;
            // With a delay of 25 the first back-off is 100 ms, so two lost tries add 100 + 200 =
            // 300. The limit of 16 ends the loop even when the loss is 1.0; the packet is then
            // delivered all the same.
            for (int tries = 0; tries < 16 && mState->Lose(link); ++tries, retry *= 2) extra += retry;
            std::uint64_t& last = mState->reliableDue[{mSelf, peer.address, channel}];
            // Never due before the previous reliable packet of this channel: if that one is due at
            // 400 and this one would come at 150, it also gets 400, and the order number keeps it
            // second.
            pending.due = std::max(mState->Travel(link) + extra, last);
            last = pending.due;
        }
        mState->Deliver(peer.address, std::move(pending));
        return true;
    }

    void Disconnect(PeerId id) override {
        auto it = mPeers.find(id);
        if (it == mPeers.end() || !it->second.open) return;
        Peer& peer = it->second;
        // No more sends or received data from here on, but closed stays false so that Poll can
        // still hand out the Disconnected scheduled below.
        peer.open = false;
        const std::uint64_t there = mState->Travel(mState->LinkOf(mSelf, peer.address));
        if (!mState->IsCut(mSelf, peer.address)) {
            SessionEvent gone;
            gone.type = SessionEvent::Type::Disconnected;
            gone.peer = peer.remote;
            Schedule(peer.address, there, gone);
        }
        SessionEvent left;
        left.type = SessionEvent::Type::Disconnected;
        left.peer = id;
        // This side hears of its own leave after a round trip, and also when the link is cut, so
        // the caller can count on the event.
        Schedule(mSelf, there + mState->LinkOf(peer.address, mSelf).delayMs, left);
    }

    bool Poll(SessionEvent& event) override {
        while (!mInbox.empty()) {
            // The inbox is in order of sending, not of arrival, since jitter and back-off differ
            // from packet to packet; hence the search for the earliest.
            auto first = std::min_element(mInbox.begin(), mInbox.end(), [](const auto& a, const auto& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            // If the earliest is still in the future, so are all the others.
            if (first->due > mState->now) return false;
            MemoryNetwork::State::Pending pending = std::move(*first);
            mInbox.erase(first);
            auto peer = mPeers.find(pending.event.peer);
            // A peer can have several Disconnected events waiting, for example when both sides
            // leave at once; the first closes it and the rest are dropped here.
            if (peer == mPeers.end() || peer->second.closed) continue;
            if (pending.event.type == SessionEvent::Type::Received) {
                // Nothing arrives from a peer after it is given up or once it has left.
                if (!peer->second.open || mState->IsCut(peer->second.address, mSelf)) continue;
                if (pending.event.delivery == Delivery::Unreliable) {
                    auto& seen = peer->second.seenSequence[pending.event.channel];
                    // If 1 and 3 have been handed out, a late 2 is dropped. Gaps are fine, and
                    // each channel counts on its own.
                    if (pending.sequence <= seen) continue;
                    seen = pending.sequence;
                }
            }
            if (pending.event.type == SessionEvent::Type::Disconnected) {
                peer->second.open = false;
                peer->second.closed = true;
            }
            event = std::move(pending.event);
            return true;
        }
        return false;
    }

    std::optional<PeerStats> Stats(PeerId id) const override {
        auto it = mPeers.find(id);
        if (it == mPeers.end() || !it->second.open) return std::nullopt;
        PeerStats stats;
        // The two configured delays, without jitter; the other figures stay 0.
        stats.roundTripMs = mState->LinkOf(mSelf, it->second.address).delayMs + mState->LinkOf(it->second.address, mSelf).delayMs;
        return stats;
    }

    const Address& Self() const { return mSelf; }
    // A client is not bound and so refuses connections, as does a server whose open peers have
    // reached maxPeers.
    bool Accepts() const { return mBound && Open() < mOptions.maxPeers; }
    void Take(MemoryNetwork::State::Pending pending) { mInbox.push_back(std::move(pending)); }

    // The network cut this session off from `other`: both sides give each other up.
    void CutFrom(const Address& other) {
        for (auto& [id, peer] : mPeers)
            if (peer.open && peer.address == other) {
                // The peer stays open until this event is polled; meanwhile Send still returns
                // true although nothing gets through, as on a real network.
                SessionEvent lost;
                lost.type = SessionEvent::Type::Disconnected;
                lost.peer = id;
                Schedule(mSelf, mState->now + mOptions.timeoutMinimumMs, lost);
            }
    }

    // Called by the other session's destructor with the number this session gave it. A peer
    // already closed here needs no second event.
    void PeerVanished(PeerId id) {
        auto it = mPeers.find(id);
        if (it == mPeers.end() || !it->second.open) return;
        SessionEvent lost;
        lost.type = SessionEvent::Type::Disconnected;
        lost.peer = id;
        Schedule(mSelf, mState->now + mOptions.timeoutMinimumMs, lost);
    }

private:
    struct Peer {
        Address address;
        PeerId remote = 0;
        bool open = true;
        bool closed = false;  // its Disconnected was handed out
        std::map<std::uint8_t, std::uint64_t> sentSequence, seenSequence;
    };

    // Closed peers remain in the map but do not count against maxPeers.
    std::size_t Open() const {
        return static_cast<std::size_t>(std::count_if(mPeers.begin(), mPeers.end(), [](const auto& p) { return p.second.open; }));
    }

    PeerId NewPeer(const Address& address, PeerId remote) {
        const PeerId id = mNextPeer++;
        Peer peer;
        peer.address = address;
        peer.remote = remote;
        mPeers[id] = std::move(peer);
        return id;
    }

    // For connection events, which skip the loss draw and so cannot get lost; due is an absolute
    // time on the shared clock.
    void Schedule(const Address& to, std::uint64_t due, SessionEvent event) {
        MemoryNetwork::State::Pending pending;
        pending.due = due;
        pending.event = std::move(event);
        mState->Deliver(to, std::move(pending));
    }

    void Abandon(const Peer& peer) {
        // Looked up by address rather than kept as a pointer, as the other session may have been
        // destroyed first.
        auto it = mState->endpoints.find(peer.address);
        if (it != mState->endpoints.end()) it->second->PeerVanished(peer.remote);
    }

    std::shared_ptr<MemoryNetwork::State> mState;
    Address mSelf;
    bool mBound;
    SessionOptions mOptions;
    // Entries are never erased, so late events of a closed peer are still recognised in Poll.
    std::map<PeerId, Peer> mPeers;
    PeerId mNextPeer = 1;
    std::vector<MemoryNetwork::State::Pending> mInbox;
};

}  // namespace

// Defined after MemorySession because it calls Take. The receiver is looked up at sending time;
// with no session at the address the packet vanishes silently.
void MemoryNetwork::State::Deliver(const Address& to, Pending pending) {
    auto it = endpoints.find(to);
    if (it == endpoints.end()) return;
    pending.order = ++order;
    it->second->Take(std::move(pending));
}

MemoryNetwork::MemoryNetwork(std::uint32_t seed) : mState(std::make_shared<State>(seed)) {}

MemoryNetwork::~MemoryNetwork() = default;

std::unique_ptr<DatagramSession> MemoryNetwork::Open(std::optional<Address> bind, SessionOptions options) {
    const bool bound = bind.has_value();
    Address self = bound ? *bind : Address{"memory", mState->nextPort++};
    // Port 0 draws from the same counter as the clients, so automatic ports do not repeat until
    // the 16-bit counter wraps.
    if (bound && self.port == 0) self.port = mState->nextPort++;
    if (mState->endpoints.count(self)) return nullptr;
    return std::make_unique<MemorySession>(mState, self, bound, options);
}

Address MemoryNetwork::AddressOf(const DatagramSession& session) {
    const auto* memory = dynamic_cast<const MemorySession*>(&session);
    return memory ? memory->Self() : Address{};
}

// Applies to packets sent from now on; those under way keep the due time they were given.
void MemoryNetwork::SetLink(const Address& from, const Address& to, Link link) { mState->links[{from, to}] = link; }
void MemoryNetwork::SetDefaultLink(Link link) { mState->defaultLink = link; }

void MemoryNetwork::Cut(const Address& a, const Address& b) {
    // Cuts are stored by direction, so both are entered. They outlast the sessions: one opened
    // later at either address is cut off too.
    mState->cuts.insert({a, b});
    mState->cuts.insert({b, a});
    for (const auto& [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        auto it = mState->endpoints.find(self);
        if (it != mState->endpoints.end()) it->second->CutFrom(other);
    }
}

// Delivers nothing by itself; what has become due comes out at the next Poll of each session.
void MemoryNetwork::Advance(std::uint32_t ms) { mState->now += ms; }
std::uint64_t MemoryNetwork::NowMs() const { return mState->now; }
std::uint64_t MemoryNetwork::Lost() const { return mState->lost; }

}  // namespace engine::net
