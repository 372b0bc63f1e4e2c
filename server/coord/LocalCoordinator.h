/*
 * Declares the in-memory state behind the coordinator calls: players by ticket, waiting tickets by
 * variant, hosts by room code, and the answers not yet delivered. The calls change the first three
 * at once and add to the last, which Drain empties. ClearPresence takes a ticket out of the first
 * three.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "server/coord/Coordinator.h"

namespace vdserver {

// The coordinator of a single node, in memory.
class LocalCoordinator : public Coordinator {
public:
    // `random` gives the room codes' randomness (a byte per call).
    explicit LocalCoordinator(std::function<std::uint32_t()> random);

    void SetPresence(const Ticket& who, const std::string& name, Status status) override;
    void ClearPresence(const Ticket& who) override;
    void FindIdle(const std::string& name, const Ticket& asking,
                  std::function<void(std::optional<Ticket>)> done) override;
    void IdlePlayers(const Ticket& asking, std::size_t limit,
                     std::function<void(std::vector<std::string>)> done) override;
    void QuickMatch(const Ticket& who, std::uint32_t variant) override;
    void CancelMatch(const Ticket& who) override;
    // There is one handler: a later call replaces the earlier.
    void OnPaired(PairedHandler handler) override { mPaired = std::move(handler); }
    void ReserveCode(const Ticket& host, std::uint32_t variant,
                     std::function<void(std::optional<std::string>)> done) override;
    void TakeCode(const std::string& code, std::function<void(std::optional<Hosted>)> done) override;
    void ReleaseCodes(const Ticket& host) override;
    void Drain() override;

private:
    struct Presence {
        std::string name;
        Status status = Status::Idle;
        // Sign-in rank, lower is earlier; set once, when the ticket is first added.
        std::uint64_t order = 0;
    };
    // Delays an answer until Drain, so no caller is called back while still inside its own call.
    void Later(std::function<void()> answer) { mAnswers.push_back(std::move(answer)); }

    std::function<std::uint32_t()> mRandom;
    std::map<Ticket, Presence> mPresence;
    std::uint64_t mNextOrder = 0;
    // Oldest first within each variant.
    std::map<std::uint32_t, std::deque<Ticket>> mQueues;
    std::map<std::string, Hosted> mCodes;
    PairedHandler mPaired;
    std::deque<std::function<void()>> mAnswers;
};

}  // namespace vdserver
