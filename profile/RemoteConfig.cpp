/*
 * Downloads a short text, reads a few integers from it and tells waiting callers whether values
 * arrived. The first Retreive sets defaults, queues its caller, starts Download and arms a
 * time-out; later calls join the queue or are answered at once. The ways out of Download lead
 * through Finish, which sets the flags and empties the queue. Parse fills a whole Values or gives
 * nothing, so the values in force are replaced together or not at all.
 */
#include "profile/RemoteConfig.h"

#include <memory>
#include <string>
#include <utility>

#include "core/web/WWWRequest.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "profile/ZorvStringKeys.h"

namespace vd {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Empty parts are dropped, so later ones move up: "7;;9" gives "7" and "9", and an index counts
// non-empty parts only. The parts are views into `s` and must not outlive its text.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(separator, start);
        if (end == std::string_view::npos) end = s.size();
        if (end > start) parts.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A decimal 32-bit integer: white space around it and one leading sign allowed, nothing else.
std::optional<std::int32_t> ParseInt(std::string_view field) {
    std::string_view s = Trim(field);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the field is.
        // 2147483648 passes here because "-2147483648" is in range; without the minus sign the
        // check after the loop refuses it.
        if (value > std::int64_t{2147483648}) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::int64_t{2147483647}) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> FirstField(std::string_view group) {
    const auto fields = Split(group, ';');
    if (fields.empty()) return std::nullopt;
    return ParseInt(fields[0]);
}

}  // namespace

std::optional<RemoteConfig::Values> RemoteConfig::Parse(std::string_view text) {
    // For "100;0;100;0;0:40:1" the groups are "100;0;100;0;0", "40" and "1": five shares, a period
    // of 40 and a rate-us switch of 1. The network switch is absent and becomes 1.
    const auto groups = Split(Trim(text), ':');
    if (groups.size() < 3) return std::nullopt;

    const auto shares = Split(groups[0], ';');
    if (shares.size() < 5) return std::nullopt;
    Values v;
    // The order of these pointers is the order of the fields in the text.
    std::int32_t* slots[] = {&v.admobInterstitial, &v.chartboostInterstitial, &v.admobRewarded,
                             &v.chartboostRewarded, &v.thirdRewarded};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto n = ParseInt(shares[i]);
        if (!n) return std::nullopt;
        *slots[i] = *n;
    }
    v.thirdNetworkEnabled = shares.size() > 5 ? ParseInt(shares[5]).value_or(1) : 1;

    const auto period = FirstField(groups[1]);
    const auto rateUs = FirstField(groups[2]);
    if (!period || !rateUs) return std::nullopt;
    v.showAdsTimePeriod = *period;
    v.rateUsEnabled = *rateUs;
    return v;
}

engine::WebRequestOptions RemoteConfig::DownloadOptions() {
    engine::WebRequestOptions options;
    options.timeoutSeconds = 30.0;
    options.maxBytes = 64 * 1024;
    return options;
}

void RemoteConfig::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void RemoteConfig::Retreive(std::function<void(bool)> done, float timeOut) {
    if (mRetrieveOnce) {
        mValues = {.admobInterstitial = 100,
                   .admobRewarded = 100,
                   .thirdNetworkEnabled = 1,
                   .showAdsTimePeriod = 40,
                   .rateUsEnabled = 1};
        mToyotaGT86EnabledInMultiplayer = 1;
        mRetrieveOnce = false;
        // A caller told "false" by the time-out hears the download's end only when it brings
        // values: a failed or abandoned download would tell it the same thing twice.
        auto toldFalse = std::make_shared<bool>(false);
        // Both closures share the flag through the pointer, as they run after this block has
        // ended. With a timeOut of 5 and values after 8 seconds, `done` hears false at 5 and true
        // at 8; a failure at 8 stays silent.
        if (done) {
            mOnReady.push_back([done, toldFalse](bool retrieved) {
                if (retrieved || !*toldFalse) done(retrieved);
            });
        }
        // The flags are reset and the caller is queued before the download starts, so even a
        // download that ended at once would find its caller, and its result would not be
        // overwritten.
        mIsFinished = false;
        mIsRetreived = false;
        StartRoutine(Download());
        if (done) {
            mTimeOut.InvokeLater(this, timeOut, [this, done, toldFalse] {
                if (mIsFinished) return;
                *toldFalse = true;
                done(false);
            });
        }
        return;
    }
    if (!mIsFinished) {
        if (done) mOnReady.push_back(std::move(done));
        return;
    }
    if (done) done(mIsRetreived);
}

engine::Routine RemoteConfig::Download() {
    engine::Log::Info("Calling remoteconfig............");
    auto request =
        engine::WebRequest::Get(ZorvStringKeys::Instance()->RmtcfgAndroidLink, DownloadOptions());
    WWWRequest wait(request);
    co_await wait.Wait();

    if (!request->isDone()) {
        // The wait gave up. Nothing reads this request any more, and callers that joined after
        // the first call's time-out would otherwise wait for ever: end without values.
        request->Abort();
        Finish(false);
        co_return;
    }
    if (!request->error().empty() || request->downloadedBytes() == 0) {
        Finish(false);
        co_return;
    }
    const std::string text = request->text();
    if (!text.empty()) {
        if (const auto values = Parse(text)) {
            mValues = *values;
            mIsRetreived = true;
        } else {
            engine::Log::Warning("Remote configuration text does not read; values unchanged");
        }
    }
    Finish(mIsRetreived);
}

void RemoteConfig::Finish(bool retrieved) {
    mIsFinished = true;
    mIsRetreived = retrieved;
    // The queue is emptied before the callbacks run, so a callback that calls Retreive cannot
    // change the vector being walked; with mIsFinished already true it is answered at once.
    auto callbacks = std::exchange(mOnReady, {});
    for (auto& callback : callbacks)
        if (callback) callback(retrieved);
}

}  // namespace vd
