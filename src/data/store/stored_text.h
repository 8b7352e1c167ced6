#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"

namespace engine {
class FieldValue;
struct AssetError;
}  // namespace engine

/// The text form of the plain values inside a stored record. It is JSON with two more escapes, \a and \0, and
/// it is fixed to the byte, which is why it is not left to the JSON library's writer.
namespace stored_text {

inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// The name needs no escapes.
void BeginMember(std::string& json, std::string_view name);
void Append(std::string& json, bool value);
void Append(std::string& json, int value);
void Append(std::string& json, float value);
void Append(std::string& json, double value);
void Append(std::string& json, engine::DateTime value);
/// Throws std::invalid_argument when the text is not UTF-8.
void Append(std::string& json, std::string_view value);

/// Each throws engine::AssetError when the stored value does not fit.
void Read(const engine::FieldValue& stored, bool& value);
void Read(const engine::FieldValue& stored, int& value);
void Read(const engine::FieldValue& stored, float& value);
void Read(const engine::FieldValue& stored, double& value);
void Read(const engine::FieldValue& stored, engine::DateTime& value);
void Read(const engine::FieldValue& stored, std::string& value);
/// Logs what one of them threw while `where` was read, and counts it for ReadObject.
void ReportMisfit(const engine::AssetError& error, const engine::FieldValue& where);

std::string FromFlags(int bits, std::initializer_list<std::string_view> bitNames);
std::optional<int> ToFlags(std::string_view names, std::initializer_list<std::string_view> bitNames);

/// Hands the parsed text to `read`. What did not fit, as ReportMisfit was told of it, such as
/// `key "Score": expected a list`; nothing when the text is not an object. A leading byte-order mark is
/// skipped.
std::optional<std::vector<std::string>> ReadObject(
    std::string_view json, const std::function<void(const engine::FieldValue&)>& read);

/// Rewrites what a stored text may hold inside its strings and strict JSON may not.
std::string ToStrictJson(std::string_view json);

/// The same document without white space or a byte-order mark; nothing when it cannot be parsed.
std::optional<std::string> Compact(std::string_view json);

}  // namespace stored_text
