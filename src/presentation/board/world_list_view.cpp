/*
 * Moves the board's content node inside a fixed window and keeps its local y, the offset, between
 * 0 and the end of the rows. Wheel, drag and glide write the offset through SetClampedOffset,
 * while scripted scrolls tween the node directly. UpdateScroll runs each frame to choose between
 * pinning a short board to the head and following the pointer, and the late update then switches
 * rows on or off for the offset just reached. SetGameMode has to supply the board before Clear can
 * build the extra rows.
 */
#include "presentation/board/world_list_view.h"

#include "core/events/event_dispatch.h"
#include "core/input/custom_input.h"
#include "core/log/game_log.h"
#include "core/screen/rect_ex.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/mask.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "game/board/zo_game_board_logic.h"
#include "game/scene/game_world.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/registry/c_screen.h"

using namespace engine;
using Kavrin::EventDispatch;

namespace {

constexpr float SCROLL_SECONDS = 0.35f;
constexpr float GLIDE_SECONDS = 1;
// A window of this many rows never scrolls.
constexpr int PINNED_WINDOW_ROWS = 3;
constexpr float AT_REST = 0.01f;

// The value lives in the profile singleton, so a write through this reference outlasts the
// component.
float& RestHeight() {
    return Kavrin::UserProfileData::Ins()._contentPosition.y;
}

}  // namespace

REGISTER_COMPONENT(WorldListView);

void WorldListView::Describe(Fields& fields) {
    fields("lineHeight", _lineHeight)("numExtraLines", _numExtraLines)("viewSize", _viewSize);
    fields("scrollSensitive", _scrollSensitive)("scrollThreshold", _scrollThreshold);
    fields("lineTemplate", _lineTemplate)("content", _content)("viewMask", _viewMask)("fade", _fade);
}

void WorldListView::OnCreate() {
    GameLog::LogI(Format("[WorldListView] line height: {0}", _lineHeight));
    Reset();
}

// The order matters: the mask is attached to the view, and the lines are set up on the content, so
// both nodes must exist first. Moving the mask to the front after the view leaves the mask as the
// very first sibling.
void WorldListView::Reset() {
    if (!_lineTemplate) _lineTemplate = GetNode().Find("line_template");
    if (!_view) _view = GetNode().Find("View");
    CreateView();
    _view->SetAsFirstSibling();
    if (!_viewMask) _viewMask = GetNode().Find("ViewMask");
    CreateViewMask();
    _viewMask->SetAsFirstSibling();
    _lines.Setup(*_content, _lineTemplate, _viewSize.y / 2, _lineHeight);
    // A mask without a shape would hide the whole board.
    if (_viewMask->LocalRect().IsEmpty()) throw AssetError("Let assgin sprite ViewMask object");
}

void WorldListView::CreateView() {
    if (!_view) _view = Node::Create("View", &GetNode());
    if (!_content) _content = Node::Create("Content", _view.Get());
}

void WorldListView::CreateViewMask() {
    if (_viewMask) return;
    _viewMask = Node::Create("ViewMask", &GetNode());
    _viewMask->SetSize(Vec2(0));
    _view->Add<Mask>().SetArea(_viewMask);
}

void WorldListView::OnEnable() {
    const auto stopScrolling = [this] {
        if (ZoTutorialController::IsTutorialPlaying()) _enableScroll = false;
    };
    // Lowering the flag makes the next CheckSetupFade measure the rest height again, also when a
    // tutorial kept it from being stored here.
    const auto forgetRestHeight = [this] {
        if (!ZoTutorialController::IsTutorialPlaying()) RestHeight() = GetNode().Position().y;
        _flagContentPositionY = false;
    };
    EventDispatch::AddEvent(*this, stopScrolling, Play::DISABLE_TUTORIAL_SCROLL);
    EventDispatch::AddEvent(*this, forgetRestHeight, Play::SET_FALSE_FLAG_CONTENT);
}

void WorldListView::OnDisable() {
    EventDispatch::RemoveEvent(*this);
}

// Scrolling is switched on again here because the tutorial event in OnEnable only ever switches it
// off.
void WorldListView::SetGameMode(GameMode mode, ZoGameBoardUI& boardUI) {
    _mode = mode;
    _lines.SetRevertView(false);
    _boardUI = boardUI;
    _enableScroll = true;
}

void WorldListView::SetInput(CustomInput& input) {
    _input = input;
    // MayScroll must be asked before FitsWindow, which uses the rules without a null check. With a
    // line height of 1, a notch of +1 takes the offset from 3 to 2, towards the head.
    input.OnWheel.Reconnect(*this, [this](Vec2 notches) {
        if (!MayScroll() || !_enableScroll || FitsWindow()) return;
        StopScrollAnimation();
        SetClampedOffset(Offset() - notches.y * _lineHeight);
    });
}

void WorldListView::Clear() {
    _lines.Clear();
    _keptRow.reset();
    // Without a board no rows are made, and once EXTRA_LINES rows exist the loop has nothing to
    // do. An extra row's tiles use the line's own Id as y, not a row number on the board.
    while (_boardUI && std::ssize(_lines.ExtraLines()) < BoardLines::EXTRA_LINES) {
        const Line line = _lines.NewExtraLine();
        for (int x = 0; x < FIXED_BOARD_WIDTH; ++x) {
            _boardUI->Tiles().CreateZoBoardItemWithSpecifiedLine(EmptySlot({x, line.Id}), *line.LineObj);
        }
    }
}

int WorldListView::FullLineInView() {
    return Play::Rules() ? Play::Rules()->FullLineInView() : 0;
}

bool WorldListView::IsLineViewPort(int index) const {
    if (!_lines.IsContainLine(index)) return false;
    const Node& line = *_lines.GetLine(index).LineObj;
    // Heights count from the window's middle here. In a window 10 high, a row at -7 with an offset
    // of 3 sits at -4 and is visible, since 4 is below 5.
    if (ZoTutorialController::IsTutorialPlaying())
        return std::abs(line.LocalPosition().y + Offset()) < _viewSize.y / 2;
    const InGameHUD* hud = _boardUI ? _boardUI->GetInGameHUD() : nullptr;
    return hud && line.Position().y > hud->GetInputBotPosition().y &&
           line.Position().y < hud->GetInputTopPosition().y;
}

// The half line added to the margin accounts for the row's own height. With a window 10 high,
// lines of 1 and a margin of 1, a row counts up to 6.5 from the middle.
bool WorldListView::IsNearWindow(int index, float margin) const {
    const float fromMiddle = std::abs(_lines.GetLinePosition(index).y + Offset());
    return fromMiddle < _viewSize.y / 2 + _lineHeight * (0.5f + margin);
}

// With 12 rows, 2 extra lines and a window of 9 the end lies at 5 line heights; a board shorter
// than the window gives 0.
float WorldListView::GetMaxContentY() const {
    return Height(std::max(_lines.LineCount() + _numExtraLines - FullLineInView(), 0));
}

// Counts at most two of the extra rows, and those only while they are enabled. 12 rows less 2
// removed, plus 2 extra, less 1 and a window of 9, leave 2 line heights.
float WorldListView::GetMaxContentYBaseOnRemoveLine(int removed) const {
    const int extraRows =
        _lines.AreExtraLinesEnabled() ? std::min(static_cast<int>(_lines.ExtraLines().size()), 2) : 0;
    return Height(std::max(_lines.LineCount() - removed + extraRows - 1 - FullLineInView(), 0));
}

bool WorldListView::IsMoving() const {
    return _isScrolling || _glide.IsActive() || _scroll.IsActive();
}

// Both animations are stopped first, as either would overwrite the jump on its next step.
void WorldListView::SetView(float fraction) {
    StopScrollAnimation();
    _scroll.Kill();
    SetClampedOffset(GetMaxContentY() * fraction);
}

Tween WorldListView::ScrollTo(float offset) {
    StopScrollAnimation();
    _scroll = tween::LocalMoveY(*_content, offset, SCROLL_SECONDS);
    return _scroll;
}

Tween WorldListView::ScrollToLine(int index) {
    // For 20 rows and a window of 9, row 15 asks for 14 but gets 11, the last full window. Row 0
    // would ask for -1 and gets 0.
    if (IsLineViewPort(index)) return {};
    // The row before it comes to the top, as far as the last row allows.
    return ScrollTo(Height(std::max(std::min(index - 1, _lines.LineCount() - FullLineInView()), 0)));
}

Tween WorldListView::ScrollBeforeRemoveLines(const std::vector<int>& rows) {
    if (rows.empty()) return {};
    const int window = FullLineInView();
    const int lines = _lines.LineCount();
    // The rules replace a removed row within the window by an empty one.
    const auto gone =
        static_cast<int>(std::ranges::count_if(rows, [window](int row) { return row >= window; }));
    // When the removal shrinks a larger board to the window or less, exactly one window of rows is
    // counted. Otherwise just the rows below the window are taken off: from 20 rows with a window
    // of 9, removing rows 3 and 12 leaves 19.
    const int left = lines > window && lines - std::ssize(rows) <= window ? window : lines - gone;
    const float end = Height(left + _numExtraLines - window);
    // An offset short of the new end stays valid after the removal, so nothing moves.
    return Offset() >= end ? ScrollTo(end) : Tween();
}

bool WorldListView::SetClampedOffset(float offset) {
    _content->SetLocalPosition({0, offset});
    return ClampContentPosition();
}

// Resting exactly on 0 or on the end also answers true, which is how a glide learns to stop. If
// the range is empty the offset is forced to 0.
bool WorldListView::ClampContentPosition() {
    const float end = GetMaxContentY();
    if (Offset() > 0 && Offset() < end) return false;
    _content->SetLocalPosition({0, std::clamp(Offset(), 0.f, end)});
    return true;
}

bool WorldListView::MayScroll() {
    return Play::Rules() && !ZoTutorialController::IsTutorialPlaying() &&
           !CScreen::IsCurrent(ScreenType::TutorialGameScreen);
}

// Callers check MayScroll first, because the rules must exist. The comparison is strict: with a
// window of 9, a last item in row 7 fits, but one in row 8 does not.
bool WorldListView::FitsWindow() {
    return Play::Rules()->GetLastItem().y + 1 < FullLineInView() || FullLineInView() == PINNED_WINDOW_ROWS;
}

void WorldListView::UpdateScroll() {
    if (!MayScroll()) return;
    if (_fade) CheckSetupFade();
    if (!_enableScroll || PinToHead()) {
        // Dropping the drag state here prevents a glide from an old drag when scrolling is allowed
        // again.
        _isScrolling = false;
    } else if (_input) {
        FollowPointer();
    }
}

bool WorldListView::PinToHead() {
    if (!FitsWindow()) return false;
    // Without the test of `_scroll`, each frame spent away from the head would start another
    // tween.
    if (Offset() != 0 && !_scroll) ScrollToHead();
    return true;
}

void WorldListView::FollowPointer() {
    // A fresh press catches a board that is still gliding.
    if (_input->IsPressed() && !_isScrolling) StopScrollAnimation();
    const Kavrin::RectEx* window = Play::World() ? Play::World()->GetRectEx() : nullptr;
    const Vec2 pointer = _input->GetPointerWorldPosition();
    if (_input->IsDragging() && window && window->IsContainsPoint(pointer)) {
        StopScrollAnimation();
        _isScrolling = true;
        // The drag arrives in world units and the offset is local, so at a content scale of 0.5 a
        // drag of 1 moves the offset by 2.
        SetClampedOffset(Offset() + _input->DragTickDeltaPosition().y / _content->WorldScale().y);
    } else if (std::exchange(_isScrolling, false)) {
        StartGlide(_input->DragAcceleration().y * _scrollSensitive);
    }
}

void WorldListView::StartGlide(float speed) {
    // With the default thresholds 0.1 and 16, a speed of 0.3 squares to 0.09 and does nothing, 3
    // glides 3 units, and -5 squares to 25 and glides -16.
    if (speed * speed < _scrollThreshold.x) return;
    const float distance =
        speed * speed > _scrollThreshold.y ? std::copysign(_scrollThreshold.y, speed) : speed;
    _glide = tween::Value(*this, Offset(), Offset() + distance, GLIDE_SECONDS, [this](float offset) {
        if (SetClampedOffset(offset)) StopScrollAnimation();
    });
}

void WorldListView::CheckSetupFade() {
    // The first call after the flag is lowered records the node's present height; later calls
    // compare against that record.
    if (!std::exchange(_flagContentPositionY, true)) RestHeight() = GetNode().Position().y;
    _fade->SetActive(BoardPosition().y > RestHeight() + AT_REST);
}

// A board can grow to many times the window, and what is switched off costs nothing to draw or to hit.
void WorldListView::HideLinesOutOfView() {
    // One line of margin switches a row on before it slides into the window.
    constexpr float MARGIN = 1;
    for (const Line& line : _lines.LinesList()) {
        line.LineObj->SetActive(line.Id == _keptRow || IsNearWindow(line.Id, MARGIN));
    }
    for (const Line& line : _lines.ExtraLines()) {
        // Extra rows continue below the board, so with 12 lines the extra row with Id 1 is placed
        // as row 13.
        line.LineObj->SetActive(_lines.AreExtraLinesEnabled() &&
                                IsNearWindow(_lines.LineCount() + line.Id, MARGIN));
    }
}
