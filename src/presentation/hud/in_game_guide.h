#pragma once

#include <string>

#include "engine/assets/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

/// A card that rises from the bottom of the screen to explain a booster.
class InGameGuide : public engine::Component {
public:
    /// The anchored y of the card, shown and hidden.
    static constexpr float INSIDE_Y = 600;
    static constexpr float OUTSIDE_Y = -260;

    void Setup(const std::string& content, const engine::Picture& icon, engine::Action onClose,
               bool isFirstUse);
    void Show();
    void CloseBtn();
    void Close() { CloseBtn(); }

    void Describe(engine::Fields& fields) override;

private:
    void Slide(float alpha, float y, engine::Ease ease);

    engine::Handle<engine::Image> _icon;
    /// The cards for a first and for a later use; each has a "txt" and a "closeBtn".
    engine::Handle<engine::Node> _base1st;
    engine::Handle<engine::Node> _base2nd;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::Node> _baseTrans;
    engine::Action _onClose;
    engine::Tween _slide;
};
