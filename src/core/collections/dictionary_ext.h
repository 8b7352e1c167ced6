#pragma once

#include <algorithm>
#include <iterator>

namespace DictionaryExt {

/// The value under `key`, made by `creator(key)` when there is none yet.
template <class Map, class Creator>
auto& GetOrCreate(Map& map, const typename Map::key_type& key, Creator creator) {
    auto found = map.find(key);
    if (found == map.end()) found = map.emplace(key, creator(key)).first;
    return found->second;
}

template <class Map>
auto& GetOrCreate(Map& map, const typename Map::key_type& key) {
    return map[key];
}

/// The entries whose key satisfies `selector`.
template <class Map, class Selector>
Map Filter(const Map& map, Selector selector) {
    Map result;
    std::ranges::copy_if(map, std::inserter(result, result.end()), selector, &Map::value_type::first);
    return result;
}

}  // namespace DictionaryExt
