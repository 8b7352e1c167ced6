/*
 * Draws one tile and turns its state into what the player sees and can press. Init loads a cell
 * into a reused object, and SetTileType picks the art; after that ShowParts, UpdateBlock and
 * SetInteractable derive visibility, look and input from the type and the active, visible and
 * selected flags. Changes of state therefore set the flags first and refresh afterwards. Release
 * drops events, connectors and overlay settings before the object serves another cell.
 */
#include "presentation/board/zo_board_item_object.h"

#include <algorithm>
#include <cctype>

#include "core/haptics/haptic_manager.h"
#include "core/input/collider_event_trigger.h"
#include "core/log/game_log.h"
#include "data/content/game_defines_data.h"
#include "data/content/gem_collector.h"
#include "data/content/journey_level_data.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/image.h"
#include "engine/draw/sorting_group.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_variables.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"

using namespace engine;

namespace {

constexpr float NUMBER_SCALE = 0.9f;
constexpr float GEM_NUMBER_SCALE = 0.85f;
constexpr float MAHJONG_GEM_NUMBER_SCALE = 1.2f;
constexpr float CLEARED_GEM_NUMBER_SCALE = 0.8460158f;
constexpr int RESTING_ORDER = 1;
constexpr int BOUNCING_ORDER = 3;
constexpr float GEM_RETRY_SECONDS = 0.5f;
constexpr float CONNECTOR_FADE_SECONDS = 0.05f;

float GemNumberScale() {
    // Just the theme's letter is lowered, so the name compared with it must be written in lower
    // case.
    const auto sameLetter = [](unsigned char a, char b) { return std::tolower(a) == b; };
    const bool mahjong = std::ranges::equal(Play::Theme().ThemeName, std::string_view("mahjong"), sameLetter);
    return mahjong ? MAHJONG_GEM_NUMBER_SCALE : GEM_NUMBER_SCALE;
}

Picture ObstaclePicture(const Picture& fallback) {
    const JourneyLevelData* journey = GlobalVariables::Instance().GetJourneyLevelDataPlaying();
    if (!journey || journey->obstacleSet.empty()) return fallback;
    const auto index = static_cast<size_t>(Kavrin::UserProfileData::Ins().GetCurrentBlockSpriteIndex());
    // The index wraps around the set: index 7 in a set of 3 pictures gives picture 1.
    return journey->obstacleSet[index % journey->obstacleSet.size()];
}

// Emptying the handle makes a second call harmless, so callers need not check whether a connector
// exists.
void Remove(Handle<Graphic>& connector) {
    if (!connector) return;
    connector->GetNode().SetActive(false);
    connector->GetNode().Destroy();
    connector = nullptr;
}

}  // namespace

REGISTER_COMPONENT(ZoBoardItemObject);

void ZoBoardItemObject::Describe(Fields& fields) {
    fields("numberRenderer", _numberRenderer)("woodBlock", _woodBlock)("gemBlock", _gemBlock);
    fields("gemSelectBorder", _gemSelectBorder)("frameBorder", _frameBorder)("hintConnector", _hintConnector);
    fields("tileClearHighlight", _tileClearHighlight)("holder", _holder)("bgFrameTut", _bgFrameTut);
    fields("sortingGroup", _sortingGroup)("overlayGroup", _overlayGroup)("pointerEvents", _pointerEvents);
    fields("plainWood", _plainWood);
}

// The cell's values are stored before SetTileType, which reads them to choose pictures, visibility
// and input. Position, scale, highlights and colours are then reset one by one, since a reused
// object still carries those of its last cell.
void ZoBoardItemObject::Init(ZoGameBoardUI& board, const ZoBoardItemData& cell, bool transparent) {
    SetBoard(board);
    _isActive = cell.active;
    // A cell without a number is shown only if IsBlockTouch holds for it; other empty cells stay
    // hidden.
    _isVisible = cell.value > 0 || cell.IsBlockTouch();
    _tileTypeSuffix = cell.tileTypeSuffix;
    _number = cell.value;
    SetTileType(cell.tileType);
    SetTileFrame();
    SetTileOnTop(false, RESTING_ORDER);

    _numberRenderer->GetNode().SetLocalPosition(POS_TEXT_NUMBER);
    _woodBlock->GetNode().SetLocalPosition(Vec2(0));
    _holder->SetLocalScale(1);
    _tileClearHighlight->GetNode().SetActive(false);
    _gemSelectBorder->GetNode().SetActive(false);
    _numberRenderer->SetColor(NumberColor());
    SetWoodBlockColor(Color::White());
    _gemBlock->SetAlpha(1);
    // This comes last because the colour and alpha resets above would make the tile opaque again.
    // Cleared tiles are left as they are, so only live ones start invisible.
    if (transparent && _isActive) {
        SetOpacity(0);
        _woodBlock->SetAlpha(0);
    }
}

void ZoBoardItemObject::SetBoard(ZoGameBoardUI& board) {
    _board = board;
}

void ZoBoardItemObject::Release() {
    _pointerEvents->ReleaseEvents();
    _showing.Renew();
    DestroyHintConnectors();
    ResetLayerDefault();
    SetVisibleBGFrameTut(false);
}

void ZoBoardItemObject::SetValue(int number, TileType type) {
    _number = number;
    const Picture digit =
        Kavrin::ThemeProfileData::Ins().GetNumberSprite(number, type == TileType::Gem, _isActive);
    // If the theme has no digit for this number, the previous picture stays.
    if (digit) _numberRenderer->SetPicture(digit);
}

void ZoBoardItemObject::SetTileType(TileType type) {
    _tileType = type;
    _isSelected = false;
    // Types for which IsBlockTouchAvail is false count as active whatever the cell said, so
    // ShowParts keeps their block in view.
    if (!IsBlockTouchAvail()) _isActive = true;
    if (type == TileType::Block) {
        // An obstacle carries no number, and whatever the cell held is dropped.
        _number = 0;
        _woodBlock->SetPicture(ObstaclePicture(_plainWood));
    } else if (type == TileType::Ice) {
        _woodBlock->SetPicture(Kavrin::GameDefinesData::Ins().GetIceBlock());
    } else if (IsGem() && Play::Gems().Item(_tileTypeSuffix)) {
        SetSprite();
    } else if (IsGem()) {
        // The level's gem set may not be known yet.
        tween::Delay(Showing(), GEM_RETRY_SECONDS, [this] { SetSprite(); });
    }
    SetValue(_number, type);
    ShowParts();
    UpdateBlock();
    SetInteractable(_isActive);
}

// The number does not depend on the active flag, but the block does. A cleared tile thus keeps its
// digit and loses the wood or gem behind it.
void ZoBoardItemObject::ShowParts() {
    const bool blockShown = _isVisible && _isActive;
    _numberRenderer->GetNode().SetActive(_isVisible && IsBlockTouchAvail());
    _woodBlock->GetNode().SetActive(blockShown && !IsGem());
    _gemBlock->GetNode().SetActive(blockShown && IsGem());
}

Color ZoBoardItemObject::NumberColor() const {
    // Being cleared outranks being a gem, so a taken gem loses its gem colour.
    if (!_isActive) return ZoGameAnimation::NUMBER_COMBINATED_COLOR();
    if (IsGem()) return Play::Gems().GetColorForNumber(_tileTypeSuffix);
    return ZoGameAnimation::NUMBER_COLOR();
}

void ZoBoardItemObject::SetNumberVisible(bool visible) {
    _isVisible = visible;
    ShowParts();
    SetInteractable(visible && _isActive);
}

void ZoBoardItemObject::SetNumberColor(Color color) {
    // Gems and cleared tiles keep their own colour and take just the alpha. A colour with alpha
    // 0.5 therefore half fades a gem's digit without tinting it.
    _numberRenderer->SetColor(_isActive && !IsGem() ? color : NumberColor().WithAlpha(color.a));
}

void ZoBoardItemObject::SetWoodBlockColor(Color color) {
    _woodBlock->SetColor(color);
}

void ZoBoardItemObject::SetOpacity(float alpha) {
    _numberRenderer->SetAlpha(alpha);
    _gemBlock->SetAlpha(alpha);
}

void ZoBoardItemObject::UpdateColorNumberRender(Color color, bool changingTheme) {
    _numberRenderer->SetColor(changingTheme ? color : color.WithAlpha(_numberRenderer->Alpha()));
    // A cleared tile asks for its digit as Undefined, so a former gem shows the plain digit
    // instead of the gem one.
    if (!_isActive) SetValue(_number, TileType::Undefined);
}

void ZoBoardItemObject::UpdateBlock() {
    // Leaving early protects the picture that SetTileType gave such a type, which GetBlock would
    // otherwise replace.
    if (!IsBlockTouchAvail()) return;
    if (IsGem()) {
        _numberRenderer->GetNode().SetLocalScale(_isActive ? GemNumberScale() : CLEARED_GEM_NUMBER_SCALE);
    } else {
        _numberRenderer->GetNode().SetLocalScale(NUMBER_SCALE);
        _woodBlock->SetPicture(Kavrin::GameDefinesData::Ins().GetBlock(0, _isSelected));
    }
    // A live digit keeps its alpha, for it may be in the middle of fading in.
    UpdateColorNumberRender(NumberColor(), !_isActive);
}

void ZoBoardItemObject::SetSprite() {
    _gemBlock->SetPicture(Play::Gems().Item(_tileTypeSuffix));
    _gemSelectBorder->SetPicture(Play::Gems().SpriteHighlight());
}

void ZoBoardItemObject::SetTileFrame() {
    _frameBorder->SetPicture(Kavrin::GameDefinesData::Ins().GetTileFrame());
}

void ZoBoardItemObject::OnThemeChanged() {
    // The new theme brings its own digits, so the picture is fetched again before UpdateBlock
    // works out scale and colour.
    SetValue(_number, _tileType);
    UpdateBlock();
    SetTileFrame();
}

// Has the final say on input: whatever a caller asks for, a type without IsBlockTouchAvail stays
// closed to presses.
void ZoBoardItemObject::SetInteractable(bool interactable) {
    _pointerEvents->SetInteractable(interactable && IsBlockTouchAvail());
}

void ZoBoardItemObject::SetInputBlock(bool blocked) {
    // Lifting a block must not wake a cleared tile, so inactive tiles ignore the call.
    if (_isActive) SetInteractable(!blocked);
}

void ZoBoardItemObject::SetEnableInput(bool enable) {
    ShowParts();
    SetInteractable(enable);
}

void ZoBoardItemObject::SetSelect(bool selected) {
    if (selected) HapticManager::Instance().Play(HapticManager::HTC_NUMBER_SELECT);
    // The flag is set before UpdateBlock, which chooses the wood picture by it.
    _isSelected = selected;
    _gemSelectBorder->GetNode().SetActive(selected && IsGem());
    UpdateBlock();

    // The look is already up to date here; only the board's shared list of highlighted tiles needs
    // a board. Deselecting a tile that is not in the list changes nothing there.
    if (!_board) return;
    auto& highlighted = _board->tilesOnHighlight;
    if (selected) {
        highlighted.emplace_back(this);
    } else if (const auto own = std::ranges::find(highlighted, Handle(this)); own != highlighted.end()) {
        highlighted.erase(own);
    }
}

// ShowParts is not called, so the wood or gem block remains visible after the digit has changed.
// SwitchToCombinedState is the variant that hides the block at once.
void ZoBoardItemObject::OnCombined() {
    _pointerEvents->ReleaseEvents();
    _isActive = false;
    SetValue(_number, _tileType);
    UpdateBlock();
}

void ZoBoardItemObject::SwitchToCombinedState() {
    // ShowParts, UpdateBlock and the colour choice all read this flag, so it has to change first.
    _isActive = false;
    _gemSelectBorder->GetNode().SetActive(false);
    ShowParts();
    UpdateBlock();
    SetInteractable(false);
}

void ZoBoardItemObject::SetIceNumberToNormal() {
    // The number is untouched, so the thawed tile shows the same digit on a plain block, open to
    // presses if it is active.
    SetTileType(TileType::Undefined);
}

Tween ZoBoardItemObject::ScaleBounceNumber() {
    // The old bounce has to go before the order is read: its OnKill puts the earlier order back.
    // Otherwise the new bounce could remember 3, the bouncing order, as the one to restore.
    _bounceScaleTween.Kill();
    _holder->SetLocalScale(1);
    const int order = _sortingGroup->Order();
    SetSortingOrder(BOUNCING_ORDER);
    // While it bounces, the digit may reach past the mask's edge without being cut off.
    _numberRenderer->SetMaskable(false);
    _bounceScaleTween = tween::PunchScale(*_holder, Vec2(0.15f), 0.25f, 5).SetEase(Ease::InQuad);
    return _bounceScaleTween.OnKill([this, order] {
        SetSortingOrder(order);
        _numberRenderer->SetMaskable(true);
    });
}

void ZoBoardItemObject::SetTileOnTop(bool onTop, int order) {
    // The given order counts only for a tile going on top; coming down always leads to
    // RESTING_ORDER.
    SetSortingOrder(onTop ? order : RESTING_ORDER);
}

void ZoBoardItemObject::SetSortingOrder(int order) {
    if (_sortingGroup) _sortingGroup->SetOrder(order);
}

// Layer and overlay group change together, and ResetLayerDefault undoes both; Release calls it so
// that a reused tile does not stay above the board.
void ZoBoardItemObject::SetLayerOverlay() {
    GetNode().SetLayer("Overlay");
    _overlayGroup->SetEnabled(true);
}

void ZoBoardItemObject::ResetLayerDefault() {
    GetNode().SetLayer("Board");
    _overlayGroup->SetEnabled(false);
}

void ZoBoardItemObject::SetVisibleBGFrameTut(bool visible) {
    _bgFrameTut->SetActive(visible);
}

// The clone is a child of this tile and is switched on whatever the template's state. It is not
// recorded here: the caller has to keep it in one of the two connector handles for the hide
// methods to find it.
Graphic& ZoBoardItemObject::NewHintConnector() const {
    Node& connector = _hintConnector->GetNode().Clone(&GetNode());
    connector.SetActive(true);
    return *connector.Get<Graphic>();
}

void ZoBoardItemObject::DestroyHintConnectors() {
    Remove(firstHintConnector);
    Remove(secondHintConnector);
}

void ZoBoardItemObject::FadeHintConnectors() {
    // The first connector decides: without it a second one is left alone, and the game's flag is
    // not touched either.
    if (!firstHintConnector) return;
    const std::string first = firstHintConnector->GetNode().Name();
    GameLog::LogC(secondHintConnector ? Format("@Jorn: triggered {0}: \n{1} + {2}", "HideHintConnector",
                                               first, secondHintConnector->GetNode().Name())
                                      : Format("@Jorn: triggered {0}: {1}", "HideHintConnector", first));
    for (Handle<Graphic>* connector : {&firstHintConnector, &secondHintConnector}) {
        // The handle is emptied before the fade begins, so DestroyHintConnectors cannot destroy
        // the same line during the fade. From here on the tween alone takes care of removing it.
        if (Graphic* line = std::exchange(*connector, nullptr).Get()) {
            tween::Fade(*line, 0, CONNECTOR_FADE_SECONDS).OnKill([line] { line->GetNode().Destroy(); });
        }
    }
    // The flag falls at once, while the lines are still fading.
    GameManager::Ins().showingHintConnector = false;
}
