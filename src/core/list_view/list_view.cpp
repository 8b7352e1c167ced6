/*
 * Shows a long list with a few recycled rows. _offsets holds the start of each measured item and,
 * last, the end of the measured part; items are measured only as far as needed. Inserting,
 * replacing or removing items cuts _offsets back and frees the rows, and the next OnUpdate lays
 * out what is in view. Init has to come first: without _scrollRect, OnUpdate returns at once.
 */
#include "core/list_view/list_view.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

using engine::Node;
using engine::Vec2;

namespace {

bool CheckIndex(int index, int count) {
    const bool inside = index >= 0 && index < count;
    if (!inside) engine::LogError("index out of bounds");
    return inside;
}

Vec2 With(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void ListView::Init(bool isVertical, Node& itemTemplate, RowKind rowKind,
                    std::shared_ptr<IPullHandler> pullAtBeginning,
                    std::shared_ptr<IPullHandler> pullAtEnding) {
    _isVertical = isVertical;
    _itemTemplate = itemTemplate;
    _rowKind = std::move(rowKind);
    _beginning = PullEdge(std::move(pullAtBeginning));
    _ending = PullEdge(std::move(pullAtEnding));
    itemTemplate.SetActive(false);

    _scrollRect = GetNode().Get<engine::ScrollView>();
    _scrollRect->pullRoom = {_beginning.Limit(), _beginning.Limit(), _ending.Limit(), _ending.Limit()};
    _scrollRect->OnDragEnded.Reconnect(*this, [this] {
        _ending.Release();
        _beginning.Release();
    });
    if (_scrollRect->Content().Get<engine::LayoutGroup>()) {
        engine::LogError("Please remove <*LayoutGroup>, etc... in the content object");
    }
    FitContent();
}

void ListView::AddData(const std::vector<std::any>& items) {
    for (const std::any& item : items) AddData(item);
}

void ListView::AddData(std::any item) {
    _itemsData.push_back(std::move(item));
    _dataChanged = true;
}

void ListView::AddDataAt(std::any item, int index) {
    if (!CheckIndex(index, Count() + 1)) return;
    _itemsData.insert(_itemsData.begin() + index, std::move(item));
    // The insertion lengthened the measured part by one: with items 0 to 4 measured, an insert at
    // 2 measures 2 to 5.
    MeasureAgain(index, CoveredCount());
}

void ListView::SetData(int index, std::any item) {
    if (!CheckIndex(index, Count())) return;
    _itemsData[index] = std::move(item);
    MeasureAgain(index, CoveredCount() - 1);
}

void ListView::RemoveData(const std::vector<int>& indexes) {
    for (const int index : indexes) {
        // Emptied first and erased together afterwards, so the given indexes keep their meaning
        // and a repeated one does no harm.
        if (CheckIndex(index, Count())) _itemsData[index].reset();
    }
    std::erase_if(_itemsData, [](const std::any& item) { return !item.has_value(); });
    const Vec2 position = _scrollRect->NormalizedPosition();
    const bool wasScrolled = ContentPos() > 0;
    MeasureAgain(0, CoveredCount() - 1);
    if (wasScrolled) _scrollRect->SetNormalizedPosition(position);
}

void ListView::ClearData() {
    _itemsData.clear();
    MeasureAgain(0, -1);
    if (!_scrollRect) return;
    Node& content = _scrollRect->Content();
    content.SetAnchoredPosition(With(content.AnchoredPosition(), Axis(), 0));
}

void ListView::MeasureAgain(int from, int upTo) {
    // Keeps the starts up to and including that of from, which a change at from cannot move. With
    // from at 2, {0, 10, 20, 30} becomes {0, 10, 20}.
    _offsets.resize(std::min(from, CoveredCount()) + 1);
    FreeRows();
    if (_scrollRect) CoverData(upTo);
}

// A freed row no longer matches its item, so ShowItem fills it afresh even for the same index.
void ListView::FreeRows() {
    for (const auto& row : _recycleItemViews) row->lastDataIndex = ItemView::FREE;
    _dataChanged = true;
}

void ListView::CoverData(int target) {
    target = std::min(target, Count() - 1);
    if (CoveredCount() <= target) {
        // A temporary row, filled with one item after another just to read the sizes.
        const auto ruler = _rowKind(_itemTemplate->Clone(&_scrollRect->Content()));
        for (int index = CoveredCount(); index <= target; ++index) {
            ruler->SetData(_itemsData[index], index, Count());
            _offsets.push_back(_offsets.back() + ruler->GetPrefferedSize());
        }
        ruler->node->Destroy();
    }
    FitContent();
}

float ListView::ContentPos() const {
    const Vec2 position = _scrollRect->Content().AnchoredPosition();
    // Scrolling on raises y but lowers x, hence the sign.
    return _isVertical ? position.y : -position.x;
}

void ListView::FitContent() const {
    Node& content = _scrollRect->Content();
    content.SetSize(With(content.Size(), Axis(), _offsets.back()));
}

void ListView::OnUpdate() {
    if (!_scrollRect) return;
    ScrollIfAsked();
    const float contentPos = ContentPos();
    if (contentPos != _lastContentPos || _dataChanged) PlaceRows(contentPos);

    // With 1000 measured and a view of 400 the range is 600, so a position of 630 is 30 past the
    // end. Content shorter than the view reports 0.
    const float range = _offsets.back() - GetNode().Size()[Axis()];
    _beginning.Update(-contentPos);
    _ending.Update(range > 0 ? contentPos - range : 0);
}

void ListView::ScrollIfAsked() {
    const std::optional<float> duration = std::exchange(_scrollToEndDuration, std::nullopt);
    if (!duration) return;
    // The end is known only once all items are measured.
    CoverData(Count() - 1);
    const Vec2 end(_isVertical ? 0 : 1, 0);
    const auto set = [this](Vec2 position) { _scrollRect->SetNormalizedPosition(position); };
    _scrolling.Kill();
    if (*duration == 0) {
        set(end);
    } else {
        _scrolling = engine::tween::To(
            *this, [this] { return _scrollRect->NormalizedPosition(); }, set, end, *duration);
    }
}

void ListView::PlaceRows(float contentPos) {
    _lastContentPos = contentPos;
    _dataChanged = false;
    const auto rowEnds = _offsets.begin() + 1;
    // The first item that ends at or after the start of the view. With offsets {0, 100, 200, 300}
    // and position 150 that is item 1; a view of 100 then ends at 250, so items 1 and 2 show.
    const int first = static_cast<int>(std::lower_bound(rowEnds, _offsets.end(), contentPos) - rowEnds);
    const float viewEnd = contentPos + GetNode().Size()[Axis()];

    for (const auto& row : _recycleItemViews) {
        row->isShowing = false;
        // FREE is -1 and so below first, which keeps it from being used as an index into _offsets.
        if (row->lastDataIndex < first || _offsets[row->lastDataIndex] > viewEnd)
            row->lastDataIndex = ItemView::FREE;
    }
    // ShowItem adds the next offset when it measures an item, so the condition finds
    // _offsets[index] filled.
    for (int index = first; index < Count() && _offsets[index] <= viewEnd; ++index)
        ShowItem(index, RowFor(index));
    for (const auto& row : _recycleItemViews) row->node->SetActive(row->isShowing);
    FitContent();
}

ItemView& ListView::RowFor(int index) {
    // A row that already shows the item comes first, which spares a SetData, then a free one; a
    // new clone is the last resort.
    for (const int shown : {index, ItemView::FREE}) {
        const auto found = std::ranges::find(_recycleItemViews, shown, &ItemView::lastDataIndex);
        if (found != _recycleItemViews.end()) return **found;
    }
    Node& node = _itemTemplate->Clone(&_scrollRect->Content());
    node.SetName(_itemTemplate->Name() + "_" + std::to_string(_recycleItemViews.size()));
    return *_recycleItemViews.emplace_back(_rowKind(node));
}

void ListView::ShowItem(int index, ItemView& row) {
    row.isShowing = true;
    row.node->SetActive(true);
    if (std::exchange(row.lastDataIndex, index) != index) row.SetData(_itemsData[index], index, Count());
    // An item reached for the first time is measured from its own row, after SetData, as the size
    // may depend on the content.
    if (index == CoveredCount()) {
        _offsets.push_back(_offsets.back() + row.GetPrefferedSize());
        if (_onCoverItemListener) _onCoverItemListener(index, Count());
    }
    const float offset = _offsets.at(index);
    row.node->SetAnchoredPosition(With(row.node->AnchoredPosition(), Axis(), _isVertical ? -offset : offset));
}
