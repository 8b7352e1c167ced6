/*
 * Marks a tile with a pulsing frame that is borrowed from a pool. SetFrame picks the picture and
 * may raise the tile, then ShowOn hangs the frame on the tile's holder and starts a pulse without
 * end. Release stops the pulse, hides the frame and moves it back under the parent noted by
 * SetPooling, so SetPooling has to run while the frame is still at home.
 */
#include "presentation/board/zo_choose_frame.h"

#include "data/content/gem_collector.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "presentation/board/zo_board_item_object.h"
#include "presentation/common/play.h"

namespace {

constexpr float PULSE_LOW_ALPHA = 0.5f;
constexpr float PULSE_SECONDS = 2;
constexpr int CHOSEN_ORDER = 3;
constexpr int HINTED_ORDER = 2;

}  // namespace

REGISTER_COMPONENT(ZoChooseFrame);

void ZoChooseFrame::Describe(engine::Fields& fields) {
    fields("renderer", _renderer)("frames", _frames)("easeCurve", _easeCurve);
}

void ZoChooseFrame::SetFrame(ChooseFrame frameType, ZoBoardItemObject& item) {
    _kind = frameType;
    _renderer->SetPicture(item.IsGem() ? Play::Gems().SpriteHighlight()
                                       : _frames.Item(static_cast<int>(frameType)));
    // A chosen tile gets order 3 and a hinted one 2; the other kinds leave the tile's order alone.
    if (frameType == ChooseFrame::Normal) item.SetTileOnTop(true, CHOSEN_ORDER);
    if (frameType == ChooseFrame::Hint) item.SetTileOnTop(true, HINTED_ORDER);
}

void ZoChooseFrame::ShowOn(const ZoBoardItemObject& item) {
    GetNode().SetParent(&item.Holder());
    GetNode().SetLocalPosition(engine::Vec2(0));
    GetNode().SetLocalScale(1);
    GetNode().SetActive(true);

    // Without this, a second ShowOn would leave two pulses writing the same alpha.
    _pulse.Kill();
    _renderer->SetAlpha(PULSE_LOW_ALPHA);
    // The alpha goes from 0.5 to 1 in 2 seconds and back in 2 more, so one beat takes 4.
    _pulse = engine::tween::Fade(*_renderer, 1, PULSE_SECONDS)
                 .SetEase(_easeCurve)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void ZoChooseFrame::SetPooling(std::weak_ptr<IPooling> pool) {
    _pool = std::move(pool);
    _home = GetNode().Parent();
}

void ZoChooseFrame::Release() {
    _pulse.Kill();
    engine::tween::Kill(GetNode());
    GetNode().SetActive(false);
    GetNode().SetParent(_home.Get());
}

void ZoChooseFrame::GetBackPool() {
    if (const auto pool = _pool.lock()) pool->GetBack(*this);
}
