/*
 * Generic queries over the standard algorithms that take the collection by const reference and
 * leave it as it is. Elements are answered as copies, so a result doesn't point into the
 * collection.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

/// Queries on any sized collection. Where there is no such element they answer its default value.
namespace Oskel::ICollectionExtension {

template <class Collection, class Condition, class T = typename Collection::value_type>
T FindFirst(const Collection& collection, Condition condition) {
    const auto found = std::ranges::find_if(collection, condition);
    // A default answer looks the same as a found element of that value: with ints, 0 may mean
    // either.
    return found == collection.end() ? T{} : *found;
}

/// Exactly `count` entries, padded with default values.
template <class Collection, class T = typename Collection::value_type>
std::vector<T> First(const Collection& collection, int count) {
    // The size is fixed first, so 3 elements with a count of 5 leave two defaults at the end. The
    // count must not be negative.
    std::vector<T> result(count);
    std::copy_n(collection.begin(), std::min(result.size(), collection.size()), result.begin());
    return result;
}

// The element comes first and the index second, the reverse of Extensions::Foreach.
template <class Collection, class Action>
void Iterate(const Collection& collection, Action action) {
    int index = 0;
    for (const auto& element : collection) action(element, index++);
}

template <class Collection, class Projection>
auto Map(const Collection& collection, Projection map) {
    // Decayed, so a projection that answers a reference still fills the vector with values.
    std::vector<std::decay_t<std::invoke_result_t<Projection, const typename Collection::value_type&>>>
        result;
    std::ranges::transform(collection, std::back_inserter(result), map);
    return result;
}

template <class Collection, class T = typename Collection::value_type>
T Min(const Collection& collection) {
    // On an empty collection min_element answers the end, which must not be dereferenced.
    return collection.empty() ? T{} : *std::ranges::min_element(collection);
}

template <class Collection, class T = typename Collection::value_type>
T Max(const Collection& collection) {
    return collection.empty() ? T{} : *std::ranges::max_element(collection);
}

}  // namespace Oskel::ICollectionExtension
