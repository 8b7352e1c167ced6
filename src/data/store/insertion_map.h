#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

/// A small dictionary that keeps its entries in the order they were added, which is also the order they are
/// stored in. References to entries stay valid while others come and go. It reads like std::map.
template <class Key, class Value>
class InsertionMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    InsertionMap() = default;
    InsertionMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto begin() const { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("InsertionMap::at");
        return entry->second;
    }

    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : _entries.emplace_back(key, Value{}).second;
    }

    bool operator==(const InsertionMap&) const = default;

private:
    std::list<value_type> _entries;
};
