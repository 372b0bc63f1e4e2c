/*
 * Passes notifications from callers to one worker thread through a queue guarded by a mutex, so
 * Show costs a lock and a push. The worker sleeps on the condition variable, takes one entry at a
 * time and calls libnotify with the lock released. Shutdown depends on the stop and busy flags,
 * which both sides touch only under that lock.
 */
#include "engine/platform/notifications/LibnotifyService.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include <libnotify/notify.h>

#include "engine/core/Log.h"

namespace engine {

// Shared with the worker, which may outlive the service when a call hangs on the bus at exit.
struct LibnotifyService::State {
    std::string appName;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::string, std::string>> queue;
    bool stop = false;
    bool busy = false;
};

namespace {

void Run(const std::shared_ptr<LibnotifyService::State>& s) {
    bool initialised = false;
    for (;;) {
        std::pair<std::string, std::string> next;
        {
            std::unique_lock lock(s->mutex);
            s->wake.wait(lock, [&] { return s->stop || !s->queue.empty(); });
            // Stop is tested before the queue is read, so entries still waiting at shutdown are
            // dropped.
            if (s->stop) break;
            next = std::move(s->queue.front());
            s->queue.pop_front();
            // Set under the same lock as the pop, so the destructor cannot mistake a worker about
            // to call libnotify for an idle one.
            s->busy = true;
        }
        // A failed start is tried again with the next notification.
        if (!initialised) initialised = notify_init(s->appName.c_str());
        if (initialised) {
            NotifyNotification* n = notify_notification_new(next.first.c_str(), next.second.c_str(), nullptr);
            GError* error = nullptr;
            if (!notify_notification_show(n, &error))
                Log::Warning(std::string("Desktop notification not shown: ") + (error ? error->message : "no reason given"));
            if (error) g_error_free(error);
            g_object_unref(G_OBJECT(n));
        } else {
            Log::Warning("Desktop notifications are not available");
        }
        std::lock_guard lock(s->mutex);
        s->busy = false;
    }
    if (initialised) notify_uninit();
}

}  // namespace

LibnotifyService::LibnotifyService(std::string appName) : mState(std::make_shared<State>()) {
    mState->appName = std::move(appName);
    // The thread holds its own reference to the state, which keeps it valid after a detach.
    mWorker = std::thread([state = mState] { Run(state); });
}

LibnotifyService::~LibnotifyService() {
    bool busy;
    {
        std::lock_guard lock(mState->mutex);
        mState->stop = true;
        // If this reads false, the worker can only see stop next, so the join is short.
        busy = mState->busy;
    }
    mState->wake.notify_all();
    // A call stuck on the bus must not hold the game's exit; the worker keeps its own state.
    if (busy) mWorker.detach();
    else mWorker.join();
}

void LibnotifyService::Show(std::string title, std::string text) {
    {
        std::lock_guard lock(mState->mutex);
        mState->queue.emplace_back(std::move(title), std::move(text));
    }
    mState->wake.notify_one();
}

}  // namespace engine
