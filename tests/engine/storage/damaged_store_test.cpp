// A damaged store file never stops the game and is never silently overwritten: it is moved
// aside, and the backup (when it verifies) or the defaults are used.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/storage/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;
using testing_support::TempFolder;

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterator reads raw bytes without skipping whitespace. A file that cannot
    // be opened gives an empty result, the same as an empty file.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

PreferenceMap GoodValues() {
    // One value of each stored type. The explicit types decide which kind of value goes into the
    // map.
    return {{"coins", int32_t(120)}, {"Music Volume", 0.4f}, {"name", std::string("ada")}};
}

std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder,
                                                 const std::string& stem) {
    std::vector<std::filesystem::path> found;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. Directory order is unspecified, so callers count the copies or use the only one.
        if (entry.path().filename().string().rfind(stem + ".damaged-", 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Lowest byte first, whatever the machine's byte order: 1000 is 0x3E8 and is written as E8 03 00
// 00. The caller makes sure that four bytes exist at the offset.
void SetLe32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

// Writes a matching payload size and checksum over edited bytes, as a careful forger would.
Bytes Resealed(Bytes b) {
    // The size goes in first because it lies within the 20 bytes summed next. The checksum field
    // at 20 is left out of its own sum, and the second call carries on from the first over the
    // payload. The input must be at least a header long, or the subtraction wraps around.
    SetLe32(b, 16, uint32_t(b.size() - kStoreHeaderBytes));
    uint32_t crc = Crc32(b.data(), 20);
    crc = Crc32(b.data() + kStoreHeaderBytes, b.size() - kStoreHeaderBytes, crc);
    SetLe32(b, 20, crc);
    return b;
}

// The good store arrives by value, so a case may edit it in place. Some cases ignore it and build
// a smaller store whose offsets are easy to work out.
struct DamageCase {
    const char* name;
    std::function<Bytes(Bytes good)> damage;
};

const StoreLimits kSmallLimits{4096, 256, 1024};

const DamageCase kCases[] = {
    {"truncated", [](Bytes b) { return Bytes(b.begin(), b.begin() + b.size() / 2); }},
    {"truncated_header", [](Bytes b) { return Bytes(b.begin(), b.begin() + 10); }},
    {"random_bytes",
     [](Bytes b) {
         // A fixed seed gives the same bytes on every run. It must not be 0, because these shifts
         // and xors would then produce nothing but zeros.
         uint32_t x = 0x9E3779B9u;
         for (auto& c : b) {
             x ^= x << 13, x ^= x >> 17, x ^= x << 5;
             c = uint8_t(x);
         }
         return b;
     }},
    {"wrong_checksum",
     [](Bytes b) {
         // Flips one bit of the payload and leaves the stored checksum as it was, so the two no
         // longer agree.
         b.back() ^= 0x01;
         return b;
     }},
    {"wrong_version",
     [](Bytes b) {
         b[8] = 99;
         return b;
     }},
    {"wrong_type_tag_with_valid_checksum",
     [](Bytes) {
         Bytes b = EncodeStore({{"k", int32_t(1)}});
         // The first byte after the header is the type of the first entry. Resealing makes the
         // checksum match, so the tag itself has to be rejected.
         b[kStoreHeaderBytes] = 9;
         return Resealed(b);
     }},
    {"wrong_magic",
     [](Bytes b) {
         b[0] = 'X';
         return b;
     }},
    {"zeroed", [](Bytes b) { return Bytes(b.size(), 0); }},
    // The hostile kinds below carry a correct size and checksum, so only the entry reader
    // stands between them and the game.
    {"string_length_past_the_end",
     [](Bytes) {
         // The false length is still positive as a signed 32-bit number, but adding the read
         // position to it would overflow one. The reader has to compare it with the bytes that
         // remain.
         Bytes b = EncodeStore({{"name", std::string("ada")}});
         // type, key length (2), key (4), then the string's length.
         SetLe32(b, kStoreHeaderBytes + 1 + 2 + 4, 0x7FFFFFF0u);
         return Resealed(b);
     }},
    {"key_longer_than_the_limit",
     [](Bytes) {
         // One byte over the limit. EncodeStore does not apply these limits and seals its own
         // output, so the refusal has to come when the file is loaded.
         return EncodeStore({{std::string(kSmallLimits.maxKeyBytes + 1, 'k'), 1}});
     }},
    {"duplicate_key",
     [](Bytes) {
         Bytes b = EncodeStore({{"a", int32_t(1)}, {"b", int32_t(2)}});
         // Entries are sorted by key: rename the second one to the first's name.
         b[kStoreHeaderBytes + 8 + 3] = 'a';
         return Resealed(b);
     }},
    {"more_entries_counted_than_stored",
     [](Bytes b) {
         // The header now promises 1000 entries while the payload holds three, so the reader must
         // stop at the end of the data and not trust the count.
         SetLe32(b, 12, 1000);
         return Resealed(b);
     }},
    {"trailing_bytes",
     [](Bytes b) {
         // The new size includes the three extra bytes, so the only sign of damage is that data
         // remains after the last entry.
         b.insert(b.end(), {1, 2, 3});
         return Resealed(b);
     }},
    {"empty", [](Bytes) { return Bytes(); }},
    {"huge",
     [](Bytes b) {
         // One byte over the file limit; the small limits keep this file cheap to write.
         b.resize(kSmallLimits.maxFileBytes + 1, 0xAB);
         return b;
     }},
};

class DamagedStore : public ::testing::TestWithParam<std::tuple<DamageCase, bool>> {};

TEST_P(DamagedStore, StartsFromBackupOrDefaultsAndKeepsTheDamagedFile) {
    const auto& [damage, withBackup] = GetParam();
    TempFolder dir;
    PreferenceStoreOptions options;
    options.limits = kSmallLimits;
    // Never loaded or flushed: it only supplies the two paths.
    PreferenceStore writer(dir.path(), options);
    Bytes good = EncodeStore(GoodValues());
    Bytes bad = damage.damage(good);
    WriteBytes(writer.FilePath(), bad);
    if (withBackup) WriteBytes(writer.BackupPath(), good);

    // Capturing has to start before Load, which writes the line being checked.
    LogCapture log;
    PreferenceStore store(dir.path(), options);
    LoadOutcome outcome = store.Load();
    ASSERT_EQ(log.lines.size(), 1u) << "one clear line";
    EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];

    if (withBackup) {
        EXPECT_EQ(outcome, LoadOutcome::RestoredBackup);
        // These values can only come from the backup, since the damaged file is the only other
        // source. Without a backup the key must be absent and the caller's own default, 3, comes
        // back.
        EXPECT_EQ(store.GetInt("coins"), 120);
        EXPECT_EQ(store.GetString("name"), "ada");
    } else {
        EXPECT_EQ(outcome, LoadOutcome::ResetToDefaults);
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_EQ(store.GetInt("coins", 3), 3);
    }

    // The damaged bytes are kept aside, and a later save does not touch them.
    store.SetInt("coins", 121);
    ASSERT_TRUE(store.Flush(FlushKind::Quit));
    auto aside = DamagedCopies(dir.path(), PreferenceStore::kFileName);
    // The count matters for the empty case: a missing copy would also read as no bytes, so the
    // comparison below would not notice it.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bad);
    PreferenceStore reread(dir.path(), options);
    // Loaded, not RestoredBackup: the flush left a store file that is valid by itself.
    EXPECT_EQ(reread.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(reread.GetInt("coins"), 121);
}

std::string CaseName(const ::testing::TestParamInfo<DamagedStore::ParamType>& info) {
    // Gives names such as "truncated_with_backup". GoogleTest needs them unique and made of
    // letters, digits and underscores, which the case names have to respect.
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) ? "_with_backup" : "_without_backup");
}

// Each kind of damage runs with and without a backup, so 15 kinds make 30 tests. A new entry in
// kCases is picked up by itself.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         CaseName);

TEST(DamagedStoreBackup, ADamagedBackupIsAlsoSetAsideNotReused) {
    TempFolder dir;
    PreferenceStore store(dir.path());
    // Three bytes are too few for a header, so both files fail to verify. Two files are set aside,
    // yet a single line is logged.
    WriteBytes(store.FilePath(), {1, 2, 3});
    WriteBytes(store.BackupPath(), {4, 5, 6});
    LogCapture log;
    EXPECT_EQ(store.Load(), LoadOutcome::ResetToDefaults);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(DamagedCopies(dir.path(), PreferenceStore::kFileName).size(), 1u);
    EXPECT_EQ(DamagedCopies(dir.path(), PreferenceStore::kBackupName).size(), 1u);
}

TEST(DamagedStoreBackup, AMissingStoreFileFallsBackToTheBackup) {
    TempFolder dir;
    PreferenceStore store(dir.path());
    WriteBytes(store.BackupPath(), EncodeStore(GoodValues()));
    LogCapture log;
    EXPECT_EQ(store.Load(), LoadOutcome::RestoredBackup);
    EXPECT_EQ(store.GetInt("coins"), 120);
    // The store is dirty though no value was set, because the restored values exist only in the
    // backup file until a flush.
    EXPECT_TRUE(store.IsDirty()) << "the next flush writes the store file again";
}

TEST(DamagedStoreBackup, RepeatedDamageKeepsEveryDamagedCopy) {
    TempFolder dir;
    for (int i = 0; i < 3; ++i) {
        PreferenceStore store(dir.path());
        // Nothing is flushed, so each round puts a new one-byte file where the last one was moved
        // away. Three copies at the end mean that each got a name of its own; a fixed name would
        // leave just one.
        WriteBytes(store.FilePath(), {uint8_t(i)});
        LogCapture log;
        store.Load();
    }
    EXPECT_EQ(DamagedCopies(dir.path(), PreferenceStore::kFileName).size(), 3u);
}

}  // namespace
}  // namespace engine
