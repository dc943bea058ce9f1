// The backup always holds the generation before the one in the store file, so a store file
// damaged after any flush loses that flush at most.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

void Scribble(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "not a store at all";
}

TEST(BackupGeneration, ADamagedStoreFileLosesOnlyTheLastFlushWhateverTheFlushKind) {
    // Every frame's flush rotates, not only the moments the game may not come back from.
    for (FlushKind kind : {FlushKind::EndOfFrame, FlushKind::Explicit, FlushKind::Quit}) {
        TempFolder dir;
        {
            PreferenceStore store(dir.path());
            store.Load();
            for (int32_t generation = 1; generation <= 12; ++generation) {
                store.SetInt("coins", generation * 10);
                store.SetString("last", "generation " + std::to_string(generation));
                ASSERT_TRUE(store.Flush(kind));
            }
        }
        Scribble(dir / PreferenceStore::kFileName);
        LogCapture log;
        PreferenceStore again(dir.path());
        ASSERT_EQ(again.Load(), LoadOutcome::RestoredBackup);
        EXPECT_EQ(again.GetInt("coins"), 110);
        EXPECT_EQ(again.GetString("last"), "generation 11");
    }
}

TEST(BackupGeneration, SessionsInARowKeepTheBackupOneFlushBehind) {
    TempFolder dir;
    for (int32_t session = 1; session <= 3; ++session) {
        PreferenceStore store(dir.path());
        store.Load();
        store.SetInt("wins", session);
        ASSERT_TRUE(store.Flush(FlushKind::EndOfFrame));
    }
    PreferenceStore backupOnly(dir.path());
    std::filesystem::remove(dir / PreferenceStore::kFileName);
    LogCapture log;
    ASSERT_EQ(backupOnly.Load(), LoadOutcome::RestoredBackup);
    EXPECT_EQ(backupOnly.GetInt("wins"), 2) << "the session before the last one, not the first";
}

TEST(BackupGeneration, TheFirstEverFlushIsItsOwnBackupAndARestoredBackupIsNotOverwritten) {
    TempFolder dir;
    {
        PreferenceStore store(dir.path());
        store.Load();
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Flush(FlushKind::EndOfFrame));
        EXPECT_TRUE(std::filesystem::exists(store.BackupPath()));
        store.SetInt("coins", 6);
        ASSERT_TRUE(store.Flush(FlushKind::EndOfFrame));
    }
    Scribble(dir / PreferenceStore::kFileName);
    {
        LogCapture log;
        PreferenceStore store(dir.path());
        ASSERT_EQ(store.Load(), LoadOutcome::RestoredBackup);
        EXPECT_EQ(store.GetInt("coins"), 5);
        store.SetInt("coins", 7);
        ASSERT_TRUE(store.Flush(FlushKind::EndOfFrame));
    }
    // The store file written after the restore is new; the backup is still the restored one.
    Scribble(dir / PreferenceStore::kFileName);
    LogCapture log;
    PreferenceStore store(dir.path());
    ASSERT_EQ(store.Load(), LoadOutcome::RestoredBackup);
    EXPECT_EQ(store.GetInt("coins"), 5);
}

}  // namespace
}  // namespace engine
