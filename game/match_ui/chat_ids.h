// Quick-chat message ids and kinds. An IdChat value indexes the bubble templates (one per id).
#pragma once

#include <string>
#include <string_view>

namespace parabola {

enum class IdChat : int {
    TEXT_GOODGAME = 0,
    TEXT_GOODLUCK = 1,
    TEXT_NICE = 2,
    TEXT_THANKS = 3,
    TEXT_WELLPLAYER = 4,
    TEXT_WOW = 5,
    ICON_HELLO = 6,
    ICON_HAHA = 7,
    ICON_CRY = 8,
    ICON_TEASE = 9,
    ICON_ANGRY = 10,
};

inline constexpr int kChatCount = 11;

// Carried with every chat request; what a bubble shows depends only on its IdChat.
enum class TypeChat : int { TEXT = 0, EMOTION = 1 };

// "TEXT_GOODGAME" for TEXT_GOODGAME; the number for a value outside the list.
std::string ChatCodeName(int idChat);
// What a text chat says ("" for the emotions and for ids outside the list).
std::string_view ChatText(int idChat);
bool IsEmotionChat(int idChat);
// The bubble template of an id: "chat/" + its code name.
std::string ChatBubbleTemplateName(int idChat);

}  // namespace parabola
