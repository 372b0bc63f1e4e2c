#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/timers/DelayedInvoke.h"
#include "core/singletons/ZorvSingleManager.h"
#include "engine/platform/WebRequest.h"
#include "engine/time/Routine.h"

namespace vd {

// A few switches and ad shares taken from a short text downloaded from the address in
// ZorvStringKeys. Until a download brings values everything reads 0 / false. Survives scene
// loads.
class RemoteConfig : public ZorvSingleManager<RemoteConfig> {
public:
    // What one well-formed text holds.
    struct Values {
        std::int32_t admobInterstitial = 0;
        std::int32_t chartboostInterstitial = 0;
        std::int32_t admobRewarded = 0;
        std::int32_t chartboostRewarded = 0;
        std::int32_t thirdRewarded = 0;
        std::int32_t thirdNetworkEnabled = 1;
        std::int32_t showAdsTimePeriod = 0;
        std::int32_t rateUsEnabled = 0;
        bool operator==(const Values&) const = default;
    };

    // Groups split at ":", fields at ";", empty ones dropped; integers in the invariant form
    // only. Group 1: five shares and an optional network switch (1 when missing or unreadable);
    // group 2: the ad period; group 3: the rate-us switch; a fourth group is not used. Nothing
    // when any of the first three is missing or does not read.
    static std::optional<Values> Parse(std::string_view text);

    // Limits of the download: a short text, 30 s.
    static engine::WebRequestOptions DownloadOptions();

    void Awake() override;

    std::int32_t AdmobInterstitial() const { return mValues.admobInterstitial; }
    std::int32_t ChartboostInterstitial() const { return mValues.chartboostInterstitial; }
    std::int32_t AdmobRewarded() const { return mValues.admobRewarded; }
    std::int32_t ChartboostRewarded() const { return mValues.chartboostRewarded; }
    std::int32_t ThirdRewarded() const { return mValues.thirdRewarded; }
    bool ThirdNetworkEnabled() const { return mValues.thirdNetworkEnabled != 0; }
    float ShowAdsTimePeriod() const { return static_cast<float>(mValues.showAdsTimePeriod); }
    bool RateUsEnabled() const { return mValues.rateUsEnabled != 0; }
    bool ToyotaGT86EnabledInMultiplayer() const { return mToyotaGT86EnabledInMultiplayer == 1; }

    // The first call in the process sets the defaults, starts the download and answers done
    // with false if it has not finished after timeOut real seconds (done then hears the
    // download's end only if it brings values; each result is told once). Later calls join a running download, or hear its result at once.
    void Retreive(std::function<void(bool)> done, float timeOut);

    // Replaces the values in force (tests, and a run that never downloads).
    void SetValues(const Values& values) { mValues = values; }

    bool mIsFinished = false;   // the download has ended, with or without values
    bool mIsRetreived = false;  // values came from a downloaded text

    // Cleared by the first Retreive of the process.
    static inline bool mRetrieveOnce = true;

private:
    engine::Routine Download();
    void Finish(bool retrieved);

    // Before the first Retreive even the network switch reads off.
    Values mValues{.thirdNetworkEnabled = 0};
    std::int32_t mToyotaGT86EnabledInMultiplayer = 0;

    std::vector<std::function<void(bool)>> mOnReady;
    DelayedInvoke mTimeOut;
};

}  // namespace vd
