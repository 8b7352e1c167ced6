#pragma once

#include "engine/assets/picture.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/board/zo_board_item_data.h"
#include "presentation/common/engine_fwd.h"
#include "presentation/common/renewable_owner.h"

class ColliderEventTrigger;
class ZoGameBoardUI;

/// One cell on screen: a digit over a number block, wood, ice or a gem, and its tap area. Tiles are recycled,
/// and Init gives one the look of its new cell whatever it showed before.
class ZoBoardItemObject : public engine::Component {
public:
    /// Where the digit rests; its pictures are drawn to sit on the face of a block.
    static constexpr engine::Vec2 POS_TEXT_NUMBER{0, 0};

    /// With `transparent` a live tile waits, unseen, for a fade to bring it in.
    void Init(ZoGameBoardUI& board, const ZoBoardItemData& cell, bool transparent = false);
    void SetBoard(ZoGameBoardUI& board);
    /// On the way back to the pool: drops the tap subscriptions, the connectors and the running animations.
    void Release();
    /// The owner of this tile's animations; it ends when the tile is recycled.
    engine::Owner Showing() const { return _showing; }

    int Number() const { return _number; }
    TileType GetTileType() const { return _tileType; }
    int TileTypeSuffix() const { return _tileTypeSuffix; }
    /// False for a cleared number and for an empty slot.
    bool IsActive() const { return _isActive; }
    bool IsGem() const { return _tileType == TileType::Gem; }
    bool IsSelected() const { return _isSelected; }
    /// False for an empty slot, and while a copy of the tile slides in its place.
    bool IsVisible() const { return _isVisible; }
    bool IsBlockTouchAvail() const { return _tileType != TileType::Block && _tileType != TileType::Ice; }

    engine::Image& NumberRenderer() const { return *_numberRenderer; }
    engine::Image& GemBlock() const { return *_gemBlock; }
    /// What lies under the digit: the gem on a gem tile.
    engine::Image& WoodBlock() const { return IsGem() ? *_gemBlock : *_woodBlock; }
    engine::Graphic& ClearHighlight() const { return *_tileClearHighlight; }
    /// The part that bounces, which frames join.
    engine::Node& Holder() const { return *_holder; }
    ColliderEventTrigger& PointerEvents() const { return *_pointerEvents; }

    // The look.
    void SetValue(int number, TileType type);
    void SetTileType(TileType type);
    void SetNumberVisible(bool visible);
    /// Only a live number takes the colour; a gem's and a cleared number's are the theme's.
    void SetNumberColor(engine::Color color);
    /// A cleared number differs by its colour alone, so this only updates the blocks and the tap area.
    void SetNumberAlpha(float /*alpha*/) { SetEnableInput(_isActive); }
    void SetWoodBlockColor(engine::Color color);
    void SetOpacity(float alpha);
    void UpdateColorNumberRender(engine::Color color, bool changingTheme = false);
    void UpdateBlock();
    void SetSprite();
    void SetTileFrame();
    void OnThemeChanged();

    // The tap area; that of wood and ice stays off.
    void SetInteractable(bool interactable);
    void SetInputBlock(bool blocked);
    void SetEnableInput(bool enable);

    // Play.
    void SetSelect(bool selected);
    void OnCombined();
    void SwitchToCombinedState();
    void SetIceNumberToNormal();
    engine::Tween ScaleBounceNumber();
    void SetTileOnTop(bool onTop, int order);
    void SetSortingOrder(int order);

    // The tutorial's highlight, above its dark overlay.
    void SetLayerOverlay();
    void ResetLayerDefault();
    void SetVisibleBGFrameTut(bool visible);

    /// The lines that start at this tile; a pair around the end of a row needs two.
    engine::Graphic& NewHintConnector() const;
    void DestroyHintConnectors();
    void FadeHintConnectors();
    engine::Handle<engine::Graphic> firstHintConnector;
    engine::Handle<engine::Graphic> secondHintConnector;

    void Describe(engine::Fields& fields) override;

private:
    void ShowParts();
    engine::Color NumberColor() const;

    engine::Handle<engine::Image> _numberRenderer;
    engine::Handle<engine::Image> _woodBlock;
    engine::Handle<engine::Image> _gemBlock;
    engine::Handle<engine::Image> _gemSelectBorder;
    engine::Handle<engine::Image> _frameBorder;
    engine::Handle<engine::Graphic> _hintConnector;
    engine::Handle<engine::Graphic> _tileClearHighlight;
    engine::Handle<engine::Node> _holder;
    engine::Handle<engine::Node> _bgFrameTut;
    engine::Handle<engine::SortingGroup> _sortingGroup;
    /// Off except while the tutorial highlights the tile.
    engine::Handle<engine::SortingGroup> _overlayGroup;
    engine::Handle<ColliderEventTrigger> _pointerEvents;
    /// For a block level whose journey has no obstacles of its own.
    engine::Picture _plainWood;

    engine::Handle<ZoGameBoardUI> _board;
    int _number = ZoBoardItemData::EMPTY;
    TileType _tileType = TileType::Undefined;
    int _tileTypeSuffix = -1;
    bool _isActive = false;
    bool _isSelected = false;
    bool _isVisible = false;
    engine::Tween _bounceScaleTween;
    RenewableOwner _showing;
};
