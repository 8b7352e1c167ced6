#include "progression/common/page_slide.h"

#include "engine/scene/node.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"

engine::Tween SlidePage(engine::Node& page, PageSide side, float seconds) {
    const auto show = [&page](bool shown) {
        auto& group = page.GetOrAdd<engine::CanvasGroup>();
        group.SetAlpha(shown ? 1 : 0);
        group.blocksPointer = shown;
    };
    const bool staysOnScreen = side == PageSide::Center;
    const float x = static_cast<float>(side) * page.Size().x;

    engine::tween::Kill(page);
    if (seconds <= 0) {
        page.SetAnchoredPosition({x, page.AnchoredPosition().y});
        show(staysOnScreen);
        return {};
    }
    if (staysOnScreen) show(true);
    const engine::Tween move = engine::tween::AnchoredMoveX(page, x, seconds);
    return staysOnScreen ? move : move.OnComplete([show] { show(false); });
}
