#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Arrays as JSON objects of one member. An object without that member holds no array; text that is
/// no JSON throws as the reader does.
namespace JsonHelper {

namespace detail {

template <class T>
std::optional<std::vector<T>> Unwrap(const std::string& json, const char* member) {
    const auto wrapper = nlohmann::json::parse(json);
    if (!wrapper.contains(member)) return std::nullopt;
    return wrapper.at(member).get<std::vector<T>>();
}

template <class T>
std::string Wrap(const std::vector<T>& array, const char* member, bool prettyPrint) {
    nlohmann::json wrapper;
    wrapper[member] = array;
    return wrapper.dump(prettyPrint ? 4 : -1);
}

}  // namespace detail

template <class T>
std::optional<std::vector<T>> FromJson(const std::string& json) {
    return detail::Unwrap<T>(json, "Items");
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return detail::Wrap(array, "Items", prettyPrint);
}

}  // namespace JsonHelper

namespace Kavrin::Core::JsonHelper {

template <class T>
std::string arrayToJson(const std::vector<T>& array) {
    return ::JsonHelper::detail::Wrap(array, "array", false);
}

template <class T>
std::optional<std::vector<T>> getJsonArrayPure(const std::string& json) {
    return ::JsonHelper::detail::Unwrap<T>(json, "array");
}

/// Reads a bare array.
template <class T>
std::optional<std::vector<T>> getJsonArray(const std::string& json) {
    return getJsonArrayPure<T>("{ \"array\": " + json + "}");
}

}  // namespace Kavrin::Core::JsonHelper
