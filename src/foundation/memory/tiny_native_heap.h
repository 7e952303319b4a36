// A bump allocator for the many small pieces of one parsed table, which are all freed at once.
#pragma once

#include <cstdint>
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

    // The chunks' usable bytes, and their headers.
    int memorySize() const { return mMemorySize; }

private:
    // Heads each chunk, which then holds as many bytes as the heap counts for it: its usable size, and how many
    // chunks came before it.
    struct ChunkHeader {
        std::int32_t mSize;
        std::int32_t mPlace;
    };
    static constexpr int CHUNK_HEADER_SIZE = sizeof(ChunkHeader);
    static_assert(CHUNK_HEADER_SIZE == 8);

    std::vector<NativeMemory::Block<>> mChunks;
    char* mPos = nullptr;
    char* mEnd = nullptr;
    int mMemorySize = 0;
};

}  // namespace Ostrel
