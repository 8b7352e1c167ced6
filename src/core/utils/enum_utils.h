/*
 * Lists an enumeration's members by testing a fixed window of integers for names, and picks the
 * first or a random one from that list.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/globals.h"
#include "engine/base/random.h"

namespace Sorbel::EnumUtils {

/// The members of an enumeration that engine::EnumName can name, by rising value.
template <class Enum>
std::vector<Enum> GetValues() {
    std::vector<Enum> values;
    for (int index = 0; index < engine::detail::NAMED_VALUE_COUNT; ++index) {
        const auto value = static_cast<Enum>(index + engine::detail::FIRST_NAMED_VALUE);
        if (!engine::EnumName(value).empty()) values.push_back(value);
    }
    return values;
}

template <class Enum>
Enum GetDefaultEnum() {
    // This is the lowest named value, which need not be 0; at() throws if there is none.
    return GetValues<Enum>().at(0);
}

template <class Enum>
Enum GetRandomEnum() {
    const std::vector<Enum> values = GetValues<Enum>();
    // The upper bound is excluded, so three members give indices 0 to 2.
    return values.at(engine::Global<engine::Random>().Range(0, static_cast<int>(values.size())));
}

}  // namespace Sorbel::EnumUtils
