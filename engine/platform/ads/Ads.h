#pragma once

#include <memory>

#include "engine/platform/ads/IAdAttribution.h"
#include "engine/platform/ads/IAdConsent.h"
#include "engine/platform/ads/IAdProvider.h"

namespace engine {

// The ad SDK, its consent component and the attribution service the game talks to. An empty
// one restores the desktop's.
class Ads {
public:
    static void SetProvider(std::shared_ptr<IAdProvider> provider);
    static IAdProvider& Provider();
    static void SetConsent(std::shared_ptr<IAdConsent> consent);
    static IAdConsent& Consent();
    static void SetAttribution(std::shared_ptr<IAdAttribution> attribution);
    static IAdAttribution& Attribution();
};

}  // namespace engine
