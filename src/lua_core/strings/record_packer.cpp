// string.pack and string.unpack: little-endian records without padding, one format letter for each field.
//
//     b h i l   signed integers of 1, 2, 4 and 8 bytes      cN    N bytes
//     B H I L   unsigned ones                               z     bytes up to a zero
//     f d       floats, for unpack only
#include <array>
#include <bit>

#include "lua_core/lua_rgs_helper.h"
#include "lua_core/strings/digits.h"
#include "lua_core/strings/lua_to_cstring.h"

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

constexpr std::size_t LARGEST_RECORD = 64000;

char TakeLetter(std::string_view& format) {
    const char letter = format.front();
    format.remove_prefix(1);
    return letter;
}

std::size_t TakeSize(std::string_view& format) {
    return static_cast<std::size_t>(TakeDigits(format).value_or(0));
}

[[noreturn]] void RefuseLetter(char letter) {
    throw LuaError(std::string("bad format char : ") + letter);
}

class RecordWriter {
public:
    void WriteField(std::string_view& format, int slot) {
        switch (const char letter = TakeLetter(format)) {
            case 'b': return WriteNumber<std::int8_t>(slot);
            case 'B': return WriteNumber<std::uint8_t>(slot);
            case 'h': return WriteNumber<std::int16_t>(slot);
            case 'H': return WriteNumber<std::uint16_t>(slot);
            case 'i': return WriteNumber<std::int32_t>(slot);
            case 'I': return WriteNumber<std::uint32_t>(slot);
            case 'l':
            case 'L': return WriteNumber<LuaUInt64>(slot);
            case 'c': return WriteBytes(Lua::Get<std::string_view>(slot), TakeSize(format));
            case 'z': {
                const std::string_view text = Lua::Get<std::string_view>(slot);
                return WriteBytes(text, text.size() + 1);
            }
            default: RefuseLetter(letter);
        }
    }

    std::string_view record() const { return {mBuffer.data(), mSize}; }

private:
    template <class T>
    void WriteNumber(int slot) {
        const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(Lua::Get<T>(slot));
        WriteBytes({bytes.data(), bytes.size()}, bytes.size());
    }

    // Cuts the bytes to the size, or fills them up with zeros.
    void WriteBytes(std::string_view bytes, std::size_t size) {
        Lua::Require(size <= mBuffer.size() - mSize, "pack buffer overflow");
        char* field = mBuffer.data() + mSize;
        std::fill(field + bytes.copy(field, size), field + size, '\0');
        mSize += size;
    }

    std::array<char, LARGEST_RECORD> mBuffer;
    std::size_t mSize = 0;
};

class RecordReader {
public:
    explicit RecordReader(std::string_view record) : mRest(record) {}

    int PutField(std::string_view& format) {
        switch (const char letter = TakeLetter(format)) {
            case 'b': return PutNumber<std::int8_t>();
            case 'B': return PutNumber<std::uint8_t>();
            case 'h': return PutNumber<std::int16_t>();
            case 'H': return PutNumber<std::uint16_t>();
            case 'i': return PutNumber<std::int32_t>();
            case 'I': return PutNumber<std::uint32_t>();
            case 'l':
            case 'L': return PutNumber<LuaUInt64>();
            case 'f': return PutNumber<float>();
            case 'd': return PutNumber<double>();
            case 'c': return Lua::Put(Take(TakeSize(format), "unpack push_string overflow"));
            case 'z': {
                const std::size_t length = std::min(mRest.find('\0'), mRest.size());
                return Lua::Put(Take(length + 1, "bad null ending string").substr(0, length));
            }
            default: RefuseLetter(letter);
        }
    }

private:
    template <class T>
    int PutNumber() {
        std::array<char, sizeof(T)> bytes{};
        Take(bytes.size(), "unpack load overflow").copy(bytes.data(), bytes.size());
        return Lua::Put(std::bit_cast<T>(bytes));
    }

    std::string_view Take(std::size_t size, std::string_view error) {
        Lua::Require(size <= mRest.size(), error);
        return std::exchange(mRest, mRest.substr(size)).substr(0, size);
    }

    std::string_view mRest;
};

}  // namespace

int LuaToCString::pack(lua_State* L) {
    auto format = LuaRaw::ToBytes(L, 1);
    if (!format) return 0;
    RecordWriter writer;
    // Every missing argument is read from the first slot past the top: one further up need not exist.
    const int missing = lua_gettop(L) + 1;
    for (int slot = 2; !format->empty(); slot = std::min(slot + 1, missing)) writer.WriteField(*format, slot);
    return Lua::Put(writer.record());
}

int LuaToCString::unpack(lua_State* L) {
    auto format = LuaRaw::ToBytes(L, 1);
    const auto record = LuaRaw::ToBytes(L, 2);
    if (!format || !record) return 0;
    RecordReader reader(*record);
    int count = 0;
    while (!format->empty()) {
        LuaRaw::Reserve(L, 1);
        count += reader.PutField(*format);
    }
    return count;
}
