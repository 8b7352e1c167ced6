/*
 * Writes plain values as stored JSON and reads them back. The Append overloads extend one growing
 * string, and commas are decided by looking at its last character. Reading first passes the text
 * through ToStrictJson, so that the library's parser accepts the extra escapes; ReadObject then
 * hands the document to a callback and gathers the misfits that ReportMisfit passes on. Compact
 * joins both directions: it parses a text and writes it again through Append, which gives it the
 * stored escapes and number forms.
 */
#include "data/store/stored_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "data/store/stored_date.h"
#include "data/text_values.h"
#include "engine/assets/field_value.h"
#include "engine/base/log.h"
#include "platform/untrusted_json.h"

namespace stored_text {
namespace {

using Json = nlohmann::ordered_json;

// The control characters that have a letter for an escape, and those letters.
constexpr std::string_view ESCAPED{"\b\f\n\r\t\a\0", 7};
// Matched with ESCAPED by position: a line feed is at index 2 there, and so is its 'n' here. The
// two must keep the same length and order.
constexpr std::string_view ESCAPE_LETTERS = "bfnrta0";

void AppendCodeUnit(std::string& json, unsigned unit) {
    json += fmt::format("\\u{:04x}", unit);
}

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

bool IsPrintable(char c) {
    // As a signed char, a byte from 0x80 up is negative, so this one comparison turns away both
    // control characters and the bytes of non-ASCII characters.
    return static_cast<signed char>(c) >= ' ';
}

// Takes printable characters off the front of `text` and answers how many. Saved boards, megabytes of them
// with a quote every few characters, all pass through here: hence the buffer and the lack of a branch.
std::size_t AppendPrintable(std::string& json, std::string_view text) {
    constexpr std::size_t BATCH = 1024;
    // Twice the batch, because a run of quotes or backslashes doubles in length. A text longer
    // than one batch is continued by the caller's loop.
    std::array<char, 2 * BATCH> escaped;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    char* end = escaped.data();
    std::size_t taken = 0;
    for (const char c : text.substr(0, BATCH)) {
        if (!IsPrintable(c)) break;
        *end = '\\';
        // The backslash has already been written at `end`, and is kept only by stepping past it
        // here. For a plain 'a' the step is 0 and the 'a' overwrites the backslash; for a quote
        // the step is 1 and both stay.
        end += static_cast<int>(c == '"') | static_cast<int>(c == '\\');
        *end++ = c;
        ++taken;
    }
    json.append(escaped.data(), end - escaped.data());
    return taken;
}

// Here the library's escapes are the stored ones.
void AppendBeyondAscii(std::string& json, std::string_view characters) {
    try {
        const std::string quoted = Json(characters).dump(-1, ' ', /*ensure_ascii=*/true);
        json.append(quoted, 1, quoted.size() - 2);
    } catch (const Json::type_error&) {
        // Turned into the type that SaveGame catches, so that one bad text makes the save fail
        // with a log line.
        throw std::invalid_argument("a text is not valid UTF-8");
    }
}

// Formats in the value's own type, so a float 0.1 is written as 0.1 and not with the longer digits
// of its double.
template <class Float>
void AppendFloat(std::string& json, Float value) {
    // JSON has no word for these, and one stray value must not keep a whole record from being saved.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    std::ranges::replace(text, 'e', 'E');
    json += text;
    // 5 becomes "5.0", which parses as a floating-point number again and so keeps its form in
    // Compact. "1E+20" already shows what it is and stays.
    if (text.find_first_of(".E") == std::string::npos) json += ".0";
}

// The parser itself skips one byte-order mark.
std::optional<Json> Parse(std::string_view json) {
    return platform::ParseUntrustedJson<Json>(ToStrictJson(json));
}

void AppendDocument(std::string& json, const Json& value) {
    if (value.is_object()) {
        json += '{';
        for (const auto& [name, member] : value.items()) {
            // The last character is '{' just before the first member and at no later one, since a
            // finished value ends in a quote, a bracket, a digit or a letter.
            if (json.back() != '{') json += ',';
            Append(json, name);
            json += ':';
            AppendDocument(json, member);
        }
        json += '}';
    } else if (value.is_array()) {
        json += '[';
        for (const Json& item : value) {
            if (json.back() != '[') json += ',';
            AppendDocument(json, item);
        }
        json += ']';
    } else if (value.is_string()) {
        Append(json, value.get_ref<const std::string&>());
    } else if (value.is_number_float()) {
        Append(json, value.get<double>());
    } else {
        json += value.dump();
    }
}

}  // namespace

// The caller must have written the object's '{' already: the last character decides on the comma,
// and an empty string has none.
void BeginMember(std::string& json, std::string_view name) {
    if (json.back() != '{') json += ',';
    json += '"';
    json += name;
    json += "\":";
}

void Append(std::string& json, bool value) {
    json += value ? "true" : "false";
}

void Append(std::string& json, int value) {
    json += std::to_string(value);
}

void Append(std::string& json, float value) {
    AppendFloat(json, value);
}

void Append(std::string& json, double value) {
    AppendFloat(json, value);
}

void Append(std::string& json, engine::DateTime value) {
    Append(json, FromDate(value));
}

// Works through the text in runs, and each pass takes at least one character, so the loop ends.
// Quotes and backslashes count as printable and get their escape in AppendPrintable.
void Append(std::string& json, std::string_view value) {
    json += '"';
    while (!value.empty()) {
        std::size_t taken = 1;
        if (IsPrintable(value[0])) {
            taken = AppendPrintable(json, value);
        } else if (!IsAscii(value[0])) {
            // The whole run up to the next ASCII character goes over at once, so no multi-byte
            // character is cut in two.
            taken = std::ranges::find_if(value, IsAscii) - value.begin();
            AppendBeyondAscii(json, value.substr(0, taken));
        } else if (const auto escape = ESCAPED.find(value[0]); escape != std::string_view::npos) {
            json += {'\\', ESCAPE_LETTERS[escape]};
        } else {
            AppendCodeUnit(json, static_cast<unsigned char>(value[0]));
        }
        value.remove_prefix(taken);
    }
    json += '"';
}

void Read(const engine::FieldValue& stored, bool& value) {
    value = stored.AsBool();
}

void Read(const engine::FieldValue& stored, int& value) {
    const double number = stored.AsNumber();
    using Limits = std::numeric_limits<int>;
    // Must come before the cast, which is undefined for a number outside the range. 3.0 passes;
    // 1.5 and 2147483648 do not, and NaN fails the first test because it differs from itself.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        stored.Fail("expected a 32-bit integer");
    }
    value = static_cast<int>(number);
}

void Read(const engine::FieldValue& stored, float& value) {
    const auto number = static_cast<float>(stored.AsNumber());
    // Tested after narrowing: 1e39 is a fine double but becomes infinity as a float.
    if (!std::isfinite(number)) stored.Fail("the number is out of range");
    value = number;
}

void Read(const engine::FieldValue& stored, double& value) {
    value = stored.AsNumber();
}

void Read(const engine::FieldValue& stored, engine::DateTime& value) {
    const auto date = ToDate(stored.AsText());
    if (!date) stored.Fail("expected a date and time");
    value = *date;
}

void Read(const engine::FieldValue& stored, std::string& value) {
    // A stored null is no misfit; the field keeps the value that it has.
    if (!stored.IsNull()) value = stored.AsText();
}

// The position of a name is its bit: with the names A, B and C, 5 gives "A,C". No bits give an
// empty text, and bits past the last name are not written.
std::string FromFlags(int bits, std::initializer_list<std::string_view> bitNames) {
    std::string names;
    for (const std::string_view name : bitNames) {
        if (bits & 1) names.append(names.empty() ? "" : ",").append(name);
        bits >>= 1;
    }
    return names;
}

// One unknown name rejects the whole list. Blank pieces and "None" add no bits, so an empty text
// gives 0, and a repeated name changes nothing.
std::optional<int> ToFlags(std::string_view names, std::initializer_list<std::string_view> bitNames) {
    int bits = 0;
    for (const std::string_view name : Kavrin::SplitTrimmed(names, ',')) {
        if (name.empty() || name == "None") continue;
        const auto* bit = std::ranges::find(bitNames, name);
        if (bit == bitNames.end()) return std::nullopt;
        bits |= 1 << (bit - bitNames.begin());
    }
    return bits;
}

void ReportMisfit(const engine::AssetError& error, const engine::FieldValue& where) {
    engine::LogWarning(fmt::format("A stored member is left at its default{}", error.what()));
    // The callback is optional; without one the misfit is logged and not collected.
    if (const auto& onSkipped = where.Context().onSkipped) onSkipped(error);
}

std::optional<std::vector<std::string>> ReadObject(
    std::string_view json, const std::function<void(const engine::FieldValue&)>& read) {
    const auto document = Parse(json);
    // Nothing means that `read` was not called at all, whereas an empty list means that it ran and
    // no misfit was reported.
    if (!document || !document->is_object()) return std::nullopt;
    std::vector<std::string> misfits;
    // A stored text names no file, so each message starts at its key.
    const auto note = [&misfits](const engine::AssetError& error) {
        std::string_view message = error.what();
        if (message.starts_with(", ")) message.remove_prefix(2);
        misfits.emplace_back(message);
    };
    const engine::ReadContext context{.onSkipped = note};
    read(engine::FieldValue(*document, context));
    return misfits;
}

std::string ToStrictJson(std::string_view json) {
    std::string strict;
    strict.reserve(json.size());
    bool inString = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (inString && c == '\\' && at + 1 < json.size()) {
            // The backslash and its letter are taken together, so an escaped quote does not end
            // the string, and in \\a the second backslash does not start an escape of its own.
            const char letter = json[++at];
            if (letter == 'a' || letter == '0') {
                AppendCodeUnit(strict, letter == 'a' ? '\a' : 0);
            } else {
                strict += {c, letter};
            }
        } else if (inString && static_cast<unsigned char>(c) < ' ') {
            AppendCodeUnit(strict, static_cast<unsigned char>(c));
        } else {
            if (c == '"') inString = !inString;
            strict += c;
        }
    }
    return strict;
}

std::optional<std::string> Compact(std::string_view json) {
    const auto document = Parse(json);
    if (!document) return std::nullopt;
    std::string compact;
    // Members keep their order, but numbers may change their spelling: 1e5 comes out as 100000.0.
    AppendDocument(compact, *document);
    return compact;
}

}  // namespace stored_text
