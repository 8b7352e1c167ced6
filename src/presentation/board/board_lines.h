#pragma once

#include <vector>

#include "engine/scene/node.h"

/// The nodes that carry the board's rows, stacked downwards in the viewport's content, and below them a few
/// rows of empty slots that make the bottom of the board look continuous.
class BoardLines {
public:
    static constexpr int EXTRA_LINES = 4;

    struct Line {
        int Id = 0;
        float Height = 0;
        engine::Handle<engine::Node> LineObj;
    };

    /// `top` is the window's upper edge; its middle is at 0. Without a template a line is an empty node.
    void Setup(engine::Node& content, engine::Handle<engine::Node> lineTemplate, float top, float lineHeight);
    /// Stacks the lines made from now on upwards from the bottom of the window.
    void SetRevertView(bool revert) { _revertView = revert; }

    int LineCount() const { return static_cast<int>(_lines.size()); }
    const std::vector<Line>& LinesList() const { return _lines; }
    const std::vector<Line>& ExtraLines() const { return _extraLines; }
    bool IsContainLine(int index) const { return index >= 0 && index < LineCount(); }
    /// Empty outside the rows.
    Line GetLine(int index) const { return IsContainLine(index) ? _lines[index] : Line(); }
    Line Last() const { return GetLine(LineCount() - 1); }
    engine::Vec2 GetLinePosition(int index) const;

    Line NewLine() { return InsertLine(LineCount()); }
    /// Throws std::out_of_range for an index that would leave a gap.
    Line InsertLine(int index);
    /// The tiles on the line are destroyed with it unless detached. The other lines stay where they are.
    bool RemoveLine(int index, bool detachChildren);
    void RemoveLines(std::vector<int> indexes, bool detachChildren);
    void RemoveExtraLines(std::vector<Line> lines);
    void Clear();
    void UpdateLinePosition(bool animate);

    Line NewExtraLine();
    void UpdateExtraLineIndex();
    bool AreExtraLinesEnabled() const { return _extraLinesEnabled; }
    void SetEnableExtraLines(bool enable) { _extraLinesEnabled = enable; }

private:
    engine::Node& CreateLineObject(int index) const;
    void Dispose(const Line& line, bool detachChildren) const;
    void Renumber(int from);

    engine::Handle<engine::Node> _content;
    engine::Handle<engine::Node> _lineTemplate;
    float _top = 0;
    float _lineHeight = 1;
    std::vector<Line> _lines;
    std::vector<Line> _extraLines;
    bool _revertView = false;
    bool _extraLinesEnabled = true;
};
