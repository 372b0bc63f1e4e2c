#pragma once

#include <string>

#include "core/singletons/ZorvSingleManager.h"

namespace vd {

// The game's links and ad identifiers, set on the scene's component; empty unless set. Links
// are opened through engine::Desktop::OpenURL, which takes http and https only.
class ZorvStringKeys : public ZorvSingleManager<ZorvStringKeys> {
public:
    std::string AdmobGoogleAppID;
    std::string AdmobGoogleBannerID;
    std::string AdmobGoogleInterstitialID;
    std::string AdmobGoogleRewardedVidoeID;
    std::string AdmobIOSAppID;
    std::string AdmobIOSBannerID;
    std::string AdmobIOSInterstitialID;
    std::string AdmobIOSRewardedVidoeID;
    std::string RmtcfgAndroidLink;         // the remote configuration text
    std::string CrestlineAndroidLink;      // the maker's other game
    std::string VantorDashAndroidLink;     // this game's store page
    std::string ZorvGamesPageLinkAndroid;  // the maker's store page
    std::string PrivacyPolicyLink;
};

}  // namespace vd
