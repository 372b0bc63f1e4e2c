/*
 * Keeps lifetime counts per class beside a sliding window of times that covers all classes
 * together.
 */
#include "server/node/RefusalLog.h"

namespace vdserver {

// An entry exactly 10000 ms old has left the window. Times must not run backwards, as only the
// front is checked.
bool RefusalLog::Add(Refusal refusal, std::uint64_t nowMs) {
    ++mCounts[static_cast<std::size_t>(refusal)];
    mRecent.push_back(nowMs);
    while (!mRecent.empty() && nowMs - mRecent.front() >= kKickWindowMs) mRecent.pop_front();
    return mRecent.size() >= kKickCount;
}

std::uint64_t RefusalLog::Total() const {
    std::uint64_t total = 0;
    for (auto c : mCounts) total += c;
    return total;
}

}  // namespace vdserver
