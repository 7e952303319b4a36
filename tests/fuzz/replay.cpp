// bubble-fuzz without the fuzzer: runs a target once on each of the files, and on those of the folders.
#include <fmt/format.h>

#include <set>

#include "fuzz/fuzz_game.h"
#include "platform/pack/files.h"

namespace {

namespace fs = std::filesystem;

std::set<fs::path> InputsOf(std::span<char*> paths) {
    std::set<fs::path> inputs;
    for (const fs::path path : paths) {
        if (fs::is_directory(path)) {
            inputs.insert(fs::directory_iterator(path), fs::directory_iterator());
        } else {
            inputs.insert(path);
        }
    }
    if (inputs.empty()) throw std::invalid_argument("there is no input");
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const FuzzGame game(argc > 1 ? argv[1] : "");
        for (const fs::path& file : InputsOf({argv + 2, argv + argc})) {
            fmt::print(stderr, "== {}\n", file.string());
            // Without a terminator behind it, so that the address sanitizer sees a read past the end.
            const std::string text = ReadFile(file);
            const std::vector<char> input(text.begin(), text.end());
            game.Run({input.data(), input.size()});
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bubble-fuzz: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
