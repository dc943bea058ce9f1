/*
 * Turns a preference map into a checksummed little-endian byte buffer and back. Encoding appends
 * the entries behind a header whose payload size and checksum are patched in last, once the bytes
 * they describe exist. Decoding checks the file limit, magic, version, size and checksum before it
 * parses an entry, then reads the entries through a reader that cannot step past the payload. A
 * refusal carries a reason and an empty map, so a half-read store is never returned.
 */
#include "engine/storage/store_format.h"

#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr char kMagic[8] = {'P', 'R', 'B', 'L', 'P', 'R', 'E', 'F'};
enum : uint8_t { kTypeInt = 1, kTypeFloat = 2, kTypeString = 3 };

// Entry i is what byte i becomes after eight shifts through the reflected CRC-32 polynomial, so
// Crc32 needs one lookup per byte instead of eight steps. The table is built at compile time.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
// Overwrites bytes that are already in the buffer and does not grow it, so at + 4 must not exceed
// out.size().
void SetU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = uint8_t(v >> (8 * i));
}

// Bounds-checked little-endian reader; any overrun turns it into the failed state.
class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // Comparing against size_ - pos_ cannot wrap, because pos_ never passes size_, whereas pos_ +
    // n could overflow for a large n. With size 10, position 8 and n 4, the 2 bytes left are too
    // few: the position stays at 8, and later calls fail as well, even for fewer bytes.
    bool Take(size_t n, const uint8_t** out) {
        if (failed_ || size_ - pos_ < n) {
            failed_ = true;
            return false;
        }
        *out = data_ + pos_;
        pos_ += n;
        return true;
    }
    bool U8(uint8_t* v) {
        const uint8_t* p;
        if (!Take(1, &p)) return false;
        *v = p[0];
        return true;
    }
    bool U16(uint16_t* v) {
        const uint8_t* p;
        if (!Take(2, &p)) return false;
        *v = uint16_t(p[0] | (p[1] << 8));
        return true;
    }
    bool U32(uint32_t* v) {
        const uint8_t* p;
        if (!Take(4, &p)) return false;
        *v = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
             (uint32_t(p[3]) << 24);
        return true;
    }
    bool AtEnd() const { return !failed_ && pos_ == size_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

DecodedStore Refuse(std::string problem) {
    DecodedStore r;
    r.problem = std::move(problem);
    return r;
}

}  // namespace

// Seed and result are both inverted, so the result of one call can seed the next and the pair
// gives the same value as one call over the joined bytes. The store uses this to skip the checksum
// field lying between the two ranges.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t seed) {
    uint32_t c = ~seed;
    for (size_t i = 0; i < size; ++i)
        c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

// Must match what EncodeStore writes: type byte, two length bytes, key, then four bytes of number
// or string length, then any text. Key "vol" takes 1 + 2 + 3 + 4 = 10 bytes with an int and 14
// with the string "high". The header is not counted.
size_t EncodedEntryBytes(std::string_view key, const PreferenceValue& value) {
    size_t n = 1 + 2 + key.size();
    if (auto* s = std::get_if<std::string>(&value)) return n + 4 + s->size();
    return n + 4;
}

std::vector<uint8_t> EncodeStore(const PreferenceMap& values) {
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    PutU32(out, kStoreFormatVersion);
    PutU32(out, uint32_t(values.size()));
    // Magic, version and count take 8 + 4 + 4 bytes, which puts this field at offset 16 and the
    // checksum at 20, where SetU32 patches them.
    PutU32(out, 0);  // payload size, filled below
    PutU32(out, 0);  // checksum, filled below
    for (const auto& [key, value] : values) {
        if (std::holds_alternative<int32_t>(value)) {
            out.push_back(kTypeInt);
        } else if (std::holds_alternative<float>(value)) {
            out.push_back(kTypeFloat);
        } else {
            out.push_back(kTypeString);
        }
        PutU16(out, uint16_t(key.size()));
        out.insert(out.end(), key.begin(), key.end());
        if (auto* i = std::get_if<int32_t>(&value)) {
            PutU32(out, uint32_t(*i));
        } else if (auto* f = std::get_if<float>(&value)) {
            uint32_t bits;
            // Copies the bit pattern rather than converting the number, so a finite float reads
            // back exactly.
            std::memcpy(&bits, f, 4);
            PutU32(out, bits);
        } else {
            const auto& s = std::get<std::string>(value);
            PutU32(out, uint32_t(s.size()));
            out.insert(out.end(), s.begin(), s.end());
        }
    }
    // Has to come before the checksum, since this field is among the 20 header bytes the checksum
    // covers.
    SetU32(out, 16, uint32_t(out.size() - kStoreHeaderBytes));
    // The checksum covers the header fields before it and the whole payload.
    uint32_t crc = Crc32(out.data(), 20);
    crc = Crc32(out.data() + kStoreHeaderBytes, out.size() - kStoreHeaderBytes, crc);
    SetU32(out, 20, crc);
    return out;
}

DecodedStore DecodeStore(const std::vector<uint8_t>& bytes, const StoreLimits& limits) {
    if (bytes.empty()) return Refuse("empty file");
    if (bytes.size() > limits.maxFileBytes) return Refuse("file too large");
    // From here on the fixed header offsets can be read and the header size subtracted without
    // wrapping.
    if (bytes.size() < kStoreHeaderBytes) return Refuse("truncated header");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return Refuse("not a store file");
    Reader header(bytes.data() + 8, kStoreHeaderBytes - 8);
    uint32_t version = 0, count = 0, payloadSize = 0, crc = 0;
    // The results need no check: the reader spans exactly the 16 bytes of these four fields, and
    // the header is known to be whole.
    header.U32(&version);
    header.U32(&count);
    header.U32(&payloadSize);
    header.U32(&crc);
    if (version != kStoreFormatVersion) return Refuse("unknown format version");
    if (payloadSize != bytes.size() - kStoreHeaderBytes) return Refuse("size mismatch");
    uint32_t actual = Crc32(bytes.data(), 20);
    actual = Crc32(bytes.data() + kStoreHeaderBytes, payloadSize, actual);
    if (actual != crc) return Refuse("checksum mismatch");

    DecodedStore result;
    Reader r(bytes.data() + kStoreHeaderBytes, payloadSize);
    // The count sizes no allocation; one that is too high simply runs into a truncated entry.
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t type = 0;
        uint16_t keyLength = 0;
        const uint8_t* keyBytes = nullptr;
        if (!r.U8(&type) || !r.U16(&keyLength)) return Refuse("truncated entry");
        if (keyLength > limits.maxKeyBytes) return Refuse("key too long");
        if (!r.Take(keyLength, &keyBytes)) return Refuse("truncated key");
        std::string key(reinterpret_cast<const char*>(keyBytes), keyLength);
        uint32_t raw = 0;
        // These four bytes are the number itself for an int or float but the text length for a
        // string, so they can be read before the type is looked at.
        if (!r.U32(&raw)) return Refuse("truncated value");
        PreferenceValue value;
        if (type == kTypeInt) {
            value = int32_t(raw);
        } else if (type == kTypeFloat) {
            float f;
            std::memcpy(&f, &raw, 4);
            // The value's bytes are already consumed, so the next entry still starts in the right
            // place.
            if (!std::isfinite(f)) continue;  // reads as absent
            value = f;
        } else if (type == kTypeString) {
            if (raw > limits.maxStringBytes) return Refuse("string too long");
            const uint8_t* text = nullptr;
            if (!r.Take(raw, &text)) return Refuse("truncated string");
            value = std::string(reinterpret_cast<const char*>(text), raw);
        } else {
            return Refuse("unknown value type");
        }
        // A map cannot yield the same key twice, so a repeat did not come from EncodeStore;
        // emplace would otherwise silently keep the first value.
        if (!result.values.emplace(std::move(key), std::move(value)).second) {
            return Refuse("duplicate key");
        }
    }
    // Catches a count lower than the number of entries present.
    if (!r.AtEnd()) return Refuse("trailing bytes");
    result.ok = true;
    return result;
}

}  // namespace engine
