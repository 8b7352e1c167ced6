#pragma once

#include "core/collections/array_extensions.h"
#include "core/utils/utils.h"
#include "engine/base/color.h"

namespace Extensions {

using Utils::FormatCurrency;
using Utils::InitCurrencyFormat;

inline engine::Color CustomAlpha(engine::Color color, float a) {
    return color.WithAlpha(a);
}

}  // namespace Extensions

namespace BoolExtension {
constexpr int IntValue(bool value) {
    return value ? 1 : 0;
}
}  // namespace BoolExtension

namespace IntExtension {
/// Only 1 is true.
constexpr bool BoolValue(int value) {
    return value == 1;
}
}  // namespace IntExtension

namespace ObjectExtensions {
/// The game's data are values, so a copy is deep.
template <class T>
T DeepClone(const T& value) {
    return value;
}
}  // namespace ObjectExtensions
