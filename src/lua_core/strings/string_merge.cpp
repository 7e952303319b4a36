// string.merge: fills the placeholders {0}, {0:D3}, {0:X4} and {0:x} byte by byte, with no text in between.
#include <array>
#include <charconv>
#include <vector>

#include "foundation/memory/native_memory.h"
#include "foundation/text/format.h"
#include "lua_core/lua_rgs_helper.h"
#include "lua_core/strings/digits.h"
#include "lua_core/strings/lua_to_cstring.h"
#include "platform/pack/ascii.h"

namespace {

using Ostrel::NativeMemory;

constexpr std::size_t PAGE_BYTES = 4000;
// Far more than any text needs, and far less than a mistyped width could ask for.
constexpr std::size_t LONGEST_TEXT = std::size_t{1} << 26;

// S marks a placeholder without a format, which takes its argument as text. X and x are
// hexadecimal with upper and lower case letters.
enum class MergeArg { S, D, X, x };

struct Placeholder {
    int index = 0;
    MergeArg kind = MergeArg::S;
    int width = 0;
};

// A text in pages, of which only the second and later ones are allocated.
class StringMergeHelper {
public:
    // Fill may call the writer once for each page it touches, so every call drops from the view
    // what it has just copied.
    void Append(std::string_view bytes) {
        Fill(bytes.size(), [&](char* to, std::size_t count) { bytes.remove_prefix(bytes.copy(to, count)); });
    }

    // The sign goes out ahead of the padding and is not counted in the width: -5 under {0:D3}
    // gives "-", then 3 - 1 = 2 zeros, then "5". A width below the number of digits cuts nothing
    // off.
    void AppendArg(int slot, const Placeholder& placeholder) {
        if (placeholder.kind == MergeArg::S) return Append(Lua::Get<std::string_view>(slot));
        const bool decimal = placeholder.kind == MergeArg::D;
        // 64 bits hold the whole range of both types, and let std::abs take the smallest int
        // without overflow.
        const std::int64_t value = decimal ? std::int64_t{Lua::Get<int>(slot)} : Lua::Get<std::uint32_t>(slot);
        if (value < 0) Append("-");
        std::array<char, 16> digits{};
        char* end = std::to_chars(digits.begin(), digits.end(), std::abs(value), decimal ? 10 : 16).ptr;
        // std::to_chars writes hexadecimal letters in lower case, so only X needs a second pass.
        if (placeholder.kind == MergeArg::X) std::ranges::transform(digits, digits.begin(), UpperLetter);
        const std::ptrdiff_t zeros = std::max<std::ptrdiff_t>(placeholder.width - (end - digits.data()), 0);
        Fill(static_cast<std::size_t>(zeros), [](char* to, std::size_t count) { std::fill_n(to, count, '0'); });
        Append({digits.data(), end});
    }

    // Up to 4000 bytes go to Lua straight from mCache. A longer text lies in pieces and is joined
    // first: 4500 bytes are the full mCache and then min(4000, 4500 - 4000) = 500 from the one
    // page.
    int Build() const {
        if (mPages.empty()) return Lua::Put(std::string_view(mCache.data(), mSize));
        const auto joined = NativeMemory::AllocBlock(static_cast<int>(mSize), NativeMemoryType::StringMerge);
        std::ranges::copy(mCache, joined.get());
        std::size_t at = PAGE_BYTES;
        for (const auto& page : mPages) {
            std::copy_n(page.get(), std::min(PAGE_BYTES, mSize - at), joined.get() + at);
            at += PAGE_BYTES;
        }
        return Lua::Put(std::string_view(joined.get(), mSize));
    }

private:
    // The length is checked before anything is written, and as mSize never passes LONGEST_TEXT,
    // the subtraction cannot wrap. A page is added only when a byte is waiting for it, so a text
    // of exactly 4000 bytes allocates none.
    template <class Write>
    void Fill(std::size_t count, const Write& write) {
        if (count > LONGEST_TEXT - mSize) throw std::length_error("string.merge result is too long");
        while (count > 0) {
            if (mSize == (mPages.size() + 1) * PAGE_BYTES) CreateNewPage();
            const std::size_t used = mSize % PAGE_BYTES;
            const std::size_t part = std::min(count, PAGE_BYTES - used);
            write((mPages.empty() ? mCache.data() : mPages.back().get()) + used, part);
            mSize += part;
            count -= part;
        }
    }

    void CreateNewPage() { mPages.push_back(NativeMemory::AllocBlock(PAGE_BYTES, NativeMemoryType::StringMerge)); }

    std::array<char, PAGE_BYTES> mCache;
    std::vector<NativeMemory::Block<>> mPages;
    std::size_t mSize = 0;
};

[[noreturn]] void Fail(std::size_t position, const char* reason) {
    throw FormatError(Format("string.merge error {0} : {1}", position, reason));
}

// `rest` begins behind the opening brace, at `position` of the format, and is left behind the closing one.
Placeholder TakePlaceholder(std::string_view& rest, std::size_t position) {
    const auto take = [&] {
        if (rest.empty()) Fail(position, "not match }");
        return std::exchange(rest, rest.substr(1)).front();
    };
    const auto index = TakeDigits(rest);
    const char end = take();
    // Judged before the index, so {a} fails as a bad digit and {} as a bad index.
    if (end != '}' && end != ':') Fail(position, "bad digit char");
    if (!index) Fail(position, "bad arg index");
    if (end == '}') return {*index};

    const char letter = take();
    if (std::string_view("DdXx").find(letter) == std::string_view::npos) Fail(position, "bad arg format");
    const int width = TakeDigits(rest).value_or(0);
    if (take() != '}') Fail(position, "bad digit char of size");
    return {*index, letter == 'X' ? MergeArg::X : letter == 'x' ? MergeArg::x : MergeArg::D, width};
}

}  // namespace

int LuaToCString::merge(lua_State* L) {
    const int argumentCount = lua_gettop(L);
    if (argumentCount == 0) return 0;
    // Only a string can hold a brace.
    const std::string_view format = lua_type(L, 1) == LUA_TSTRING ? Lua::Get<std::string_view>(1) : "";
    if (format.find_first_of("{}") == std::string_view::npos) {
        lua_settop(L, 1);
        return 1;
    }

    const bool fromTable = argumentCount == 2 && lua_istable(L, 2);
    StringMergeHelper text;
    std::string_view rest = format;
    for (std::size_t at = 0; (at = rest.find_first_of("{}")) != std::string_view::npos;) {
        const char brace = rest[at];
        // A doubled brace stands for a single one: the first goes out with the text before it and
        // the second is skipped, so "{{0}}" gives "{0}".
        const bool doubled = rest.substr(at + 1).starts_with(brace);
        text.Append(rest.substr(0, doubled ? at + 1 : at));
        rest.remove_prefix(doubled ? at + 2 : at + 1);
        if (doubled) continue;

        // Counts from 1, as the brace itself is already taken off `rest`: for "ab}" it is 3.
        const std::size_t position = format.size() - rest.size();
        if (brace == '}') Fail(position, "bad escape }");
        const Placeholder placeholder = TakePlaceholder(rest, position);
        // A placeholder without an argument writes nothing: {1} needs 1 + 2 = 3 arguments, the
        // format included.
        if (!fromTable && placeholder.index + 2 > argumentCount) continue;
        // {0} is element 1 of the table, or else stack slot 2, right behind the format.
        fromTable ? lua_rawgeti(L, 2, placeholder.index + 1) : lua_pushvalue(L, placeholder.index + 2);
        text.AppendArg(-1, placeholder);
        lua_pop(L, 1);
    }
    text.Append(rest);
    return text.Build();
}
