/*
 * Lays out a text, keeps the node's size in step with it if asked, and draws it as one picture or
 * character by character. Changes of text, style or language end in Invalidate, which drops the
 * cached layout; Layout builds it anew when something next measures or draws. Measuring, placing
 * and drawing all read that one layout, so they agree with each other.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include <cairo.h>

#include "engine/base/hash.h"
#include "engine/layout/binding.h"
#include "engine/locale/localization.h"
#include "engine/render/brush.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// Start and End follow the reading direction: End becomes Right in a left-to-right language and
// Left in a right-to-left one; other values pass through.
TextAlign OnScreen(TextAlign align) {
    if (align != TextAlign::Start && align != TextAlign::End) return align;
    return (align == TextAlign::End) == Global<Localization>().IsRightToLeft() ? TextAlign::Left
                                                                               : TextAlign::Right;
}

}  // namespace

REGISTER_COMPONENT(Label);

void Label::SetText(const std::string& text) {
    // Without this the next language change would replace the text with the old term's
    // translation.
    _term.clear();
    Show(text);
}

void Label::SetTerm(const std::string& term) {
    _term = term;
    Show(Translate(term));
}

std::string Label::PlainText() const {
    return Markup::Parse(_text, _style.markup).plain;
}

void Label::SetStyle(const TextStyle& style) {
    if (_style == style) return;
    _style = style;
    Invalidate();
}

void Label::SetFontSize(float size) {
    TextStyle style = _style;
    style.size = size;
    SetStyle(style);
}

void Label::SetOutline(float width, Color color) {
    TextStyle style = _style;
    style.outline = width;
    style.outlineColor = color;
    SetStyle(style);
}

void Label::SetAlign(TextAlign align) {
    TextStyle style = _style;
    style.align = align;
    SetStyle(style);
}

void Label::SetRightToLeft(bool rightToLeft) {
    TextStyle style = _style;
    style.rightToLeft = rightToLeft;
    SetStyle(style);
}

Vec2 Label::PreferredSize() const {
    return Layout().Size();
}

float Label::FittedFontSize() const {
    return Layout().FontSize();
}

bool Label::Overflows() const {
    return !_text.empty() && Layout().Overflows();
}

Rect Label::TextRect() const {
    const Rect area = GetNode().LocalRect();
    const Vec2 fraction(AlignedFraction(OnScreen(_style.align)), 1 - AlignedFraction(_style.verticalAlign));
    return Rect::FromSize(area.min + (area.Size() - PreferredSize()) * fraction, PreferredSize());
}

int Label::CharacterCount() const {
    return static_cast<int>(Layout().CharacterBoxes().size());
}

void Label::SetCharacterScale(int index, float scale) {
    if (index < 0) return;
    const auto place = static_cast<size_t>(index);
    if (place >= _characterScales.size()) _characterScales.resize(place + 1, 1);
    SetVisibleValue(_characterScales[place], scale);
}

void Label::Draw(Brush& brush) const {
    const Rect& room = brush.Area();
    // The area is widened by one font size before the text is skipped as out of reach; an empty
    // area does not lead to skipping.
    if (_text.empty() || (!room.IsEmpty() && !brush.Reaches(room.Grown(_style.size)))) return;

    const TextLayout& layout = Layout();
    const Rect block = TextRect();
    // The layout runs y down from its top left and the node y up, hence the flip at the block's
    // upper edge.
    const Affine toNode = Affine::Place({block.min.x, block.max.y}, 0, {1, -1});
    const Rect area = toNode.Bounds(layout.Ink());
    // Text without colours of its own is painted white and coloured by the tint, so its artwork's
    // hash stays the same through a colour change. Otherwise the colours are in the picture and
    // the tint carries only opacity.
    const Color painted = layout.HasOwnColors() ? GetColor().WithAlpha(1) : Color::White();
    const Color tint = layout.HasOwnColors() ? Color::White().WithAlpha(Alpha()) : GetColor();
    const auto paint = [&layout, &painted](cairo_t* cairo) {
        cairo_translate(cairo, -layout.Ink().min.x, -layout.Ink().min.y);
        layout.Paint(cairo, painted);
        return true;
    };
    const Artwork artwork{HashOf(layout.Key(), painted), layout.Ink().Size(), paint, false};

    if (std::ranges::all_of(_characterScales, [](float scale) { return scale == 1; })) {
        return brush.Paint(artwork, area, tint);
    }
    const std::vector<Rect> boxes = layout.CharacterBoxes();
    for (size_t index = 0; index < boxes.size(); ++index) {
        const float scale = index < _characterScales.size() ? _characterScales[index] : 1;
        const Rect box = toNode.Bounds(boxes[index]);
        // The offset of centre times (1 - scale) makes each character shrink about its own centre:
        // with centre 10 and scale 0.5, 5 + 10 * 0.5 is 10 again.
        brush.PaintPart(artwork, area, box, Affine::Place(box.Center() * (1 - scale), 0, Vec2(scale)), tint);
    }
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _style.Describe(fields);
    fields("text", _text)("term", _term)("grow", _grow)("maxWidth", _maxWidth);
}

void Label::OnCreate() {
    const auto translate = [this] {
        if (!_term.empty()) _text = Translate(_term);
        // Needed even without a term, since the new language may put Start and End on other sides.
        Invalidate();
    };
    translate();
    Global<Localization>().OnLanguageChanged.Connect(*this, translate);
}

void Label::OnLayout() {
    _grow == Grow::None ? Component::OnLayout() : FollowText();
}

void Label::Show(const std::string& text) {
    if (_text == text) return;
    _text = text;
    _characterScales.clear();
    Invalidate();
}

void Label::Invalidate() {
    _layout.reset();
    MarkChanged();
    if (_grow != Grow::None) FollowText();
}

void Label::FollowText() {
    Vec2 size = GetNode().Size();
    if (_grow == Grow::Width) size.x = PreferredSize().x;
    if (_grow == Grow::Height) size.y = PreferredSize().y;
    if (glm::distance(size, GetNode().Size()) > 1e-3f) GetNode().SetSize(size);
}

// The side that grows is not taken from the node, so resizing the node to the text does not change
// the room and force another layout.
Vec2 Label::Room() const {
    const Vec2 size = glm::max(GetNode().Size(), 0.f);
    return {_grow == Grow::Width ? _maxWidth : size.x, _grow == Grow::Height ? 0 : size.y};
}

const TextLayout& Label::Layout() const {
    // Callers may keep the reference only until the next Invalidate or change of room, either of
    // which can free the layout.
    if (!_layout || _layout->Room() != Room()) {
        TextStyle style = _style;
        style.align = OnScreen(style.align);
        _layout = std::make_shared<TextLayout>(_text, style, Room());
    }
    return *_layout;
}

}  // namespace engine
