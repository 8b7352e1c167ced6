#pragma once

#include <map>
#include <memory>
#include <utility>

#include "game/board/board_grid.h"
#include "presentation/board/zo_choose_frame.h"

class ZoBoardItem;
class ZoGameBoardUI;

/// The frames on the board's tiles, at most one of a kind on each, and the hint that two of them make.
class BoardHints : public engine::Component {
public:
    void SetEnableChooseFrame(ZoBoardItem& item, bool enable, ChooseFrame kind);
    void ReleaseAllNumberFrame();
    /// Hint stands for all three kinds of hint frame.
    void ReleaseAllNumberFrame(ChooseFrame kind);
    /// Forgets the hint as well.
    void Reset();

    /// Frames both cells and scrolls to the first.
    void EnableHint(ZoBoardItemData cell1, ZoBoardItemData cell2);
    /// Removes the hint and lets the next press on Hint look for a new one.
    void DisableHintHighlight();
    /// Removes the hint's frames if this tile carries one.
    void DisableHint(const ZoBoardItem& item);
    /// The two cells of the hint on show, or none.
    const CellList& HintHighlightTiles() const { return _hintHighlightTiles; }

    void Describe(engine::Fields& fields) override;

private:
    /// The tile's pool id and the frame's kind.
    using Key = std::pair<int, ChooseFrame>;

    void OnCreate() override;
    void SetHintFrames(bool enable);
    void ReleaseFrame(Key key);
    void ReleaseFrames(std::initializer_list<ChooseFrame> kinds);

    engine::Handle<ZoGameBoardUI> _board;
    engine::Handle<ZoChooseFrame> _choseFrameTemplate;
    std::shared_ptr<Pooling<ZoChooseFrame>> _chooseFramePool;
    std::map<Key, engine::Handle<ZoChooseFrame>> _chooseFrames;
    CellList _hintHighlightTiles;
};
