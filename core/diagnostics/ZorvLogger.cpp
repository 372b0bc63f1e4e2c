/*
 * Passes messages on to the engine's log or the on-screen streamer, each behind its own switch.
 */
#include "core/diagnostics/ZorvLogger.h"

#include <sstream>

#include "core/diagnostics/DebugStreamer.h"
#include "engine/core/Log.h"

namespace vd {

void ZorvLogger::LogToScreen(const std::string& message) {
    if (!mLogScreenEnabled) return;
    // Without a streamer instance the line is dropped.
    if (DebugStreamer* streamer = DebugStreamer::Instance()) streamer->messages.push_back(message);
}

void ZorvLogger::DebugLog(std::string_view msg, std::source_location caller) {
    if (!mDebugLogEnabled) return;
    engine::Log::Info("ZorvLogger " + std::string(caller.function_name()) + " : " +
                      std::string(msg));
}

void ZorvLogger::DebugLog(const engine::Vector3& value, std::source_location caller) {
    if (!mDebugLogEnabled) return;
    std::ostringstream text;
    text << value;
    // Passing caller on keeps the original call site's name; the default argument would name this
    // overload instead.
    DebugLog(text.str(), caller);
}

}  // namespace vd
