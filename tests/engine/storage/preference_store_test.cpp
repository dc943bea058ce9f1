/*
 * Runs the preference store through its life: typed reads and writes in memory, a flush to disk,
 * and a reload by a second store on the same folder. That second store shares nothing with the
 * first but the files, so what it reads must have been written. Other tests push against the size
 * limits, make the folder unwritable, or give no folder at all. The dirty flag ties these
 * together: a change sets it, a successful flush clears it, and a failed one leaves it set for the
 * next try.
 */
#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

TEST(PreferenceStore, TypedValuesAreVisibleAtOnceAndPresenceIsExact) {
    TempFolder dir;
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.Load(), LoadOutcome::Fresh);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    EXPECT_FALSE(store.IsDirty());

    store.SetInt("coins", 0);  // zero is a value, not absence
    store.SetFloat("Music Volume", 0.4f);
    store.SetString("keyDateShowAds", "");
    EXPECT_TRUE(store.HasKey("coins"));
    EXPECT_TRUE(store.HasKey("keyDateShowAds"));
    EXPECT_EQ(store.GetInt("coins", 7), 0);
    EXPECT_FLOAT_EQ(store.GetFloat("Music Volume", 1.0f), 0.4f);
    // The stored empty string wins over the default "0", as a present key counts whatever its
    // value.
    EXPECT_EQ(store.GetString("keyDateShowAds", "0"), "");
    EXPECT_TRUE(store.IsDirty());

    // A read of another type gives the caller's default; a write replaces the type.
    EXPECT_EQ(store.GetInt("Music Volume", -1), -1);
    // The key holds the integer 0, which is not converted to "0".
    EXPECT_EQ(store.GetString("coins", "x"), "x");
    store.SetString("coins", "many");
    EXPECT_EQ(store.GetInt("coins", -2), -2);
    EXPECT_EQ(store.GetString("coins"), "many");

    store.DeleteKey("coins");
    EXPECT_FALSE(store.HasKey("coins"));
    // Deleting an absent key has to be harmless.
    store.DeleteKey("never there");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Music Volume"));
    EXPECT_FALSE(store.HasKey("keyDateShowAds"));
}

TEST(PreferenceStore, FlushedValuesSurviveReloadWithExactTypes) {
    TempFolder dir;
    {
        PreferenceStore store(dir.path());
        store.Load();
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetFloat("f", -0.125f);
        // The explicit length keeps all four bytes; without it the string would end at the
        // embedded zero. The 0xff byte is not valid UTF-8, so strings must survive as raw bytes.
        store.SetString("s", std::string("a\0b\xff", 4));
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        // Set and deleted before the same flush, so the key must not reach the file.
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Flush(FlushKind::Quit));
        EXPECT_FALSE(store.IsDirty());
        EXPECT_TRUE(std::filesystem::exists(store.BackupPath()));
        // The temporary file must not outlive a successful flush.
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.dat.tmp"));
    }
    PreferenceStore again(dir.path());
    ASSERT_EQ(again.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int32_t>::max());
    // -0.125 is a power of two and exact in a float, so plain equality is fair.
    EXPECT_EQ(again.GetFloat("f"), -0.125f);
    EXPECT_EQ(again.GetString("s"), std::string("a\0b\xff", 4));
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_FALSE(again.IsDirty());
}

TEST(PreferenceStore, OutsizedInputIsRefusedAndNonFiniteFloatsReadAsAbsent) {
    TempFolder dir;
    PreferenceStoreOptions options;
    // Small caps bring the limits within reach: the 13-byte key below exceeds 8, a string of 16
    // bytes just fits and one of 17 does not.
    options.limits.maxKeyBytes = 8;
    options.limits.maxStringBytes = 16;
    options.limits.maxFileBytes = 200;
    PreferenceStore store(dir.path(), options);
    store.Load();
    LogCapture log;

    EXPECT_FALSE(store.SetInt("much too long", 1));
    EXPECT_FALSE(store.HasKey("much too long"));
    EXPECT_TRUE(store.SetString("s", std::string(16, 'x')));
    EXPECT_FALSE(store.SetString("s", std::string(17, 'x')));
    EXPECT_EQ(store.GetString("s"), std::string(16, 'x'));  // the old value stays

    store.SetFloat("vol", 0.5f);
    // Unlike an outsized string, a non-finite float also drops the old value: 0.5 is gone
    // afterwards and reads fall back to the default.
    EXPECT_FALSE(store.SetFloat("vol", std::nanf("")));
    EXPECT_FALSE(store.HasKey("vol"));
    EXPECT_FALSE(store.SetFloat("vol", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(store.GetFloat("vol", 0.25f), 0.25f);

    // Fill up to the file cap: the store refuses what would not fit in a loadable file.
    int stored = 0;
    // "k0" to "k99" all fit the key limit, so refusals here come from the 200-byte file cap.
    for (int i = 0; i < 100; ++i) {
        if (store.SetInt("k" + std::to_string(i), i)) ++stored;
    }
    EXPECT_GT(stored, 0);
    EXPECT_LT(stored, 100);
    // One line covers all the refusals above, whatever their reason.
    EXPECT_EQ(log.lines.size(), 1u) << "refusals are logged once";
    ASSERT_TRUE(store.Flush());
    // Reloading under the same limits shows that what the store accepted also fits a file it can
    // read.
    PreferenceStore again(dir.path(), options);
    EXPECT_EQ(again.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(again.GetInt("k0", -1), 0);
}

TEST(PreferenceStore, RefusedWriteIsReportedLoggedOnceAndRetried) {
    TempFolder dir;
    // A subfolder can be removed and replaced while the outer temporary folder stays.
    std::filesystem::path folder = dir / "data";
    std::filesystem::create_directory(folder);
    PreferenceStore store(folder);
    store.Load();
    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Flush());

    // The folder disappears and a file takes its place: every write now fails, even as root.
    std::filesystem::remove_all(folder);
    std::ofstream(folder.string()) << "in the way";
    LogCapture log;
    store.SetInt("coins", 6);
    EXPECT_FALSE(store.Flush(FlushKind::EndOfFrame));
    EXPECT_FALSE(store.Flush(FlushKind::Quit));
    EXPECT_FALSE(store.LastError().empty());
    // The failed flushes keep both the value and the dirty flag, which the retry below depends on.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_EQ(log.lines.size(), 1u);

    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    // Nothing is set in between, so the pending change alone makes this flush write.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());
    PreferenceStore again(folder);
    EXPECT_EQ(again.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(again.GetInt("coins"), 6);
}

TEST(PreferenceStore, FlushWithoutChangesLeavesTheFileAlone) {
    TempFolder dir;
    PreferenceStore store(dir.path());
    store.Load();
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(store.FilePath())) << "nothing to write yet";
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush(FlushKind::EndOfFrame));
    // Removing the file behind the store's back exposes a needless write: if the next flush wrote
    // anything, the file would be back.
    std::filesystem::remove(store.FilePath());
    EXPECT_TRUE(store.Flush(FlushKind::EndOfFrame));
    EXPECT_FALSE(std::filesystem::exists(store.FilePath()));
    store.SetInt("a", 1);  // same value: not a change
    EXPECT_FALSE(store.IsDirty());
}

TEST(PreferenceStore, AStoreWithoutAFolderKeepsValuesInMemoryAndWritesNothing) {
    TempFolder dir;
    // The working directory belongs to the whole process, so it is put back before later tests run
    // and before the temporary folder goes away.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());  // where a relative file name would land
    {
        PreferenceStore store{std::filesystem::path{}};
        EXPECT_TRUE(store.IsMemoryOnly());
        EXPECT_EQ(store.Load(), LoadOutcome::Fresh);
        store.SetInt("coins", 120);
        // Without a folder a flush still succeeds and clears the dirty flag, so callers need no
        // special case.
        for (FlushKind kind : {FlushKind::EndOfFrame, FlushKind::Quit})
            EXPECT_TRUE(store.Flush(kind));
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(store.GetInt("coins"), 120);
    }
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(PreferenceStore, DefaultFolderHonoursTheOverride) {
    TempFolder dir;
    std::filesystem::path wanted = dir / "nested" / "data";
    const char* old = std::getenv("PARABOLA_DATA_DIR");
    // Copied at once, because setenv may invalidate the pointer getenv returned. The pointer is
    // still tested for null later, which tells an unset variable from an empty one.
    std::string saved = old ? old : "";
    ::setenv("PARABOLA_DATA_DIR", wanted.c_str(), 1);
    EXPECT_EQ(PreferenceStore::DefaultFolder(), wanted);
    // Neither "nested" nor "data" existed, so the call has to create the whole path.
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    if (old) {
        ::setenv("PARABOLA_DATA_DIR", saved.c_str(), 1);
    } else {
        ::unsetenv("PARABOLA_DATA_DIR");
    }
}

}  // namespace
}  // namespace engine
