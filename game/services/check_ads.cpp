/*
 * Turns the advert's JSON text into a CheckAds value under limits set before parsing, giving back
 * nothing if the text is refused.
 */
#include "game/services/check_ads.h"

#include "engine/net/json_read.h"
#include "engine/net/url_policy.h"

namespace parabola {

std::optional<CheckAds> CheckAds::Parse(std::string_view text) {
    engine::JsonLimits limits;
    limits.maxBytes = kMaxBytes;
    limits.maxDepth = 4;
    // No string may be longer than the longest external address, the same bound the address reads
    // below use.
    limits.maxStringBytes = engine::kMaxExternalUrlLength;
    auto json = engine::ParseJson(text, limits);
    if (!json || !json->is_object()) return std::nullopt;
    CheckAds c;
    c.version = engine::JsonInt(*json, "version", 0);
    c.isShow = engine::JsonInt(*json, "isShow", 0);
    c.linkDownload = engine::JsonString(*json, "linkDownload", "", limits.maxStringBytes);
    c.linkStore = engine::JsonString(*json, "linkStore", "", limits.maxStringBytes);
    // Falls back to 1, unlike isShow, so a missing flag does not hide the advert.
    c.isShowVie = engine::JsonInt(*json, "isShowVie", 1);
    c.timeVie = engine::JsonString(*json, "timeVie", "", 256);
    c.linkDownloadImg = engine::JsonString(*json, "linkDownloadImg", "", limits.maxStringBytes);
    c.isShowButton = engine::JsonInt(*json, "isShowButton", 0);
    return c;
}

}  // namespace parabola
