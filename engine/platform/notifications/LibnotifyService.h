#pragma once

#include <memory>
#include <string>
#include <thread>

namespace engine {

// The desktop's notification service (libnotify over the session bus), called from one worker
// thread so that a slow or missing notification daemon never holds up a frame.
class LibnotifyService {
public:
    explicit LibnotifyService(std::string appName);
    ~LibnotifyService();
    LibnotifyService(const LibnotifyService&) = delete;
    LibnotifyService& operator=(const LibnotifyService&) = delete;

    // Queued for the worker; failures are logged there.
    void Show(std::string title, std::string text);

    struct State;

private:
    std::shared_ptr<State> mState;
    std::thread mWorker;
};

}  // namespace engine
