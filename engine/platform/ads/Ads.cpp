/*
 * Keeps the three ad services in separate slots, each with its own lock, and forwards every Ads
 * call to one of them. Getters create the desktop service when none is installed and return a
 * plain reference, which stays valid only while something still owns that service.
 */
#include "engine/platform/ads/Ads.h"

#include "engine/platform/ServiceSlot.h"
#include "engine/platform/ads/DesktopAdConsent.h"
#include "engine/platform/ads/DesktopAds.h"
#include "engine/platform/ads/DesktopAttribution.h"

namespace engine {
namespace {
ServiceSlot<IAdProvider, DesktopAds> sProvider;
ServiceSlot<IAdConsent, DesktopAdConsent> sConsent;
ServiceSlot<IAdAttribution, DesktopAttribution> sAttribution;
}  // namespace

void Ads::SetProvider(std::shared_ptr<IAdProvider> provider) { sProvider.Set(std::move(provider)); }
IAdProvider& Ads::Provider() { return sProvider.Get(); }
void Ads::SetConsent(std::shared_ptr<IAdConsent> consent) { sConsent.Set(std::move(consent)); }
IAdConsent& Ads::Consent() { return sConsent.Get(); }
void Ads::SetAttribution(std::shared_ptr<IAdAttribution> attribution) { sAttribution.Set(std::move(attribution)); }
IAdAttribution& Ads::Attribution() { return sAttribution.Get(); }

}  // namespace engine
