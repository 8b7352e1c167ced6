/*
 * Connects the keyboard and the text field to the Console. PressKey shows and hides the panel and
 * recalls the last line; Submit remembers the line, runs it and shows the answer.
 */
#include "engine/debug/console_view.h"

#include "engine/base/globals.h"
#include "engine/debug/console.h"
#include "engine/layout/binding.h"
#include "engine/ui/text_input.h"

namespace engine {

REGISTER_COMPONENT(ConsoleView);

void ConsoleView::Describe(Fields& fields) {
    fields("panel", _panel)("input", _input)("output", _output);
}

void ConsoleView::OnCreate() {
    Global<Input>().OnKey.Connect(*this, [this](Key key) { PressKey(key); });
    _input->OnSubmit.Connect(*this, [this](const std::string& line) { Submit(line); });
}

void ConsoleView::PressKey(Key key) {
    if (key == Key::Console && !_panel->IsActive()) {
        _panel->SetActive(true);
        _input->Focus();
    } else if (key == Key::Console || key == Key::Escape) {
        _panel->SetActive(false);
    } else if (key == Key::Up && _input->HasFocus()) {
        _input->SetText(_lastLine);
    }
}

void ConsoleView::Submit(const std::string& line) {
    _lastLine = line;
    _input->SetText({});
    const Console::Result result = Global<Console>().Execute(_lastLine);
    // A command that ran leaves the message empty, hence "Done"; a failed Result carries its own
    // text.
    _output->SetText("> " + _lastLine + '\n' + (result.message.empty() ? "Done" : result.message));
}

}  // namespace engine
