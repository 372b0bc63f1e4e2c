#include "engine/platform/ads/Ads.h"

#include <mutex>

#include "engine/platform/ads/DesktopAdConsent.h"
#include "engine/platform/ads/DesktopAds.h"
#include "engine/platform/ads/DesktopAttribution.h"

namespace engine {
namespace {
std::mutex sMutex;
std::shared_ptr<IAdProvider> sProvider;
std::shared_ptr<IAdConsent> sConsent;
std::shared_ptr<IAdAttribution> sAttribution;

template <typename I, typename Desktop>
I& Get(std::shared_ptr<I>& slot) {
    std::lock_guard lock(sMutex);
    if (!slot) slot = std::make_shared<Desktop>();
    return *slot;
}
}  // namespace

void Ads::SetProvider(std::shared_ptr<IAdProvider> provider) {
    std::lock_guard lock(sMutex);
    sProvider = std::move(provider);
}
IAdProvider& Ads::Provider() { return Get<IAdProvider, DesktopAds>(sProvider); }

void Ads::SetConsent(std::shared_ptr<IAdConsent> consent) {
    std::lock_guard lock(sMutex);
    sConsent = std::move(consent);
}
IAdConsent& Ads::Consent() { return Get<IAdConsent, DesktopAdConsent>(sConsent); }

void Ads::SetAttribution(std::shared_ptr<IAdAttribution> attribution) {
    std::lock_guard lock(sMutex);
    sAttribution = std::move(attribution);
}
IAdAttribution& Ads::Attribution() { return Get<IAdAttribution, DesktopAttribution>(sAttribution); }

}  // namespace engine
