/*
 * Each request shares one WebTransfer with the worker that carries it out. Get checks the address
 * and starts the transport; the worker downloads into a capped buffer and ends with Finish, whose
 * first caller decides the result. Accessors check the finished flag before they read the
 * response, so reading it needs no lock. Stopping sets a flag, then wakes the worker out of its
 * network wait.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/WebUrl.h"

namespace engine {

// --- WebTransfer ---

void WebTransfer::RequestStop() {
    // Set before the hook is looked up: a worker that installs its hook too late to be woken still
    // sees the flag at the top of its loop.
    mStop.store(true, std::memory_order_release);
    std::lock_guard lock(mMutex);
    if (mWake) mWake();
}

void WebTransfer::SetWakeHook(std::function<void()> hook) {
    // RequestStop calls the hook under this same lock, so once clearing returns, no hook call is
    // still running and the worker may free what it touches.
    std::lock_guard lock(mMutex);
    mWake = std::move(hook);
}

bool WebTransfer::Finish(WebResponse response) {
    std::lock_guard lock(mMutex);
    // Relaxed is enough here because the mutex already orders the competing Finish calls.
    if (mFinished.load(std::memory_order_relaxed)) return false;
    // A 404 that arrived without a transport error becomes "HTTP 404", and its page is dropped
    // below. An existing error text is kept.
    if (response.error.empty() && response.responseCode >= 400)
        response.error = "HTTP " + std::to_string(response.responseCode);
    // A failure delivers nothing, not a partial body or an error page.
    if (!response.error.empty()) response.bytes.clear();
    mResponse = std::move(response);
    // Stored after the response is in place; the release pairs with the acquire in finished(), so
    // a thread that sees true also sees the whole response.
    mFinished.store(true, std::memory_order_release);
    return true;
}

// --- the libcurl transport ---

namespace {

// NaN, infinity, zero and negative values take the fallback. Others are capped at one day,
// 86,400,000 ms, which fits even a 32-bit long: 2.5 seconds gives 2500.
long Milliseconds(double seconds, long fallback) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return fallback;
    return static_cast<long>(std::min(seconds * 1000.0, 24.0 * 3600.0 * 1000.0));
}

struct Sink {
    std::vector<std::uint8_t> bytes;
    std::size_t cap = 0;
    bool overflow = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // The size never exceeds the cap, so this subtraction cannot wrap, as adding n to the size
    // could. With a cap of 100 and 90 bytes held, 10 more fit and 11 set the overflow.
    if (n > sink->cap - sink->bytes.size()) {
        sink->overflow = true;
        return 0;  // stops the transfer with a write error
    }
    sink->bytes.insert(sink->bytes.end(), data, data + n);
    return n;
}

// Runs on the worker thread from start to end. Every path out calls Finish, otherwise the request
// would never read as done.
void Download(const std::shared_ptr<WebTransfer>& transfer) {
    const WebRequestOptions& options = transfer->options();
    CURL* easy = curl_easy_init();
    CURLM* multi = easy ? curl_multi_init() : nullptr;
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        transfer->Finish({0, "could not start the download", {}});
        return;
    }

    Sink sink;
    sink.cap = options.maxBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds, 30000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds(options.connectTimeoutSeconds, 10000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Refuses early when the server announces its size; WriteBody enforces the cap for answers
    // that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "VantorDash");
    curl_multi_add_handle(multi, easy);

    transfer->SetWakeHook([multi] { curl_multi_wakeup(multi); });
    CURLcode result = CURLE_OK;
    bool ended = false;
    while (!ended) {
        // Leaving here keeps ended false, which is how the code below tells an abort from a
        // finished transfer.
        if (transfer->stopRequested()) break;
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            ended = true;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
                ended = true;
            }
        }
        if (ended || running == 0) {
            ended = true;
            break;
        }
        // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup sent
        // just before the call is not lost: it makes the poll return at once.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Must come before the multi handle is cleaned up, since the hook uses it.
    transfer->SetWakeHook({});

    WebResponse response;
    // Read while the easy handle still exists.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
    if (!ended) {
        // The overflow test comes before the general error, because WriteBody's refusal would
        // otherwise surface as a plain write error.
        response.error = WebRequest::kAborted;
    } else if (sink.overflow || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = WebRequest::kTooLarge;
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        response.error = WebRequest::kTimedOut;
    } else if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    } else {
        response.bytes = std::move(sink.bytes);
    }

    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    transfer->Finish(std::move(response));
}

class CurlWebTransport final : public IWebTransport {
public:
    std::thread Start(std::shared_ptr<WebTransfer> transfer) override {
        static std::once_flag sOnce;
        // Runs once, before the first worker exists, so no download can overlap the global set-up.
        std::call_once(sOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        return std::thread([transfer = std::move(transfer)] { Download(transfer); });
    }
};

std::mutex sTransportMutex;
std::shared_ptr<IWebTransport> sTransport;

// Returns an owning copy, so Start runs outside the lock and a transport replaced meanwhile lives
// until the call returns.
std::shared_ptr<IWebTransport> CurrentTransport() {
    std::lock_guard lock(sTransportMutex);
    if (!sTransport) sTransport = std::make_shared<CurlWebTransport>();
    return sTransport;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const std::vector<std::uint8_t>& EmptyBytes() {
    static const std::vector<std::uint8_t> empty;
    return empty;
}

}  // namespace

// --- WebRequest ---

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options) {
    auto transfer = std::make_shared<WebTransfer>(std::move(url), options);
    std::shared_ptr<WebRequest> request(new WebRequest(transfer));
    // A refused request comes back already finished and without a worker, so callers poll it like
    // any other.
    if (!IsWebUrl(transfer->url())) {
        Log::Warning("Web request refused: not an http or https address");
        transfer->Finish({0, kRefusedAddress, {}});
        return request;
    }
    try {
        request->mWorker = CurrentTransport()->Start(transfer);
    } catch (const std::exception& e) {
        // Reached for instance when the system cannot create a thread; the failure becomes an
        // error result instead of an exception.
        transfer->Finish({0, std::string("could not start the download: ") + e.what(), {}});
    }
    return request;
}

WebRequest::~WebRequest() {
    if (mWorker.joinable()) {
        if (!mTransfer->finished()) mTransfer->RequestStop();
        // Destroying a std::thread that is still joinable ends the program, so even a finished
        // worker is joined.
        mWorker.join();
    }
    // A transport without a worker of its own sees the stop request too.
    mTransfer->RequestStop();
}

const std::string& WebRequest::error() const {
    return isDone() ? mTransfer->response().error : EmptyText();
}

long WebRequest::responseCode() const {
    return isDone() ? mTransfer->response().responseCode : 0;
}

const std::vector<std::uint8_t>& WebRequest::bytes() const {
    return isDone() ? mTransfer->response().bytes : EmptyBytes();
}

std::string WebRequest::text() const {
    const auto& b = bytes();
    return std::string(b.begin(), b.end());
}

void WebRequest::Abort() {
    mTransfer->RequestStop();
    // Without waiting on the worker the result may still be a success that raced the stop.
    mTransfer->Finish({0, kAborted, {}});
}

void WebRequest::SetTransport(std::shared_ptr<IWebTransport> transport) {
    std::lock_guard lock(sTransportMutex);
    // Affects later Get calls only: a running request holds its transfer and thread, not the
    // transport.
    sTransport = std::move(transport);
}

}  // namespace engine
