/*
 * Keeps typed preferences in a map and persists them as one encoded file plus a backup. Load
 * verifies the store file, falls back to the backup, and leaves the values empty when neither
 * verifies. Setters go through Put, which changes only memory, keeps a running count of the
 * encoded size and raises dirty_. Flush does the disk work: it turns the current file into the
 * backup, then replaces the file atomically. mainBytes_ links the two halves, holding a value only
 * while a verified or freshly written generation is on disk.
 */
#include "engine/storage/preference_store.h"

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"

namespace engine {
namespace {

// After these events the process may be stopped without another flush, so they force a sync even
// when the sync interval has not passed.
bool MustSync(FlushKind kind) {
    return kind == FlushKind::FocusLost || kind == FlushKind::Background || kind == FlushKind::Quit;
}

// A missing file has present and ok both false; a damaged or unreadable one has present true, ok
// false and the reason in problem. Load needs the difference to tell a first run from a loss.
struct Verified {
    bool present = false;  // a file was there
    bool ok = false;       // and it verified
    std::string problem;
    PreferenceMap values;
    std::vector<uint8_t> bytes;
};

// The size limit is handed to the read itself, so an oversized file never reaches the decoder. A
// failed read also counts as present, which makes Load move that file aside like a damaged one.
Verified ReadAndVerify(const std::filesystem::path& path, const StoreLimits& limits) {
    Verified v;
    FileRead read = ReadWholeFile(path, limits.maxFileBytes);
    if (read.status == ReadStatus::Missing) return v;
    v.present = true;
    if (read.status == ReadStatus::TooLarge) {
        v.problem = "file too large";
        return v;
    }
    if (read.status == ReadStatus::Failed) {
        v.problem = read.error;
        return v;
    }
    DecodedStore decoded = DecodeStore(read.bytes, limits);
    v.ok = decoded.ok;
    v.problem = std::move(decoded.problem);
    v.values = std::move(decoded.values);
    v.bytes = std::move(read.bytes);
    return v;
}

}  // namespace

namespace {
constexpr size_t kSpareEntries = 64;
constexpr size_t kSpareKeyBytes = 48;
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder, PreferenceStoreOptions options)
    : folder_(std::move(folder)), options_(std::move(options)) {
    spareEntries_.reserve(kSpareEntries);
    TopUpSpares();
}

// Makes map nodes ahead of time so that Put can add a key without allocating a node. Each node is
// built in a temporary map and extracted at once, which leaves that map empty, so the same filler
// key can be used every time.
void PreferenceStore::TopUpSpares() {
    PreferenceMap made;
    while (spareEntries_.size() < kSpareEntries) {
        auto node = made.extract(made.emplace(std::string(kSpareKeyBytes, 'k'), int32_t{0}).first);
        node.key().clear();  // keeps its room
        spareEntries_.push_back(std::move(node));
    }
}

std::chrono::steady_clock::time_point PreferenceStore::Now() const {
    return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

// Returns a phrase for the log line, on failure too; a failed rename leaves the file where it was.
// Two copies in the same second get the same stamp, so the second one ends in "-2". If exists()
// reports an error it returns false, which ends the search.
std::string PreferenceStore::SetAside(const std::filesystem::path& path) const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = path;
    aside += std::string(".damaged-") + stamp;
    // Never replace an earlier damaged copy: number the later ones.
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += std::string(".damaged-") + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) return "could not move it aside (" + ec.message() + ")";
    return "kept as " + aside.filename().string();
}

LoadOutcome PreferenceStore::Load() {
    values_.clear();
    mainBytes_.reset();
    dirty_ = false;
    if (IsMemoryOnly()) return LoadOutcome::Fresh;
    const StoreLimits& limits = options_.limits;
    Verified main = ReadAndVerify(FilePath(), limits);
    if (main.ok) {
        values_ = std::move(main.values);
        RecountBytes();
        // Tells Flush that the file on disk is good and may become the backup. When the store file
        // fails to verify this stays empty, so the next flush does not rotate over the backup that
        // was just restored.
        mainBytes_ = std::move(main.bytes);
        return LoadOutcome::Loaded;
    }

    std::string line = "preferences: ";
    if (main.present) {
        line += FilePath().filename().string() + " is damaged (" + main.problem + "), " +
                SetAside(FilePath());
    } else {
        line += FilePath().filename().string() + " is missing";
    }

    Verified backup = ReadAndVerify(BackupPath(), limits);
    LoadOutcome outcome;
    if (backup.ok) {
        values_ = std::move(backup.values);
        RecountBytes();
        dirty_ = true;  // the next flush writes a good store file again
        line += "; restored the backup";
        outcome = LoadOutcome::RestoredBackup;
    } else if (!main.present && !backup.present) {
        // Neither file exists, as on a first run, so the line built above is dropped without a
        // warning.
        return LoadOutcome::Fresh;
    } else {
        if (backup.present) {
            line +=
                "; the backup is damaged too (" + backup.problem + "), " + SetAside(BackupPath());
        } else {
            line += "; no backup";
        }
        line += "; starting from defaults";
        outcome = LoadOutcome::ResetToDefaults;
    }
    Log::Warning(line);
    return outcome;
}

// A key stored with another type gives the default, just like an absent key; nothing is converted.
int32_t PreferenceStore::GetInt(std::string_view key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
    return Put(key, value);
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    // A non-finite value also removes what was stored, so later reads give the default. An
    // overlong string, by contrast, leaves the old value in place.
    if (!std::isfinite(value)) {
        DeleteKey(key);
        return Refuse("value is not a finite number", key);
    }
    return Put(key, value);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (value.size() > options_.limits.maxStringBytes) return Refuse("string too long", key);
    return Put(key, std::string(value));
}

// Logs only the first refusal of this store object, with the key cut to 64 bytes, so a setter
// called repeatedly cannot flood the log. Returns false so callers can return its result directly.
bool PreferenceStore::Refuse(std::string_view why, std::string_view key) {
    if (!refusedSetLogged_) {
        refusedSetLogged_ = true;
        std::string shown(key.substr(0, 64));
        Log::Warning("preferences: refused to store \"" + shown + "\": " + std::string(why));
    }
    return false;
}

// All checks come before the first change, so a refused call leaves the map, the byte count and
// dirty_ as they were.
bool PreferenceStore::Put(std::string_view key, PreferenceValue value) {
    if (key.size() > options_.limits.maxKeyBytes) return Refuse("key too long", key);
    auto it = values_.find(key);
    // Adds the new entry, then takes off the one it replaces: at 100 bytes, swapping a 20-byte
    // entry for a 25-byte one gives 125, then 105. Only that final size is held against the limit.
    size_t newBytes = encodedBytes_ + EncodedEntryBytes(key, value);
    if (it != values_.end()) {
        // Writing the same value again does not mark the store dirty, so it causes no file write.
        if (it->second == value) return true;
        newBytes -= EncodedEntryBytes(key, it->second);
    }
    if (newBytes > options_.limits.maxFileBytes) return Refuse("store is full", key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else if (!spareEntries_.empty()) {
        // The find above proved the key absent, so this insert cannot collide. Assigning into the
        // cleared key reuses its room; a key longer than kSpareKeyBytes may still allocate.
        PreferenceMap::node_type node = std::move(spareEntries_.back());
        spareEntries_.pop_back();
        node.key().assign(key);
        node.mapped() = std::move(value);
        values_.insert(std::move(node));
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    encodedBytes_ = newBytes;
    dirty_ = true;
    return true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.count(key) > 0;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // The entry's size depends on its value, so it must be subtracted before the erase invalidates
    // the iterator.
    encodedBytes_ -= EncodedEntryBytes(key, it->second);
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    encodedBytes_ = kStoreHeaderBytes;
    dirty_ = true;
}

void PreferenceStore::RecountBytes() {
    encodedBytes_ = kStoreHeaderBytes;
    for (const auto& [key, value] : values_)
        encodedBytes_ += EncodedEntryBytes(key, value);
}

// Returns true when nothing is left to do or the save succeeded. On failure dirty_ and unsynced_
// keep their values, so a later call tries again.
bool PreferenceStore::Flush(FlushKind kind) {
    if (IsMemoryOnly()) {
        dirty_ = false;
        return true;
    }
    auto now = Now();
    // With an interval of 30 s and the last sync 12 s ago, an ordinary flush still writes the file
    // but leaves the sync for later, recorded in unsynced_.
    bool sync = MustSync(kind) || now - lastSync_ >= options_.syncInterval;
    std::string error;
    if (!dirty_) {
        // No new values, but an earlier write may not have been synced; once a sync is due, only
        // that is done.
        if (!(sync && unsynced_)) return true;
        error = SyncFile(FilePath());
    } else {
        TopUpSpares();  // a write allocates anyway
        std::vector<uint8_t> bytes = EncodeStore(values_);
        // The generation on disk becomes the backup before the new one replaces it, so a
        // damaged store file loses at most this flush. With no good generation on disk yet,
        // the new one is also the backup when there is none.
        bool rotate = mainBytes_.has_value();
        std::string backupError = rotate ? RotateBackup(sync) : std::string();
        error = ReplaceFileAtomically(FilePath(), bytes, sync);
        if (error.empty()) {
            // After a restore from the backup, rotate is false but the backup exists, so it stays
            // untouched until a later flush rotates.
            if (!rotate && !std::filesystem::exists(BackupPath())) {
                backupError = ReplaceFileAtomically(BackupPath(), bytes, sync);
            }
            // A backup failure is only logged, once per store object; the flush still succeeds
            // because the store file itself was written.
            if (!backupError.empty() && !backupFailureLogged_) {
                backupFailureLogged_ = true;
                Log::Warning("preferences: backup not saved: " + backupError);
            }
            mainBytes_ = std::move(bytes);
        }
    }
    if (!error.empty()) {
        lastError_ = error;
        if (!writeFailureLogged_) {
            writeFailureLogged_ = true;
            Log::Error("preferences: could not save (" + error + "); will retry");
        }
        return false;
    }
    dirty_ = false;
    unsynced_ = !sync;
    if (sync) lastSync_ = now;
    lastError_.clear();
    // Re-arms the error log, so a new run of failures is reported once again.
    writeFailureLogged_ = false;
    return true;
}

// Needs mainBytes_ to hold a value, which Flush checks before calling.
std::string PreferenceStore::RotateBackup(bool sync) {
    // A hard link makes the verified store file the backup without copying it; the store file
    // is only ever replaced by rename, never rewritten in place, so the linked bytes stay as
    // they are. Where links are not possible, the remembered bytes are written instead.
    std::filesystem::path staged = BackupPath();
    // link() fails if its target name exists, so a leftover staged file is removed first. One can
    // remain because rename() does nothing when both names already refer to the same file, as on a
    // retry after the store write failed.
    staged += ".tmp";
    ::unlink(staged.c_str());
    if (::link(FilePath().c_str(), staged.c_str()) == 0) {
        if (::rename(staged.c_str(), BackupPath().c_str()) == 0) return {};
        ::unlink(staged.c_str());
    }
    return ReplaceFileAtomically(BackupPath(), *mainBytes_, sync);
}

std::filesystem::path PreferenceStore::DefaultFolder() {
    std::filesystem::path folder;
    const char* over = std::getenv("PARABOLA_DATA_DIR");
    // An empty variable counts as unset.
    if (over && *over) {
        folder = over;
    } else if (char* pref = SDL_GetPrefPath("parabola", "parabola")) {
        folder = pref;
        SDL_free(pref);
    } else {
        Log::Warning(std::string("preferences: no preference folder (") + SDL_GetError() +
                     "); using the working folder");
        folder = ".";
    }
    std::error_code ec;
    // An error here is ignored and the folder is returned regardless; an unusable one shows up
    // when files are read or written.
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace engine
