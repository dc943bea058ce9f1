#include "game/match_ui/match_hud_services.h"

#include "game/foundation/data_config.h"

namespace parabola {

float MatchHudServices::MusicVolume() const {
    return musicVolume ? musicVolume() : DataConfig::MUSICBG_VOLUME_MAX;
}

MatchHudServices& MatchHudServices::Get() {
    static MatchHudServices services;
    return services;
}

}  // namespace parabola
