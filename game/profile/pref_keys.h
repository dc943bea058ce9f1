// Every key the game keeps in the preference store, with its type, the value a read of an absent
// key gives, and the module whose logic owns it. Patterns with "{0}" are filled through
// FillKey (player_pref_manager.h). The profile's own keys are reached through PlayerPrefManager;
// the others are read and written directly by their owners with these names and defaults.
#pragma once

#include <array>
#include <string_view>

namespace parabola {

// Profile values, stored under "keyDataUser{0}" filled with the member's *name*.
enum class USER_DATA_SIMPLE : int {
    COIN = 0,
    DIAMOND = 1,
    DAY_PLAY = 2,
    DAY_REWARDED = 3,
    ID_PLANE_MAIN_SELECT = 4,  // never stored
    ID_PLAYER = 7,             // never stored
    AMOUNT_OPEN_CHEST = 8,
    TIME_GO_TO_LOBBY = 9,
    TOTAL_DAMAGE_CREATE = 10,
    AMOUNT_FREE_CHEST = 11,
    AMOUNT_BIRDS_KILL = 12,
    AMOUNT_APPLE_KILL = 13,
    WATCHED_VIDEO_TO_CLAIM_CHARACTER = 14,
    RECORD_BIRD = 16,
    RECORD_APPLE = 17,
};

// The member's name ("COIN"); empty for a value that has no name.
std::string_view UserDataName(USER_DATA_SIMPLE member);
// Default of a profile value: 1 for DAY_PLAY, 0 for the rest.
int UserDataDefault(USER_DATA_SIMPLE member);

// The profile values that have a key of their own, in declaration order.
inline constexpr std::array<USER_DATA_SIMPLE, 13> kStoredUserData = {
    USER_DATA_SIMPLE::COIN,
    USER_DATA_SIMPLE::DIAMOND,
    USER_DATA_SIMPLE::DAY_PLAY,
    USER_DATA_SIMPLE::DAY_REWARDED,
    USER_DATA_SIMPLE::AMOUNT_OPEN_CHEST,
    USER_DATA_SIMPLE::TIME_GO_TO_LOBBY,
    USER_DATA_SIMPLE::TOTAL_DAMAGE_CREATE,
    USER_DATA_SIMPLE::AMOUNT_FREE_CHEST,
    USER_DATA_SIMPLE::AMOUNT_BIRDS_KILL,
    USER_DATA_SIMPLE::AMOUNT_APPLE_KILL,
    USER_DATA_SIMPLE::WATCHED_VIDEO_TO_CLAIM_CHARACTER,
    USER_DATA_SIMPLE::RECORD_BIRD,
    USER_DATA_SIMPLE::RECORD_APPLE,
};

enum class PrefType { Int, Float, String, Moment };

struct PrefKeyInfo {
    std::string_view key;  // a pattern when it holds "{0}"
    PrefType type;
    std::string_view defaultText;  // "absent" when a read of a missing key means "not set"
    std::string_view owner;
};

namespace pref_key {

// Profile collections and flags (owner: the user profile, unless noted).
inline constexpr std::string_view kDataUserSimple = "keyDataUser{0}";
inline constexpr std::string_view kLobbyUnlock = "keyLobbyUnlock{0}";
inline constexpr std::string_view kSettingMusic = "keySettingMusic";
inline constexpr std::string_view kSettingSound = "keySettingSound";
inline constexpr std::string_view kQuantityCharacter = "keyQuantityCharacter{0}";
inline constexpr std::string_view kQuantityAchivement = "keyQuantityAchivement{0}";
inline constexpr std::string_view kQuantityDailyQuest = "keyQuantityDailyQuest{0}";
inline constexpr std::string_view kFirstTimePlay = "KeyFirstTimePlayGame";
inline constexpr std::string_view kFirstTimeUpdateGame = "KeyFirstTimeUpdate{0}";
inline constexpr std::string_view kTutWeapon = "keyTutWeapon{0}";

// Daily quests.
inline constexpr std::string_view kDailyQuestPoint = "DailyQuestPoint";
inline constexpr std::string_view kDailyQuestReceiveLevel = "DailyQuestReceiveLevel";
inline constexpr int kDailyQuestReceiveLevelDefault = -1;
inline constexpr std::string_view kDailyQuestReceived = "DailyQuestReceived{0}";
// Claimed flag of each point gift, by the gift's index: gifts are claimed one by one.
inline constexpr std::string_view kDailyQuestGiftReceived = "DailyQuestGiftReceived{0}";

// Chests. The table entry drawn for the chest being opened, stored before its animation runs
// and cleared when the reward is paid; -1 when no chest is open.
inline constexpr std::string_view kPendingChest = "KEY_PENDING_CHEST";
inline constexpr int kPendingChestNone = -1;

// Timers and days.
inline constexpr std::string_view kSaveDay = "KeySaveDay";
// The local date (yyyymmdd) of that moment as it read then, so a new time zone moves nothing.
inline constexpr std::string_view kSaveDayDate = "KeySaveDayDate";
inline constexpr std::string_view kCheckDayOpenChest = "KEY_CHECK_DAY_OPEN_CHEST";
// The year of that day, so the same day of another year is a new day.
inline constexpr std::string_view kCheckYearOpenChest = "KEY_CHECK_YEAR_OPEN_CHEST";
inline constexpr std::string_view kRegenFreeChest = "KEY_REGEN_FREE_CHEST";
inline constexpr std::string_view kRegenWatchVideoLobby = "KEY_REGEN_WATCH_VIDEO_LOBBY";
inline constexpr std::string_view kCheckIsCounter = "KEY_CHECK_IS_COUNTER";
inline constexpr std::string_view kCheckIsCounterVideoLobby = "KEY_CHECK_IS_COUNTER_VIDEO_LOBBY";

// Lobby, tutorial and prompts.
// The last local day the daily reward was offered on (yyyymmdd, as it read then).
inline constexpr std::string_view kDailyRewardOffered = "KEY_DAILY_REWARD_OFFERED_DATE";
inline constexpr std::string_view kIsVideoAvailable = "KEY_IS_VIDEO_AVAILABLE";
inline constexpr int kIsVideoAvailableDefault = 1;
inline constexpr std::string_view kFirstTimeTutorial = "KEY_FIRST_TIME_TUTORIAL";
inline constexpr int kFirstTimeTutorialDefault = 1;
inline constexpr std::string_view kTutoProgress = "KEY_TUTO_PROGRESS";
inline constexpr std::string_view kCheckShowedRate = "KEY_CHECK_SHOWED_RATE";
inline constexpr std::string_view kTimeCheckTryHero = "KEY_TIME_CHECK_TRY_HERO";
inline constexpr std::string_view kEndGameShowAdsSkip = "KEY_END_GAME_SHOW_ADS_SKIP";

// Matches and the computer opponent.
inline constexpr std::string_view kNumberWin = "numberWin";
inline constexpr std::string_view kShowAds = "keyShowAds";
inline constexpr std::string_view kWinComboOffline = "winComboOffline";
inline constexpr std::string_view kLoseComboOffline = "loseComboOffline";
inline constexpr std::string_view kWinComboOnline = "winComboOnline";
inline constexpr std::string_view kLoseComboOnline = "loseComboOnline";

// Audio.
inline constexpr std::string_view kMusicVolume = "Music Volume";
inline constexpr float kMusicVolumeDefault = 0.4f;
inline constexpr std::string_view kSfxVolume = "SFX Volume";
inline constexpr float kSfxVolumeDefault = 1.0f;
inline constexpr std::string_view kMusicMute = "music_mute";
inline constexpr std::string_view kQuietMode = "quite_mod";

// The desktop window (owner: the app): its last windowed size in points and full screen.
inline constexpr std::string_view kWindowWidth = "window_width";
inline constexpr std::string_view kWindowHeight = "window_height";
inline constexpr std::string_view kWindowFullscreen = "window_fullscreen";

// House advert.
inline constexpr std::string_view kClickedAds = "keyClickedAds";
inline constexpr std::string_view kDateShowAds = "keyDateShowAds";
inline constexpr std::string_view kDateShowAdsDefault = "0";

}  // namespace pref_key

// The whole layout, for tools and for the check that no two owners share a key.
inline constexpr std::array<PrefKeyInfo, 45> kPrefKeyTable = {{
    {pref_key::kDataUserSimple, PrefType::Int, "0 (DAY_PLAY: 1)", "profile"},
    {pref_key::kLobbyUnlock, PrefType::Int, "absent", "profile"},
    {pref_key::kSettingMusic, PrefType::Int, "0", "profile (settings)"},
    {pref_key::kSettingSound, PrefType::Int, "0", "profile (settings)"},
    {pref_key::kQuantityCharacter, PrefType::Int, "0", "profile"},
    {pref_key::kQuantityAchivement, PrefType::Int, "0", "profile"},
    {pref_key::kQuantityDailyQuest, PrefType::Int, "0", "profile (daily quests)"},
    {pref_key::kFirstTimePlay, PrefType::Int, "0", "profile"},
    {pref_key::kFirstTimeUpdateGame, PrefType::Int, "absent", "profile"},
    {pref_key::kTutWeapon, PrefType::Int, "0", "tutorials"},
    {pref_key::kDailyQuestPoint, PrefType::Int, "0", "daily quests"},
    {pref_key::kDailyQuestReceiveLevel, PrefType::Int, "-1", "daily quests"},
    {pref_key::kDailyQuestReceived, PrefType::Int, "0", "daily quests"},
    {pref_key::kDailyQuestGiftReceived, PrefType::Int, "0", "daily quests"},
    {pref_key::kPendingChest, PrefType::Int, "-1", "chests"},
    {pref_key::kSaveDay, PrefType::Moment, "absent", "timers"},
    {pref_key::kSaveDayDate, PrefType::Int, "absent", "timers"},
    {pref_key::kCheckDayOpenChest, PrefType::Int, "absent", "timers"},
    {pref_key::kCheckYearOpenChest, PrefType::Int, "absent", "timers"},
    {pref_key::kRegenFreeChest, PrefType::Moment, "absent", "timers"},
    {pref_key::kRegenWatchVideoLobby, PrefType::Moment, "absent", "timers"},
    {pref_key::kCheckIsCounter, PrefType::Int, "0", "timers"},
    {pref_key::kCheckIsCounterVideoLobby, PrefType::Int, "0", "timers"},
    {pref_key::kDailyRewardOffered, PrefType::Int, "absent", "daily reward"},
    {pref_key::kIsVideoAvailable, PrefType::Int, "1", "lobby"},
    {pref_key::kFirstTimeTutorial, PrefType::Int, "1", "tutorials"},
    {pref_key::kTutoProgress, PrefType::Int, "0", "tutorials"},
    {pref_key::kCheckShowedRate, PrefType::Int, "absent", "settings and rating"},
    {pref_key::kTimeCheckTryHero, PrefType::Int, "0", "try-a-hero"},
    {pref_key::kEndGameShowAdsSkip, PrefType::Int, "0", "match result"},
    {pref_key::kNumberWin, PrefType::Int, "0", "match controller"},
    {pref_key::kShowAds, PrefType::Int, "0", "match controller, adverts"},
    {pref_key::kWinComboOffline, PrefType::Int, "0", "match controller"},
    {pref_key::kLoseComboOffline, PrefType::Int, "0", "match controller"},
    {pref_key::kWinComboOnline, PrefType::Int, "0", "match controller"},
    {pref_key::kLoseComboOnline, PrefType::Int, "0", "match controller"},
    {pref_key::kMusicVolume, PrefType::Float, "0.4", "audio"},
    {pref_key::kSfxVolume, PrefType::Float, "1.0", "audio"},
    {pref_key::kMusicMute, PrefType::Int, "0", "audio"},
    {pref_key::kQuietMode, PrefType::Int, "0", "audio"},
    {pref_key::kWindowWidth, PrefType::Int, "absent", "app (window)"},
    {pref_key::kWindowHeight, PrefType::Int, "absent", "app (window)"},
    {pref_key::kWindowFullscreen, PrefType::Int, "0", "app (window)"},
    {pref_key::kClickedAds, PrefType::Int, "0", "house advert"},
    {pref_key::kDateShowAds, PrefType::String, "0", "house advert"},
}};

}  // namespace parabola
