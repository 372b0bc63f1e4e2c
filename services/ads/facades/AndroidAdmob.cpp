/*
 * Copies the four Android ids from the string keys into the facade; without a keys object the
 * fields keep their values.
 */
#include "services/ads/facades/AndroidAdmob.h"

#include "profile/ZorvStringKeys.h"

namespace vd {

void AndroidAdmob::RetreiveAdUnitIDs() {
    const ZorvStringKeys* keys = ZorvStringKeys::Instance();
    if (!keys) return;
    mAppID = keys->AdmobGoogleAppID;
    mBannerID = keys->AdmobGoogleBannerID;
    mInterstitialID = keys->AdmobGoogleInterstitialID;
    mRewardedVidoeID = keys->AdmobGoogleRewardedVidoeID;
}

}  // namespace vd
