/*
 * Gives each refusal class its wording for the log. The table is indexed by the enum's value, so
 * its order and kRefusalCount must follow the enum; values beyond it give "?".
 */
#include "server/node/Refusal.h"

namespace vdserver {

const char* RefusalName(Refusal refusal) {
    static constexpr const char* kNames[kRefusalCount] = {
        "no room",      "unknown id",  "wrong size", "wrong channel",      "wrong target",
        "foreign view", "non-finite",  "out of range", "implausible advance", "out of phase",
        "implausible finish", "rate",  "bad control", "not signed in",     "control out of order"};
    const auto i = static_cast<std::size_t>(refusal);
    return i < kRefusalCount ? kNames[i] : "?";
}

}  // namespace vdserver
