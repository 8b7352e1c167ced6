#pragma once

#include <string>

#include "core/tween/tween_case.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Sorbel {

/// A short message that pops up above everything and fades by itself. A new one replaces the last.
class FloatingMessage : public engine::Component {
public:
    /// Uses the component created last, or else the layout "hd/core/floating_message".
    static void ShowMessage(const std::string& text, float seconds = 1.5f);

    void Init();
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override { Init(); }
    void Show(const std::string& text, float seconds);

    engine::Handle<engine::CanvasGroup> _panel;
    engine::Handle<engine::Label> _label;
    TweenCasePtr _hiding;
};

}  // namespace Sorbel
