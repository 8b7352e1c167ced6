/*
 * Runs console lines directly and then through the view, with a test command "Jump" that records
 * the numbers it receives in the fixture's list. What that list holds at the end shows which lines
 * reached the command.
 */
#include "engine/debug/console.h"

#include "engine/input/input.h"
#include "engine/layout/prefab.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class ConsoleTest : public EngineTest {
protected:
    ConsoleTest() {
        console.Add({"Jump", "Jumps", 1, 2, [this](Console::Arguments values) {
                         // The refusal comes before the recording, so a refused call leaves no
                         // entry.
                         if (values[0] == 13) throw CommandRefused("unlucky");
                         calls.emplace_back(values.begin(), values.end());
                     }});
    }

    Console& console = Global<Console>();
    std::vector<std::vector<int>> calls;
};

TEST_F(ConsoleTest, RunsOnlyWellFormedLines) {
    // In turn: unknown name, too few values, too many, no number, a fraction, a number too large
    // for int, and a refusal by the command itself.
    for (const char* line :
         {"Hop 1", "Jump", "Jump 1 2 3", "Jump x", "Jump 1.5", "Jump 99999999999", "Jump 13"}) {
        EXPECT_FALSE(console.Execute(line).ok) << line;
    }
    EXPECT_TRUE(console.Execute("  jump -4  7 ").ok);
    EXPECT_THAT(calls, ElementsAre(ElementsAre(-4, 7)));
    EXPECT_EQ(console.Execute("help").message, "Jump N [N]: Jumps");
}

TEST_F(ConsoleTest, TheViewTakesTypingOnlyWhileItsKeyHasOpenedIt) {
    const Node& view = *Prefab::Load("hd/debug/console").Instantiate(&runtime.SystemLayer());
    Input& input = Global<Input>();
    const auto enter = [&](const std::string& line) {
        input.Type(line);
        input.PressKey(Key::Enter);
        Frames();
    };
    enter("Jump 1");
    input.PressKey(Key::Console);
    enter("Jump 2");
    // Up brings back "Jump 2", and the 5 typed after it makes "Jump 25".
    input.PressKey(Key::Up);
    enter("5");
    enter("Jump 13");
    EXPECT_THAT(view.FindDescendant("output")->Get<Label>()->Text(), HasSubstr("Jump: unlucky"));
    input.PressKey(Key::Escape);
    enter("Jump 3");
    EXPECT_THAT(calls, ElementsAre(ElementsAre(2), ElementsAre(25)));
}
