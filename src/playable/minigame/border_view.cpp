/*
 * Registers the mini game's border and logs the size for each tile laid, 81 for a full field.
 */
#include "playable/minigame/border_view.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"

namespace Playable {

REGISTER_COMPONENT_AS(BorderView, MiniGameBorderView);

void BorderView::OnTileLaid(float size) {
    engine::LogInfo(engine::Format("size:{0}", size));
}

}  // namespace Playable
