// bubble-fuzz as libFuzzer runs it. The fuzzer passes over options that begin with two dashes, such as the target's.
#include <fmt/format.h>

#include <cstdlib>
#include <optional>

#include "fuzz/fuzz_game.h"
#include "fuzz/json_mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t room);

namespace {

// One mutation in so many treats a JSON text as bytes, which is what tries the parser itself.
constexpr unsigned BYTE_MUTATION_ODDS = 8;

// Never destroyed: the fuzzer leaves through exit, where the game's statics would go before the game.
const FuzzGame* gGame = nullptr;

// The size of the text, once it is in the buffer.
std::optional<std::size_t> Store(const std::optional<std::string>& text, char* buffer, std::size_t room) {
    if (!text || text->size() > room) return std::nullopt;
    return text->copy(buffer, room);
}

std::string MutateBytes(std::string text) {
    constexpr std::size_t GROWTH = 16;
    const std::size_t size = text.size();
    text.resize(size + GROWTH);
    text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    try {
        gGame = new FuzzGame(*argc > 1 ? (*argv)[1] : "");
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bubble-fuzz: {}\n", failure.what());
        std::_Exit(EXIT_FAILURE);
    }
    on_exit([](int status, void*) { std::_Exit(status); }, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    gGame->Run({bytes, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t room, unsigned seed) {
    if (gGame->target().readsJson && seed % BYTE_MUTATION_ODDS != 0) {
        if (const auto stored = Store(MutateJson({bytes, size}, seed, MutateBytes), bytes, room)) return *stored;
    }
    return LLVMFuzzerMutate(bytes, size, room);
}

// 0 declines.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* first, std::size_t firstSize, const char* second,
                                                 std::size_t secondSize, char* result, std::size_t room,
                                                 unsigned seed) {
    if (!gGame->target().readsJson) return 0;
    return Store(CrossJson({first, firstSize}, {second, secondSize}, seed), result, room).value_or(0);
}
