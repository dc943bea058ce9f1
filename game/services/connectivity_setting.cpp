/*
 * Keeps one process-wide address that changes only after a new one passes the checks.
 */
#include "game/services/connectivity_setting.h"

namespace parabola {
namespace {

std::string& Link() {
    static std::string link;
    return link;
}

}  // namespace

bool SetConnectivityLink(std::string_view url) {
    if (url.empty()) {
        Link().clear();
        return true;
    }
    const bool schemeOk = url.starts_with("http://") || url.starts_with("https://");
    const size_t hostStart = url.find("://") + 3;
    if (!schemeOk || url.size() <= hostStart) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    Link() = std::string(url);
    return true;
}

const std::string& ConnectivityLink() {
    return Link();
}

}  // namespace parabola
