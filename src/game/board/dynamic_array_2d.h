#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// A grid of rows that may differ in length. Reads outside it give T{}; it grows by writes in reading order.
template <typename T>
class DynamicArray2D {
public:
    using Row = std::vector<T>;

    int Height() const { return static_cast<int>(_2dList.size()); }
    int GetLength(int y) const { return ContainsY(y) ? static_cast<int>(_2dList[y].size()) : -1; }
    int Length() const {
        int length = 0;
        for (const Row& row : _2dList) length += static_cast<int>(row.size());
        return length;
    }
    bool ContainsY(int y) const { return y >= 0 && y < Height(); }
    bool ContainsIndex(int x, int y) const { return x >= 0 && x < GetLength(y); }

    T Get(int x, int y) const { return ContainsIndex(x, y) ? _2dList[y][x] : T{}; }
    /// The element at this place in reading order.
    T Get(int index) const {
        for (int y = 0; y < Height(); ++y) {
            if (index < GetLength(y)) return Get(index, y);
            index -= GetLength(y);
        }
        return T{};
    }

    /// True for an existing place, the end of a row, and the start of a new last row.
    bool CanSet(int x, int y) const { return y == Height() ? x == 0 : x >= 0 && x <= GetLength(y); }
    /// A negative column stores nothing; any other place that fails CanSet throws std::out_of_range.
    void Set(int x, int y, T value) {
        if (x < 0) return;
        if (!CanSet(x, y)) throw std::out_of_range("A grid is written in reading order");
        if (y == Height()) _2dList.emplace_back();
        if (x == GetLength(y)) {
            _2dList[y].push_back(std::move(value));
        } else {
            _2dList[y][x] = std::move(value);
        }
    }

    const std::vector<Row>& Rows() const { return _2dList; }
    Row* GetLine(int y) { return ContainsY(y) ? &_2dList[y] : nullptr; }
    const Row* GetLine(int y) const { return ContainsY(y) ? &_2dList[y] : nullptr; }

    void InsertDefaultLine(int lineId, int lineCapacity, const T& defaultValue) {
        if (lineId < 0 || lineId > Height()) {
            throw std::out_of_range("You are trying to insert invalid line with line index is " +
                                    std::to_string(lineId));
        }
        _2dList.insert(_2dList.begin() + lineId, Row(lineCapacity, defaultValue));
    }
    bool Remove(int y) {
        if (!ContainsY(y)) return false;
        _2dList.erase(_2dList.begin() + y);
        return true;
    }
    void Clear() { _2dList.clear(); }

    /// Calls handler(copy of the element, x, y) in reading order; the handler may write elements back.
    template <typename Handler>
    void ForEach(Handler handler) const {
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < GetLength(y); ++x) handler(Get(x, y), x, y);
        }
    }

    template <typename Predicate>
    T First(Predicate prediction) const {
        for (const Row& row : _2dList) {
            if (const auto found = std::ranges::find_if(row, prediction); found != row.end()) return *found;
        }
        return T{};
    }
    template <typename Predicate>
    T Last(Predicate prediction) const {
        for (auto row = _2dList.rbegin(); row != _2dList.rend(); ++row) {
            const auto found = std::find_if(row->rbegin(), row->rend(), prediction);
            if (found != row->rend()) return *found;
        }
        return T{};
    }
    T Last() const { return Last(Any); }

    template <typename Predicate>
    std::vector<T> ToList(Predicate prediction) const {
        std::vector<T> list;
        for (const Row& row : _2dList) std::ranges::copy_if(row, std::back_inserter(list), prediction);
        return list;
    }
    std::vector<T> ToList() const { return ToList(Any); }

    template <typename Predicate>
    int CountLine(Predicate prediction) const {
        return static_cast<int>(std::ranges::count_if(_2dList, prediction));
    }

    bool operator==(const DynamicArray2D&) const = default;

private:
    static bool Any(const T& /*element*/) { return true; }

    std::vector<Row> _2dList;
};
