#pragma once

#include <memory>
#include <mutex>

namespace engine {

// One replaceable platform service: the one installed (a test's, or the run's), else the
// desktop's, made on first use. An empty install restores the desktop's.
template <typename Interface, typename Desktop>
class ServiceSlot {
public:
    void Set(std::shared_ptr<Interface> service) {
        std::lock_guard lock(mMutex);
        mService = std::move(service);
    }
    Interface& Get() {
        std::lock_guard lock(mMutex);
        if (!mService) mService = std::make_shared<Desktop>();
        return *mService;
    }
    // The one installed, or none (the desktop's is not made here).
    std::shared_ptr<Interface> Installed() const {
        std::lock_guard lock(mMutex);
        return mService;
    }

private:
    mutable std::mutex mMutex;
    std::shared_ptr<Interface> mService;
};

}  // namespace engine
