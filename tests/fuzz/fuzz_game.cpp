/*
 * Starts the game once for the target named by the option, then runs that target on one input
 * after another. Each run seeds the random numbers, hands over the input and checks that the Lua
 * stack is empty again. The helpers put an input into the data folder, run a Lua chunk or advance
 * the frames, and whatever breaks a promise ends in an abort. The game is not restarted between
 * inputs, so a target has to tidy up after itself.
 */
#include "fuzz/fuzz_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "foundation/config/asset_bundle_uri.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/core/random.h"

namespace {

constexpr int SEED = 1;

const FuzzTarget& TargetOf(std::string_view option) {
    std::string names;
    for (const FuzzTarget& target : FUZZ_TARGETS) {
        if (option == fmt::format("{}{}", FuzzGame::TARGET_OPTION, target.name)) return target;
        names += fmt::format(" {}", target.name);
    }
    throw std::invalid_argument(fmt::format("begin with {}NAME, one of:{}", FuzzGame::TARGET_OPTION, names));
}

LaunchOptions OptionsFor(const TempDir& dataDir) {
    std::filesystem::create_directory(dataDir / "res");
    return {.engine = {.frameSeconds = 1.0 / FuzzGame::FRAMES_PER_SECOND,
                       .dataDir = dataDir.path(),
                       .package = BuildDir() / "base.apk",
                       .language = "en"},
            .seed = SEED};
}

}  // namespace

// The data folder is a member before the game, so it exists when the game starts and outlives it.
FuzzGame::FuzzGame(std::string_view option) : mTarget(TargetOf(option)), mGame(OptionsFor(mDataDir)) {
    mGame.RunToFirstScreen();
}

void FuzzGame::Run(std::string_view input) const {
    // Seeded anew, so an input does not depend on how many numbers earlier ones drew.
    Random::Seed(SEED);
    mTarget.run(input);
    Expect(lua_gettop(LuaToAddonMgr::m_L) == 0, "nothing is left on the Lua stack");
}

void Expect(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print("broken: {}\n", promise);
    // An abort does not flush the stream, and the message would be lost.
    std::fflush(stdout);
    std::abort();
}

std::pair<std::string_view, std::string_view> SplitInput(std::string_view input) {
    const std::size_t mark = input.find('\f');
    // Only the first form feed splits: "a\fb\fc" gives "a" and "b\fc".
    if (mark == std::string_view::npos) return {input, {}};
    return {input.substr(0, mark), input.substr(mark + 1)};
}

// Not ReplaceFile, which waits for the disk.
std::string WriteData(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = Ostrel::AssetBundleUri::m_dir_root() + name;
    std::filesystem::create_directories(path.parent_path());
    // Removed rather than overwritten, so whoever still has the old file open keeps its old bytes.
    std::filesystem::remove(path);
    std::ofstream file(path, std::ios::binary);
    Expect(!(file << bytes).flush().fail(), "the data folder can be written");
    return path;
}

void RunScript(std::string_view chunk, const LuaArgs& arguments) {
    lua_State* L = LuaToAddonMgr::m_L;
    const LuaStackGuard guard(L);
    if (LuaRaw::LoadBuffer(L, chunk, "=target") != 0) Expect(false, LuaRaw::ErrorText(L));
    for (const LuaValue& argument : arguments) Lua::Put(argument);
    if (lua_pcall(L, static_cast<int>(arguments.size()), 0, 0) != 0) Expect(false, LuaRaw::ErrorText(L));
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::Get().RunFrame();
}
