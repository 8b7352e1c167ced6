/*
 * Lays out level nodes in a row and moves that row sideways under the scroll view. Build makes the
 * nodes and sets the row's width, which TargetX later needs to work out how far the row may
 * travel. Jumps and animated scrolls both take their goal from TargetX and first end any scroll
 * under way.
 */
#include "progression/journey/map/level_strip.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "progression/journey/map/journey_decor_gate.h"
#include "progression/journey/map/level_node.h"

REGISTER_COMPONENT(LevelStrip);

void LevelStrip::Describe(engine::Fields& fields) {
    fields("scrollRect", _scrollRect)("_gate", _gate)("_nodeParent", _nodeParent);
    fields("timeRemain", _timeRemain)("_nodePrefab", _nodePrefab)("_lead", _lead)("_tail", _tail);
}

void LevelStrip::Build(int count) {
    // Killed rather than completed, as the nodes it was heading for are about to go.
    _scroll.Kill();
    for (const auto& node : std::exchange(_nodes, {})) {
        node->GetNode().SetActive(false);
        node->GetNode().Destroy();
    }

    // `end` is the right edge of what is laid out so far. With a lead of 50 and nodes 200 wide,
    // the first two stand at 150 and 350 and `end` reaches 450; the tail is added after the loop.
    float end = _lead;
    for (int index = 0; index < count; ++index) {
        auto* level = _nodePrefab.Instantiate<LevelNode>(_nodeParent.Get());
        if (!level) break;
        engine::Node& node = level->GetNode();
        node.SetAnchoredPosition({end + node.Size().x / 2, 0});
        end += node.Size().x;
        _nodes.emplace_back(level);
    }
    if (!_nodes.empty()) _nodes.back()->HideLine();

    engine::Node& row = _scrollRect->Content();
    row.SetSizeDelta({end + _tail, row.SizeDelta().y});
    HideMarker();
    JumpTo(0);
}

LevelNode* LevelStrip::At(int index) const {
    return index >= 0 && index < Count() ? _nodes[index].Get() : nullptr;
}

JourneyDecorGate& LevelStrip::Gate() const {
    return *_gate;
}

// With a view of 1000 and a row of 3000, a node at 1200 gives 500 - 1200 = -700. One at 2800 gives
// -2300, held at -2000 so the row's end is not pulled into view. An index past the end counts as
// the last node, and an empty strip gives 0.
float LevelStrip::TargetX(int index) const {
    const LevelNode* node = At(std::min(index, Count() - 1));
    if (!node || index == 0) return 0;
    const float view = _scrollRect->GetNode().Size().x;
    const float range = std::max(0.f, _scrollRect->Content().Size().x - view);
    return std::clamp(view / 2 - node->GetNode().AnchoredPosition().x, -range, 0.f);
}

void LevelStrip::StopScrolling() {
    _scrollRect->StopMovement();
    // The member is emptied before completing, so a completion handler that starts a new scroll
    // does not meet the old one here.
    std::exchange(_scroll, {}).Complete();
}

void LevelStrip::JumpTo(int index) {
    StopScrolling();
    engine::Node& row = _scrollRect->Content();
    row.SetAnchoredPosition({TargetX(index), row.AnchoredPosition().y});
}

engine::Tween LevelStrip::ScrollTo(int index, float duration) {
    StopScrolling();
    _scroll = engine::tween::AnchoredMoveX(_scrollRect->Content(), TargetX(index), duration);
    return _scroll;
}

void LevelStrip::PlaceMarker(int index) {
    const LevelNode* node = At(std::min(index, Count() - 1));
    _timeRemain->SetActive(node != nullptr);
    if (!node) return;
    const engine::Vec2 offset = node->MarkerTimeRemain().LocalPosition();
    // The marker belongs to the strip, not to a node, so the spot inside the node is added to the
    // node's own place in the row.
    _timeRemain->SetAnchoredPosition(node->GetNode().AnchoredPosition() + offset);
}

void LevelStrip::HideMarker() {
    _timeRemain->SetActive(false);
}

void LevelStrip::StopMarker() {
    engine::tween::Kill(*_timeRemain);
}
