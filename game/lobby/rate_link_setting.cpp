/*
 * Keeps the current rating address in one function-local static, which starts as the default and
 * changes only through SetRateLink.
 */
#include "game/lobby/rate_link_setting.h"

#include "engine/net/url_policy.h"

namespace parabola {
namespace {

std::string& Link() {
    static std::string link(kDefaultRateLink);
    return link;
}

}  // namespace

const std::string& RateLink() {
    return Link();
}

bool SetRateLink(std::string_view url) {
    if (!engine::IsSafeExternalUrl(url)) return false;
    Link() = std::string(url);
    return true;
}

}  // namespace parabola
