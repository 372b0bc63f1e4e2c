#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vdserver {

// A connection anywhere in the cluster: the node that holds it and its number there.
struct Ticket {
    std::uint32_t node = 0;
    std::uint32_t session = 0;
    bool operator==(const Ticket&) const = default;
    auto operator<=>(const Ticket&) const = default;
};

// Who is online and what they do, the quick-match queues and the room codes. Shared by every
// node of a cluster; each answer comes through its callback inside Drain, never inside the call,
// so a coordinator in another process fits behind the same face.
class Coordinator {
public:
    enum class Status : std::uint8_t { Idle, Busy };

    virtual ~Coordinator() = default;

    virtual void SetPresence(const Ticket& who, const std::string& name, Status status) = 0;
    virtual void ClearPresence(const Ticket& who) = 0;
    // An idle player of that name other than `asking` (the first to have signed in).
    virtual void FindIdle(const std::string& name, const Ticket& asking,
                          std::function<void(std::optional<Ticket>)> done) = 0;
    virtual void IdlePlayers(const Ticket& asking, std::size_t limit,
                             std::function<void(std::vector<std::string>)> done) = 0;

    // Queues a quick match; two tickets of one variant are paired through the paired handler.
    virtual void QuickMatch(const Ticket& who, std::uint32_t variant) = 0;
    virtual void CancelMatch(const Ticket& who) = 0;
    using PairedHandler = std::function<void(const Ticket& first, const Ticket& second, std::uint32_t variant)>;
    virtual void OnPaired(PairedHandler handler) = 0;

    // A new six-character room code held by `host` until taken or released.
    virtual void ReserveCode(const Ticket& host, std::uint32_t variant,
                             std::function<void(std::optional<std::string>)> done) = 0;
    // The host and variant of a code, once: the code is gone afterwards.
    struct Hosted {
        Ticket host;
        std::uint32_t variant = 0;
    };
    virtual void TakeCode(const std::string& code, std::function<void(std::optional<Hosted>)> done) = 0;
    virtual void ReleaseCodes(const Ticket& host) = 0;

    virtual void Drain() = 0;
};

}  // namespace vdserver
