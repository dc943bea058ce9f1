// A preference store in a fresh temporary folder, installed as the game's store, and a profile
// wired to it with a bus and the shipped catalogues. The clock is the test's to move.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/storage/preference_store.h"
#include "game/foundation/event_manager.h"
#include "game/profile/moment.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/user_profile_controller.h"

namespace parabola::testing {

// A unique empty folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class ProfileTest : public ::testing::Test {
  protected:
    ProfileTest();
    ~ProfileTest() override;

    // Drops the in-memory store and profile and opens both again from the folder, as a new
    // start of the game would (after the frame-end flush).
    void Restart();
    // A new profile over the current store, initialised now.
    void StartProfile();
    // Records every event of the bus the profile raises.
    void Listen();

    PlayerPrefManager prefs() { return PlayerPrefManager(*store); }
    void EndFrame() { store->Flush(engine::FlushKind::EndOfFrame); }

    TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<EventManager> events;
    std::unique_ptr<UserProfileController> profile;
    Moment now = LocalMoment(2026, 3, 10, 12);
    bool removeDataTest = false;
    bool initDataTest = false;

    std::vector<int> coinEvents, diamondEvents, chestOpenEvents, ownEvents, achivementEvents,
        freeChestEvents, birdsEvents;
};

}  // namespace parabola::testing
