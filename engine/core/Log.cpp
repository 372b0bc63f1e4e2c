/*
 * Delivers log lines to stderr and to the registered sinks, and offers a capture object that
 * stores them. One process-wide state, guarded by a mutex, holds the sinks, the token counter and
 * the echo level.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextToken = 1;
    LogLevel echo = LogLevel::Warning;
};
LogState& State() {
    // Built on first use, so logging also works during static initialisation of other files.
    static LogState sState;
    return sState;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Sinks are copied here and called after the lock is released, so a sink may itself log or
        // add and remove sinks; the mutex is not recursive and would otherwise deadlock.
        for (auto& [token, sink] : s.sinks) sinks.push_back(sink);
        if (level >= s.echo) std::cerr << Prefix(level) << message << '\n';
    }
    for (auto& sink : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](auto& entry) { return entry.first == token; });
}

void Log::SetEchoLevel(LogLevel minimum) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = minimum;
}

LogCapture::LogCapture()
    : mToken(Log::AddSink([this](LogLevel level, std::string_view message) {
          // The view is only good for the call, so the text is copied.
          mLines.emplace_back(level, std::string(message));
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(mToken); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& [level, line] : mLines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// Rethrowing is how the type behind the pointer is recovered; `e` must not be null.
std::string Log::Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
