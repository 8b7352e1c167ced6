#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/collections/collection_extension.h"
#include "core/collections/list_extension.h"
#include "engine/base/globals.h"
#include "engine/base/random.h"

/// Operations on lists. Where there is no element to answer they answer its default value.
/// Seeded boards depend on the number and order of the random draws made here.
namespace ListExt {

template <class Sequence>
using Element = typename Sequence::value_type;
template <class Sequence, class Getter>
using Projected = std::decay_t<std::invoke_result_t<Getter, const Element<Sequence>&>>;

/// `action` takes the element, or the element and its index.
template <class Sequence, class Action>
void ForEach(const Sequence& sequence, Action action) {
    if constexpr (std::invocable<Action, const Element<Sequence>&>) {
        std::ranges::for_each(sequence, action);
    } else {
        Oskel::ICollectionExtension::Iterate(sequence, action);
    }
}

// Adding and removing

template <class T>
void Fill(std::vector<T>& list, int amount, const std::type_identity_t<T>& value) {
    list.assign(std::max(amount, 0), value);
}

template <class T, std::invocable Creator>
void Fill(std::vector<T>& list, int amount, Creator creator) {
    list.clear();
    std::generate_n(std::back_inserter(list), amount, creator);
}

template <class T>
std::vector<T>& Unshift(std::vector<T>& list, T value) {
    list.insert(list.begin(), std::move(value));
    return list;
}

template <class T>
void Replace(std::vector<T>& list, T value, int index) {
    if (index >= 0 && index < std::ssize(list)) list[index] = std::move(value);
}

/// Removes and answers the first element that satisfies `predicate`.
template <class T, class Predicate>
T Remove(std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    if (found == list.end()) return T{};
    T removed = std::move(*found);
    list.erase(found);
    return removed;
}

/// Removes whatever `subList` holds and answers how many elements went.
template <class T>
int RemoveAll(std::vector<T>& list, const std::vector<T>& subList) {
    return static_cast<int>(
        std::erase_if(list, [&](const T& element) { return std::ranges::count(subList, element) > 0; }));
}

template <class T, std::predicate<const T&> Predicate>
std::vector<T> RemoveAll(std::vector<T>& list, Predicate predicate) {
    std::vector<T> removed;
    std::ranges::copy_if(list, std::back_inserter(removed), predicate);
    RemoveAll(list, removed);
    return removed;
}

namespace detail {

/// Removes by value: of several equal elements the first one goes.
template <class T>
T TakeValueAt(std::vector<T>& list, std::size_t index) {
    if (list.empty()) throw std::out_of_range("List is empty!");
    T value = list[index];
    list.erase(std::ranges::find(list, value));
    return value;
}

template <class T>
int DrawIndex(const std::vector<T>& list) {
    return engine::Global<engine::Random>().Range(0, static_cast<int>(list.size()));
}

template <class Sequence, class Getter, class Key, class Beats>
Element<Sequence> Best(const Sequence& sequence, Getter getter, Key best, Beats beats) {
    Element<Sequence> result{};
    for (const auto& element : sequence) {
        if (Key key = std::invoke(getter, element); beats(key, best)) {
            best = std::move(key);
            result = element;
        }
    }
    return result;
}

}  // namespace detail

template <class T>
T Pop(std::vector<T>& list) {
    return detail::TakeValueAt(list, list.size() - 1);
}

template <class T>
T PopFirst(std::vector<T>& list) {
    return detail::TakeValueAt(list, 0);
}

template <class T>
T Shift(std::vector<T>& list) {
    return PopFirst(list);
}

// Chance

template <class T>
T PopRandom(std::vector<T>& list) {
    return list.size() < 2 ? Pop(list) : detail::TakeValueAt(list, detail::DrawIndex(list));
}

/// One element that is not among `excepts`.
template <class T>
T Random(const std::vector<T>& list, const std::vector<T>& excepts) {
    const auto excluded = [&](const T& element) { return std::ranges::count(excepts, element) > 0; };
    bool noExclusion = excepts.empty();
    if constexpr (std::is_pointer_v<T>) noExclusion = noExclusion || excepts.front() == nullptr;
    if (list.size() == 1 && noExclusion) return list.front();
    if (excepts.size() >= list.size() || std::ranges::all_of(list, excluded)) return T{};
    while (true) {
        const T& pick = list[detail::DrawIndex(list)];
        if (!excluded(pick)) return pick;
    }
}

/// Up to `amount` picks without repetition.
template <class T>
std::vector<T> Random(std::vector<T> list, int amount) {
    if (amount >= std::ssize(list)) return list;
    std::vector<T> picks;
    Fill(picks, amount, [&] { return PopRandom(list); });
    return picks;
}

/// Runs from the front; Utils::Shuffle runs from the back and so deals differently.
template <class T>
void Shuffle(std::vector<T>& list) {
    Oskel::ListExtension::Shuffle(list, engine::Global<engine::Random>());
}

// Searching

/// The element after `from`; the first one when `from` is not in the list.
template <class T>
T Next(const std::vector<T>& list, const T& from, bool loop = false) {
    const auto found = std::ranges::find(list, from);
    const std::size_t next = found == list.end() ? 0 : found - list.begin() + 1;
    if (next < list.size()) return list[next];
    return loop ? list.at(0) : T{};
}

/// The key after `from`. Without `loop` it stays on the last one.
template <class T, class Key, std::invocable<const T&> Getter>
Key Next(const std::vector<T>& list, const Key& from, Getter getter, bool loop = true) {
    const auto found = std::ranges::find(list, from, getter);
    std::size_t next = found == list.end() ? 0 : found - list.begin() + 1;
    if (next == list.size()) next = loop ? 0 : next - 1;
    return std::invoke(getter, list.at(next));
}

/// The first element with the smallest (largest) key, which must strictly beat the given bound.
template <class Sequence, class Getter, class Key = Projected<Sequence, Getter>>
auto MinBy(const Sequence& sequence, Getter valueGetter, Key minValue = std::numeric_limits<Key>::max()) {
    return detail::Best(sequence, valueGetter, minValue, std::less{});
}

template <class Sequence, class Getter, class Key = Projected<Sequence, Getter>>
auto MaxBy(const Sequence& sequence, Getter valueGetter, Key maxValue = std::numeric_limits<Key>::lowest()) {
    return detail::Best(sequence, valueGetter, maxValue, std::greater{});
}

template <class Sequence, class Getter>
auto Min(const Sequence& sequence, Getter valueGetter, Projected<Sequence, Getter> initValue) {
    return MinBy(sequence, valueGetter, initValue);
}

template <class Sequence, class Getter>
auto Max(const Sequence& sequence, Getter valueGetter, Projected<Sequence, Getter> initValue) {
    return MaxBy(sequence, valueGetter, initValue);
}

template <class Sequence, class Predicate>
auto FindAll(const Sequence& sequence, Predicate predict, int maxAmount = std::numeric_limits<int>::max()) {
    std::vector<Element<Sequence>> matches;
    for (const auto& element : sequence) {
        if (predict(element)) matches.push_back(element);
        if (std::ssize(matches) == maxAmount) break;
    }
    return matches;
}

/// Up to `amount` elements from `fromIdx` on; with `allowLoop` it wraps round, never repeating one.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount = std::numeric_limits<int>::max(),
                       bool allowLoop = false) {
    const int count = static_cast<int>(list.size());
    std::vector<T> result;
    if (fromIdx >= count) return result;
    amount = std::min(amount, allowLoop ? count : count - fromIdx);
    for (int taken = 0; taken < amount; ++taken) {
        const int index = fromIdx + taken;
        result.push_back(list.at(index < count ? index : index - count));
    }
    return result;
}

// Reshaping

using Oskel::ICollectionExtension::Map;

template <class T, class Getter>
auto ToArray(const std::vector<T>& list, Getter getter) {
    return Map(list, getter);
}

/// A later element replaces an earlier one with the same key.
template <class Sequence, class KeyGetter, class ValueGetter = std::identity>
auto ToMap(const Sequence& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
    std::map<Projected<Sequence, KeyGetter>, Projected<Sequence, ValueGetter>> map;
    for (const auto& element : sequence) {
        auto key = std::invoke(keyGetter, element);
        map.insert_or_assign(std::move(key), std::invoke(valueGetter, element));
    }
    return map;
}

template <class Sequence, class KeyGetter, class ValueGetter = std::identity>
auto ToListMap(const Sequence& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
    std::map<Projected<Sequence, KeyGetter>, std::vector<Projected<Sequence, ValueGetter>>> map;
    for (const auto& element : sequence) {
        map[std::invoke(keyGetter, element)].push_back(std::invoke(valueGetter, element));
    }
    return map;
}

template <class T, class Getter>
void SortAsc(std::vector<T>& list, Getter getter) {
    std::ranges::sort(list, std::less{}, getter);
}

template <class T, class Getter>
void SortDesc(std::vector<T>& list, Getter getter) {
    std::ranges::sort(list, std::greater{}, getter);
}

}  // namespace ListExt
