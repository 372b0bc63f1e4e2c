#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Limits of one download. Every transfer has a time-out and a size cap: the answer comes from
// outside, so neither may be unbounded.
struct WebRequestOptions {
    double timeoutSeconds = 30.0;         // the whole transfer, real time
    double connectTimeoutSeconds = 10.0;  // reaching the server
    std::size_t maxBytes = std::size_t{8} * 1024 * 1024;
    int maxRedirects = 5;                 // redirects stay on http and https
};

// What a finished transfer produced. A failure carries an error text and no bytes.
struct WebResponse {
    long responseCode = 0;
    std::string error;
    std::vector<std::uint8_t> bytes;
};

// One transfer as its worker sees it: the address, the limits, the stop request and the single
// hand-over of the result. Shared by the request (main thread) and the worker.
class WebTransfer {
public:
    WebTransfer(std::string url, WebRequestOptions options)
        : mUrl(std::move(url)), mOptions(options) {}

    const std::string& url() const { return mUrl; }
    const WebRequestOptions& options() const { return mOptions; }

    bool stopRequested() const { return mStop.load(std::memory_order_acquire); }
    // Asks the worker to give up; wakes it if it waits on the network.
    void RequestStop();
    // The worker installs a hook that interrupts its wait, and clears it (empty) before the
    // thing the hook touches goes away.
    void SetWakeHook(std::function<void()> hook);

    // The first call hands the result over and wins; later calls are ignored (false). Any
    // thread. An error drops the bytes, and an HTTP status of 400 or more is an error.
    bool Finish(WebResponse response);
    bool finished() const { return mFinished.load(std::memory_order_acquire); }
    // Only meaningful once finished(); never written again after that.
    const WebResponse& response() const { return mResponse; }

private:
    const std::string mUrl;
    const WebRequestOptions mOptions;
    std::atomic<bool> mStop{false};
    std::atomic<bool> mFinished{false};
    std::mutex mMutex;  // the wake hook, and finishing once
    std::function<void()> mWake;
    WebResponse mResponse;
};

// Carries transfers out. The default one runs each download on its own worker thread through
// libcurl; tests install a scripted one.
class IWebTransport {
public:
    virtual ~IWebTransport() = default;
    // Begins the transfer. A returned thread is joined when the request is destroyed (after a
    // stop request), so it must end promptly once stopRequested() is set.
    virtual std::thread Start(std::shared_ptr<WebTransfer> transfer) = 0;
};

// A web GET that the game starts and then polls once per frame. Only http and https addresses
// are loaded; any other is refused at once (done, with an error). The result is handed over
// from the worker in one step: while the request runs every accessor reads as empty.
class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});

    // Stops a running transfer and waits for its worker.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return mTransfer->url(); }
    bool isDone() const { return mTransfer->finished(); }
    // Empty while running and after a success.
    const std::string& error() const;
    long responseCode() const;
    // Empty while running and after any failure.
    const std::vector<std::uint8_t>& bytes() const;
    std::size_t downloadedBytes() const { return bytes().size(); }
    std::string text() const;
    bool succeeded() const { return isDone() && error().empty(); }

    // Gives up the transfer; it ends as a failure unless it had already finished.
    void Abort();

    // Installs the transport new requests use; an empty one restores the libcurl transport.
    static void SetTransport(std::shared_ptr<IWebTransport> transport);

    // The error text of a refused address.
    static constexpr const char* kRefusedAddress = "refused: only http and https addresses";
    static constexpr const char* kTimedOut = "timed out";
    static constexpr const char* kTooLarge = "size limit exceeded";
    static constexpr const char* kAborted = "aborted";

private:
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : mTransfer(std::move(transfer)) {}

    std::shared_ptr<WebTransfer> mTransfer;
    std::thread mWorker;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
