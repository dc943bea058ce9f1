/*
 * Maps a profile value's enum member to the text that completes its store key and to the number a
 * read of an absent key gives. Both are plain lookups without state, and neither touches the
 * store.
 */
#include "game/profile/pref_keys.h"

namespace parabola {

// The text becomes part of a saved key: "COIN" fills the pattern to "keyDataUserCOIN". Changing a
// string here would leave the values already saved under the old key unread.
std::string_view UserDataName(USER_DATA_SIMPLE member) {
    switch (member) {
        case USER_DATA_SIMPLE::COIN:
            return "COIN";
        case USER_DATA_SIMPLE::DIAMOND:
            return "DIAMOND";
        case USER_DATA_SIMPLE::DAY_PLAY:
            return "DAY_PLAY";
        case USER_DATA_SIMPLE::DAY_REWARDED:
            return "DAY_REWARDED";
        case USER_DATA_SIMPLE::ID_PLANE_MAIN_SELECT:
            return "ID_PLANE_MAIN_SELECT";
        case USER_DATA_SIMPLE::ID_PLAYER:
            return "ID_PLAYER";
        case USER_DATA_SIMPLE::AMOUNT_OPEN_CHEST:
            return "AMOUNT_OPEN_CHEST";
        case USER_DATA_SIMPLE::TIME_GO_TO_LOBBY:
            return "TIME_GO_TO_LOBBY";
        case USER_DATA_SIMPLE::TOTAL_DAMAGE_CREATE:
            return "TOTAL_DAMAGE_CREATE";
        case USER_DATA_SIMPLE::AMOUNT_FREE_CHEST:
            return "AMOUNT_FREE_CHEST";
        case USER_DATA_SIMPLE::AMOUNT_BIRDS_KILL:
            return "AMOUNT_BIRDS_KILL";
        case USER_DATA_SIMPLE::AMOUNT_APPLE_KILL:
            return "AMOUNT_APPLE_KILL";
        case USER_DATA_SIMPLE::WATCHED_VIDEO_TO_CLAIM_CHARACTER:
            return "WATCHED_VIDEO_TO_CLAIM_CHARACTER";
        case USER_DATA_SIMPLE::RECORD_BIRD:
            return "RECORD_BIRD";
        case USER_DATA_SIMPLE::RECORD_APPLE:
            return "RECORD_APPLE";
    }
    // Reached when a number without a member, such as 5, was cast to the enum.
    return {};
}

// kPrefKeyTable repeats this rule as the text "0 (DAY_PLAY: 1)", so change both together.
int UserDataDefault(USER_DATA_SIMPLE member) {
    return member == USER_DATA_SIMPLE::DAY_PLAY ? 1 : 0;
}

}  // namespace parabola
