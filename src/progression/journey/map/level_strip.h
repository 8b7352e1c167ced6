#pragma once

#include <vector>

#include "engine/layout/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

class JourneyDecorGate;
class LevelNode;

/// A row of level nodes behind a gate, which scrolls sideways: the body of the journey map and of the
/// event page.
class LevelStrip : public engine::Component {
public:
    /// Replaces the nodes by `count` fresh ones, the last without a link.
    void Build(int count);
    void Clear() { Build(0); }

    int Count() const { return static_cast<int>(_nodes.size()); }
    /// By index from 0; null outside the strip.
    LevelNode* At(int index) const;
    JourneyDecorGate& Gate() const;

    /// The row's x that brings a node as near to the middle of the view as the row's ends allow.
    float TargetX(int index) const;
    /// A scroll under way is completed first, so that what waits for it is not lost.
    void JumpTo(int index);
    engine::Tween ScrollTo(int index, float duration);

    /// Shows the remaining-time marker under a node, or under the last when `index` is past it.
    void PlaceMarker(int index);
    void HideMarker();
    /// Ends its animations.
    void StopMarker();

    void Describe(engine::Fields& fields) override;

private:
    void StopScrolling();

    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<JourneyDecorGate> _gate;
    engine::Handle<engine::Node> _nodeParent;
    engine::Handle<engine::Node> _timeRemain;
    engine::Prefab _nodePrefab;
    /// The row's room before the first node and after the last.
    float _lead = 0;
    float _tail = 0;

    std::vector<engine::Handle<LevelNode>> _nodes;
    engine::Tween _scroll;
};
