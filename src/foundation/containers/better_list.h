// The widget toolkit's list: it grows by at least 32 elements and keeps its buffer when cleared.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class BetterList {
public:
    BetterList() = default;
    explicit BetterList(int capacity) { mItems.reserve(Length(capacity)); }

    int size() const { return static_cast<int>(mItems.size()); }
    bool empty() const { return mItems.empty(); }
    int capacity() const { return static_cast<int>(mItems.capacity()); }
    // Throws std::out_of_range.
    T& operator[](int index) { return mItems.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return mItems.at(static_cast<std::size_t>(index)); }
    T* begin() { return mItems.data(); }
    T* end() { return begin() + size(); }
    const T* begin() const { return mItems.data(); }
    const T* end() const { return begin() + size(); }

    void Add(T item) {
        if (size() == capacity()) AllocateMore();
        mItems.push_back(std::move(item));
    }
    // An index outside the list appends.
    void Insert(int index, T item) {
        Add(std::move(item));
        if (index >= 0 && index < size()) std::rotate(begin() + index, end() - 1, end());
    }
    // -1 when it is not there.
    int IndexOf(const T& item) const {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void RemoveAt(int index) {
        if (index >= 0 && index < size()) mItems.erase(mItems.begin() + index);
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }
    void Clear() { mItems.clear(); }
    // Sets the size. When the buffer is too short the contents are not kept.
    void Reset(int count) {
        if (count > capacity()) mItems = std::vector<T>();
        mItems.resize(Length(count));
    }

private:
    static constexpr int LEAST_CAPACITY = 32;

    static std::size_t Length(int count) { return static_cast<std::size_t>(std::max(count, 0)); }
    void AllocateMore() { mItems.reserve(Length(std::max(2 * capacity(), LEAST_CAPACITY))); }

    std::vector<T> mItems;
};
