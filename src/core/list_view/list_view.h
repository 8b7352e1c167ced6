#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/list_view/item_view.h"
#include "core/list_view/pull_edge.h"
#include "engine/tween/tween.h"

namespace engine {
class ScrollView;
}

/// A long list on a ScrollView's node that has nodes only for the rows in view and reuses them. Rows may
/// differ in size; each is measured once. Content and rows are anchored and pivoted at the list's start.
/// Changes show with the next frame.
class ListView : public engine::Component {
public:
    using RowKind = std::function<std::unique_ptr<ItemView>(engine::Node& row)>;

    void Init(bool isVertical, engine::Node& itemTemplate, RowKind rowKind,
              std::shared_ptr<IPullHandler> pullAtBeginning = {},
              std::shared_ptr<IPullHandler> pullAtEnding = {});

    void AddData(const std::vector<std::any>& items);
    void AddData(std::any item);
    void AddDataAt(std::any item, int index);
    void SetData(int index, std::any item);
    void RemoveData(const std::vector<int>& indexes);
    void ClearData();
    int Count() const { return static_cast<int>(_itemsData.size()); }

    /// Measures every row up to that one.
    void CoverData(int target);
    /// At once for a duration of 0.
    void ScrollToEnd(float duration) { _scrollToEndDuration = duration; }
    /// Told (index, count) when a row is measured as it first comes into view.
    void SetOnCoverItemListener(std::function<void(int, int)> listener) {
        _onCoverItemListener = std::move(listener);
    }

private:
    void OnUpdate() override;
    void ScrollIfAsked();
    void PlaceRows(float contentPos);
    ItemView& RowFor(int index);
    void ShowItem(int index, ItemView& row);
    void MeasureAgain(int from, int upTo);
    void FreeRows();

    int CoveredCount() const { return static_cast<int>(_offsets.size()) - 1; }
    int Axis() const { return _isVertical ? 1 : 0; }
    /// How far the list has been scrolled from its start.
    float ContentPos() const;
    void FitContent() const;

    bool _isVertical = true;
    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<engine::Node> _itemTemplate;
    RowKind _rowKind;

    std::vector<std::any> _itemsData;
    /// Where each measured row starts, and then where the last of them ends.
    std::vector<float> _offsets{0};
    std::vector<std::unique_ptr<ItemView>> _recycleItemViews;
    float _lastContentPos = 0;
    bool _dataChanged = false;

    std::optional<float> _scrollToEndDuration;
    engine::Tween _scrolling;
    PullEdge _beginning;
    PullEdge _ending;
    std::function<void(int, int)> _onCoverItemListener;
};
