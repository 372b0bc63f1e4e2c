#pragma once

#include <set>

#include "content/ui/ScreenLayouts.h"
#include "engine/platform/ads/DesktopAds.h"
#include "engine/scene/BuildList.h"
#include "services/ads/AdManager.h"
#include "services/startup/SDKManager.h"
#include "tests/core/LayoutFixture.h"
#include "tests/services/ServicesFixture.h"

namespace vd::testing {

// The game's overlay layouts on the services, played through the scripted driver.
class OverlaysFixture : public LayoutFixture {
protected:
    explicit OverlaysFixture(std::set<engine::AdFormat> shown = engine::DesktopAds::AllFormats())
        : services(std::move(shown)) {}

    // The ad overlays of the whole run, on the loading screen with the services it starts.
    void LoadAdOverlays() {
        LoadLayout(0, [] { return ScreenLayouts::Load(ScreenLayouts::kAdOverlays); }, [] { SDKManager::Instance(); });
        fx.Step(3);
    }
    // The menu's overlays (app-open overlay, connectivity popup) on the services.
    void LoadMenuOverlays() {
        LoadLayout(engine::BuildList::IndexOf("Menu"), [] { return ScreenLayouts::Load(ScreenLayouts::kMenuOverlays); },
                   [] { SDKManager::Instance(); });
    }
    AdManager& Ads() { return *AdManager::Instance(); }

    ServicesFixture services;
    engine::LogCapture log;
};

}  // namespace vd::testing
