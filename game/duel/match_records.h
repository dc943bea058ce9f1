// The stored counters a match reads and writes ("numberWin", the streak keys, "keyShowAds", the
// weapon-tutorial flags), behind a small interface: the game's preference store backs it, and
// tests install an in-memory record instead.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace parabola {

namespace match_keys {
inline constexpr std::string_view kNumberWin = "numberWin";
inline constexpr std::string_view kKeyShowAds = "keyShowAds";
inline constexpr std::string_view kWinComboOffline = "winComboOffline";
inline constexpr std::string_view kLoseComboOffline = "loseComboOffline";
inline constexpr std::string_view kWinComboOnline = "winComboOnline";
inline constexpr std::string_view kLoseComboOnline = "loseComboOnline";
// "keyTutWeapon{index}": 1 once the weapon tutorial with that IndexTutorial was completed.
std::string TutWeapon(int indexTutorial);
}  // namespace match_keys

class MatchRecords {
  public:
    virtual ~MatchRecords() = default;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    // Makes the written values durable (a no-op in memory).
    virtual void Save() = 0;

    bool GetTutWeapon(int indexTutorial) const {
        return GetInt(match_keys::TutWeapon(indexTutorial)) != 0;
    }
    void SetTutWeapon(int indexTutorial) { SetInt(match_keys::TutWeapon(indexTutorial), 1); }
};

// Keeps the values for the run only.
class InMemoryMatchRecords : public MatchRecords {
  public:
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    void Save() override { ++saveCount; }
    int saveCount = 0;  // how often the match asked to save

  private:
    std::map<std::string, int, std::less<>> values_;
};

// The game's preference store (PlayerPrefManager::Current()). The store is flushed at the end
// of every frame anyway; Save makes the match's counters durable at once.
class StoredMatchRecords : public MatchRecords {
  public:
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    void Save() override;
};

// The records the match uses: the installed ones, or the preference store.
MatchRecords& CurrentMatchRecords();
// Installs the records to use (not owned); nullptr goes back to the preference store.
void InstallMatchRecords(MatchRecords* records);

// Sets the records as a player with `wins` won matches and no streak would have them: the
// weapon tutorials are done once there is a win. Soak runs and their replays start from here.
void StartRecordsAt(MatchRecords& records, int wins);

}  // namespace parabola
