/*
 * Writes a duel's result as one line of JSON by joining fixed keys with values; strings pass
 * through an escaper and times through a formatter that turns a missing finish into null.
 */
#include "multiplayer/race/DuelResult.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vd {
namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // A plain char may be negative, and a UTF-8 byte would then fall below 0x20 and be escaped
        // as a control character.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Seconds(float seconds) {
    // The negated test also catches NaN; the -1 of an unfinished side gives null.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) return "null";
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
    return ec == std::errc() ? std::string(text, end) : "null";
}

const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string DuelResult::ToJson() const {
    // Sixteen hex digits and the terminator.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(roadHash));
    return std::string("{\"duel\":\"result\",\"account\":") + Quoted(account) + ",\"self\":" + Quoted(self) +
           ",\"opponent\":" + Quoted(opponent) + ",\"leader\":" + Quoted(leader) + ",\"seed\":" + std::to_string(seed) +
           ",\"road\":\"" + hash + "\",\"selfFinish\":" + Seconds(selfFinish) + ",\"opponentFinish\":" +
           Seconds(opponentFinish) + ",\"win\":" + Flag(win) + ",\"cancelled\":" + Flag(cancelled) +
           ",\"penalty\":" + Flag(penalty) + "}";
}

}  // namespace vd
