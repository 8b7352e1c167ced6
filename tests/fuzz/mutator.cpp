/*
 * Turns one input into a mutant by walking its JSON and replacing values at random places, or by
 * editing bytes where there is no JSON object or array. ChangeContainer picks an item and Change
 * replaces it or goes deeper, while ChangeText returns to ChangeValues for JSON held in a text.
 * The draws share one random stream, so an added or moved draw alters what a given seed produces.
 */
#include "fuzz/mutator.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "platform/untrusted_json.h"

namespace {

constexpr int MAX_CHANGES = 64;

constexpr const char* NUMBERS =
    R"([0, 0, 1, 1, -1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 31, 37, 55, 367, 100000, -100000,
    2147483647, 2147483647, 2147483646, -2147483648, -2147483648])";
constexpr const char* MISFITS =
    R"([null, null, true, 0.5, 1e30, -1e300, 4294967296, "", "7", [], [null], [[]], {}])";
constexpr const char* ODD_TEXTS =
    R"(["", "{0} {7} {", "<b><color=#12>&", "../../x", "\u0000", "\u202e\u0645\n"])";

/// A text is replaced by another of its family.
constexpr const char* FAMILIES = R"([
    ["Classic", "Dynamic", "Survival", "Gem", "Block", "Score"],
    ["None", "Ice", "Daily", "Journey", "SpecialEvent"],
    ["Undefined", "Block", "Gem", "Ice"],
    ["Day", "Week", "Month", "Year", "AllTime", "None"],
    ["Home", "Daily", "Journey", "Score"],
    ["English", "Arabic", "Chinese", "Russian"],
    ["GameData_None", "GameData_Journey", "GameData_SpecialEvent"],
    ["lantern_night", "blossom_festival", "harvest_fair", "unknown_event"],
    ["0001-01-01T00:00:00.0000000", "0001-01-01T00:00:01+14:00", "1969-12-31T23:59:59Z", "2024-02-29T00:00:00",
     "2026-03-04T10:00:00.0000000", "2026-03-05T10:00:09", "2026-03-09T10:00:00.0000000",
     "9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59-23:59"],
    ["01/01/0001 00:00:00", "01/03/2026 00:00:00", "05/03/2026 10:00:09", "07/03/2026 00:00:00",
     "15/03/2026 00:00:00", "31/02/2026 00:00:00", "31/12/9999 23:59:59"]
])";

}  // namespace

std::string Mutator::ChangeValues(const std::string& input) {
    auto document = platform::ParseUntrustedJson<Json>(input);
    if (!document || !document->is_structured()) return ChangeBytes(input);
    // In a third of the runs numbers throughout the document take one and the same extreme, each
    // with a chance of 1 in 2, 4 or 8.
    if (OneIn(3)) PushToTheEdge(*document, OneIn(2) ? INT_MAX : INT_MIN, 2 << Below(3));
    // Mostly a few, at times dozens.
    for (int left = Below(1 + Below(MAX_CHANGES >> Below(4))); left >= 0; --left) ChangeContainer(*document);
    // Texts may hold invalid UTF-8 after ChangeBytes, on which dump would throw without the
    // replace handler.
    return document->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Mutator::ChangeBytes(std::string input) {
    for (int left = Below(3); left >= 0; --left) {
        const std::size_t at = Below(input.size());
        switch (Below(4)) {
            case 0: input.replace(at, 1, 1, static_cast<char>(Below(256))); break;
            case 1: input.erase(at, 1 + Below(8)); break;
            case 2: input.insert(at, input.substr(Below(input.size()), 1 + Below(32))); break;
            default: input.resize(at);
        }
    }
    return input;
}

void Mutator::PushToTheEdge(Json& value, int edge, int oneIn) {
    if (value.is_number() && OneIn(oneIn)) value = edge;
    if (!value.is_structured()) return;
    for (Json& item : value) PushToTheEdge(item, edge, oneIn);
}

void Mutator::Change(Json& value) {
    static const Json numbers = Json::parse(NUMBERS);
    static const Json misfits = Json::parse(MISFITS);
    // A null tells nothing of the type expected there, so it gets a misfit, like one in sixteen of
    // the other values.
    if (value.is_null() || OneIn(16)) {
        value = misfits[Below(misfits.size())];
    } else if (value.is_structured()) {
        ChangeContainer(value);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = numbers[Below(numbers.size())];
    } else {
        value = ChangeText(value.get<std::string>());
    }
}

void Mutator::ChangeContainer(Json& container) {
    if (container.empty()) return;
    const auto item = std::next(container.begin(), Below(container.size()));
    if (OneIn(12)) {
        container.erase(item);
    } else if (container.is_array() && OneIn(6)) {
        // Copied first, since growing the array can move the element that item points to.
        container.push_back(Json(*item));
    } else {
        Change(*item);
    }
}

std::string Mutator::ChangeText(const std::string& text) {
    static const Json families = Json::parse(FAMILIES);
    static const Json oddTexts = Json::parse(ODD_TEXTS);
    if (text.starts_with('{')) return ChangeValues(text);

    // One text can be in several families: "Block" is in the first and the third. The pointers
    // stay valid because families is static.
    std::vector<const Json*> related;
    for (const Json& family : families) {
        if (std::ranges::count(family, Json(text)) > 0) related.push_back(&family);
    }
    // Of the unknown texts half have their bytes changed and the rest become odd texts; a known
    // one becomes odd once in eight times.
    if (related.empty() && OneIn(2)) return ChangeBytes(text);
    const Json& choices = related.empty() || OneIn(8) ? oddTexts : *related[Below(related.size())];
    // A family's draw includes the text itself, so it can also come out unchanged.
    return choices[Below(choices.size())];
}
