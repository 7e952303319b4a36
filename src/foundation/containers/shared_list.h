// A list for the many short searches of a turn. Its buffers are pooled by element type, so a warm turn
// allocates nothing. Main thread only.
//
//     auto near = SharedList<BlockPoint>::GetList();   // gives its buffer back when it goes
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The list is its own owning handle: it moves, does not copy, and needs no PutList, which a stopped routine
// would never reach. Slots past the end always hold T's default, so a pooled buffer keeps nothing alive.
template <class T>
class SharedList {
public:
    static constexpr int BufferMiniSize = 8;

    struct Buffer {
        std::unique_ptr<T[]> items;
        int length = 0;
    };

    SharedList() = default;
    SharedList(SharedList&& other) noexcept
        : mBuffer(std::exchange(other.mBuffer, {})), mSize(std::exchange(other.mSize, 0)) {}
    SharedList& operator=(SharedList other) noexcept {
        std::swap(mBuffer, other.mBuffer);
        std::swap(mSize, other.mSize);
        return *this;
    }
    ~SharedList() { Clear(); }

    static SharedList GetList() { return {}; }
    // Gives the buffer back before the list's own end.
    static void PutList(SharedList& list) { list.Clear(); }

    // A buffer of the smallest class that holds so many; above the largest, of exactly that length.
    static Buffer GetBuffer(int size) {
        for (BufferInfo& info : bufferInfos()) {
            if (info.bufferSize < size) continue;
            if (info.buffers.empty()) return MakeBuffer(info.bufferSize);
            Buffer buffer{std::move(info.buffers.back()), info.bufferSize};
            info.buffers.pop_back();
            return buffer;
        }
        return MakeBuffer(size);
    }
    // `count` elements were in use. A buffer of no class is freed.
    static void PutBuffer(Buffer buffer, int count) {
        if (!buffer.items) return;
        std::generate_n(buffer.items.get(), count, [] { return T(); });
        for (BufferInfo& info : bufferInfos()) {
            if (info.bufferSize == buffer.length) info.buffers.push_back(std::move(buffer.items));
        }
    }

    int Count() const { return mSize; }
    int size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    int capacity() const { return mBuffer.length; }
    // T's default for an index outside the list.
    T operator[](int index) const { return Holds(index) ? begin()[index] : T(); }
    // Walk by index instead where the list may change meanwhile.
    const T* begin() const { return mBuffer.items.get(); }
    const T* end() const { return begin() + mSize; }

    void Add(T item) {
        if (mSize == mBuffer.length) AllocateMore();
        items()[mSize++] = std::move(item);
    }
    // False when an equal one is there already.
    bool AddUnique(T item) {
        if (Contains(item)) return false;
        Add(std::move(item));
        return true;
    }
    // Ignores an index outside 0..Count.
    void Insert(int index, T item) {
        if (index < 0 || index > mSize) return;
        Add(std::move(item));
        std::rotate(items() + index, items() + mSize - 1, items() + mSize);
    }
    void RemoveAt(int index) {
        if (Holds(index)) UncheckedRemoveAt(index);
    }
    // Removes the first that is equal.
    bool Remove(const T& item) {
        const T* found = std::find(begin(), end(), item);
        if (found == end()) return false;
        UncheckedRemoveAt(static_cast<int>(found - begin()));
        return true;
    }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    // A cleared list owns no buffer.
    void Clear() { PutBuffer(std::exchange(mBuffer, {}), std::exchange(mSize, 0)); }

    // The comparer is positive when left sorts after right. Callers' comparers are not all strict orders,
    // which a library sort would need; this one is stable, and close to linear on a nearly sorted list.
    template <class CompareFunc>
    void Sort(CompareFunc comparer) {
        int start = 0;
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = start; i < mSize - 1; ++i) {
                if (comparer(begin()[i], begin()[i + 1]) > 0) {
                    std::swap(items()[i], items()[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = std::max(i - 1, 0);
                }
            }
        }
    }

private:
    struct BufferInfo {
        BufferInfo(int size, std::size_t expected) : bufferSize(size) { buffers.reserve(expected); }

        int bufferSize;
        std::vector<std::unique_ptr<T[]>> buffers;
    };

    static std::array<BufferInfo, 7>& bufferInfos() {
        // Never destroyed: a static list may give its buffer back while the process ends.
        static auto* infos =
            new std::array<BufferInfo, 7>{{{4, 100}, {8, 100}, {16, 100}, {32, 50}, {64, 50}, {128, 20}, {256, 10}}};
        return *infos;
    }
    static Buffer MakeBuffer(int length) { return {std::make_unique<T[]>(static_cast<std::size_t>(length)), length}; }

    T* items() { return mBuffer.items.get(); }
    bool Holds(int index) const { return index >= 0 && index < mSize; }

    void AllocateMore() {
        Buffer larger = GetBuffer(std::max(2 * mBuffer.length, BufferMiniSize));
        std::move(items(), items() + mSize, larger.items.get());
        PutBuffer(std::exchange(mBuffer, std::move(larger)), mSize);
    }
    void UncheckedRemoveAt(int index) {
        std::move(items() + index + 1, items() + mSize, items() + index);
        items()[--mSize] = T();
    }

    Buffer mBuffer;
    int mSize = 0;
};
