/*
 * Fits the game world to the HUD, saves the game when focus is lost, and takes the world down on
 * release. FitToHud runs at start and places the board, mask, shadows and theme text from the
 * HUD's top position and size, so the HUD must be known to the board by then.
 */
#include "game/scene/game_world.h"

#include <fmt/format.h>

#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "core/screen/rect_ex.h"
#include "core/screen/screen_utils.h"
#include "engine/layout/binding.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

REGISTER_COMPONENT(GameWorld);

namespace {

constexpr float MASK_HEIGHT_AT_SCALE_1 = 0.11f;
constexpr float THEME_TEXT_ABOVE_BOTTOM = 0.8f;

// Keeps the node's own x scale; like the helper below, it skips nodes the layout left unbound.
void SetScaleY(const engine::Handle<engine::Node>& node, float scale) {
    if (node) node->SetLocalScale({node->LocalScale().x, scale});
}

void SetHeightOnScreen(const engine::Handle<engine::Node>& node, float y) {
    if (node) node->SetPosition({0, y});
}

}  // namespace

void GameWorld::Describe(engine::Fields& fields) {
    fields("boardUI", _boardUI)("background", _background)("board", _board)("viewMask", _viewMask);
    fields("darkBG", _darkBG)("shadowBot", _shadowBot)("shadowTop", _shadowTop)("content", _content);
    fields("textureCamera", _textureCamera)("txtConditionUnlockTheme", _txtConditionUnlockTheme);
    fields("boardOffset", _boardOffset)("maskOffset", _maskOffset)("bgOffset", _bgOffset);
}

void GameWorld::OnStart() {
    GameLog::LogI(fmt::format("[DesignRatio]: {}", ScreenUtils::DesignAspectRatio()));
    GameLog::LogI(fmt::format("[ScaleRatio]: {}", ScreenUtils::ScaleRatio()));
    GameLog::LogI(fmt::format("[SafeRatio]: {}", ScreenUtils::GetSafeAreaRatio()));
    GameLog::LogI(fmt::format("[TabletRatio]: {}", ScreenUtils::TabletRatio()));
    FitToHud();
}

void GameWorld::FitToHud() {
    const InGameHUD* hud = _boardUI->GetInGameHUD();
    // Without a HUD there is nothing to measure against, and the world keeps its layout as loaded.
    if (!hud) return;
    const engine::Vec2 top = hud->GetInputTopPosition();
    const float height = hud->ScaleSize();
    GetNode().SetPosition(top);
    if (_board) {
        _board->SetPosition(top);
        _board->SetSize({_board->Size().x, height * _boardOffset});
    }
    SetScaleY(_viewMask, height * _maskOffset);
    SetScaleY(_darkBG, height * _bgOffset);
    // What follows is measured from the mask, so without one the shadows and the text stay where
    // they are.
    if (!_viewMask) return;

    const float maskTop = _viewMask->Position().y;
    // Reads the scale set above, so the mask must be resized first. With its top at 4 and a world
    // scale of 50, the bottom is 4 - 50 * 0.11 = -1.5, and the theme text goes to -0.7.
    const float maskBottom = maskTop - _viewMask->WorldScale().y * MASK_HEIGHT_AT_SCALE_1;
    SetHeightOnScreen(_shadowTop, maskTop + OFFSET_SHADOW_TOP);
    SetHeightOnScreen(_shadowBot, maskBottom);
    if (!ZoTutorialController::IsTutorialPlaying()) {
        SetHeightOnScreen(_txtConditionUnlockTheme, maskBottom + THEME_TEXT_ABOVE_BOTTOM);
    }
}

void GameWorld::OnFocus(bool focused) {
    // Saves on losing focus, not on regaining it. An ended game and the first tutorial are left
    // out.
    if (!focused && !GameManager::Ins().IsEndGame && !ZoTutorialController::IsFirstTutorial())
        GlobalInfo::SaveGame();
}

Kavrin::RectEx* GameWorld::GetRectEx() {
    // Looked up on first use and then kept; while the lookup finds nothing, the result is null and
    // the next call tries again.
    if (!_rectWorld && _viewMask) _rectWorld = _viewMask->Get<Kavrin::RectEx>();
    return _rectWorld.Get();
}

void GameWorld::SetVisibleTextureCamera(bool visible) {
    GameLog::LogI(visible ? "cam:True" : "cam:False");
    if (_textureCamera) _textureCamera->SetActive(visible);
}

void GameWorld::Release() {
    // Destruction waits for the end of the frame, by when the next game may already be raising events.
    GetNode().SetActive(false);
    GetNode().Destroy();
    Kavrin::EventDispatch::RemoveEvent(GetNode());
}
