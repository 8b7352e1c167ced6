/*
 * Thin helpers that pass most of their work to ListExt and the standard algorithms. Remove, Sort
 * and SortRevese take the list by value and work on that copy, while AddOrAdjust and AddOrSet
 * change the caller's map. The random picks draw from the shared engine::Random, so adding or
 * reordering calls changes what a seed produces.
 */
#pragma once

#include <numeric>

#include "core/collections/list_ext.h"
#include "engine/base/log.h"

/// The framework's shorthands on lists and maps.
namespace Sorbel::CoreExtensions {

using ListExt::ForEach;
using ListExt::Shuffle;

template <class List>
bool IsNullOrEmpty(const List& list) {
    return list.empty();
}

template <class List>
bool IsInRange(const List& list, int index) {
    // std::ssize is signed, so a negative index compares correctly.
    return index >= 0 && index < std::ssize(list);
}

template <class List>
bool IsLast(const List& list, int index) {
    return index == std::ssize(list) - 1;
}

template <class T>
const T& GetRandomItem(const std::vector<T>& list) {
    // Answers a reference into the list, which has to outlive it. The list must not be empty.
    return list.at(ListExt::detail::DrawIndex(list));
}

template <class T>
const T& GetByIndexOrRandom(const std::vector<T>& list, int index) {
    // An index in range makes no random draw.
    return IsInRange(list, index) ? list[index] : GetRandomItem(list);
}

/// `count` different indexes, or all of them when there are fewer.
template <class T>
std::vector<int> GetUniqueRandomObjectIDs(const std::vector<T>& list, int count) {
    std::vector<int> indexes(list.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // Each pick is taken out of the indexes, so none comes twice. With a count of 4 or more, a
    // list of 4 answers 0, 1, 2, 3 in that order, without a draw.
    return ListExt::Random(std::move(indexes), count);
}

template <class T>
std::vector<T> GetUniqueRandomObjects(const std::vector<T>& list, int count) {
    // Different by position only: equal elements at two positions can both be picked.
    return ListExt::Map(GetUniqueRandomObjectIDs(list, count), [&](int index) { return list[index]; });
}

// These answer a changed copy.

template <class T>
std::vector<T> Remove(std::vector<T> list, const std::type_identity_t<T>& item) {
    // Removes every element equal to the item, not just the first.
    std::erase(list, item);
    return list;
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& list, int index, int length) {
    return ListExt::SubList(list, index, length);
}

template <class T>
std::vector<T> DropLast(const std::vector<T>& list, int count) {
    // Dropping 2 of 5 keeps a length of 3. Dropping more than there are makes the length negative,
    // which SubList answers with an empty list.
    return SubArray(list, 0, static_cast<int>(list.size()) - count);
}

template <class T, class Key>
std::vector<T> Sort(std::vector<T> list, Key key) {
    std::ranges::stable_sort(list, std::less{}, key);
    return list;
}

template <class T, class Key>
std::vector<T> SortRevese(std::vector<T> list, Key key) {
    // Stable as in Sort: elements with equal keys keep their original order and are not reversed.
    std::ranges::stable_sort(list, std::greater{}, key);
    return list;
}

template <class List, class Key>
auto Sum(const List& list, Key key) {
    // Starts from the default of the key's own type, so an empty list sums to 0 for numbers and
    // int keys add up as int.
    return std::transform_reduce(list.begin(), list.end(), ListExt::Projected<List, Key>{}, std::plus{}, key);
}

template <class List, class Predicate>
bool Has(const List& list, Predicate predicate) {
    return std::ranges::any_of(list, predicate);
}

template <class List, class Predicate>
auto Find(const List& list, Predicate predicate) {
    return Oskel::ICollectionExtension::FindFirst(list, predicate);
}

/// -1 when the list does not hold it.
template <class List>
int IndexOf(const List& list, const typename List::value_type& item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List>
bool ArraysEqual(const List& a, const List& b) {
    // Length and order both count.
    return std::ranges::equal(a, b);
}

template <class List, class ToText>
void Display(const List& list, ToText toText) {
    for (const auto& element : list) engine::LogInfo(toText(element));
}

// These answer the new entry.

template <class Map>
int AddOrAdjust(Map& map, const typename Map::key_type& key, int value) {
    // A missing key starts at 0, so adding 3 twice answers 3 and then 6.
    return map[key] += value;
}

template <class Map>
int AddOrSet(Map& map, const typename Map::key_type& key, int value) {
    return map[key] = value;
}

}  // namespace Sorbel::CoreExtensions
