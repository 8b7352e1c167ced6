#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine {

/// A field that takes what is typed once it has been tapped, and shows it in its `label`.
class TextInput : public Button {
public:
    Signal<const std::string&> OnValueChanged;
    /// Enter, in a field that is not multi-line.
    Signal<const std::string&> OnSubmit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    bool HasFocus() const;
    void Focus();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClicked() override { Focus(); }
    void Type(const std::string& text);
    void PressKey(Key key);
    void Refresh();

    std::string _text;
    Handle<Label> _label;
    /// Shown while the field is empty.
    Handle<Node> _placeholder;
    bool _multiline = true;
    int _characterLimit = 500;
};

}  // namespace engine
