// Blocks for large or long-lived byte data, tagged with what they are for and counted by tag.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

enum class NativeMemoryType : std::uint8_t {
    None,
    ChunkHeap,
    RawList,
    RawArray,
    Stream,
    AssetBundle,
    StringMerge,
    Count
};

namespace Ostrel {

// May be used from any thread.
class NativeMemory {
public:
    // Each block begins with its total size and its type, as two 32-bit numbers.
    static constexpr int HEADER_SIZE = 8;

    struct Info {
        // Bytes held, headers included.
        std::atomic<int> size;
        std::atomic<int> count;
    };
    struct Deleter {
        void operator()(void* p) const { Free(p); }
    };
    // Owns what Alloc returned.
    template <class T = char>
    using Block = std::unique_ptr<T[], Deleter>;

    static inline std::array<Info, static_cast<std::size_t>(NativeMemoryType::Count)> TypeInfos;
    static inline Info allocTotalInfo;

    // So many bytes, aligned to 8 and not cleared. Throws std::bad_alloc, also for a count that the header
    // cannot hold.
    static void* Alloc(std::int64_t c, NativeMemoryType type);
    // Ignores null.
    static void Free(void* p);

    template <class T = char>
    static Block<T> AllocBlock(int count, NativeMemoryType type) {
        return Block<T>(static_cast<T*>(Alloc(count * std::int64_t{sizeof(T)}, type)));
    }
};

}  // namespace Ostrel
