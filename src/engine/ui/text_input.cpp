/*
 * Keeps one field at a time in the shared KeyboardFocus and edits its text as UTF-8. Every created
 * field listens to the global text and key signals, but Type and PressKey ignore them without
 * focus. Edits go through SetText, which enforces the limit, refreshes the label and raises
 * OnValueChanged.
 */
#include "engine/ui/text_input.h"

#include <algorithm>

#include "engine/base/globals.h"
#include "engine/layout/binding.h"

namespace engine {
namespace {

struct KeyboardFocus {
    Handle<TextInput> field;
};

// UTF-8 continuation bytes have the form 10xxxxxx: é is C3 A9, where C3 starts a character and A9
// does not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::SetText(std::string text) {
    for (auto count = std::ranges::count_if(text, StartsCharacter); count > _characterLimit; --count) {
        DropLastCharacter(text);
    }
    // Compared after cutting, so typing into a full field raises no event.
    if (text == _text) return;
    _text = std::move(text);
    Refresh();
    OnValueChanged(_text);
}

bool TextInput::HasFocus() const {
    return Global<KeyboardFocus>().field.Get() == this;
}

void TextInput::Focus() {
    const Handle<TextInput> earlier = std::exchange(Global<KeyboardFocus>().field, this);
    // The focus has moved already, so this takes the caret off the earlier field.
    if (earlier) earlier->Refresh();
    Refresh();
}

void TextInput::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("label", _label)("placeholder", _placeholder)("multiline", _multiline)("characterLimit",
                                                                                  _characterLimit);
}

void TextInput::OnCreate() {
    TextStyle style = _label->Style();
    // Typed tags must show as they are rather than style the text.
    style.markup = false;
    _label->SetStyle(style);
    Global<Input>().OnText.Connect(*this, [this](const std::string& text) { Type(text); });
    Global<Input>().OnKey.Connect(*this, [this](Key key) { PressKey(key); });
    Refresh();
}

void TextInput::OnDisable() {
    // Must precede Refresh, which adds the caret by HasFocus.
    if (HasFocus()) Global<KeyboardFocus>().field = nullptr;
    Refresh();
}

void TextInput::Type(const std::string& text) {
    if (HasFocus()) SetText(_text + text);
}

void TextInput::PressKey(Key key) {
    if (!HasFocus()) return;
    std::string text = _text;
    if (key == Key::Backspace) {
        DropLastCharacter(text);
        SetText(text);
    } else if (key == Key::Enter) {
        _multiline ? SetText(text + '\n') : OnSubmit(text);
    }
}

void TextInput::Refresh() {
    // The caret is a character, so that it follows the text through wrapping and either direction.
    if (_label) _label->SetText(HasFocus() ? _text + '|' : _text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !HasFocus());
}

}  // namespace engine
