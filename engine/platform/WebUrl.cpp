/*
 * Decides whether an address may be loaded and encodes text for use in one. The address check
 * first applies cheap tests on characters and scheme, then lets libcurl's URL parser judge the
 * rest.
 */
#include "engine/platform/WebUrl.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// Folds ASCII letters only, independent of the locale.
bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    // Control characters and spaces could split an argument or smuggle a header.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, colon);
    if (!IEquals(scheme, "http") && !IEquals(scheme, "https")) return false;
    if (url.substr(colon, 3) != "://") return false;

    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) return false;
    // The parser needs a terminated string; the loop above has ruled out embedded zero bytes.
    const std::string text(url);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
    char* host = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || !host) return false;
    const bool hasHost = host[0] != '\0';
    // libcurl allocated the host text, so it is freed here, after its first character was read.
    curl_free(host);
    return hasHost;
}

// Works byte by byte: a space becomes "%20", and a two-byte UTF-8 character becomes two groups.
// "%" itself becomes "%25", so encoding twice changes the text again.
std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0f]);
        }
    }
    return out;
}

}  // namespace engine
