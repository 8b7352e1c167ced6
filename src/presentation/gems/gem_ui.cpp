/*
 * Draws one gem in the picture set that Play::Gems() supplies, for the target panel as well as the
 * top bar. Calls reach two images: SetOwnPicture changes the one on this node, while SetTopBarGem
 * puts the gem on gemImage and the slot's background on the node. Most of the parts are optional,
 * and a setter skips those that the layout leaves out.
 */
#include "presentation/gems/gem_ui.h"

#include "core/log/game_log.h"
#include "data/content/gem_collector.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "engine/ui/label.h"
#include "presentation/common/play.h"

namespace {

constexpr float DONE_ALPHA = 0.4f;

// In a set of 5, index 7 becomes 2 and index 4 stays. A negative index, or one for an empty set,
// is returned unchanged.
int Wrapped(int index) {
    const int count = Play::Gems().GemCount();
    return count > 0 && index >= count ? index % count : index;
}

}  // namespace

REGISTER_COMPONENT(GemUI);

void GemUI::Describe(engine::Fields& fields) {
    fields("gemAmount", gemAmount)("gemImage", gemImage)("blinkPar", _blinkPar);
    fields("tickDone", _tickDone)("emptyGem", _emptyGem);
}

void GemUI::SetGemAmount(int amount) {
    if (gemAmount) gemAmount->SetText(std::to_string(amount));
}

void GemUI::SetAmountVisible(bool visible) {
    if (gemAmount) gemAmount->GetNode().SetActive(visible);
}

void GemUI::SetGemSprite(int index, bool withSparkle) {
    const int picture = Wrapped(index);
    GameLog::LogC(std::to_string(index));
    if (picture != index) GameLog::LogC(std::to_string(picture));
    SetGemSprite(Play::Gems().GetColorForAnim(picture).WithAlpha(1), picture, withSparkle);
}

// Takes the index as it is; the overload without a colour wraps it first.
void GemUI::SetGemSprite(engine::Color sparkleColor, int index, bool withSparkle) {
    SetOwnPicture(Play::Gems().Item(index));
    if (withSparkle && _blinkPar) _blinkPar->SetColor(sparkleColor);
}

// Needs a layout that binds gemImage.
void GemUI::SetTopBarGem(int index) {
    gemImage->GetNode().SetActive(true);
    gemImage->SetPicture(Play::Gems().Item(Wrapped(index)));
    SetOwnPicture(Play::Gems().SpriteHolder());
}

void GemUI::SetDone(bool done) {
    if (gemImage) gemImage->SetAlpha(done ? DONE_ALPHA : 1);
    if (_tickDone) _tickDone->SetActive(done);
    SetAmountVisible(!done);
}

void GemUI::SetEmptyGem() {
    SetOwnPicture(_emptyGem);
}

void GemUI::PlayParticle() {
    if (!_blinkPar) return;
    _blinkPar->GetNode().SetActive(true);
    for (auto* part : _blinkPar->GetNode().GetAllInChildren<engine::Particles>()) part->Play();
}

void GemUI::SetOwnPicture(const engine::Picture& picture) {
    if (auto* image = GetNode().Get<engine::Image>()) image->SetPicture(picture);
}
