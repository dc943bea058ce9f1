// The preference store: a flat map from string keys to int32, float or string values, kept in
// memory and made durable by Flush(). The file carries a version and a checksum; a damaged file
// is set aside under a timestamped name and the last good backup (or the defaults) is used.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/store_format.h"

namespace engine {

// Why a flush happens. The last three are moments the process may not come back from, so they
// always force the data to the disk; the others do so at most every syncInterval.
enum class FlushKind { EndOfFrame, Explicit, FocusLost, Background, Quit };

enum class LoadOutcome {
    Fresh,            // no store file yet
    Loaded,           // the store file verified
    RestoredBackup,   // the store file was missing or damaged; the backup verified
    ResetToDefaults,  // the store file and the backup were damaged; starting empty
};

struct PreferenceStoreOptions {
    StoreLimits limits;
    std::chrono::milliseconds syncInterval{3000};
    // Monotonic clock for the sync interval; tests may inject their own.
    std::function<std::chrono::steady_clock::time_point()> clock;
};

class PreferenceStore {
  public:
    static constexpr const char* kFileName = "prefs.dat";
    static constexpr const char* kBackupName = "prefs.bak";

    // An empty folder makes a memory-only store: it loads nothing and its flushes write
    // nothing (throwaway profiles for soak runs and their replays).
    explicit PreferenceStore(std::filesystem::path folder, PreferenceStoreOptions options = {});

    // Reads the store file from the folder. Call once before use; a store that was never
    // loaded starts empty and its first flush writes a new file.
    LoadOutcome Load();

    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;

    // A set is visible to the next get at once. It is refused (false, logged once) when the key
    // or the string is over its cap or the store would outgrow its file cap. A float that is
    // not finite removes the key, so it reads as absent.
    bool SetInt(std::string_view key, int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // Every value held (a recording's copy of the profile).
    const PreferenceMap& values() const { return values_; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store if anything changed. False when the write was refused; the values
    // stay in memory, the store stays dirty and the next flush retries.
    bool Flush(FlushKind kind = FlushKind::Explicit);
    bool IsDirty() const { return dirty_; }
    const std::string& LastError() const { return lastError_; }

    const std::filesystem::path& Folder() const { return folder_; }
    bool IsMemoryOnly() const { return folder_.empty(); }
    std::filesystem::path FilePath() const { return folder_ / kFileName; }
    std::filesystem::path BackupPath() const { return folder_ / kBackupName; }

    // PARABOLA_DATA_DIR when set, else SDL's per-user preference folder. Created if missing.
    static std::filesystem::path DefaultFolder();

  private:
    bool Put(std::string_view key, PreferenceValue value);
    void TopUpSpares();
    bool Refuse(std::string_view why, std::string_view key);
    std::chrono::steady_clock::time_point Now() const;
    std::string SetAside(const std::filesystem::path& path) const;
    void RecountBytes();
    std::string RotateBackup(bool sync);

    std::filesystem::path folder_;
    PreferenceStoreOptions options_;
    PreferenceMap values_;
    // Map entries made ahead (with room for a long key), taken by a key set for the first time:
    // a counter a match starts keeping (a quest, an achievement) costs no allocation then.
    std::vector<PreferenceMap::node_type> spareEntries_;
    // The bytes of the verified generation now in the store file; none when that file is
    // missing, damaged or not yet written by this store.
    std::optional<std::vector<uint8_t>> mainBytes_;
    size_t encodedBytes_ = kStoreHeaderBytes;
    bool dirty_ = false;
    bool unsynced_ = false;  // the last write reached the file but not yet the disk
    bool writeFailureLogged_ = false;
    bool backupFailureLogged_ = false;
    bool refusedSetLogged_ = false;
    std::chrono::steady_clock::time_point lastSync_{};
    std::string lastError_;
};

}  // namespace engine
