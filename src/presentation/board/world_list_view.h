#pragma once

#include <optional>
#include <vector>

#include "data/types/game_mode.h"
#include "engine/tween/tween.h"
#include "presentation/board/board_lines.h"

class CustomInput;
class ZoGameBoardUI;

/// The window through which the board is seen. The player drags it, with a glide on release, and the game
/// scrolls it to a hint, to new rows and back to the head. An offset is the content's local y: 0 at the head.
class WorldListView : public engine::Component {
public:
    using Line = BoardLines::Line;

    void SetGameMode(GameMode mode, ZoGameBoardUI& boardUI);
    GameMode Mode() const { return _mode; }
    void SetInput(CustomInput& input);
    bool EnableScroll() const { return _enableScroll; }
    void SetEnableScroll(bool enable) { _enableScroll = enable; }

    BoardLines& Lines() { return _lines; }
    const BoardLines& Lines() const { return _lines; }
    /// Destroys the lines, but not the tiles on them. The first time it also makes the extra rows.
    void Clear();

    bool IsLineViewPort(int index) const;
    /// Whether any part of that row would be within `margin` lines of the window.
    bool IsNearWindow(int index, float margin) const;
    /// Leaves that row switched on wherever the board is scrolled, for a line that starts on it and runs far.
    void KeepShown(int index) { _keptRow = index; }
    engine::Node* GetViewMask() const { return _viewMask.Get(); }
    engine::Node& Content() const { return *_content; }
    engine::Vec2 BoardPosition() const { return _content->Position(); }
    void SetBoardPosition(engine::Vec2 position) { _content->SetPosition(position); }
    engine::Vec2 GetViewSize() const { return _viewSize; }
    /// The window's top and bottom.
    engine::Vec2 GetMinMaxY() const { return {_viewSize.y / 2, -_viewSize.y / 2}; }
    float GetLineHeight() const { return _lineHeight; }
    float Offset() const { return _content->LocalPosition().y; }
    float GetContentHeight() const { return Height(_lines.LineCount()); }
    /// The rows that the window holds.
    static int FullLineInView();
    float GetMinContentHeight() const { return Height(FullLineInView()); }
    float GetMaxContentY() const;
    float GetMaxContentYBaseOnRemoveLine(int removed) const;
    bool IsMoving() const;

    /// Jumps to that fraction of the scroll range.
    void SetView(float fraction);
    engine::Tween ScrollToHead() { return ScrollTo(0); }
    engine::Tween ScrollToLast() { return ScrollTo(GetMaxContentY()); }
    /// These two answer an empty tween when nothing needs to move.
    engine::Tween ScrollToLine(int index);
    engine::Tween ScrollBeforeRemoveLines(const std::vector<int>& rows);

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { UpdateScroll(); }
    void OnLateUpdate() override { HideLinesOutOfView(); }

    /// Finds or makes the nodes that the layout does not name.
    void Reset();
    void CreateView();
    void CreateViewMask();

    static bool MayScroll();
    static bool FitsWindow();
    void UpdateScroll();
    bool PinToHead();
    void FollowPointer();
    void StartGlide(float speed);
    void StopScrollAnimation() { _glide.Kill(); }
    void CheckSetupFade();
    void HideLinesOutOfView();
    engine::Tween ScrollTo(float offset);
    /// These two are true when the content has come to an end of the scroll range.
    bool SetClampedOffset(float offset);
    bool ClampContentPosition();
    float Height(int lines) const { return _lineHeight * static_cast<float>(lines); }

    float _lineHeight = 1;
    /// Scroll room below the last row, in lines.
    int _numExtraLines = 0;
    engine::Vec2 _viewSize{0};
    float _scrollSensitive = 1;
    /// Squared release speeds: below x there is no glide, above y it covers y units.
    engine::Vec2 _scrollThreshold{0.1f, 16};
    engine::Handle<engine::Node> _lineTemplate;
    engine::Handle<engine::Node> _view;
    engine::Handle<engine::Node> _content;
    engine::Handle<engine::Node> _viewMask;
    /// The shade at the top while the board is scrolled down.
    engine::Handle<engine::Node> _fade;

    BoardLines _lines;
    engine::Handle<ZoGameBoardUI> _boardUI;
    engine::Handle<CustomInput> _input;
    GameMode _mode = GameMode::Classic;
    std::optional<int> _keptRow;
    bool _enableScroll = true;
    bool _isScrolling = false;
    bool _flagContentPositionY = false;
    engine::Tween _glide;
    engine::Tween _scroll;
};
