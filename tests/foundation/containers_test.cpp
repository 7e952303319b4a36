/*
 * Checks the containers and the native heap beneath them at their edges: indexes out of range,
 * growth, reuse and release. The memory tests read shared counters of the native allocator before
 * and after calls, so they depend on the exact block and header sizes and on nothing else holding
 * memory of the same type.
 */
#include <gmock/gmock.h>

#include "foundation/containers/cache_list.h"
#include "foundation/containers/raw_list.h"
#include "foundation/containers/shared_list.h"
#include "foundation/memory/tiny_native_heap.h"

// Inserting at 4, the length, appends 20. Index 6 is past the five elements and is ignored, as is
// removing at 6 from six. Reads at -1 and 5 give 0. Sorting by tens keeps 12 before 11 and 31
// before 30.
TEST(SharedList, IgnoresBadIndexesAndSortsStably) {
    auto list = SharedList<int>::GetList();
    for (const int value : {31, 12, 30, 11}) list.Add(value);
    list.Insert(4, 20);
    list.Insert(6, 99);
    list.Insert(0, 40);
    list.RemoveAt(6);
    EXPECT_TRUE(list.Remove(40));
    EXPECT_EQ(list[-1] + list[5], 0);
    list.Sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(std::vector(list.begin(), list.end()), testing::ElementsAre(12, 11, 20, 31, 30));
}

TEST(SharedList, ItsBufferGoesBackEmptyWhenItEnds) {
    using List = SharedList<std::shared_ptr<int>>;
    const auto item = std::make_shared<int>();
    const void* buffer = nullptr;
    {
        auto list = List::GetList();
        for (int i = 0; i < 9; ++i) list.Add(item);
        EXPECT_EQ(list.capacity(), 16);
        buffer = list.begin();
    }
    // The returned buffer must have let go of its nine copies, or the object would live on in the
    // pool.
    EXPECT_EQ(item.use_count(), 1);
    EXPECT_EQ(List::GetBuffer(9).items.get(), buffer);
    // Above the pooled sizes the length is exact; 300 is not rounded up to a power of two.
    EXPECT_EQ(List::GetBuffer(300).length, 300);
}

// The second request finds nothing idle and gets a new object.
TEST(CacheList, HandsOutAnIdleObjectOnce) {
    Ostrel::CacheList<int> cache;
    const auto item = cache.Get();
    cache.Put(item);
    EXPECT_EQ(cache.Get(), item);
    EXPECT_NE(cache.Get(), item);
}

TEST(RawList, KeepsItsElementsWhenItGrowsAndCountsItsBlock) {
    const auto& held = Ostrel::NativeMemory::TypeInfos[static_cast<std::size_t>(NativeMemoryType::RawList)];
    BetterList<Vector2> source;
    for (int i = 0; i < 40; ++i) source.Add({i, 1});
    RawListVector2 list;
    list.Reset(source);
    list.Add({7, 7});
    list.Set(41, {9, 9});
    // Setting index 41 of a list of 41 is ignored, so it reads as zero like index -1. The sum is
    // (39, 1) + (7, 7) = (46, 8).
    EXPECT_EQ(list[39] + list[40] + list[41] + list[-1], Vector2(46, 8));
    list.Reset(0);
    // Resetting to no elements keeps the block: room for 80 vectors of 8 bytes, plus an 8-byte
    // header.
    EXPECT_EQ(held.size, 80 * 8 + 8);
    list.Clear();
    EXPECT_EQ(held.size + held.count, 0);
}

TEST(TinyNativeHeap, ALargePieceLeavesTheCurrentChunkCurrent) {
    const auto& held = Ostrel::NativeMemory::TypeInfos[static_cast<std::size_t>(NativeMemoryType::ChunkHeap)];
    Ostrel::TinyNativeHeap heap;
    EXPECT_EQ(heap.Allocate(0), nullptr);
    const char* start = heap.Allocate(1);
    // A chunk's block holds its own header and the chunk's before the usable bytes.
    EXPECT_EQ(held.size, 16000 + 8 + 8);
    // The single byte was rounded up to 8.
    EXPECT_EQ(heap.Allocate(8000), start + 8);
    // Just over half a chunk, this gets a chunk of its own, 8008 rounded bytes plus 8 of header.
    // The first chunk stays current and serves the next byte at 8008. After that it is filled to
    // 8016, so another 8000 bytes no longer fit and open a second regular chunk.
    heap.Allocate(8001);
    EXPECT_EQ(heap.Allocate(1), start + 8008);
    heap.Allocate(8000);
    EXPECT_EQ(heap.memorySize(), 2 * 16008 + 8016);
    EXPECT_EQ(held.size, heap.memorySize() + 3 * 8);
    EXPECT_EQ(held.count, 3);
    EXPECT_THROW(heap.Allocate(-1), std::bad_alloc);
    heap.Clear();
    EXPECT_EQ(Ostrel::NativeMemory::allocTotalInfo.count, 0);
}
