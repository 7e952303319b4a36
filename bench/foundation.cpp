/*
 * Measures filling a list taken from a pool, with its allocations, and decoding plain ASCII text
 * into UTF-16.
 */
#include "allocations.h"
#include "foundation/containers/shared_list.h"
#include "foundation/text/utf8.h"

namespace {

void FillPooledList() {
    auto list = SharedList<int>::GetList();
    for (int i = 0; i < 100; ++i) list.Add(i);
    benchmark::DoNotOptimize(list.begin());
}

// Goal: no allocations once the pools are warm.
void PooledList(benchmark::State& state) {
    // One fill before the counter exists warms the pools; its allocations are not reported.
    FillPooledList();
    const AllocationCounter allocations(state);
    for (auto _ : state) FillPooledList();
}
BENCHMARK(PooledList);

// Goal: 1 GB/s or more.
void DecodeAscii(benchmark::State& state) {
    constexpr int SIZE = 1 << 16;
    const std::string text(SIZE, 'a');
    // One unit per byte is enough, since an ASCII character is one byte in UTF-8 and one unit in
    // UTF-16.
    std::u16string units(SIZE, u'\0');
    for (auto _ : state) benchmark::DoNotOptimize(Ostrel::UTF8::Decode(units.data(), SIZE, text.data(), SIZE));
    state.SetBytesProcessed(state.iterations() * SIZE);
}
BENCHMARK(DecodeAscii);

}  // namespace
