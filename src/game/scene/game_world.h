#pragma once

#include "engine/scene/component.h"

namespace Kavrin {
class RectEx;
}
class ZoGameBoardUI;

/// The scene object in which one game is drawn. It fits itself to the HUD's board area when it starts, and
/// saves the game when the application loses focus.
class GameWorld final : public engine::Component {
public:
    static constexpr float OFFSET_SHADOW_TOP = 0.04f;

    const engine::Handle<ZoGameBoardUI>& BoardUI() const { return _boardUI; }
    /// The area in which the board takes taps and drags; null when the layout has none.
    Kavrin::RectEx* GetRectEx();
    /// On while the game-over dialog shows.
    void SetVisibleTextureCamera(bool visible);
    void Release();

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnFocus(bool focused) override;
    void FitToHud();

    engine::Handle<ZoGameBoardUI> _boardUI;
    engine::Handle<engine::Node> _background;
    engine::Handle<engine::Node> _board;
    engine::Handle<engine::Node> _viewMask;
    engine::Handle<engine::Node> _darkBG;
    engine::Handle<engine::Node> _shadowBot;
    engine::Handle<engine::Node> _shadowTop;
    engine::Handle<engine::Node> _content;
    engine::Handle<engine::Node> _textureCamera;
    engine::Handle<engine::Node> _txtConditionUnlockTheme;
    /// From the HUD's board height to the frame's height and to the mask's and the dark band's scale.
    float _boardOffset = 1;
    float _maskOffset = 1;
    float _bgOffset = 1;
    engine::Handle<Kavrin::RectEx> _rectWorld;
};
