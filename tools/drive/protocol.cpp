/*
 * Turns a line of text into a call on the Driver and its outcome into JSON. RunCommand splits off
 * the name, finds its handler in a table and passes it a Call, whose helpers check and convert the
 * argument text. Handlers write their results into the shared answer, and report failure only by
 * throwing, which RunCommand turns into an error answer. An answer therefore either has ok true
 * with its results, or ok false with a message.
 */
#include "drive/protocol.h"

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

/// One command: the text after its name, and the answer that it adds to.
struct Call {
    Driver& driver;
    std::string text;
    Json& answer;

    template <class T, size_t COUNT>
    std::array<T, COUNT> Numbers() const {
        std::array<T, COUNT> numbers{};
        std::istringstream stream(text);
        for (T& number : numbers) stream >> number;
        // Failure means too few numbers or none, and a missing end of text means something is left
        // over. For two numbers, "3 4" passes, while "3" and "3 4 5" are rejected. This relies on
        // the text being trimmed, as a trailing blank would keep the end from being reached.
        if (!stream || !stream.eof()) throw DriveError("expected " + std::to_string(COUNT) + " number(s)");
        return numbers;
    }

    engine::Vec2 Position() const {
        const auto [x, y] = Numbers<float, 2>();
        return {x, y};
    }

    bool Switch() const {
        // Only the exact words pass, so a misspelt "On" is an error and not taken for off.
        if (text != "on" && text != "off") throw DriveError("expected on or off");
        return text == "on";
    }

    const std::string& Name() const {
        if (text.empty()) throw DriveError("expected an argument");
        return text;
    }
};

void Wait(const Call& call) {
    constexpr double LONGEST = 7 * 86400;
    const double seconds = call.Numbers<double, 1>()[0];
    // The limit bounds how long one command can run: a week is already 604800 seconds, or 36288000
    // frames.
    if (seconds < 0 || seconds > LONGEST) throw DriveError("expected from 0 seconds to a week");
    call.driver.Wait(seconds);
}

void Where(const Call& call) {
    const engine::Vec2 center = call.driver.Where(call.Name());
    call.answer["x"] = std::lround(center.x);
    call.answer["y"] = std::lround(center.y);
}

void TapCell(const Call& call) {
    const auto [x, y] = call.Numbers<int, 2>();
    call.driver.TapCell(x, y);
}

void SetClock(const Call& call) {
    const auto time = engine::DateTime::Parse(call.text);
    if (!time) throw DriveError("expected a time such as 2026-03-06T09:00:00");
    call.driver.SetClock(*time);
}

void Look(const Call& call) {
    const std::string screen = call.driver.ScreenName();
    call.answer["scene"] = call.driver.SceneName();
    // Before there is a screen the answer holds null, not an empty text.
    call.answer["screen"] = screen.empty() ? Json() : Json(screen);
    call.answer["dialogs"] = call.driver.Dialogs();
    call.answer["buttons"] = AnsweringButtons();
    call.answer["texts"] = VisibleTexts();
    call.answer["overflow"] = OverflowingTexts();
    // Set first, so that the key is there off a game screen as well.
    call.answer["game"] = nullptr;
    if (const std::optional<GameLook> game = LookAtGame()) {
        call.answer["game"] = {{"mode", game->mode},   {"play", game->play},   {"stage", game->stage},
                               {"score", game->score}, {"adds", game->adds},   {"hints", game->hints},
                               {"ready", game->ready}, {"board", game->board}, {"shown", game->shown}};
    }
}

void Trace(const Call& call) {
    // The array is created before the loop, so an empty trace answers [] and not a missing key.
    Json& entries = call.answer["trace"] = Json::array();
    for (const engine::TraceEntry& entry : call.driver.TakeTrace()) {
        Json params = Json::object();
        for (const auto& [name, value] : entry.params) {
            // The value is a variant; visiting it keeps its own JSON type, so a number does not
            // become a text.
            params[name] = std::visit([](const auto& held) { return Json(held); }, value);
        }
        entries.push_back({{"kind", entry.kind}, {"name", entry.name}, {"params", params}});
    }
}

// Lambdas without captures convert to the plain function pointers held here; whatever a handler
// needs must come through its Call. A handler that takes an argument checks it through the
// helpers, except that "type" accepts an empty text, and "clock" and "link" rely on the parser and
// on Name.
const std::map<std::string_view, void (*)(const Call&)> COMMANDS{
    {"wait", Wait},
    {"tap", [](const Call& call) { call.driver.Tap(call.Name()); }},
    {"where", Where},
    {"cell", TapCell},
    {"press", [](const Call& call) { call.driver.Press(call.Position()); }},
    {"move", [](const Call& call) { call.driver.Move(call.Position()); }},
    {"release", [](const Call& call) { call.driver.Release(); }},
    {"type", [](const Call& call) { call.driver.Type(call.text); }},
    {"look", Look},
    {"shot", [](const Call& call) { call.driver.Shot(call.Name()); }},
    {"trace", Trace},
    {"record", [](const Call& call) { call.answer["text"] = call.driver.Record(call.Name()); }},
    {"console", [](const Call& call) { call.answer["text"] = call.driver.Console(call.Name()); }},
    {"clock", SetClock},
    {"focus", [](const Call& call) { call.driver.SetFocus(call.Switch()); }},
    {"pause", [](const Call& call) { call.driver.SetPause(call.Switch()); }},
    {"network", [](const Call& call) { call.driver.SetNetwork(call.Switch()); }},
    {"link", [](const Call& call) { call.driver.SendLink(call.Name()); }},
};

std::string_view Trimmed(std::string_view text) {
    constexpr const char* BLANKS = " \t\r";
    // For a text of blanks only, the search finds nothing and gives npos, which min cuts down to
    // the size, leaving an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // For an empty text npos + 1 wraps to 0, so the result is empty again.
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    line = Trimmed(line);
    // Without a blank, find gives npos and the whole line is the name; the argument is then empty.
    const std::string_view name = line.substr(0, line.find(' '));
    Json answer{{"ok", true}};
    try {
        const auto command = COMMANDS.find(name);
        if (command == COMMANDS.end()) throw DriveError("unknown command \"" + std::string(name) + '"');
        command->second({driver, std::string(Trimmed(line.substr(name.size()))), answer});
    } catch (const std::exception& error) {
        // Replaces the answer as a whole, so results written before the failure do not show.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are no valid UTF-8 are replaced,
    // because the default is to throw, and this line is outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
