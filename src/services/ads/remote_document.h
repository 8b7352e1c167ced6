#pragma once

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/untrusted_json.h"

/// Reading the JSON documents that tune ad yield. Whatever is malformed throws a std::exception.
namespace RemoteDocument {

inline nlohmann::json Parse(std::string_view text) {
    std::string problem;
    std::optional<nlohmann::json> document = platform::ParseUntrustedJson(text, &problem);
    if (!document) throw std::runtime_error(problem);
    return std::move(*document);
}

/// 0 when the member is missing; a number beyond the range of int stops at its edge.
inline int Integer(const nlohmann::json& object, const char* member) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(object.value(member, 0.0), Limits::min(), Limits::max()));
}

}  // namespace RemoteDocument
