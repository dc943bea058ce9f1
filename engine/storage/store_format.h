// The on-disk form of the preference store: a fixed header (magic, format version, entry count,
// payload size, CRC-32) followed by typed entries. Decoding treats the bytes as outside input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// Caps on what a store may hold; a file beyond them is treated as damaged.
struct StoreLimits {
    size_t maxFileBytes = 4u << 20;
    size_t maxKeyBytes = 256;
    size_t maxStringBytes = 64u << 10;
};

inline constexpr uint32_t kStoreFormatVersion = 1;
inline constexpr size_t kStoreHeaderBytes = 24;

struct DecodedStore {
    bool ok = false;
    std::string problem;  // why the bytes were refused, for the log
    PreferenceMap values;
};

std::vector<uint8_t> EncodeStore(const PreferenceMap& values);
DecodedStore DecodeStore(const std::vector<uint8_t>& bytes, const StoreLimits& limits);

// Bytes one entry adds to the encoded store, so writers can keep the total under the cap.
size_t EncodedEntryBytes(std::string_view key, const PreferenceValue& value);

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t seed = 0);

}  // namespace engine
