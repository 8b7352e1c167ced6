#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/json_depth.h"

namespace platform {

/// Parses JSON from outside the game. Absurdly deep documents are refused, because copying or printing one
/// would overflow the stack. On failure `problem`, when given, says what is wrong without quoting the text,
/// which may hold a secret.
template <class Json = nlohmann::json>
std::optional<Json> ParseUntrustedJson(std::string_view text, std::string* problem = nullptr) {
    const auto fail = [problem](std::string what) {
        if (problem) *problem = std::move(what);
        return std::optional<Json>();
    };
    constexpr int DEEPEST = 64;
    if (engine::IsNestedTooDeeply(text, DEEPEST)) return fail("nested too deeply");
    try {
        return std::optional<Json>(std::in_place, Json::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        return fail("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::exception&) {
        return fail("a number is out of range");
    }
}

}  // namespace platform
