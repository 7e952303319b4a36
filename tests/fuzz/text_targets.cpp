// The targets for texts: tables, localisation, constants and formats.
#include <limits>

#include "data/localization.h"
#include "data/row_context.h"
#include "data/text/line_table.h"
#include "data/text/raw_table.h"
#include "foundation/text/format.h"
#include "foundation/toolbox/byte_table.h"
#include "fuzz/fuzz_game.h"
#include "lua_core/constants/lua_rgs_xcode.h"

namespace {

// Types the table in the second part of the input by the schema in the first. The vector is
// assigned only once Require has returned, so a schema that it throws on leaves no fields, and the
// text would then be loaded against none.
void ReadTypedRows(std::string_view schema, std::string_view text) {
    std::vector<Ostrel::RawField> fields;
    Accepts([&] { fields = Ostrel::RawConfig::Require(schema).fields(); });
    Ostrel::Excel::RawTable table(fields);
    table.LoadChars(text);
    for (const char* name : {"store_list", "sound_random"}) Ostrel::MBContext::Load(name, table);
}

// The names are gathered, and the ids fetched with rawget, before __index goes into fields;
// otherwise the loop would take __index for a column. A schema without an id leaves ids nil, and
// the error from pairs(nil) stays inside the pcall too.
constexpr std::string_view READ_EVERY_CELL = R"(
    local fields, lines, count = Quorril.MB.LoadData(...)
    if not fields then
        return
    end
    local names = {}
    for name in next, fields do
        names[#names + 1] = name
    end
    local ids = rawget(fields, "id")
    fields.__index = Quorril.MB.Index
    for row = 1, count do
        for _, name in ipairs(names) do
            local cell = lines[row][name]
            if type(cell) == "userdata" then
                tostring(cell)
                for _ in pairs(cell) do end
            end
        end
    end
    -- A column of ids that is mostly zeros refuses.
    pcall(function()
        for id in pairs(ids) do
            tostring(ids[id] ~= nil)
        end
    end))";

// Each filler has its own pcall, so a refusal by one does not keep the next from the same format.
// The values reach past 32 bits (2 ^ 31), down to the least 64-bit integer, and to NaN (0 / 0).
// The second merge gets the table itself as its one argument.
constexpr std::string_view USE_AS_FORMAT = R"(
    local format, text = ...
    local values = {7, -2.5, text, 2 ^ 31, -2 ^ 63, 1e300, 0 / 0, "12"}
    for _, fill in ipairs({string.merge, string.CSFormat, string.pack}) do
        pcall(fill, format, unpack(values))
    end
    pcall(string.merge, format, values)
    pcall(string.pack, format, text, text, 1, 2)
    pcall(string.unpack, format, text))";

}  // namespace

// A schema and a table.
void FuzzTable(std::string_view input) {
    const auto [schema, text] = SplitInput(input);
    ReadTypedRows(schema, text);
    RunScript(READ_EVERY_CELL, {std::string(schema), std::string(text)});

    Ostrel::Excel::Table plain;
    plain.LoadBytes(text);
    // The width must hold for ragged input as well: a line with too few or too many cells still
    // has to come out at columnCount.
    for (const auto& line : plain.Lines()) Expect(line.size() == plain.columnCount(), "a line has every column");
    qn_table::readFromBytes(text, true, true);
}

// The base language's file and a zone's.
void FuzzLocalisation(std::string_view input) {
    const auto [base, zone] = SplitInput(input);
    const auto texts = MBLocalization::LoadTexts(base, zone);
    for (const auto& [key, text] : texts) {
        // Keys are stored without the prefix that a lookup carries: the entry "a" is sought as
        // "file.a".
        Expect(MBLocalization::Find(texts, "file." + key) == text, "every text is found by its key");
    }
    // The whole input, not split, becomes the file that the script then loads by name, so the
    // write has to come first.
    WriteData("res/l10n-stable/en_us/text/input.txt", input);
    RunScript("assert(Quorril.LoadLangFile('input'))");
}

void FuzzConstants(std::string_view input) {
    Accepts([&] { GameMod::LuaRgsXCode::Parse(input); });
}

// A format, and a text to put into it or to unpack with it.
void FuzzFormat(std::string_view input) {
    const auto [format, text] = SplitInput(input);
    // Ten values, for the indexes 0 to 9. Among them are an integer whose negation overflows, a
    // double too large for a float and the smallest positive double.
    const FormatArg arguments[] = {7,
                                   -2.5f,
                                   text,
                                   std::numeric_limits<std::int64_t>::min(),
                                   1e300,
                                   5e-324,
                                   std::nan(""),
                                   'c',
                                   std::chrono::local_seconds(std::chrono::seconds(1'700'000'000)),
                                   0.0};
    Accepts<FormatError>([&] { FormatList(format, arguments); });
    RunScript(USE_AS_FORMAT, {std::string(format), std::string(text)});
}
