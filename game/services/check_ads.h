// The house advert's configuration, read from the JSON the endpoint serves. Every member is
// optional; a missing isShow means "do not show", a missing address turns its feature off.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parabola {

struct CheckAds {
    int version = 0;
    int isShow = 0;            // 1 = show the advert
    std::string linkDownload;  // the large picture
    std::string linkStore;     // the store page the advert opens
    int isShowVie = 1;         // 0 = hide in the time zone named by timeVie
    std::string timeVie;
    std::string linkDownloadImg;  // the small button's picture
    int isShowButton = 0;         // read, not used

    static constexpr size_t kMaxBytes = 16u << 10;  // a few addresses and flags
    // Nothing when the text is too large or is not a JSON object.
    static std::optional<CheckAds> Parse(std::string_view text);
};

}  // namespace parabola
