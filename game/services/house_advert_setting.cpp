/*
 * Holds the advert's address in one process-wide string, which SetHouseAdvertLink replaces only
 * when the engine's external rule or the loopback check accepts the new one.
 */
#include "game/services/house_advert_setting.h"

#include "engine/net/url_policy.h"

namespace parabola {
namespace {

std::string& Link() {
    static std::string link;
    return link;
}

}  // namespace

bool IsLoopbackHttpUrl(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme)) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    std::string_view rest = url.substr(scheme.size());
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return false;  // no user names
    const size_t colon = authority.rfind(':');
    std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
    }
    // The match is exact, so a longer name that merely starts with "localhost" is refused.
    return host == "127.0.0.1" || host == "localhost";
}

bool SetHouseAdvertLink(std::string_view url) {
    if (url.empty()) {
        Link().clear();
        return true;
    }
    if (!engine::IsSafeExternalUrl(url) && !IsLoopbackHttpUrl(url)) return false;
    Link() = std::string(url);
    return true;
}

const std::string& HouseAdvertLink() {
    return Link();
}

}  // namespace parabola
