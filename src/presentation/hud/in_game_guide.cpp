/*
 * Slides a guide card in and out, using one of two layouts. Setup must run before Show, because it
 * chooses the card that Show and Slide move.
 */
#include "presentation/hud/in_game_guide.h"

#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.25f;

// The card must have a direct match for the name that carries a Part; there is no fallback.
template <class Part>
Part& PartOf(const Node& card, std::string_view name) {
    return *Handle<Part>(Handle<Node>(card.Find(name))->Get<Part>());
}

}  // namespace

REGISTER_COMPONENT(InGameGuide);

void InGameGuide::Describe(Fields& fields) {
    fields("icon", _icon)("base1st", _base1st)("base2nd", _base2nd)("canvasGroup", _canvasGroup);
}

void InGameGuide::Setup(const std::string& content, const Picture& icon, Action onClose, bool isFirstUse) {
    _baseTrans = isFirstUse ? _base1st : _base2nd;
    _onClose = std::move(onClose);
    _icon->SetPicture(icon);
    PartOf<Label>(*_baseTrans, "txt").SetText(content);
    // Reconnect replaces the earlier handler, so a card set up repeatedly still closes once per
    // click.
    PartOf<Button>(*_baseTrans, "closeBtn").OnClick.Reconnect(*this, [this] { CloseBtn(); });
}

void InGameGuide::Show() {
    _canvasGroup->SetAlpha(0);
    _baseTrans->SetAnchoredPosition({0, OUTSIDE_Y});
    _baseTrans->SetActive(true);
    Slide(1, INSIDE_Y, Ease::InOutBack);
    // Clicks are accepted only once the card has arrived.
    _slide.OnComplete([this] { _canvasGroup->interactable = true; });
}

void InGameGuide::CloseBtn() {
    if (!_baseTrans) return;
    Slide(0, OUTSIDE_Y, Ease::InQuad);
    _slide.OnComplete([this] { _baseTrans->SetActive(false); });
    // Runs as the card starts to leave, not when it is gone.
    if (_onClose) _onClose();
}

// Blocks clicks and stops the previous slide before starting a new one over the same card. Callers
// add their own OnComplete to _slide afterwards, since each call replaces the tween.
void InGameGuide::Slide(float alpha, float y, Ease ease) {
    _canvasGroup->interactable = false;
    _slide.Kill();
    _slide = Sequence(*this)
                 .Join(tween::Fade(*_canvasGroup, alpha, SLIDE_SECONDS).SetEase(Ease::InQuad))
                 .Join(tween::AnchoredMoveY(*_baseTrans, y, SLIDE_SECONDS).SetEase(ease));
}
