#include "foundation/memory/tiny_native_heap.h"

#include <limits>
#include <new>
#include <utility>

namespace Ostrel {

char* TinyNativeHeap::Allocate(int size) {
    if (size < 0 || size > std::numeric_limits<int>::max() - 7) throw std::bad_alloc();
    size = (size + 7) & ~7;
    if (mEnd - mPos < size) {
        // A large piece must not cost the small ones the rest of their chunk.
        if (size > mChunkSize / 2) return AllocateChunk(size);
        mPos = AllocateChunk(mChunkSize);
        mEnd = mPos + mChunkSize;
    }
    return std::exchange(mPos, mPos + size);
}

char* TinyNativeHeap::AllocateChunk(int memSize) {
    mChunks.push_back(NativeMemory::AllocBlock(memSize, NativeMemoryType::ChunkHeap));
    mMemorySize += memSize + NativeMemory::HEADER_SIZE;
    return mChunks.back().get();
}

void TinyNativeHeap::Clear() {
    mPos = mEnd = nullptr;
    mMemorySize = 0;
    mChunks.clear();
}

}  // namespace Ostrel
