// A bump allocator for the many small pieces of one parsed table, which are all freed at once.
#pragma once

#include <vector>

#include "foundation/memory/native_memory.h"

namespace Ostrel {

// One user at a time.
class TinyNativeHeap {
public:
    static constexpr int mChunkSize = 16000;

    TinyNativeHeap() = default;
    TinyNativeHeap(const TinyNativeHeap&) = delete;
    TinyNativeHeap& operator=(const TinyNativeHeap&) = delete;

    // At least so many bytes, aligned to 8 and valid until Clear. No bytes from an empty heap give null.
    char* Allocate(int size);
    // A chunk of its own for one large buffer; the current chunk stays current.
    char* AllocateChunk(int memSize);
    void Clear();

    // The chunks' usable bytes, and 8 for each.
    int memorySize() const { return mMemorySize; }

private:
    std::vector<NativeMemory::Block<>> mChunks;
    char* mPos = nullptr;
    char* mEnd = nullptr;
    int mMemorySize = 0;
};

}  // namespace Ostrel
