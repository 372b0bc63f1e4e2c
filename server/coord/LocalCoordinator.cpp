/*
 * Keeps presence, match queues and room codes in maps and works out each answer at the moment of
 * the call, but delivers it later: the result is captured in a closure that waits in mAnswers
 * until Drain runs it. An answer is therefore a snapshot, and whoever receives it has to check
 * that the players are still in the state it assumes. Nothing locks, so calls and Drain belong on
 * one thread.
 */
#include "server/coord/LocalCoordinator.h"

#include <algorithm>

#include "netproto/ControlCodec.h"

namespace vdserver {

LocalCoordinator::LocalCoordinator(std::function<std::uint32_t()> random) : mRandom(std::move(random)) {}

void LocalCoordinator::SetPresence(const Ticket& who, const std::string& name, Status status) {
    // A ticket already present keeps its order, so changing name or status does not cost a player
    // its place as the earlier sign-in.
    auto [it, added] = mPresence.try_emplace(who);
    if (added) it->second.order = mNextOrder++;
    it->second.name = name;
    it->second.status = status;
}

void LocalCoordinator::ClearPresence(const Ticket& who) {
    mPresence.erase(who);
    CancelMatch(who);
    ReleaseCodes(who);
}

void LocalCoordinator::FindIdle(const std::string& name, const Ticket& asking,
                                std::function<void(std::optional<Ticket>)> done) {
    std::optional<Ticket> found;
    std::uint64_t best = UINT64_MAX;
    // The map runs in ticket order, not sign-in order, so the whole of it is scanned: with matches
    // of order 7 and 3, the one with 3 wins.
    for (const auto& [ticket, p] : mPresence)
        if (ticket != asking && p.status == Status::Idle && p.name == name && p.order < best) {
            found = ticket;
            best = p.order;
        }
    Later([done = std::move(done), found] { done(found); });
}

void LocalCoordinator::IdlePlayers(const Ticket& asking, std::size_t limit,
                                   std::function<void(std::vector<std::string>)> done) {
    std::vector<std::pair<std::uint64_t, std::string>> idle;
    for (const auto& [ticket, p] : mPresence)
        if (ticket != asking && p.status == Status::Idle) idle.emplace_back(p.order, p.name);
    std::sort(idle.begin(), idle.end());
    std::vector<std::string> names;
    for (const auto& entry : idle) {
        if (names.size() == limit) break;
        names.push_back(entry.second);
    }
    Later([done = std::move(done), names = std::move(names)] { done(names); });
}

void LocalCoordinator::QuickMatch(const Ticket& who, std::uint32_t variant) {
    // Leaving any old queue first keeps a ticket from being paired with itself and from waiting in
    // two variants. It must come before the queue reference is taken, as CancelMatch erases empty
    // queues.
    CancelMatch(who);
    auto& queue = mQueues[variant];
    if (!queue.empty()) {
        const Ticket first = queue.front();
        queue.pop_front();
        Later([this, first, who, variant] {
            if (mPaired) mPaired(first, who, variant);
        });
        return;
    }
    queue.push_back(who);
}

void LocalCoordinator::CancelMatch(const Ticket& who) {
    for (auto it = mQueues.begin(); it != mQueues.end();) {
        std::erase(it->second, who);
        it = it->second.empty() ? mQueues.erase(it) : std::next(it);
    }
}

void LocalCoordinator::ReserveCode(const Ticket& host, std::uint32_t variant,
                                   std::function<void(std::optional<std::string>)> done) {
    constexpr auto& alphabet = netproto::ControlCodec::kRoomCodeAlphabet;
    std::optional<std::string> code;
    // A candidate already in use is drawn again; after 16 clashes the answer is empty and nothing
    // is reserved.
    for (int attempt = 0; attempt < 16 && !code; ++attempt) {
        std::string candidate;
        for (std::size_t i = 0; i < netproto::kRoomCodeBytes; ++i)
            candidate += alphabet[mRandom() % alphabet.size()];
        if (!mCodes.contains(candidate)) code = candidate;
    }
    if (code) mCodes[*code] = Hosted{host, variant};
    Later([done = std::move(done), code] { done(code); });
}

void LocalCoordinator::TakeCode(const std::string& code, std::function<void(std::optional<Hosted>)> done) {
    std::optional<Hosted> hosted;
    if (auto it = mCodes.find(code); it != mCodes.end()) {
        hosted = it->second;
        mCodes.erase(it);
    }
    Later([done = std::move(done), hosted] { done(hosted); });
}

void LocalCoordinator::ReleaseCodes(const Ticket& host) {
    std::erase_if(mCodes, [&](const auto& entry) { return entry.second.host == host; });
}

void LocalCoordinator::Drain() {
    while (!mAnswers.empty()) {
        // Moved out and popped before it runs, because an answer may queue further ones; those run
        // in this same Drain.
        auto answer = std::move(mAnswers.front());
        mAnswers.pop_front();
        answer();
    }
}

}  // namespace vdserver
