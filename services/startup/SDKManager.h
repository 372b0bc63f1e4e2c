#pragma once

#include "core/singletons/SDKSingleton.h"

namespace vd {

// Starts the services in their order when it is created: analytics first (its dependency check
// begins at once), then the ad manager and its Init (consent, then the ad SDK). Its own Init
// does nothing.
class SDKManager : public SDKSingleton<SDKManager> {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace vd
