// The arrays in native memory that hold a widget's geometry.
#pragma once

#include <algorithm>
#include <type_traits>

#include "foundation/containers/better_list.h"
#include "platform/engine/core/math.h"

// A growable block of elements whose width its user knows.
class RawDataList {
public:
    RawDataList() = default;
    RawDataList(const RawDataList&) = delete;
    RawDataList& operator=(const RawDataList&) = delete;
    ~RawDataList() { Clear(); }

    void* data() const { return mData; }
    int size() const { return mSize; }
    int capacity() const { return mCapacity; }

    // Gives the block back.
    void Clear();
    // Sets the size. A block that is large enough is kept with its contents; a new one is not cleared.
    void Reset(int count, int valueSize);
    // The address of a new last element.
    void* Add(int valueSize);

private:
    void* mData = nullptr;
    int mSize = 0;
    int mCapacity = 0;
};

template <class T>
class RawList {
public:
    static_assert(std::is_trivially_destructible_v<T>);
    static constexpr int valueSize = sizeof(T);

    int size() const { return info.size(); }
    int capacity() const { return info.capacity(); }
    const T* begin() const { return items(); }
    const T* end() const { return items() + size(); }
    // Outside the list a read gives zero and a write does nothing.
    T operator[](int index) const { return Holds(index) ? items()[index] : T(); }
    void Set(int index, T value) {
        if (Holds(index)) items()[index] = value;
    }

    void Add(T value) { *static_cast<T*>(info.Add(valueSize)) = value; }
    void Reset(int count) { info.Reset(count, valueSize); }
    void Reset(const BetterList<T>& source) {
        Reset(source.size());
        std::copy(source.begin(), source.end(), items());
    }
    void Clear() { info.Clear(); }

private:
    T* items() const { return static_cast<T*>(info.data()); }
    bool Holds(int index) const { return index >= 0 && index < size(); }

    RawDataList info;
};

using RawListVector3 = RawList<Vector3>;
using RawListVector2 = RawList<Vector2>;
using RawListColor32 = RawList<Color32>;
