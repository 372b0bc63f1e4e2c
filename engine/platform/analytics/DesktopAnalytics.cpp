/*
 * Keeps events in memory and, given a path, appends each as a JSON line to that file. LogEvent
 * stores the event, then formats it with the current UTC time; Write opens the stream on first
 * use, tracks the file's size in mSize and rotates at the cap. A failed open ends file writing for
 * this object, while the memory record goes on.
 */
#include "engine/platform/analytics/DesktopAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

void AppendJsonString(std::string& out, const std::string& text) {
    out += '"';
    // Unsigned, because a signed char would make UTF-8 bytes from 0x80 up negative and send them
    // into the control-character escape below; this way they pass through unchanged.
    for (const unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file, std::uintmax_t capBytes)
    : mFile(std::move(file)), mCap(capBytes) {}

void DesktopAnalytics::CheckDependencies(std::function<void(bool available)> done) {
    mPending = std::move(done);
    // With mHold set the callback waits in mPending for Answer; otherwise it runs inside this
    // call.
    if (!mHold) Answer();
}

void DesktopAnalytics::Answer() {
    // mPending is emptied before the call, so a second Answer does nothing and a callback may
    // start a new check without losing it.
    if (auto done = std::exchange(mPending, nullptr)) done(mAvailable);
}

std::string DesktopAnalytics::JsonLine(const AnalyticsEvent& event, const std::string& utcTime) {
    std::string line = "{\"time\":";
    AppendJsonString(line, utcTime);
    line += ",\"event\":";
    AppendJsonString(line, event.name);
    // The flag decides, not the list: set with no parameters, it writes an empty object.
    if (event.hasParameters) {
        line += ",\"parameters\":{";
        bool first = true;
        for (const auto& [key, value] : event.parameters) {
            if (!first) line += ',';
            first = false;
            AppendJsonString(line, key);
            line += ':';
            AppendJsonString(line, value);
        }
        line += '}';
    }
    line += '}';
    return line;
}

void DesktopAnalytics::LogEvent(const AnalyticsEvent& event) {
    if (mSent.size() >= kMaxKept) mSent.erase(mSent.begin());
    mSent.push_back(event);
    if (!mFile.empty()) Write(JsonLine(event, UtcNow()));
}

void DesktopAnalytics::Write(const std::string& line) {
    if (mOpenFailed) return;
    const std::uintmax_t bytes = line.size() + 1;
    if (!mOut.is_open()) {
        std::error_code ec;
        mSize = std::filesystem::exists(mFile, ec) ? std::filesystem::file_size(mFile, ec) : 0;
        // file_size gives the largest uintmax_t on error, which must not stand as a size.
        if (ec) mSize = 0;
    }
    // At a cap of 1000, a size of 950 and a 60-byte line make 1010, so the file rotates first. An
    // empty file takes even a line longer than the cap.
    if (mSize > 0 && mSize + bytes > mCap) {
        // Full: the file becomes the one older file, and a new one starts.
        mOut.close();
        std::error_code ec;
        std::filesystem::path older = mFile;
        older += ".1";
        std::filesystem::rename(mFile, older, ec);
        if (ec) std::filesystem::remove(mFile, ec);
        mSize = 0;
    }
    if (!mOut.is_open()) {
        mOut.open(mFile, std::ios::app | std::ios::binary);
        if (!mOut) {
            mOpenFailed = true;
            Log::Warning("Analytics: cannot write " + mFile.string() + "; events are not kept for this run");
            return;
        }
    }
    mOut << line << '\n';
    mOut.flush();
    mSize += bytes;
}

std::vector<AnalyticsEvent> DesktopAnalytics::SentNamed(const std::string& name) const {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : mSent)
        if (e.name == name) out.push_back(e);
    return out;
}

}  // namespace engine
