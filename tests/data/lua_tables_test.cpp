/*
 * Loads tables through Quorril.MB from a schema and a text, and checks what Lua sees of them:
 * lines, columns, arrays and the errors that misuse raises. The constructor defines the Lua
 * helpers that most tests use, and the results are compared as text. Every build replaces the
 * globals `fields`, `lines` and `count`, so the order of builds within a test matters. BuildSample
 * also keeps its first four lines under names of their own, which stay usable after another build.
 */
#include "data/data_test.h"

namespace {

using testing::StartsWith;

class LuaTables : public DataTest {
protected:
    // build("name:type[:index] ...", lines) sets the globals `fields`, `lines` and `count`; the type "-" is ignored.
    LuaTables() {
        // A column without an index gets 0, since tonumber("") is nil. `build` puts a title line
        // before the text because the loader drops one. `fields` acts as the metatable of the
        // lines, and without MB.Index as its __index a read such as first.id would find no cell.
        // `walk` gives up at 100 steps, so an iteration that never ends fails instead of hanging
        // the test.
        RunScript(R"lua(
            MB = Quorril.MB
            function schema(columns)
                local entries = {}
                for name, type, index in columns:gmatch("(%w+):([^: ]+):?(%d*)") do
                    entries[#entries + 1] = ('{"name": "%s", "type": "%s", "index": %d, "ignore": %s}')
                        :format(name, type, tonumber(index) or 0, tostring(type == "-"))
                end
                return '{"fields": [' .. table.concat(entries, ",") .. ']}'
            end
            function build(columns, text)
                fields, lines, count = MB.LoadData(schema(columns), "title\r\n" .. text)
                fields.__index = MB.Index
            end
            function walk(object, member)
                local steps = {}
                for key, value in pairs(object) do
                    steps[#steps + 1] = key .. "=" .. tostring(member and value[member] or value)
                    assert(#steps < 100, "the walk does not end")
                end
                return table.concat(steps, " ")
            end
        )lua");
    }

    static void BuildSample() {
        RunScript(R"lua(
            build("id:int note:- rate:float name:string ints:int[] reals:float[] tags:string[] " ..
                  "pos:int:1 rare:int pos:string:2",
                  '1\tx\t0.5\t"a\t""b"""\t1##300#\t1.5#x\ta\\nb##c\t4\t\tup\r\n' ..
                  '2\tx\tnone\tone\\ntwo\t1##300#\r\n' ..
                  '7\t\t1e99\t\255\t1#2#3#4#5#6#7#8#9#10#11\t\t#\t-5\t-9\r\n' ..
                  '8\r\n\r\n' ..
                  '9\t\t\t"never closed\r\n10')
            first, second, third, short = lines[1], lines[2], lines[3], lines[4]
        )lua");
    }
};

TEST_F(LuaTables, LinesReadEveryKindOfColumn) {
    BuildSample();
    // The cell 1##300# becomes 1, 0, 300: an empty part counts as 0, and the # at the end adds
    // nothing. Arrays count from 0, whereas `lines` counts from 1. The two `pos` columns, with the
    // indexes 1 and 2, join into one array, which in the first line holds 4 and "up". MB.GetCell
    // also counts lines from 0, so 2 means `third`.
    ExpectValues({
        {"count, #lines, #fields.id", "5, 5, 5"},
        {"first.id, first.rate, first.name, first.note, first.unknown", "1, 0.5, a\t\"b\", nil, nil"},
        {"second.rate, second.name", "0, one\ntwo"},
        {"third.rate, third.name, lines[5].name", "inf, \xFF, \"never closed\r\n10"},
        {"first.ints, #first.ints, first.ints[2], walk(first.ints)", "MBArray#3#1,0,300, 3, 300, 0=1 1=0 2=300"},
        {"third.ints", "MBArray#11#1,2,3,4,5,6,7,8,9,10, ..."},
        {"first.reals, first.reals[0]", "MBArray#2#1.5,0, 1.5"},
        {"table.concat(first.tags, '|'), #third.tags", "a\nb||c, 1"},
        {"third.pos, #third.pos, first.pos[1], walk(first.pos)", "MBArrayMulti:2:-5,, 2, up, 0=4 1=up"},
        {"first.rare, third.rare, short.rare", "0, -9, 0"},
        {"short.rate, #short.name, short.ints, short.reals, #short.tags", "0, 0, MBArray#0#, MBArray#0#, 0"},
        {"first.ints == second.ints, short.ints == lines[5].ints", "true, true"},
        {"MB.GetCell(2, fields.rare), MB.GetCell(1, fields.name), MB.GetCell(0, fields[2])", "-9, one\ntwo"},
    });
}

// The line counts and values lie around the limits of one and two bytes: the last of 257 lines has
// the offset 256, and 128 no longer fits a signed byte. Only the last line fills the columns after
// `full`. With 4 lines that is exactly a quarter and the column is still a plain table; with 256
// it is far less and the column turns sparse. The values are all powers of two, so a float holds
// them exactly and == is fair.
TEST_F(LuaTables, ValuesSurviveEveryWidthAndSparseLayout) {
    RunScript(R"lua(
        for _, rows in ipairs{4, 256, 257, 65537} do
            for _, value in ipairs{-128, 128, -32768, 32768, -2147483648} do
                build("full:int sparse:int text:string array:int[] real:float",
                      ("1\n"):rep(rows - 1) .. (value .. "\t"):rep(5))
                local last, other = lines[rows], lines[1]
                assert(last.full == value and last.sparse == value and last.real == value, rows .. " " .. value)
                assert(last.text == tostring(value) and last.array[0] == value)
                assert(other.full == 1 and other.sparse == 0 and other.text == "" and #other.array == 0)
                assert(type(fields.text) == (rows == 4 and "table" or "userdata"), "sparse is under a quarter")
            end
        end
    )lua");
}

TEST_F(LuaTables, IdColumnFindsLinesAndAlwaysEndsItsWalk) {
    BuildSample();
    ExpectValues({
        {"fields.id[7] == third, fields.id['7'] == third, fields.id[7.9] == third", "true, true, true"},
        {"fields.id[257], fields.id[3], fields.id[0], fields.id[-1], fields.id.x", "nil, nil, nil, nil, nil"},
        {"fields.id, walk(fields.id, 'id')", "IdColumn, 1=1 2=2 7=7 8=8 9=9"},
        {"build('id:int', '0\\n1\\n2\\n2\\n2\\n3\\n3'), walk(fields.id, 'id')", "nil, 1=1 2=2 3=3"},
        {"build('id:int', '-1\\n0\\n4'), fields.id[255], walk(fields.id, 'id')", "nil, nil, -1=-1 4=4"},
        {"build('id:int', ''), count, walk(fields.id)", "nil, 0, "},
        {"build('id:int', '0\\n0\\n0\\n0\\n5'), fields.id[5]", "error: bad MBColumn format"},
    });
}

TEST_F(LuaTables, VirtualFieldsAreMethodsOrComputed) {
    BuildSample();
    // A function stored under 10001 is handed out as a method, while those under 11001 and 11002
    // run as soon as the field is read. The level 0 in error() keeps the position out of the
    // message, so "broken" arrives bare.
    RunScript(R"lua(
        fields.act, fields[10001] = 10001, function(line) return line.id + 1 end
        fields.double, fields[11001] = 11001, function(line) return line.id * 2 end
        fields.fails, fields[11002] = 11002, function() error("broken", 0) end
        fields.unset = 11003
    )lua");
    // The id of `third` is 7, so act gives 7 + 1 = 8 and double gives 14. A number with no
    // function behind it reads as nil.
    ExpectValues({{"third:act(), third.double, third.unset", "8, 14, nil"}, {"third.fails", "error: broken"}});
}

TEST_F(LuaTables, CopyLineChangesOnlyALine) {
    BuildSample();
    RunScript(R"lua(
        build("other:int", "5\n6")
        MB.CopyLine(first, lines[2])
        MB.CopyLine(second.ints, third)
        MB.CopyLine(io.stdout, third)
        MB.CopyLine(third, second.ints)
    )lua");
    EXPECT_EQ(Eval("first.other, first.id, second.ints, io.type(io.stdout), third.id"),
              "6, nil, MBArray#3#1,0,300, file, 7");
}

TEST_F(LuaTables, MisuseRaisesInsteadOfReadingOutsideABlock) {
    BuildSample();
    // A line number out of range is no error and gives 0 or nil by the column's type. Wrong
    // objects do raise: newproxy() makes a userdata without any content, so its size gives it
    // away. Index 3 is the first one past the three values of first.ints. The last case takes a
    // column out of `fields` and has it collected, so it has to stay last.
    ExpectValues({
        {"MB.GetCell(-1, fields.id), MB.GetCell(1e99, fields.id), MB.GetCell(1e99, fields.name)", "0, 0, nil"},
        {"MB.GetCell(0, first)", "error: bad MBColumn size"},
        {"MB.GetCell(0, newproxy())", "error: bad MBColumn size"},
        {"MB.IdColumn.__index(first.ints, 1)", "error: bad MBColumn size"},
        {"MB.IdColumn.__len({})", "error: bad MBColumn pointer"},
        {"MB.Index({}, 'id')", "error: bad MBLuaLine self pointer"},
        {"MB.Index(first.ints, 'id')", "error: bad MBLuaLine size"},
        {"first.ints[3]", "error: bad QuickArray index 3"},
        {"first.pos[-1]", "error: bad QuickArray index -1"},
        {"MB.Array.__len(1)", "error: bad MBArray self pointer"},
        {"MB.Array.__len(newproxy())", "error: bad MBArray metatable"},
        {"MB.ArrayMulti.__len(first.ints)", "error: bad MBArrayMulti metatable pointer"},
        {"rawset(fields, 11, nil) and collectgarbage(), first.pos[0]", "error: bad MBColumn pointer"},
    });
}

TEST_F(LuaTables, ABadSchemaGivesNothingAndSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"MB.LoadData(schema('a:long'), '')", "bad field type : a.type=long"},
        {"MB.LoadData(schema('a:int:1 a:int:3'), '')", "bad field index : a.index=3"},
        {"MB.LoadData('{', '')", "LuaToMB.RawTable failed LoadConfig : {\n"},
        {"MB.LoadData('{}', '')", "LuaToMB.RawTable failed LoadConfig : {}\n"},
        {"MB.LoadData('{\"fields\": [1]}')", "LuaToMB.RawTable failed LoadConfig : "},
        {"MB.Load('mb/json/absent')", "LuaToMB.RawTable failed LoadJson : mb/json/absent\n"},
        {"MB.Load('mb/json/broken')", "LuaToMB failed load table text : mb/absent"},
    };
    for (const auto& [call, message] : cases) {
        // select('#') counts the results, so "0" means that not even a nil is returned.
        EXPECT_EQ(Eval("select('#', " + call + ")"), "0");
        EXPECT_THAT(TakeErrors(), testing::Contains(StartsWith(message)));
    }
}

TEST_F(LuaTables, LoadSharesArraysUntilClearAndLeavesItsSourceAlone) {
    // The same file is listed twice and loses two title lines each time, which leaves two equal
    // lines.
    RestartWith({{"res/mb/json/t.json", R"({"fields": [{"name": "a", "type": "int[]"}], "files": ["t", "t"],
                                            "ignoreTitle": 2})"},
                 {"res/mb/t.txt", "title\nsecond title\n1#2"}});
    // Equal arrays are one object, even across two loads, until Clear; arrays from before stay
    // readable after it. The second half loads a text with doubled quotes, which the parser
    // shortens. Lua strings are immutable and shared, so that has to happen on a copy. It runs in
    // a coroutine, where the call comes with another lua_State, and coroutine.wrap passes a failed
    // assert on to the test.
    RunScript(R"lua(
        local MB = Quorril.MB
        local before, _, count = MB.Load("mb/json/t")
        assert(count == 2 and MB.Load("mb/json/t").a[1] == before.a[2])
        MB.Clear()
        assert(MB.Load("mb/json/t").a[1] ~= before.a[1] and before.a[1][1] == 2)

        local text = 'title\n"a""b"'
        coroutine.wrap(function()
            assert(MB.LoadData('{"fields": [{"name": "s", "type": "string"}]}', text).s[1] == 'a"b')
        end)()
        assert(text:sub(7) == '"a""b"')
    )lua");
}

}  // namespace
