/*
 * Gives each profile test its own folder, store and event bus, and builds the profile on top when
 * the test asks for it. The constructor installs the store but starts no profile, so a test can
 * first plant stored values and then call StartProfile. Restart rebuilds store and profile from
 * disk, while the bus and its recorders live on.
 */
#include "tests/game/profile/profile_fixture.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "game/hub/game_catalogues.h"
#include "game/profile/content_paths.h"

namespace parabola::testing {

TempFolder::TempFolder() {
    // The process id separates test processes running at once, and the counter separates folders
    // within one process.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("parabola_prefs_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code reports failure without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ProfileTest::ProfileTest() {
    // The catalogues stay loaded for the whole process, so later tests reuse them.
    if (!GameCatalogues::Current()) {
        auto error = LoadGameCatalogues(CatalogueDirectory());
        EXPECT_FALSE(error.has_value()) << *error;
    }
    store = std::make_unique<engine::PreferenceStore>(folder.path());
    store->Load();
    PlayerPrefManager::Install(store.get());
    events = std::make_unique<EventManager>();
}

ProfileTest::~ProfileTest() {
    // This body runs before the members are destroyed, so the manager lets go of the store while
    // it still exists.
    PlayerPrefManager::Install(nullptr);
}

void ProfileTest::StartProfile() {
    profile = std::make_unique<UserProfileController>();
    // The clock and switches must be set before Init, which reads them.
    profile->clock = [this] { return now; };
    profile->isRemoveDataTest = removeDataTest;
    profile->isInitDataTest = initDataTest;
    ProfileLinks links;
    links.prefs = prefs();
    links.events = events.get();
    auto catalogues = GameCatalogues::Current();
    links.dataShop = catalogues ? &catalogues->dataShop : nullptr;
    profile->Init(links);
}

void ProfileTest::Restart() {
    // The flush comes first because the new store sees only what is on disk.
    EndFrame();
    profile.reset();
    store = std::make_unique<engine::PreferenceStore>(folder.path());
    store->Load();
    PlayerPrefManager::Install(store.get());
    StartProfile();
}

void ProfileTest::Listen() {
    auto record = [this](SendEventOneInt& event, std::vector<int>& into) {
        event.Add(this, 1, [&into](int value) { into.push_back(value); });
    };
    record(events->SendUpdateUICoin, coinEvents);
    record(events->SendUpdateUIDiamond, diamondEvents);
    record(events->SendUpdateChestOpen, chestOpenEvents);
    record(events->SendUpdateCharacterOwn, ownEvents);
    record(events->SendGetNewAchivement, achivementEvents);
    record(events->SendUpdateAmountFreeChest, freeChestEvents);
    record(events->SendUpdateBirdsKill, birdsEvents);
}

}  // namespace parabola::testing
