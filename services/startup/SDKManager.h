#pragma once

#include "core/singletons/SDKSingleton.h"

namespace vd {

// Starts the services in their order: analytics when created, then the ads on Init.
class SDKManager : public SDKSingleton<SDKManager> {
public:
    void Awake() override;
    void Init() override;
};

}  // namespace vd
