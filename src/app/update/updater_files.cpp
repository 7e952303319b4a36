#include "app/update/updater_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "foundation/log/debug_util.h"
#include "foundation/text/format.h"
#include "lua_core/lua_error.h"

namespace {

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// The upvalues of a function that stands in for one of the io library's: the library's environment, which holds
// the default files and the close of its handles, and the library's own function.
constexpr int IO_ENVIRONMENT = 1;
constexpr int ORIGINAL = 2;
// The slot of that environment that holds the default input.
constexpr int DEFAULT_INPUT = 1;
// The searcher of Lua files in package.loaders.
constexpr int PATH_SEARCHER = 2;

// A file that is open, or the error of an open that failed as fopen's would.
struct Opened {
    File file{nullptr, &std::fclose};
    int error = 0;
};

// fopen's modes: r, w or a, a + for both ways, and an x for a file that must not be there yet.
struct Mode {
    int flags;
    const char* stdio;
    bool truncates;
};

std::optional<Mode> ModeOf(std::string_view mode) {
    if (mode.empty()) return std::nullopt;
    const bool both = mode.find('+', 1) != std::string_view::npos;
    const int access = (both ? O_RDWR : O_WRONLY) | (mode.find('x', 1) != std::string_view::npos ? O_EXCL : 0);
    switch (mode[0]) {
        case 'r': return Mode{both ? O_RDWR : O_RDONLY, both ? "r+" : "r", false};
        case 'w': return Mode{access | O_CREAT, both ? "w+" : "w", true};
        case 'a': return Mode{access | O_CREAT | O_APPEND, both ? "a+" : "a", false};
        default: return std::nullopt;
    }
}

// A file that is not a regular one, in the words of a refusal.
const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "pipe";
    if (S_ISDIR(mode)) return "folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "device";
    if (S_ISSOCK(mode)) return "socket";
    return "special file";
}

[[noreturn]] void RefuseFile(const std::string& call, const char* kind, const std::string& path) {
    UpdaterFiles::Refuse(Format("{0} of the {1} {2}", call, kind, path));
}

// Opens the path as fopen would, and refuses it unless the opened descriptor is a regular file: a pipe, a terminal
// or a device may keep a read waiting without end, and a name checked before the open could be swapped for one of
// them. The open itself never waits for the other end of a pipe; with nobody to read it, a pipe does not open for
// writing at all, as no regular file fails to.
Opened OpenRegular(const std::string& call, const std::string& path, std::string_view how) {
    const auto mode = ModeOf(how);
    if (!mode) return {.error = EINVAL};
    const int number = open(path.c_str(), mode->flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (number < 0 && errno == ENXIO) RefuseFile(call, "special file", path);
    if (number < 0) return {.error = errno};
    File file(fdopen(number, mode->stdio), &std::fclose);
    if (!file) {
        const int error = errno;
        close(number);
        return {.error = error};
    }
    struct stat status{};
    if (fstat(number, &status) != 0) return {.error = errno};
    if (!S_ISREG(status.st_mode)) RefuseFile(call, KindOf(status.st_mode), path);
    if (mode->truncates && ftruncate(number, 0) != 0) return {.error = errno};
    if (fcntl(number, F_SETFL, fcntl(number, F_GETFL) & ~O_NONBLOCK) != 0) return {.error = errno};
    return {.file = std::move(file)};
}

std::string Failure(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

// The answer of a failed open: nil, the path with the reason, and the error's number.
int PushFailure(lua_State* L, const std::string& path, int error) {
    lua_pushnil(L);
    LuaRaw::PushBytes(L, Failure(path, error));
    lua_pushinteger(L, error);
    return 3;
}

std::optional<std::string> TextArgument(lua_State* L, int index, const char* function, bool optional = false) {
    if (optional && lua_isnoneornil(L, index)) return std::nullopt;
    auto text = LuaRaw::ToText(L, index);
    if (!text)
        throw LuaError(
            Format("bad argument #{0} to '{1}' (string expected, got {2})", index, function, luaL_typename(L, index)));
    return text;
}

// A handle of the io library, which closes it through the library's environment as it does its own.
void PushHandle(lua_State* L, File file) {
    auto** slot = static_cast<FILE**>(lua_newuserdata(L, sizeof(FILE*)));
    *slot = nullptr;
    luaL_getmetatable(L, LUA_FILEHANDLE);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, lua_upvalueindex(IO_ENVIRONMENT));
    lua_setfenv(L, -2);
    *slot = file.release();
}

// Whether the value at the index is the handle of standard input. The other standard streams are open for writing
// only, so that no read of them waits.
bool IsStandardInput(lua_State* L, int index) {
    auto* const* slot = static_cast<FILE**>(lua_touserdata(L, index));
    if (!slot || !lua_getmetatable(L, index)) return false;
    luaL_getmetatable(L, LUA_FILEHANDLE);
    const bool handle = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return handle && *slot == stdin;
}

void RefuseStandardInput(lua_State* L, int index, const char* call) {
    if (IsStandardInput(L, index)) UpdaterFiles::Refuse(Format("{0} of standard input", call));
}

void RefuseDefaultInput(lua_State* L, const char* call) {
    lua_rawgeti(L, lua_upvalueindex(IO_ENVIRONMENT), DEFAULT_INPUT);
    const int input = lua_gettop(L);
    RefuseStandardInput(L, input, call);
    lua_remove(L, input);
}

// The library's own function, with the arguments as they stand.
int PassOn(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(ORIGINAL));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

int Open(lua_State* L) {
    const std::string path = *TextArgument(L, 1, "open");
    const std::string mode = TextArgument(L, 2, "open", true).value_or("r");
    Opened opened = OpenRegular("io.open", path, mode);
    if (!opened.file) return PushFailure(L, path, opened.error);
    PushHandle(L, std::move(opened.file));
    return 1;
}

// As the library's own: the iterator closes the file once it has read it to the end.
int LinesToTheEnd(lua_State* L) {
    lua_settop(L, 0);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_call(L, 0, 1);
    if (!lua_isnil(L, 1)) return 1;
    lua_getfield(L, lua_upvalueindex(2), "close");
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_call(L, 1, 0);
    return 0;
}

int Lines(lua_State* L) {
    if (lua_isnoneornil(L, 1)) {
        RefuseDefaultInput(L, "io.lines");
        return PassOn(L);
    }
    const std::string path = *TextArgument(L, 1, "lines");
    Opened opened = OpenRegular("io.lines", path, "r");
    if (!opened.file) throw LuaError(Format("bad argument #1 to 'lines' ({0})", Failure(path, opened.error)));
    lua_settop(L, 0);
    PushHandle(L, std::move(opened.file));
    lua_getfield(L, 1, "lines");
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    lua_pushvalue(L, 1);
    lua_pushcclosure(L, LinesToTheEnd, 2);
    return 1;
}

int Read(lua_State* L) {
    RefuseDefaultInput(L, "io.read");
    return PassOn(L);
}

// io.input and io.output: a name is opened as io.open opens it; a handle, or none, goes to the library as it is.
int SetDefault(lua_State* L, const char* function, const char* mode) {
    if (lua_type(L, 1) != LUA_TSTRING && lua_type(L, 1) != LUA_TNUMBER) return PassOn(L);
    const std::string path = *LuaRaw::ToText(L, 1);
    Opened opened = OpenRegular(Format("io.{0}", function), path, mode);
    if (!opened.file) throw LuaError(Format("bad argument #1 to '{0}' ({1})", function, Failure(path, opened.error)));
    lua_settop(L, 0);
    PushHandle(L, std::move(opened.file));
    return PassOn(L);
}

int Input(lua_State* L) {
    return SetDefault(L, "input", "r");
}

int Output(lua_State* L) {
    return SetDefault(L, "output", "w");
}

int FileRead(lua_State* L) {
    RefuseStandardInput(L, 1, "file:read");
    return PassOn(L);
}

int FileLines(lua_State* L) {
    RefuseStandardInput(L, 1, "file:lines");
    return PassOn(L);
}

// Loads a chunk from the file as luaL_loadfile does: a first line that begins with # is skipped, and the lines keep
// their numbers. Its status, with the chunk or the error on top.
int LoadFrom(lua_State* L, FILE* file, const std::string& path) {
    struct Reader {
        FILE* file;
        bool extraLine = false;
        char buffer[LUAL_BUFFERSIZE];
    };
    Reader reader{.file = file};
    int first = std::getc(file);
    if (first == '#') {
        reader.extraLine = true;
        while (first != EOF && first != '\n') first = std::getc(file);
        if (first == '\n') first = std::getc(file);
    }
    if (first == LUA_SIGNATURE[0]) reader.extraLine = false;
    if (first != EOF) std::ungetc(first, file);
    const auto read = [](lua_State*, void* data, std::size_t* size) -> const char* {
        auto& self = *static_cast<Reader*>(data);
        if (self.extraLine) {
            self.extraLine = false;
            *size = 1;
            return "\n";
        }
        if (std::feof(self.file)) return nullptr;
        *size = std::fread(self.buffer, 1, sizeof self.buffer, self.file);
        return *size > 0 ? self.buffer : nullptr;
    };
    const int status = lua_load(L, read, &reader, ("@" + path).c_str());
    if (!std::ferror(file)) return status;
    const int error = errno;
    lua_pop(L, 1);
    LuaRaw::PushBytes(L, "cannot read " + Failure(path, error));
    return LUA_ERRFILE;
}

// dofile and loadfile: a chunk of a regular file; standard input, which they read without a name, is refused.
int LoadNamed(lua_State* L, const char* function) {
    if (lua_isnoneornil(L, 1)) UpdaterFiles::Refuse(Format("{0} of standard input", function));
    const std::string path = *TextArgument(L, 1, function);
    Opened opened = OpenRegular(function, path, "r");
    if (opened.file) return LoadFrom(L, opened.file.get(), path);
    LuaRaw::PushBytes(L, "cannot open " + Failure(path, opened.error));
    return LUA_ERRFILE;
}

int DoFile(lua_State* L) {
    const int before = lua_gettop(L);
    if (LoadNamed(L, "dofile") != 0) throw LuaError(LuaRaw::ErrorText(L));
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - before;
}

int LoadFile(lua_State* L) {
    if (LoadNamed(L, "loadfile") == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

// require's search of package.path, whose first file that opens is loaded; the names it tried, when none does.
int SearchPath(lua_State* L) {
    const std::string name = *TextArgument(L, 1, "require");
    lua_getfield(L, lua_upvalueindex(1), "path");
    if (!lua_isstring(L, -1)) throw LuaError("'package.path' must be a string");
    const std::string templates = *LuaRaw::ToText(L, -1);
    std::string module = name;
    std::ranges::replace(module, '.', '/');
    std::string tried;
    for (std::size_t begin = 0; begin < templates.size();) {
        const std::size_t end = std::min(templates.find(';', begin), templates.size());
        std::string path = templates.substr(begin, end - begin);
        begin = end + 1;
        if (path.empty()) continue;
        for (std::size_t mark = path.find('?'); mark != std::string::npos; mark = path.find('?', mark + module.size()))
            path.replace(mark, 1, module);
        Opened opened = OpenRegular("require", path, "r");
        if (!opened.file) {
            tried += "\n\tno file '" + path + "'";
            continue;
        }
        if (LoadFrom(L, opened.file.get(), path) != 0) {
            throw LuaError(
                Format("error loading module '{0}' from file '{1}':\n\t{2}", name, path, LuaRaw::ErrorText(L)));
        }
        return 1;
    }
    LuaRaw::PushBytes(L, tried);
    return 1;
}

// Puts the function in the place of the table's entry, with the io library's environment and the entry as upvalues.
void Replace(lua_State* L, int table, int environment, const char* name, lua_CFunction function) {
    lua_pushvalue(L, environment);
    lua_getfield(L, table, name);
    lua_pushcclosure(L, function, 2);
    lua_setfield(L, table, name);
}

}  // namespace

namespace UpdaterFiles {

void Refuse(const std::string& what) {
    FWDebugUtil::LogError("[GameUpdater] the update script called {0}, which is not offered to it", what);
    throw LuaError(what + " is not offered to an update script");
}

void Fence(lua_State* L) {
    const LuaStackGuard guard(L);
    lua_getglobal(L, LUA_IOLIBNAME);
    const int io = lua_gettop(L);
    lua_getfield(L, io, "read");
    lua_getfenv(L, -1);
    const int environment = lua_gettop(L);
    Replace(L, io, environment, "open", Caught<Open>);
    Replace(L, io, environment, "lines", Caught<Lines>);
    Replace(L, io, environment, "read", Caught<Read>);
    Replace(L, io, environment, "input", Caught<Input>);
    Replace(L, io, environment, "output", Caught<Output>);
    luaL_getmetatable(L, LUA_FILEHANDLE);
    const int methods = lua_gettop(L);
    Replace(L, methods, environment, "read", Caught<FileRead>);
    Replace(L, methods, environment, "lines", Caught<FileLines>);
    Replace(L, LUA_GLOBALSINDEX, environment, "dofile", Caught<DoFile>);
    Replace(L, LUA_GLOBALSINDEX, environment, "loadfile", Caught<LoadFile>);
    lua_getglobal(L, LUA_LOADLIBNAME);
    const int package = lua_gettop(L);
    lua_getfield(L, package, "loaders");
    lua_pushvalue(L, package);
    lua_pushcclosure(L, Caught<SearchPath>, 1);
    lua_rawseti(L, -2, PATH_SEARCHER);
}

}  // namespace UpdaterFiles
