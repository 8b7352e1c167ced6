#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"

namespace engine {

/// One argument of Format.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(const std::string& text) : _value(text) {}
    FormatArgument(const char* text) : _value(std::string(text)) {}
    FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(std::integral auto number) : _value(static_cast<long long>(number)) {}
    FormatArgument(float number) : _value(number) {}
    FormatArgument(double number) : _value(number) {}
    FormatArgument(DateTime time) : FormatArgument(time.ToString()) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArgument(Enum value) : FormatArgument(EnumName(value)) {}

    std::string ToText(std::string_view style) const;

private:
    std::variant<std::string, long long, float, double> _value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills a pattern that may come from data, such as a translated text: "{0}", "{1:D2}" (at least two
/// digits), "{0:00}", "{0:F2}" (two decimals), "{0:N0}" (grouped), "{{" and "}}". Flags read "True" and
/// "False", enumerations by name. A placeholder without an argument stays as written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine
