/*
 * Starts the ad SDK by two routes, consent remembered from before and consent gathered now, which
 * both end in InitializeGoogleMobileAds. The static start state lets one of them through and turns
 * the other away. Callbacks hold the object weakly, so it must be owned by a shared_ptr when Init
 * runs.
 */
#include "services/ads/GoogleAdmobMediation.h"

#include "engine/core/Log.h"
#include "engine/platform/ads/Ads.h"

namespace vd {

void GoogleAdmobMediation::Init() {
    engine::Ads::Provider().SetOptions(true, true);
    (void)engine::Ads::Consent();  // the consent component exists from here on
    if (engine::Ads::Consent().CanRequestAds()) InitializeGoogleMobileAds();
    InitializeGoogleMobileAdsConsent();
}

void GoogleAdmobMediation::InitializeGoogleMobileAdsConsent() {
    engine::Log::Info("[GoogleAdmobMediation] Gathering consent...");
    std::weak_ptr<GoogleAdmobMediation> weak = weak_from_this();
    engine::Ads::Consent().Gather([weak](std::optional<std::string> error) {
        // An error is only logged; CanRequestAds still decides below, so consent already on record
        // can start the SDK.
        if (error) engine::Log::Error("Failed to gather consent with error: " + *error);
        else engine::Log::Info("[GoogleAdmobMediation] Consent status: " + engine::Ads::Consent().ConsentStatus());
        auto self = weak.lock();
        if (self && engine::Ads::Consent().CanRequestAds()) self->InitializeGoogleMobileAds();
    });
}

void GoogleAdmobMediation::InitializeGoogleMobileAds() {
    if (_isInitialized.has_value()) {
        // Running or done: one start per process.
        engine::Log::Info("[GoogleAdmobMediation] The ad SDK is already starting or started");
        return;
    }
    // Set before the call, so a second request made while the SDK is starting stops at the check
    // above: has_value is true for false as well.
    _isInitialized = false;
    engine::Log::Info("[GoogleAdmobMediation] Starting the ad SDK...");
    std::weak_ptr<GoogleAdmobMediation> weak = weak_from_this();
    engine::Ads::Provider().Initialize([weak](std::optional<engine::AdapterStatus> status) {
        if (!status) {
            engine::Log::Error("[GoogleAdmobMediation] The ad SDK failed to start");
            _isInitialized.reset();  // a later Init may start it again
            return;
        }
        for (const auto& [adapter, state] : *status) engine::Log::Info("Adapter " + adapter + " is " + state);
        engine::Log::Info("[GoogleAdmobMediation] The ad SDK start is complete");
        // Recorded before the event, so handlers already see IsInitialized as true, and recorded
        // even when the object that asked is gone.
        _isInitialized = true;
        if (auto self = weak.lock()) self->onInitDone.Invoke();
    });
}

}  // namespace vd
