#include "lua_core/strings/lua_to_cstring.h"

#include <fmt/format.h>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/text/utf8.h"
#include "lua_core/lua_rgs_helper.h"

namespace {

using Ostrel::UTF8;
using OptionalBytes = std::optional<std::string_view>;

constexpr int MOST_PIECES = 10;

// These work on the bytes of a string.

int SplitN(lua_State*) {
    std::string_view rest = Lua::Get<std::string_view>(1);
    const std::string_view separators = Lua::Get<std::string_view>(2);
    if (rest.empty()) return 0;
    if (separators.empty()) return Lua::Put(rest);
    const int asked = Lua::Get<int>(3);
    Lua::Require(asked <= MOST_PIECES, "bad splitn count, must less than 10");
    const int most = asked > 0 ? asked : MOST_PIECES;
    int count = 1;
    for (std::size_t at = 0; count < most && (at = rest.find_first_of(separators)) != std::string_view::npos;) {
        count += Lua::Put(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    Lua::Put(rest);
    return count;
}

OptionalBytes FileName(std::string_view path) {
    if (path.empty()) return std::nullopt;
    return path.substr(path.find_last_of("/\\") + 1);
}

bool Bit(std::string_view bytes, int number) {
    const auto byte = static_cast<std::size_t>(number / 8);
    return number >= 0 && byte < bytes.size() && (bytes[byte] >> number % 8 & 1) != 0;
}

int BufferConcat(lua_State* L) {
    Lua::Require(lua_istable(L, 1), "bad table");
    const auto length = static_cast<int>(lua_objlen(L, 1));
    luaL_Buffer joined;
    luaL_buffinit(L, &joined);
    for (int key = 1; key <= length; ++key) {
        lua_rawgeti(L, 1, key);
        lua_isstring(L, -1) ? luaL_addvalue(&joined) : lua_pop(L, 1);
    }
    luaL_pushresult(&joined);
    return 1;
}

// Its second up-value is `tostring`.
int BufferAppend(lua_State* L) {
    Lua::Require(lua_istable(L, 1), "bad table");
    auto length = static_cast<int>(lua_objlen(L, 1));
    for (int slot = 2, last = lua_gettop(L); slot <= last; ++slot) {
        const bool needsText = !lua_isstring(L, slot);
        if (needsText) lua_pushvalue(L, lua_upvalueindex(2));
        lua_pushvalue(L, slot);
        if (needsText) Lua::CallThrough(1, 1);
        lua_rawseti(L, 1, ++length);
    }
    return 0;
}

// These see a string as text, in 16-bit units; whatever is malformed becomes U+FFFD.

std::string TextOf(OptionalBytes bytes) {
    if (!bytes) throw NullReference("string expected");
    return UTF8::Repaired(*bytes);
}

std::u16string UnitsOf(OptionalBytes bytes) {
    return UTF8::ToUtf16(TextOf(bytes));
}

std::string AnyText(int index) {
    return UTF8::Repaired(Lua::GetAnyText(index));
}

// A cut at either end may have split a surrogate pair.
std::string EncodeCut(std::u16string units) {
    constexpr char16_t SURROGATE_MASK = 0xFC00, HIGH = 0xD800, LOW = 0xDC00, REPLACEMENT = 0xFFFD;
    if (!units.empty() && (units.front() & SURROGATE_MASK) == LOW) units.front() = REPLACEMENT;
    if (!units.empty() && (units.back() & SURROGATE_MASK) == HIGH) units.back() = REPLACEMENT;
    return UTF8::FromUtf16(units);
}

std::string Replace() {
    const std::string text = AnyText(1);
    const std::string old = AnyText(2);
    const std::string replacement = AnyText(3);
    if (old.empty()) throw std::invalid_argument("the text to replace is empty");
    return fmt::format("{}", fmt::join(SplitText(text, old), replacement));
}

int CompositeFormat(lua_State* L) {
    const std::string format = AnyText(1);
    std::vector<std::string> texts;
    for (int slot = 2; slot <= lua_gettop(L); ++slot) texts.push_back(AnyText(slot));
    return Lua::Put(texts.empty() ? format : FormatList(format, std::vector<FormatArg>(texts.begin(), texts.end())));
}

std::string Substring(OptionalBytes bytes, int start, LuaSlot lengthSlot) {
    const std::u16string units = UnitsOf(bytes);
    const std::int64_t rest = std::ssize(units) - start;
    const std::int64_t length = Lua::IsArg(lengthSlot.index) ? Lua::Get<int>(lengthSlot.index) : rest;
    if (start < 0 || length < 0 || length > rest) throw std::out_of_range("the range lies outside the string");
    return EncodeCut(units.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

std::string Trim(OptionalBytes bytes, OptionalBytes chars) {
    if (chars && chars->empty()) return std::string(TrimText(TextOf(bytes)));
    std::u16string units = UnitsOf(bytes);
    const std::u16string unwanted = UnitsOf(chars.value_or(" "));
    units.erase(units.find_last_not_of(unwanted) + 1);
    units.erase(0, units.find_first_not_of(unwanted));
    return EncodeCut(std::move(units));
}

std::shared_ptr<LuaBytes> ToByteArray(OptionalBytes bytes) {
    const std::string text = TextOf(bytes);
    return std::make_shared<LuaBytes>(text.begin(), text.end());
}

std::string ByteArrayToString(const std::shared_ptr<LuaBytes>& bytes) {
    if (!bytes) throw NullReference("byte array expected");
    return UTF8::Repaired(std::string(bytes->begin(), bytes->end()));
}

int ByteArrayToTable(lua_State* L) {
    const auto bytes = Lua::Get<std::shared_ptr<LuaBytes>>(1);
    if (!bytes) return 0;
    lua_createtable(L, static_cast<int>(bytes->size()), 0);
    int key = 0;
    for (const std::uint8_t byte : *bytes) {
        Lua::Put(byte);
        lua_rawseti(L, -2, ++key);
    }
    return 1;
}

}  // namespace

void LuaToCString::Register() {
    auto scope = Lua::RgsM("string");
    scope.FunctionX("splitn", SplitN)
        .FunctionX("filename", FileName)
        .FunctionX("head_of", [](std::string_view text, std::string_view head) { return text.starts_with(head); })
        .FunctionX("tail_of", [](std::string_view text, std::string_view tail) { return text.ends_with(tail); })
        .FunctionX("bit", Bit)
        .FunctionX("pack", pack)
        .FunctionX("unpack", unpack)
        .FunctionX("merge", merge)
        .FunctionX("buffer_concat", BufferConcat)
        .FunctionX("replace", Replace)
        .FunctionX("CSFormat", CompositeFormat)
        .FunctionX("Substring", Substring)
        .FunctionX("Trim", Trim)
        .FunctionX("Length", [](OptionalBytes bytes) { return static_cast<int>(UTF8::CountUnits(TextOf(bytes))); })
        .FunctionX("ToByteArray", ToByteArray)
        .FunctionX("ByteArrayToString", ByteArrayToString)
        .FunctionX("ByteArrayToTable", ByteArrayToTable);
    lua_getglobal(LuaToAddonMgr::m_L, "tostring");
    LuaSafeCall::Push(BufferAppend, 1);
    scope.SetFromTop("buffer_append");
}
