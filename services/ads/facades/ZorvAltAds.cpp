/*
 * Survives scene loads and raises the failed-load event on updates 201, 402 and so on.
 */
#include "services/ads/facades/ZorvAltAds.h"

#include "engine/core/Lifetime.h"

namespace vd {

void ZorvAltAds::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void ZorvAltAds::Update() {
    if (++mFrames % 201 == 0) ThrowOnRewardedVideoLoadEvent(false);
}

}  // namespace vd
