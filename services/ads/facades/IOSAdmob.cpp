/*
 * Copies the four iOS ids from the string keys into the facade; without a keys object the fields
 * keep their values.
 */
#include "services/ads/facades/IOSAdmob.h"

#include "profile/ZorvStringKeys.h"

namespace vd {

void IOSAdmob::RetreiveAdUnitIDs() {
    const ZorvStringKeys* keys = ZorvStringKeys::Instance();
    if (!keys) return;
    mAppID = keys->AdmobIOSAppID;
    mBannerID = keys->AdmobIOSBannerID;
    mInterstitialID = keys->AdmobIOSInterstitialID;
    mRewardedVidoeID = keys->AdmobIOSRewardedVidoeID;
}

}  // namespace vd
