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

// A chunk is one block: the block's header, the chunk's own header, then the usable bytes.
char* TinyNativeHeap::AllocateChunk(int memSize) {
    if (memSize < 0 || memSize > std::numeric_limits<int>::max() - CHUNK_HEADER_SIZE) throw std::bad_alloc();
    mChunks.push_back(NativeMemory::AllocBlock(memSize + CHUNK_HEADER_SIZE, NativeMemoryType::ChunkHeap));
    char* chunk = mChunks.back().get();
    new (chunk) ChunkHeader{.mSize = memSize, .mPlace = static_cast<std::int32_t>(mChunks.size() - 1)};
    mMemorySize += memSize + CHUNK_HEADER_SIZE;
    return chunk + CHUNK_HEADER_SIZE;
}

void TinyNativeHeap::Clear() {
    mPos = mEnd = nullptr;
    mMemorySize = 0;
    mChunks.clear();
}

}  // namespace Ostrel
