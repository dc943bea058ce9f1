#include "engine/net/url_policy.h"

#include <SDL.h>
#include <curl/curl.h>

#include <cctype>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// Parses an absolute address; only http and https are considered at all.
UrlHandle Parse(std::string_view url) {
    UrlHandle handle(curl_url());
    if (!handle) return nullptr;
    std::string text(url);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return nullptr;
    return handle;
}

std::string Part(CURLU* u, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(u, part, &value, 0) != CURLUE_OK || !value) return {};
    std::string s(value);
    curl_free(value);
    return s;
}

bool HasPart(CURLU* u, CURLUPart part) {
    char* value = nullptr;
    CURLUcode rc = curl_url_get(u, part, &value, 0);
    if (value) curl_free(value);
    return rc == CURLUE_OK;
}

}  // namespace

std::string UrlScheme(std::string_view url) {
    UrlHandle u = Parse(url);
    return u ? Part(u.get(), CURLUPART_SCHEME) : std::string();
}

bool IsSafeExternalUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxExternalUrlLength) return false;
    for (unsigned char c : url) {
        // Printable ASCII only: no control characters, spaces or raw non-ASCII bytes.
        if (c <= 0x20 || c >= 0x7F || c == '\\') return false;
    }
    // Spelled out as "https://" and a host, not left to the parser's leniency
    // ("https:///x" and "https:x" parse too).
    constexpr std::string_view kPrefix = "https://";
    if (url.size() <= kPrefix.size() || url[kPrefix.size()] == '/') return false;
    for (size_t i = 0; i < kPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kPrefix[i]) return false;
    }
    UrlHandle u = Parse(url);
    if (!u) return false;
    if (Part(u.get(), CURLUPART_SCHEME) != "https") return false;
    if (Part(u.get(), CURLUPART_HOST).empty()) return false;
    if (HasPart(u.get(), CURLUPART_USER) || HasPart(u.get(), CURLUPART_PASSWORD)) return false;
    return true;
}

bool IsRedirectAllowed(std::string_view from, std::string_view to) {
    // Whatever sent the first request, a redirect target is a stranger's address: bounded,
    // printable, with a host and without a user name or password.
    if (to.empty() || to.size() > kMaxExternalUrlLength) return false;
    for (unsigned char c : to) {
        if (c <= 0x20 || c >= 0x7F || c == '\\') return false;
    }
    // "scheme://host", spelled out: the parser also takes "https:///x" and "https:x".
    const size_t slashes = to.find("://");
    if (slashes == std::string_view::npos || slashes + 3 >= to.size() || to[slashes + 3] == '/')
        return false;
    UrlHandle u = Parse(to);
    if (!u) return false;
    std::string target = Part(u.get(), CURLUPART_SCHEME);
    if (target != "http" && target != "https") return false;
    if (Part(u.get(), CURLUPART_HOST).empty()) return false;
    if (HasPart(u.get(), CURLUPART_USER) || HasPart(u.get(), CURLUPART_PASSWORD)) return false;
    return !(UrlScheme(from) == "https" && target == "http");
}

bool OpenStorePage(std::string_view url, const UrlOpener& opener) {
    if (!IsSafeExternalUrl(url)) {
        Log::Warning("net: refused to open an unsafe store address");
        return false;
    }
    std::string text(url);
    if (opener) return opener(text);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning(std::string("net: could not open the store page: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
