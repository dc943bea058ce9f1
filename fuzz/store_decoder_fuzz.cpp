// The store file decoder on arbitrary bytes: it must answer, never crash, and whatever it
// accepts must encode back to a store that decodes to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/storage/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::StoreLimits limits{1u << 16, 256, 4096};
    std::vector<uint8_t> bytes(data, data + size);
    engine::DecodedStore decoded = engine::DecodeStore(bytes, limits);
    if (decoded.ok) {
        engine::DecodedStore again =
            engine::DecodeStore(engine::EncodeStore(decoded.values), limits);
        if (!again.ok || again.values != decoded.values) std::abort();
    }
    return 0;
}
