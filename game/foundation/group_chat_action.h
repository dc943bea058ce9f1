// Match situations that make the opponent send an automatic quick-chat message.
#pragma once

namespace parabola {

enum class GroupChatAction : int {
    START_GAME = 0,
    END_GAME = 1,
    TEASE = 2,
    BEING_HIT = 3,
    SHOT_ONTARGET = 4,
};

}  // namespace parabola
