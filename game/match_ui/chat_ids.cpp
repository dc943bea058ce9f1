/*
 * Maps a quick-chat id to its code name, text and kind through arrays kept in enum order. The
 * template name is built from the code name, so registering and looking up a bubble agree.
 */
#include "game/match_ui/chat_ids.h"

#include <array>

namespace parabola {
namespace {

// The position is the id, so a new entry must follow the order of IdChat.
constexpr std::array<std::string_view, kChatCount> kCodeNames = {
    "TEXT_GOODGAME", "TEXT_GOODLUCK", "TEXT_NICE", "TEXT_THANKS", "TEXT_WELLPLAYER", "TEXT_WOW",
    "ICON_HELLO",    "ICON_HAHA",     "ICON_CRY",  "ICON_TEASE",  "ICON_ANGRY"};

// Short and friendly: a bubble must read at a glance in the middle of a duel.
constexpr std::array<std::string_view, kChatCount> kTexts = {
    "Good game!", "Good luck!", "Nice shot!", "Thanks!", "Well played!", "Wow!", "",
    "",           "",           "",           ""};

bool InRange(int idChat) {
    return idChat >= 0 && idChat < kChatCount;
}

}  // namespace

std::string ChatCodeName(int idChat) {
    // An id of 42 becomes "42", hence "chat/42", which is never registered as a bubble.
    return InRange(idChat) ? std::string(kCodeNames[size_t(idChat)]) : std::to_string(idChat);
}

std::string_view ChatText(int idChat) {
    return InRange(idChat) ? kTexts[size_t(idChat)] : std::string_view{};
}

bool IsEmotionChat(int idChat) {
    return idChat >= static_cast<int>(IdChat::ICON_HELLO) && idChat < kChatCount;
}

std::string ChatBubbleTemplateName(int idChat) {
    return "chat/" + ChatCodeName(idChat);
}

}  // namespace parabola
