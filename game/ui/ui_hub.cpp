/*
 * Defines the shared sound player pointer, null until one is set.
 */
#include "game/ui/ui_hub.h"

namespace parabola {

UiSoundPlayer* UiSoundPlayer::instance = nullptr;

}  // namespace parabola
