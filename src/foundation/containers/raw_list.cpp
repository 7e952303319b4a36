/*
 * Manages one untyped native block, counting in elements while the caller passes their width on
 * each call that needs it. Add and Reset may replace the block, so addresses taken earlier do not
 * outlast them.
 */
#include "foundation/containers/raw_list.h"

#include <cstring>
#include <utility>

#include "foundation/memory/native_memory.h"

namespace {

constexpr int LEAST_CAPACITY = 32;

// Widened to 64 bits before multiplying, so the product cannot overflow an int.
void* AllocElements(int count, int valueSize) {
    return Ostrel::NativeMemory::Alloc(std::int64_t{count} * valueSize, NativeMemoryType::RawList);
}

}  // namespace

void RawDataList::Clear() {
    mSize = mCapacity = 0;
    Ostrel::NativeMemory::Free(std::exchange(mData, nullptr));
}

void RawDataList::Reset(int count, int valueSize) {
    if (count > mCapacity) {
        Clear();
        mData = AllocElements(count, valueSize);
        mCapacity = count;
    }
    mSize = std::max(count, 0);
}

void* RawDataList::Add(int valueSize) {
    const auto used = static_cast<std::size_t>(mSize) * static_cast<std::size_t>(valueSize);
    if (mSize >= mCapacity) {
        // A first Add makes room for 32 elements; a full block of 100 grows to 200.
        const int capacity = std::max(2 * mSize, LEAST_CAPACITY);
        void* larger = AllocElements(capacity, valueSize);
        if (mData) std::memcpy(larger, mData, used);
        Ostrel::NativeMemory::Free(std::exchange(mData, larger));
        mCapacity = capacity;
    }
    ++mSize;
    return static_cast<char*>(mData) + used;
}
