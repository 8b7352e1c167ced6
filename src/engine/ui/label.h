#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/text/text_style.h"

namespace engine {

class TextLayout;

/// A text, wrapped and if need be shrunk to fit its node, in any script and direction.
/// It may hold <b>, <i>, <color=#RRGGBB> and <size=80%> tags.
class Label : public Graphic {
public:
    /// Which side of the node follows the text. With Width, `maxWidth` limits it.
    enum class Grow { None, Width, Height };

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    /// Shows the term's translation, and again whenever the language changes, until SetText.
    void SetTerm(const std::string& term);
    /// The text without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetOutline(float width, Color color);
    void SetAlign(TextAlign align);
    /// See TextStyle::rightToLeft.
    void SetRightToLeft(bool rightToLeft);

    /// The size that the text takes in this node.
    Vec2 PreferredSize() const;
    /// Where it lies in the node.
    Rect TextRect() const;
    /// The font size after shrinking to fit.
    float FittedFontSize() const;
    /// Whether it leaves its node even at the smallest size.
    bool Overflows() const;

    /// The characters that can be scaled one by one, in reading order; blanks are not among them.
    int CharacterCount() const;
    void SetCharacterScale(int index, float scale);

    void Draw(Brush& brush) const override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLayout() override;
    void Show(const std::string& text);
    void Invalidate();
    void FollowText();
    Vec2 Room() const;
    const TextLayout& Layout() const;

    std::string _text;
    std::string _term;
    TextStyle _style;
    Grow _grow = Grow::None;
    float _maxWidth = 0;
    std::vector<float> _characterScales;
    /// Made only when the text is drawn or measured.
    mutable std::shared_ptr<const TextLayout> _layout;
};

}  // namespace engine
