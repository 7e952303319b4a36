/*
 * Feeds small C-like texts to a parser of defines and enumerations, and compares the names and
 * values or the one error it logs and throws. The last test goes through Lua, where the parsed
 * constants land in a script's table.
 */
#include "lua_core/constants/lua_rgs_xcode.h"
#include "lua_core/constants/lua_to_xcode.h"
#include "lua_core_test.h"

namespace {

using Constants = LuaCoreTest;
using namespace std::string_view_literals;

std::string Parsed(std::string_view text) {
    std::string shown;
    for (const auto& [name, value] : GameMod::LuaRgsXCode::Parse(text)) shown += fmt::format("{}={} ", name, value);
    return shown;
}

TEST_F(Constants, DefinesAndEnumerationsAreRead) {
    // Values wrap to 32 bits, so 4294967297 becomes 1. Neighbouring terms without an operator are
    // added, so P is 1 + 2 and Q follows with 4. The last text needs its sv suffix, or it would
    // end at the zero byte that closes the comment.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#define A 10\r\nenum E { X, Y = A + 2, Z };", "A=10 X=0 Y=12 Z=13 "},
        {"#define A 0x1F #define B 0xffffffff #define C 4294967297", "A=31 B=-1 C=1 "},
        {"#define A (100L) // #define X 1\n#define B -A - 1 /* enum\n */", "A=100 B=-101 "},
        {"enum { P = 1 2, Q, }; enumMax { R };", "P=3 Q=4 R=0 "},
        {"// cut short\0#define A \"1\" 中"sv, "A=1 "},
    };
    for (const auto& [text, constants] : cases) EXPECT_EQ(Parsed(text), constants) << text;
}

TEST_F(Constants, TheFirstErrorIsLoggedAndThrown) {
    // The last case shows that defines and enumerations share one set of names.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"# define A 1", "bad format."},      {"/*/ open", "unknown comment format."},  {"#define", "missing token."},
        {"enum { A }", "missing token."},     {"#define A 1;", "bad token."},           {"#define A 2*3", "bad token."},
        {"#define A 10UL", "bad token."},     {"enum { 1 };", "bad enum value name."},  {"enum { A", "bad enum"},
        {"enum { A = 1", "bad value token."}, {"#define A 1 enum { A };", "dup name."},
    };
    for (const auto& [text, report] : cases) {
        EXPECT_THROW(Parsed(text), std::runtime_error) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(report)) << text;
    }
}

TEST_F(Constants, AScriptsTableIsFilledWholeOrNotAtAll) {
    WriteAsset("good.txt", "#define A 1");
    // A is read well before B fails, yet t.A must still be 1 afterwards.
    WriteAsset("bad.txt", "#define A 2 #define B C");
    StartLua({[] { Lua::RgsM("Quorril").FunctionX("LoadXCode", GameMod::LuaToXCode::LoadXCode); }});
    Expect({
        {"t = {A = 0, kept = 5} return Quorril.LoadXCode(t, 'good'), t.A, t.kept", "true, 1, 5"},
        {"Quorril.LoadXCode(t, 'bad')", SAFE_CALL},
        {"return t.A, Quorril.LoadXCode(1, 'good'), Quorril.LoadXCode(t)", "1, false, false"},
    });
}

}  // namespace
