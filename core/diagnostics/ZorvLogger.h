#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "core/singletons/ZorvSingletone.h"
#include "engine/math/Vector3.h"

namespace vd {

// Process-wide logger: a switch for the engine's debug log and one for the on-screen log. The
// game leaves the on-screen log off.
class ZorvLogger : public ZorvSingletone<ZorvLogger> {
public:
    // Queues the line for the on-screen log when it is on (creating the streamer on first use);
    // otherwise does nothing at all.
    void LogToScreen(const std::string& message);
    // Writes "ZorvLogger <calling function> : msg" to the engine's debug log when it is on.
    void DebugLog(std::string_view msg,
                  std::source_location caller = std::source_location::current());
    void DebugLog(const engine::Vector3& value,
                  std::source_location caller = std::source_location::current());

    bool debugLogEnabled() const { return mDebugLogEnabled; }
    void SetDebugLogEnabled(bool on) { mDebugLogEnabled = on; }
    bool logScreenEnabled() const { return mLogScreenEnabled; }
    void SetLogScreenEnabled(bool on) { mLogScreenEnabled = on; }

protected:
    friend class ZorvSingletone<ZorvLogger>;
    ZorvLogger() = default;

private:
    bool mDebugLogEnabled = true;
    bool mLogScreenEnabled = false;
};

}  // namespace vd
