#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

class Label;
class TextInput;

/// The on-screen line of the Console. F1 opens and closes it, Escape closes it, and Up brings
/// back the last line.
class ConsoleView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void PressKey(Key key);
    void Submit(const std::string& line);

    Handle<Node> _panel;
    Handle<TextInput> _input;
    Handle<Label> _output;
    std::string _lastLine;
};

}  // namespace engine
