/*
 * Shows one message at a time through a single shared component. ShowMessage finds that component
 * or loads the prefab, and Show then pops the panel in, waits and fades it out. `_hiding` holds
 * the wait first and the fade afterwards, so killing it cancels whichever is under way.
 */
#include "core/widgets/floating_message.h"

#include "core/resources/resource_manager.h"
#include "core/tween/tween.h"
#include "core/tween/tween_extensions.h"
#include "engine/layout/binding.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace Sorbel {
namespace {

constexpr float START_SCALE = 0.7f;
constexpr float POP_SECONDS = 0.2f;
constexpr float FADE_SECONDS = 0.3f;

struct CurrentMessage {
    engine::Handle<FloatingMessage> instance;
};

}  // namespace

REGISTER_COMPONENT(FloatingMessage);

void FloatingMessage::Describe(engine::Fields& fields) {
    fields("_panel", _panel)("_label", _label);
}

void FloatingMessage::Init() {
    engine::Global<CurrentMessage>().instance = this;
    _panel->GetNode().SetActive(false);
}

void FloatingMessage::ShowMessage(const std::string& text, float seconds) {
    // A reference, not a copy: when loading the prefab creates a component, its Init fills this
    // same slot, and the second check below sees it.
    const auto& instance = engine::Global<CurrentMessage>().instance;
    if (!instance) ResourceManager::Instance().LoadPrefab("core/floating_message");
    if (instance) instance->Show(text, seconds);
}

void FloatingMessage::Show(const std::string& text, float seconds) {
    GetNode().SetParent(&engine::Runtime::Current().SystemLayer());
    // Otherwise the previous message's wait or fade would go on and hide the new text early.
    if (_hiding) _hiding->Kill();
    engine::Node& panel = _panel->GetNode();
    _label->SetText(text);
    // An interrupted fade may have left the panel half clear.
    _panel->SetAlpha(1);
    panel.SetActive(true);
    panel.SetLocalScale(START_SCALE);
    TweenExtensions::DOScale(panel, 1, {POP_SECONDS, true})->SetEasing(Ease::Type::CubicOut);

    const auto fade = [this] {
        _hiding = TweenExtensions::DOFade(*_panel, 0, {FADE_SECONDS, true});
        _hiding->OnComplete(engine::Guarded(*this, [this] { _panel->GetNode().SetActive(false); }));
    };
    // Never shorter than the pop, so the panel has its full size before it fades: 0.1 seconds
    // becomes 0.2.
    _hiding = Tween::DelayedCall(*this, std::max(seconds, POP_SECONDS), fade, true);
}

}  // namespace Sorbel
