#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "server/node/Refusal.h"

namespace vdserver {

// A session's refusals: counts by class, and the times of the recent ones for the kick rule.
class RefusalLog {
public:
    static constexpr std::size_t kKickCount = 32;
    static constexpr std::uint64_t kKickWindowMs = 10000;

    // Counts one; true when this one makes kKickCount within the window.
    bool Add(Refusal refusal, std::uint64_t nowMs);
    std::uint64_t Count(Refusal refusal) const { return mCounts[static_cast<std::size_t>(refusal)]; }
    std::uint64_t Total() const;

private:
    std::array<std::uint64_t, kRefusalCount> mCounts{};
    std::deque<std::uint64_t> mRecent;
};

}  // namespace vdserver
