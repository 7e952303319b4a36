#include "foundation/memory/native_memory.h"

#include <limits>
#include <new>

namespace Ostrel {
namespace {

struct Header {
    std::int32_t total;
    std::uint32_t type;
};
static_assert(sizeof(Header) == NativeMemory::HEADER_SIZE);

// Counts the block in with 1 and out with -1.
void Count(const Header& block, int change) {
    const auto add = [&](NativeMemory::Info& info) {
        info.size += change * block.total;
        info.count += change;
    };
    add(NativeMemory::allocTotalInfo);
    if (block.type < NativeMemory::TypeInfos.size()) add(NativeMemory::TypeInfos[block.type]);
}

}  // namespace

void* NativeMemory::Alloc(std::int64_t c, NativeMemoryType type) {
    if (c < 0 || c > std::numeric_limits<std::int32_t>::max() - HEADER_SIZE) throw std::bad_alloc();
    const auto total = static_cast<std::int32_t>(c + HEADER_SIZE);
    auto* header =
        new (::operator new(static_cast<std::size_t>(total))) Header{total, static_cast<std::uint32_t>(type)};
    Count(*header, 1);
    return header + 1;
}

void NativeMemory::Free(void* p) {
    if (!p) return;
    Header* header = static_cast<Header*>(p) - 1;
    Count(*header, -1);
    ::operator delete(header);
}

}  // namespace Ostrel
