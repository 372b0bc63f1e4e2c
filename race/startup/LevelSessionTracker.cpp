/*
 * Times one level at a time on the real-time clock: the loading, the play and the ads during play.
 * LoadLevel clears the session and stamps the load, StartLevel stamps the start of play, and the
 * ad events add up time and count by type. EndLevel turns these into a result, hands it to the
 * listeners and clears the session again. Ad events outside play are ignored, so ad time is taken
 * only from play time.
 */
#include "race/startup/LevelSessionTracker.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace vd {
namespace {

double Now() { return engine::Time::realtimeSinceStartup(); }

// Rounds to milliseconds, with ties going to the even one: 0.0625 becomes 62.5, then 62, and gives
// 0.062.
double Round3(double value) { return engine::Mathf::RoundHalfEven(value * 1000.0) / 1000.0; }

std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Optional(const std::optional<double>& value) { return value ? Number(*value) : "null"; }

}  // namespace

std::string LevelSessionResult::ToJson() const {
    std::string json = "{\n";
    json += "    \"levelId\": " + Quoted(levelId) + ",\n";
    json += "    \"loadSeconds\": " + Number(loadSeconds) + ",\n";
    json += "    \"playSecondsGross\": " + Number(playSecondsGross) + ",\n";
    json += "    \"playSecondsNet\": " + Number(playSecondsNet) + ",\n";
    json += "    \"adSecondsTotal\": " + Number(adSecondsTotal) + ",\n";
    json += "    \"adTotalCount\": " + std::to_string(adTotalCount) + ",\n";
    json += "    \"ads\": [";
    for (std::size_t i = 0; i < ads.size(); ++i) {
        json += i ? ",\n" : "\n";
        json += "        {\n            \"type\": " + Quoted(ads[i].type) + ",\n            \"count\": " +
                std::to_string(ads[i].count) + ",\n            \"seconds\": " + Number(ads[i].seconds) +
                "\n        }";
    }
    json += ads.empty() ? "],\n" : "\n    ],\n";
    json += "    \"startedAtRealtime\": " + Optional(startedAtRealtime) + ",\n";
    json += "    \"endedAtRealtime\": " + Optional(endedAtRealtime) + "\n}";
    return json;
}

const char* LevelSessionTracker::Name(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "Interstitial";
        case AdType::Rewarded: return "Rewarded";
        case AdType::RewardedInterstitial: return "RewardedInterstitial";
        case AdType::AppOpen: return "AppOpen";
        case AdType::NativeOverlay: return "NativeOverlay";
    }
    return "";
}

LevelSessionTracker* LevelSessionTracker::Instance() {
    if (auto* live = _instance.get()) return live;
    auto* go = engine::GameObject::Create("[LevelSessionTracker]");
    go->AddComponent<LevelSessionTracker>();
    // Awake sets _instance, so this return relies on it having run within AddComponent.
    return _instance.get();
}

void LevelSessionTracker::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(gameObject());
    _adStats.fill({});
}

void LevelSessionTracker::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

// The argument has no effect: the listeners of OnLevelEnded are left alone either way.
void LevelSessionTracker::ResetSession(bool /*keepListeners*/) {
    _levelId.clear();
    _adShowing = false;
    _adOpenedAt = 0;
    _adTimeDuringPlay = 0;
    _loadCalledAt.reset();
    _startCalledAt.reset();
    _adStats.fill({});
}

void LevelSessionTracker::LoadLevel(const std::string& levelId) {
    ResetSession(false);
    _levelId = levelId;
    _loadCalledAt = Now();
}

void LevelSessionTracker::StartLevel() {
    // A repeated call keeps the first stamp, so the play time is not cut short.
    if (!_startCalledAt) _startCalledAt = Now();
}

void LevelSessionTracker::OnAdOpened(AdType type) {
    if (!_startCalledAt) return;
    const double now = Now();
    // An ad that opens over another ends the first at the same instant. With openings at 10 and 14
    // and a close at 20, the two get 4 and 6 seconds, with no overlap.
    if (_adShowing) CloseAd(_adShowingType, now);
    _adShowingType = type;
    _adShowing = true;
    _adOpenedAt = now;
}

void LevelSessionTracker::OnAdClosed(AdType type) {
    // A close with no ad showing is ignored, so a doubled event counts once.
    if (_adShowing) CloseAd(type, Now());
}

void LevelSessionTracker::CloseAd(AdType type, double at) {
    _adShowing = false;
    if (!_startCalledAt) return;
    const double d = std::max(0.0, at - _adOpenedAt);
    _adTimeDuringPlay += d;
    auto& stats = _adStats[static_cast<std::size_t>(type)];
    stats.count += 1;
    stats.seconds += d;
}

LevelSessionResult LevelSessionTracker::EndLevel() {
    const double c = Now();
    // An ad still open is closed with the same time stamp that ends the level, so its seconds are
    // in the totals.
    if (_adShowing) CloseAd(_adShowingType, c);
    LevelSessionResult result;
    result.levelId = _levelId;
    // Zero when either stamp is missing, as for a level started without LoadLevel.
    result.loadSeconds = _loadCalledAt && _startCalledAt ? Round3(std::max(0.0, *_startCalledAt - *_loadCalledAt)) : 0.0;
    const double gross = _startCalledAt ? std::max(0.0, c - *_startCalledAt) : 0.0;
    result.playSecondsGross = Round3(gross);
    result.adSecondsTotal = Round3(_adTimeDuringPlay);
    // The clamp matters because the ad total is already rounded: 0.1875 seconds spent wholly in an
    // ad rounds to 0.188, slightly more than the gross time.
    result.playSecondsNet = Round3(std::max(0.0, gross - result.adSecondsTotal));
    // Types without ads get an entry too, with zero count and seconds, so the list has a fixed
    // length and order.
    for (int i = 0; i < kAdTypeCount; ++i) {
        const auto& stats = _adStats[static_cast<std::size_t>(i)];
        result.ads.push_back({Name(static_cast<AdType>(i)), stats.count, Round3(stats.seconds)});
        result.adTotalCount += stats.count;
    }
    result.startedAtRealtime = _startCalledAt;
    result.endedAtRealtime = c;
    // Listeners run before the reset below, which clears whatever they set in the session.
    OnLevelEnded.Invoke(result);
    if (logToConsole) engine::Log::Info("[LevelSessionTracker] Result\n" + result.ToJson());
    ResetSession(false);
    return result;
}

}  // namespace vd
