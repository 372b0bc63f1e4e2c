/*
 * Finds or creates the one facade and hands its banner calls to the ad manager, doing nothing when
 * there is no manager. Instance is the way in: it also keeps the object alive and gets the ids
 * read.
 */
#include "services/ads/facades/ZorvAdmob.h"

#include "engine/core/Lifetime.h"
#include "services/ads/AdManager.h"
#include "services/ads/facades/AndroidAdmob.h"

namespace vd {

ZorvAdmob* ZorvAdmob::Instance() {
    if (!mInstance) mInstance = engine::FindObjectOfType<ZorvAdmob>();
    if (!mInstance) {
        auto* go = engine::GameObject::Create("AndroidAdmob");
        mInstance = go->AddComponent<AndroidAdmob>();
    }
    ZorvAdmob* facade = mInstance.get();
    if (!facade) return nullptr;
    engine::DontDestroyOnLoad(facade->gameObject());
    // Must run before the flag is set, because Initialize reads the ids only while mInitialized is
    // false.
    facade->Initialize();
    mInitialized = true;
    return facade;
}

void ZorvAdmob::Initialize() {
    if (!mInitialized) RetreiveAdUnitIDs();
}

void ZorvAdmob::ShowBanner() {
    if (auto* ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::Banner, "");
}

void ZorvAdmob::DestroyBanner() {
    if (auto* ads = AdManager::Instance()) ads->HideBanner();
}

void ZorvAdmob::LoadRewardedVideoAd() {
    if (!mRewardedVideoAdRequested) mRewardedVideoAdRequested = true;
}

void ZorvAdmob::ResetForTesting() {
    mInstance.reset();
    mInitialized = false;
}

}  // namespace vd
