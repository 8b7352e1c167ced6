#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

namespace Kavrin {

/// A tip bubble. Its layout has it switched off.
class TextBoxHint : public engine::Component {
public:
    void Show();
    void Hide();
    bool IsShowing() const;
    void SetText(const std::string& text);
    engine::Tween DOFade(float alpha, float duration);

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Label> _textHint;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Kavrin
