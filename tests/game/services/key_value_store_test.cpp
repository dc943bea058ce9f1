// The services' stored values: the engine store behind the seam, and key names shared with
// the game's preference layout.
#include "game/services/key_value_store.h"

#include <gtest/gtest.h>

#include "engine/storage/preference_store.h"
#include "game/profile/pref_keys.h"
#include "game/services/ads_mine_controller.h"
#include "game/services/audio_assistant.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

TEST(ServiceKeys, MatchTheStoredLayout) {
    EXPECT_EQ(AudioAssistant::KEY_MUSIC_VOLUME, pref_key::kMusicVolume);
    EXPECT_EQ(AudioAssistant::KEY_SFX_VOLUME, pref_key::kSfxVolume);
    EXPECT_EQ(AudioAssistant::kKeyMusicMute, pref_key::kMusicMute);
    EXPECT_EQ(AudioAssistant::kKeyQuietMode, pref_key::kQuietMode);
    EXPECT_EQ(AdsMineController::keyClickedAds, pref_key::kClickedAds);
    EXPECT_EQ(AdsMineController::keyDateShow, pref_key::kDateShowAds);
    EXPECT_EQ(AdsMineController::kKeyNumberWin, pref_key::kNumberWin);
}

TEST(PreferenceStoreKeys, ReadsWritesAndFlushesThroughTheEngineStore) {
    testing_support::TempFolder dir;
    {
        engine::PreferenceStore store(dir.path());
        store.Load();
        PreferenceStoreKeys keys(store);
        EXPECT_FLOAT_EQ(keys.GetFloat("Music Volume", 0.4f), 0.4f);
        EXPECT_FALSE(keys.HasKey("quite_mod"));
        keys.SetInt("quite_mod", 1);
        keys.SetFloat("SFX Volume", 0.3f);
        keys.SetString("keyDateShowAds", "2026-12-23");
        keys.Flush();
        EXPECT_FALSE(store.IsDirty());
    }
    engine::PreferenceStore again(dir.path());
    again.Load();
    PreferenceStoreKeys keys(again);
    EXPECT_EQ(keys.GetInt("quite_mod", 0), 1);
    EXPECT_FLOAT_EQ(keys.GetFloat("SFX Volume", 1.0f), 0.3f);
    EXPECT_EQ(keys.GetString("keyDateShowAds", ""), "2026-12-23");
}

TEST(MemoryKeyValueStore, TypedReadsFallBackToTheDefault) {
    MemoryKeyValueStore store;
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a", 0), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("a", 2.5f), 2.5f) << "an int is not a float";
    EXPECT_EQ(store.GetString("missing", "d"), "d");
}

}  // namespace
}  // namespace parabola
