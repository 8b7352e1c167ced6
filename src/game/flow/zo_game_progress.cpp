#include "game/flow/zo_game_progress.h"

#include "game/flow/flow_shorthands.h"

namespace {

int DistanceFactor(Distance distance) {
    switch (distance) {
        case Distance::LastAndFirstShort: return 2;
        case Distance::LastAndFirstLong:
        case Distance::Short:
        case Distance::Long: return 4;
        default: return 1;
    }
}

}  // namespace

int ZoGameProgress::OnCombinate(GameMode mode, Distance distance) const {
    return MIN_COMBINATE_SCORE * DistanceFactor(distance) * flow::Profile().GetStageMultiplier(mode);
}

int ZoGameProgress::OnLineRemove(GameMode mode) const {
    return MIN_REMOVE_LINE_SCORE * flow::Profile().GetStageMultiplier(mode);
}
