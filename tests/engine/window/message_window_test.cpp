/*
 * Checks how WrapLines splits a text at a given number of columns, by splitting its answer at the
 * line breaks again.
 */
#include "engine/window/message_window.h"

#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace testing;

// Keeps empty lines, so "a\n\nb" gives three items and an empty text gives one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start = end + 1))
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

TEST(MessageWindowTest, LongLinesBreakBetweenWordsAndLongPathsAfterASlash) {
    // In the second case "four five" fills the 9 columns exactly, while "three four" would need
    // 10. In the path case the first part would fit after "at", with 13 of 16 columns, yet a word
    // too long for one line begins on a line of its own.
    const std::vector<std::tuple<std::string, std::size_t, std::vector<std::string>>> cases{
        {"short enough", 20, {"short enough"}},
        {"one two three four five", 9, {"one two", "three", "four five"}},
        {"Cannot start.\n\nthe reason", 40, {"Cannot start.", "", "the reason"}},
        {"at /home/ada/.local/share/tessaly/preferences.db now",
         16,
         {"at", "/home/ada/", ".local/share/", "tessaly/", "preferences.db", "now"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        // No room at all is room for one character.
        {"ab c", 0, {"a", "b", "c"}},
        // Characters, not bytes.
        {"тест тест", 9, {"тест тест"}},
    };
    for (const auto& [text, columns, lines] : cases) {
        EXPECT_THAT(Lines(WrapLines(text, columns)), ElementsAreArray(lines)) << text;
    }
}

}  // namespace
}  // namespace engine
