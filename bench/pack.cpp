// Reading a stored file is to stay within 1.5 times a plain pread, and opening a pack linear in its entries.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/pack/files.h"
#include "platform/pack/library.h"
#include "platform/pack/package.h"
#include "support/paths.h"

namespace {

using Pack::Function;

// Looks a function up by its number and casts it to the given signature. Nothing checks that the
// two belong together, so `Type` and `function` must name the same entry.
template <class Type>
Type Get(Function function) {
    return reinterpret_cast<Type>(getPkgFunction(static_cast<std::int32_t>(function)));
}

// An installed package with one pack of equal files.
class Installed {
public:
    Installed(std::int64_t count, std::int64_t size) {
        std::vector<Pack::Item> items;
        for (std::int64_t i = 0; i < count; ++i) {
            items.push_back({"lua/src/file" + std::to_string(i), std::string(static_cast<std::size_t>(size), 'x')});
        }
        // The package must be on disk before the next line hands its path to the pack system.
        ReplaceFile(path(), Pack::Package::Build({{{"data.vlk3", Pack::Archive::Build(Pack::Format::Pack, items)}}}));
        Get<Pack::InitPkgSystem>(Function::InitPkgSystem)(path().c_str());
    }
    // Runs before mDir is destroyed, so the pack system lets go of the package while its file
    // still exists.
    ~Installed() { Get<Pack::ReleaseAllPkg>(Function::ReleaseAllPkg)(); }

    std::filesystem::path path() const { return mDir / "base.apk"; }
    // Takes no package, but opens the pack by name in the one the constructor set up, so an
    // Installed must be alive.
    static Pack::Handle Open() { return Get<Pack::OpenPkgInAssets>(Function::OpenPkgInAssets)("data.vlk3", nullptr); }

private:
    TempDir mDir;
};

void PackReadFile(benchmark::State& state) {
    const Installed installed(1, state.range(0));
    const Pack::Handle pack = Installed::Open();
    // Both functions are looked up ahead of the loop, to keep the look-up out of the time of a
    // read.
    const auto read = Get<Pack::GetFileContent>(Function::GetFileContent);
    const auto destroy = Get<Pack::DestroyBuffer>(Function::DestroyBuffer);
    for (auto _ : state) {
        void* buffer = nullptr;
        benchmark::DoNotOptimize(read(pack, 0, &buffer));
        // Each read hands out a buffer that must be given back, or memory would grow with the
        // iterations. The time therefore covers the release too.
        destroy(buffer);
    }
}
// The sizes are 1 KiB, 32 KiB and 1 MiB. PackPlainPread uses the same ones, so that the two can be
// compared size by size.
BENCHMARK(PackReadFile)->RangeMultiplier(32)->Range(1 << 10, 1 << 20);

void PackPlainPread(benchmark::State& state) {
    const Installed installed(1, state.range(0));
    const int file = open(installed.path().c_str(), O_RDONLY);
    // The file's content is a run of x and lies in the package as it is, so the first such run
    // marks its start. No name in the package contains one.
    const auto position = static_cast<off_t>(ReadFile(installed.path()).find("xxxx"));
    std::string buffer(static_cast<std::size_t>(state.range(0)), '\0');
    // Reads the same bytes at the same offset each time, into one buffer that is reused.
    for (auto _ : state) benchmark::DoNotOptimize(pread(file, buffer.data(), buffer.size(), position));
    close(file);
}
BENCHMARK(PackPlainPread)->RangeMultiplier(32)->Range(1 << 10, 1 << 20);

void PackOpen(benchmark::State& state) {
    // Files of 16 bytes keep the content small, so that the number of entries is what grows.
    const Installed installed(state.range(0), 16);
    for (auto _ : state) Get<Pack::ClosePkg>(Function::ClosePkg)(Installed::Open());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PackOpen)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

}  // namespace
