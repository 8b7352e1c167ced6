#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Unicode's plural category of `count` in the language ("ar"): "zero", "one", "two", "few", "many" or
/// "other".
std::string PluralCategory(int count, const std::string& languageCode);

/// Replaces each choice in `text`, such as "[one:day/other:days]", by the form that the language ("ru") takes
/// with `count`. The names are Unicode's plural categories; the last form serves for those not listed.
std::string ChoosePlurals(std::string text, int count, const std::string& languageCode);

/// The translation of `term` with `count` as its {0}, and the plural forms that go with it.
std::string TranslateCount(std::string_view term, int count);

}  // namespace engine
