/*
 * Keeps a list of row nodes in step with their indexes and works out where each row lies. A change
 * to the list renumbers the rows behind it and moves the extra rows below the new end, but leaves
 * the other real rows in place. UpdateLinePosition then closes or opens the gaps, at once or with
 * a tween. Lines are handed out as copies, so an Id held by a caller can go stale while its
 * LineObj still names the node.
 */
#include "presentation/board/board_lines.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/tween/shortcuts.h"

using namespace engine;

void BoardLines::Setup(Node& content, Handle<Node> lineTemplate, float top, float lineHeight) {
    _content = content;
    _lineTemplate = std::move(lineTemplate);
    _top = top;
    _lineHeight = lineHeight;
}

Vec2 BoardLines::GetLinePosition(int index) const {
    // The half puts the position at the middle of the row. With a top of 4 and a height of 1, row
    // 0 lies at 3.5 and row 2 at 1.5; the reverted view mirrors them to -3.5 and -1.5.
    const float y = _top - _lineHeight * (static_cast<float>(index) + 0.5f);
    return {0, _revertView ? -y : y};
}

Node& BoardLines::CreateLineObject(int index) const {
    Node& line = _lineTemplate ? _lineTemplate->Clone(_content.Get()) : Node::Create({}, _content.Get());
    line.SetName(std::to_string(index));
    line.SetLocalPosition(GetLinePosition(index));
    line.SetActive(true);
    return line;
}

BoardLines::Line BoardLines::InsertLine(int index) {
    // An index equal to LineCount() is allowed and appends.
    if (index < 0 || index > LineCount()) {
        throw std::out_of_range("You are trying to insert invalid line index: " + std::to_string(index));
    }
    _lines.insert(_lines.begin() + index, Line{index, _lineHeight, CreateLineObject(index)});
    // Inserting at 1 among three rows turns the old rows 1 and 2 into 2 and 3. Their nodes get the
    // new names but stay where they were until UpdateLinePosition.
    Renumber(index + 1);
    return _lines[index];
}

bool BoardLines::RemoveLine(int index, bool detachChildren) {
    if (!IsContainLine(index)) return false;
    // Must come before the erase, since Dispose works on a reference to the list's element.
    Dispose(_lines[index], detachChildren);
    _lines.erase(_lines.begin() + index);
    Renumber(index);
    return true;
}

void BoardLines::RemoveLines(std::vector<int> indexes, bool detachChildren) {
    // Highest first, so that a removal doesn't shift the rows still to go: {1, 3} removes 3, then
    // 1. The indexes must be distinct, because a repeated one would take the row that has just
    // moved up.
    std::ranges::sort(indexes, std::greater());
    for (const int index : indexes) RemoveLine(index, detachChildren);
}

void BoardLines::RemoveExtraLines(std::vector<Line> lines) {
    for (; !lines.empty(); lines.pop_back()) {
        // Matched by node, since the Ids in the copies may be out of date. A line that isn't in
        // _lines gives LineCount(), which RemoveLine refuses. The search covers the real rows, not
        // _extraLines.
        const auto own = std::ranges::find(_lines, lines.back().LineObj, &Line::LineObj);
        RemoveLine(static_cast<int>(own - _lines.begin()), false);
    }
}

void BoardLines::Clear() {
    for (const Line& line : _lines) Dispose(line, true);
    _lines.clear();
    // With no rows left, the extra rows move up to start at index 0.
    UpdateExtraLineIndex();
}

void BoardLines::Dispose(const Line& line, bool detachChildren) const {
    // Detached children move to the content and keep their place in the world, so tiles outlive
    // the row that carried them.
    if (detachChildren) {
        for (Node* child : line.LineObj->Children()) child->SetParent(_content.Get(), KeepPlace::World);
    }
    line.LineObj->SetActive(false);
    line.LineObj->Destroy();
}

void BoardLines::Renumber(int from) {
    for (int index = from; index < LineCount(); ++index) {
        _lines[index].Id = index;
        _lines[index].LineObj->SetName(std::to_string(index));
    }
    UpdateExtraLineIndex();
}

void BoardLines::UpdateLinePosition(bool animate) {
    for (const Line& line : _lines) {
        if (animate) {
            tween::LocalMove(*line.LineObj, GetLinePosition(line.Id), 0.5f).SetEase(Ease::InQuad);
        } else {
            line.LineObj->SetLocalPosition(GetLinePosition(line.Id));
        }
    }
}

BoardLines::Line BoardLines::NewExtraLine() {
    const auto id = static_cast<int>(_extraLines.size());
    // The Id of an extra row is its offset past the last real row, not a board index. With 8 rows,
    // extra rows 0 to 3 lie at positions 8 to 11, and follow when the row count changes.
    return _extraLines.emplace_back(Line{id, _lineHeight, CreateLineObject(LineCount() + id)});
}

void BoardLines::UpdateExtraLineIndex() {
    for (const Line& line : _extraLines) {
        line.LineObj->SetName("extraLine " + std::to_string(LineCount() + line.Id));
        line.LineObj->SetLocalPosition(GetLinePosition(LineCount() + line.Id));
    }
}
