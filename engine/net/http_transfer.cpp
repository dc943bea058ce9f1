/*
 * Performs one blocking GET, with a loop that makes a separate curl transfer for each redirect
 * hop. The first address is checked before any handle exists, and each redirect target before it
 * is requested. All hops draw on one deadline, fixed before the loop. During a transfer curl calls
 * back into OnData, which enforces the size cap, and OnProgress, which polls for cancellation;
 * both share a Sink that lives for one hop.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/url_policy.h"

namespace engine {
namespace {

struct Sink {
    std::string* body;
    size_t cap;
    bool overflowed = false;
    const std::function<bool()>* abort;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // Tested before appending, so the body never exceeds the cap: with a cap of 100 and 90 bytes
    // held, a chunk of 20 is refused whole.
    if (sink->body->size() + n > sink->cap) {
        sink->overflowed = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body->append(data, n);
    return n;
}

// A non-zero return makes curl end with CURLE_ABORTED_BY_CALLBACK, which PerformGet reports as
// Cancelled.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* sink = static_cast<Sink*>(user);
    return (*sink->abort)() ? 1 : 0;
}

// Other 3xx codes, such as 304, count as final answers.
bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpResult Fail(HttpError error, std::string text) {
    HttpResult r;
    r.error = error;
    r.errorText = std::move(text);
    return r;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

HttpResult PerformGet(const std::string& url, const HttpOptions& options,
                      const std::function<bool()>& abort) {
    static CurlGlobal global;  // thread-safe once; before the first handle
    if (options.externalAddress && !IsSafeExternalUrl(url)) {
        return Fail(HttpError::BadUrl, "address refused by the external address policy");
    }
    std::string scheme = UrlScheme(url);
    if (scheme != "http" && scheme != "https") return Fail(HttpError::BadUrl, "not http(s)");

    // One handle serves all hops, so curl can reuse an open connection when a redirect stays on
    // the same host.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle) return Fail(HttpError::Network, "curl_easy_init failed");
    CURL* h = handle.get();
    // With a 10 s total, a first hop of 7 s leaves 3 s for the next. An earlier shared deadline
    // shortens this further.
    auto deadline = std::chrono::steady_clock::now() + options.totalTimeout;
    if (options.deadline) deadline = std::min(deadline, *options.deadline);
    std::string current = url;
    for (int hops = 0;; ++hops) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Must return here, because curl takes a time-out of 0 as no limit.
        if (left.count() <= 0) return Fail(HttpError::Timeout, "total time-out");

        // A fresh result for each hop keeps a redirect's own body out of the final answer.
        HttpResult result;
        Sink sink{&result.body, options.maxBodyBytes, false, &abort};
        char errorBuffer[CURL_ERROR_SIZE] = {};
        // Clears the options of the previous hop, so everything needed has to be set again below.
        curl_easy_reset(h);
        curl_easy_setopt(h, CURLOPT_URL, current.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);  // hops are checked below
        // Keeps curl from using signals for time-outs, which would not suit several worker
        // threads.
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                         long(std::min(options.connectTimeout, left).count()));
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(left.count()));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        // The certificate folder is cleared too, or curl could still accept certificates from its
        // default one.
        if (!options.caFile.empty()) {
            curl_easy_setopt(h, CURLOPT_CAINFO, options.caFile.c_str());
            curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
        }
        // Stops early when the server announces its size; OnData catches answers that do not.
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnData);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
        // Curl calls the progress function only when this is 0.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &sink);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        CURLcode rc = curl_easy_perform(h);

        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        result.status = int(status);
        result.finalUrl = current;
        if (rc != CURLE_OK) {
            std::string text = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
            // Comes first because an overflow in OnData reaches us as a plain write error, which
            // would end up as Network.
            if (sink.overflowed || rc == CURLE_FILESIZE_EXCEEDED) {
                return Fail(HttpError::BodyTooLarge, "body over the size cap");
            }
            if (rc == CURLE_ABORTED_BY_CALLBACK) return Fail(HttpError::Cancelled, text);
            if (rc == CURLE_OPERATION_TIMEDOUT) return Fail(HttpError::Timeout, text);
            if (rc == CURLE_URL_MALFORMAT || rc == CURLE_UNSUPPORTED_PROTOCOL) {
                return Fail(HttpError::BadUrl, text);
            }
            return Fail(HttpError::Network, text);
        }
        // Curl resolves a relative Location to a full address. The string belongs to the handle,
        // so it is copied into current before the next reset.
        char* location = nullptr;
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
        if (!IsRedirect(result.status) || !location) return result;
        // With maxRedirects 3, hops 0 to 2 are followed and a fourth redirect fails, so at most
        // four requests go out.
        if (hops >= options.maxRedirects) return Fail(HttpError::TooManyRedirects, location);
        // Every hop is held to the rules of the first address.
        if (!IsRedirectAllowed(current, location) ||
            (options.externalAddress && !IsSafeExternalUrl(location))) {
            return Fail(HttpError::RedirectRefused, std::string("redirect refused: ") + location);
        }
        current = location;
    }
}

}  // namespace engine
