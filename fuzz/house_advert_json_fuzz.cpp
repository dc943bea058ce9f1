// The house advert's configuration as any server might send it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/services/check_ads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    parabola::CheckAds::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
