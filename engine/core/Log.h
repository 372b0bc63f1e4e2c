#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's debug log. Lines go to stderr (errors and warnings) unless muted, and to every
// installed sink; tests install a capture sink to check what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Quiet mode keeps stderr clean in tests; sinks still receive every line.
    static void SetEchoLevel(LogLevel minimum);

    // The message of a caught exception, for a log line.
    static std::string Describe(const std::exception_ptr& e);
};

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return mLines; }
    bool Contains(std::string_view fragment) const;
    void Clear() { mLines.clear(); }

private:
    int mToken;
    std::vector<std::pair<LogLevel, std::string>> mLines;
};

}  // namespace engine
