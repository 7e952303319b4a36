/*
 * Calls the functions added to Lua's string table and compares their results as text. Each chunk
 * runs both on the main thread and in a coroutine, so it must give the same outcome twice and may
 * not depend on state left by its first run. Splitting and packing work on bytes, while Length,
 * Substring and their kin count UTF-16 units. The last test throws unsuitable values at all of
 * these functions and only asks that the process and the timers survive.
 */
#include "foundation/memory/native_memory.h"
#include "lua_core_test.h"

namespace {

class Strings : public LuaCoreTest {
protected:
    Strings() {
        StartLua({RegisterQuorril});
        // The outer parentheses drop the count that gsub returns as a second value.
        Run(R"(function hex(s) return (s:gsub('.', function(c) return ('%02x'):format(c:byte()) end)) end
               function unhex(s) return (s:gsub('..', function(h) return string.char(tonumber(h, 16)) end)) end)");
    }
};

TEST_F(Strings, BytesAreSplitAndMatched) {
    // With a limit of 2 the last piece keeps the rest, b,,c; without one, the tenth piece does.
    // The separator is a set of characters, and an empty one returns the text before the count is
    // even checked. Bits count from the lowest of the first byte, so bit 15 is the top of the
    // second byte, and positions outside the text give false.
    Expect({
        {"return ('a,b,,c'):splitn(',')", "a, b, , c"},
        {"return ('a,b,,c'):splitn(',', 2)", "a, b,,c"},
        {"return ('a b;'):splitn(' ;')", "a, b, "},
        {"return select(10, ('1 2 3 4 5 6 7 8 9 10 11'):splitn(' '))", "10 11"},
        {"return select('#', (''):splitn(',')), ('a,b'):splitn('', 11), ('a,b'):splitn(',', 1)", "0, a,b, a,b"},
        {"return ('a'):splitn(',', 11)", "error: bad splitn count, must less than 10"},
        {R"(return ('dir/sub\\f.txt'):filename(), ('f'):filename(), ('d/'):filename(), (''):filename())",
         "f.txt, f, , nil"},
        {"return ('abc'):head_of('ab'), ('ab'):head_of('abc'), ('abc'):tail_of('bc'), ('ab'):tail_of()",
         "true, false, true, true"},
        {R"(local s = '\1\128' return s:bit(0), s:bit(1), s:bit(15), s:bit(16), s:bit(-1))",
         "true, false, true, false, false"},
        {"local t = {'x'} string.buffer_append(t, 1.5, true, nil, 'a') return string.buffer_concat(t)", "x1.5truenila"},
        {"return #string.buffer_concat({('a'):rep(9000), 'b'}), string.buffer_concat({})", "9001, "},
        {"string.buffer_append(1)", "error: bad table"},
    });
}

// The hexadecimal texts are what Python's struct.pack makes of the same values, little-endian.
TEST_F(Strings, RecordsMatchAnIndependentPacker) {
    Expect({
        {"return hex(string.pack('bBhHiI', -2, 200, -300, 40000, -70000, 3e9))", "fec8d4fe409c90eefeff005ed0b2"},
        {"return hex(string.pack('lL', -5, '12345678901234567890'))", "fbffffffffffffffd20a1feb8ca954ab"},
        {"return hex(string.pack('c4c2zcB', 'ab', 'wxyz', 'hi', 'dropped', 7))", "61620000777868690007"},
        {"return hex(string.pack('iIIBi', 3e10, 5e9, -1, 300))", "ffffff7fffffffffffffffff2c00000000"},
        {"return string.unpack('bBhHiI', unhex'fec8d4fe409c90eefeff005ed0b2')",
         "-2, 200, -300, 40000, -70000, 3000000000"},
        {"return string.unpack('lL', unhex'fbffffffffffffffd20a1feb8ca954ab')",
         "18446744073709551611, 12345678901234567890"},
        {"return string.unpack('fdc2z', unhex'0000c03f9a9999999999b9bf6162686900')", "1.5, -0.1, ab, hi"},
        {"return #string.pack('c64000'), string.pack(''), string.pack({})", "64000, "},
        {"string.pack('d', 1)", "error: bad format char : d"},
        {"string.unpack('i2', 'abcd')", "error: bad format char : 2"},
        {"string.pack('c64000B')", "error: pack buffer overflow"},
        {"string.unpack('i', 'abc')", "error: unpack load overflow"},
        {"string.unpack('c4', 'abc')", "error: unpack push_string overflow"},
        {"string.unpack('z', 'abc')", "error: bad null ending string"},
        {"return select('#', string.unpack(('B'):rep(5000), ('x'):rep(5000)))", "5000"},
    });
}

TEST_F(Strings, TextCountsSixteenBitUnits) {
    // The emoji takes two units, which makes the first length 4, and cutting it in half leaves
    // U+FFFD. Substring takes a start and a length: a start at the very end gives an empty text,
    // one beyond it fails, and an explicit nil counts as length 0. Trim without a set removes
    // spaces but leaves the tab, while an empty set removes tabs and line ends too. For replace, a
    // missing value becomes nil as text, but a nil that is passed is an error.
    Expect({
        {R"(return ('é中😀'):Length(), ('a\255b'):Length(), string.Length(12.5))", "4, 3, 4"},
        {"local s = 'a中cdef' return s:Substring(2), s:Substring(1, 3), s:Substring(6), s:Substring(1, nil)",
         "cdef, 中cd, , "},
        {"return ('😀x'):Substring(1), ('😀'):Substring(0, 1)", "\uFFFDx, \uFFFD"},
        {"return ('abc'):Substring(4)", SAFE_CALL},
        {"return ('abc'):Substring(1, 3)", SAFE_CALL},
        {"return string.Length()", SAFE_CALL},
        {R"(return ('  x\t '):Trim(), ('中xa中'):Trim('x中'), ('\t x\n'):Trim(''), ('  '):Trim())", "x\t, a, x, "},
        {"return ('a.b.'):replace('.', true), ('abc'):replace('b'), ('x'):replace('x', 1 / 3)",
         "aTruebTrue, anilc, 0.333333333333333"},
        {"return ('abc'):replace('b', nil)", "error: bad argument #3 (string expected, got nil)"},
        {"return ('abc'):replace('', 'x')", SAFE_CALL},
        {"return ('{0}+{1}|{2,3}|{0:D3}|{{'):CSFormat(1, 2, '中'), ('{0'):CSFormat()", "1+2|  中|1|{, {0"},
        {"return ('{0}'):CSFormat(setmetatable({}, {__tostring = function() return 'mine' end}))", "mine"},
        {"return ('{1}'):CSFormat(1)", SAFE_CALL},
        {"local b = ('Aé'):ToByteArray() return b.Length, string.ByteArrayToString(b), "
         "unpack(string.ByteArrayToTable(b))",
         "3, Aé, 65, 195, 169"},
    });
}

TEST_F(Strings, MergeFillsPlaceholders) {
    const auto failure = [](const char* text) {
        return "error: " + std::string(SAFE_CALL_ERROR) + "string.merge error " + text;
    };
    // A missing argument leaves nothing behind, and a table supplies the arguments only when it
    // stands alone. D5 pads the digits and puts the sign in front, so -42 becomes -00042. The four
    // lengths give results of 4000, 4001, 8000 and 10002 bytes. Errors name the position counted
    // from 1: the first placeholder of the last case is nine characters long, so the open one is
    // at 10.
    Expect({
        {"return ('{1}-{0}{2}{{0}}'):merge('a', 1 / 3)", "0.33333333333333-a{0}"},
        {"return ('{0:D5} {1:d5} {2:X4} {3:x} {4:D}'):merge(3.9, -42, 255, -1, -2 ^ 31)",
         "00003 -00042 00FF ffffffff -2147483648"},
        {"return ('{0}{1}'):merge({'p', 'q'}), ('{0}{1}'):merge({'p'}, 'z')", "pq, z"},
        {"return type(string.merge(5)), select('#', string.merge())", "number, 0"},
        {"for _, n in ipairs{3998, 3999, 7998, 10000} do local s = ('0123456'):rep(2000):sub(1, n) "
         "assert(('<{0}>'):merge(s) == '<' .. s .. '>') end",
         ""},
        {"('a}b'):merge()", failure("2 : bad escape }")},
        {"('ab{}'):merge()", failure("3 : bad arg index")},
        {"('{x}'):merge()", failure("1 : bad digit char")},
        {"('{0:Q}'):merge()", failure("1 : bad arg format")},
        {"('{0:D1x}'):merge()", failure("1 : bad digit char of size")},
        {"('{0:D9000}{0'):merge(1)", failure("10 : not match }")},
    });
    // Neither the long results nor the failed merges may leave native memory allocated.
    EXPECT_EQ(Ostrel::NativeMemory::TypeInfos[static_cast<int>(NativeMemoryType::StringMerge)].count, 0);
}

TEST_F(Strings, NoArgumentsCrashAnExtensionOrStopTheTimers) {
    SetGlobal("live", GameObject::Create("live"));
    const auto dead = GameObject::Create("dead");
    SetGlobal("dead", dead);
    // The script keeps its handle, which now refers to a destroyed object.
    DestroyImmediate(dead);
    Run("ticks = 0 Timer.EveryFrame(function() ticks = ticks + 1 end)");
    // Index 0 holds nothing, so the loops also pass nil in each place. Errors are welcome under
    // pcall. The table at 15 is renewed for every function because buffer_append may have filled
    // it.
    Expect({{R"(
        local values = {'', 'abc', '\255\192\0\237\160\128\240\159', '{0:D99999999999}', '{99999999999}', '{0,99999999999}',
            '{0,-2000000000}', 'c99999999999', ('z'):rep(100), 0 / 0, 1e300, -2 ^ 31, 2 ^ 31 - 1, true, {{}, 1}, print,
            live, dead, io.stdout, ('x'):ToByteArray()}
        for name in ([[splitn filename head_of tail_of bit pack unpack merge buffer_concat buffer_append replace CSFormat
                Substring Trim Length ToByteArray ByteArrayToString ByteArrayToTable]]):gmatch('%S+') do
            local extension = assert(string[name])
            pcall(extension)
            for a = 0, #values do
                for b = 0, #values do
                    pcall(extension, values[a], values[b])
                    pcall(extension, values[a], values[b], values[(a + b) % (#values + 1)])
                end
            end
            values[15] = {{}, 1}
        end)",
             ""}});
    RunFrames(2);
    EXPECT_EQ(Run("return ticks"), "2");
}

}  // namespace
