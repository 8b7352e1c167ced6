#pragma once

#include <algorithm>
#include <any>
#include <list>
#include <optional>
#include <ranges>
#include <string_view>

#include "core/utils/utils.h"
#include "engine/routine/routine.h"

namespace engine {
class Canvas;
}

namespace Kavrin::Utils {

using ::Utils::CompareFloatingPoint;
using ::Utils::FormatCurrency;
using ::Utils::FullAlpha;
using ::Utils::GetRect;
using ::Utils::InitCurrencyFormat;
using ::Utils::IsZero;
using ::Utils::Random;
using ::Utils::Shuffle;
using ::Utils::ZeroAlpha;

/// Lays the interface out now, the node's siblings included.
void UpdateCanvas(engine::Node& node);
/// The same at the end of the frame.
engine::Routine IEUpdateCanvas(engine::Handle<engine::Node> node);
/// The outermost canvas on the node or its active ancestors, or null.
engine::Canvas* GetTopMostCanvas(const engine::Node& node);

/// All the digits of the text as one number, 0 for none. Throws when that is too large.
std::optional<int> GetNumberInString(std::string_view text);

template <class T>
T Cast(const std::any& object) {
    return std::any_cast<T>(object);
}

/// -1 when the list does not hold it.
template <class T>
int IndexOf(const std::list<T>& list, const T& item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

/// The list's iterators, each link followed only when it is asked for.
template <class T>
auto Nodes(std::list<T>& list) {
    return std::views::iota(list.begin(), list.end());
}

}  // namespace Kavrin::Utils
