#pragma once

#include "engine/platform/network/INetworkReachability.h"

namespace engine {

// A reachability that reads what it was told: tests, and a run told to assume a state.
class FixedReachability final : public INetworkReachability {
public:
    explicit FixedReachability(NetworkReachability value = NetworkReachability::ViaLocalArea) : mValue(value) {}
    NetworkReachability Read() const override { return mValue; }
    void Set(NetworkReachability value) { mValue = value; }
    void SetOnline(bool online) {
        mValue = online ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
    }

private:
    NetworkReachability mValue;
};

}  // namespace engine
