#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "screens/ui_fwd.h"

namespace Kavrin {

/// The title of a result, whose letters pop in one after the other.
class TMPTextAnimation : public engine::Component {
public:
    const std::string& value() const;

    /// Makes the title invisible.
    void SettingUp();
    /// Lasts 0.1 s per character and 0.25 s more. The title's sound follows 2 s after this call.
    engine::Tween CharacterScaleUpAnimation(bool win);
    engine::Tween FadeOut();

    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override { SettingUp(); }

private:
    engine::Tween ScaleCharacter(int index, float from, float to, float seconds);

    engine::Handle<engine::Label> _mainText;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Kavrin
