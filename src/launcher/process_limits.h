// What the game asks of its process before it starts: limits that it cannot start under end the start in one line,
// and a file that may grow no further fails its write as on a full disk, which the game handles.
#pragma once

#include <cstdint>

// Throws, with one line, when the limits leave the game too few files, threads or too little memory. Raises a soft
// limit to its hard one first.
void PrepareProcessLimits();

// The game holds about ten files at once; the rest is room for sockets, update files and the editor.
constexpr std::uint64_t FEWEST_OPEN_FILES = 32;
// The drawing library starts a thread for each core, and waits for every one of them, also for one that could not
// start; the game itself has about ten. The limit counts all the user's processes, and does not bind root.
constexpr std::uint64_t FEWEST_THREADS = 128;
// The game's address space peaks at about 700 MiB with a software-drawn window, most of it reserved for threads'
// stacks and never touched. Below this the drawing library itself may fail without a word.
constexpr std::uint64_t LEAST_ADDRESS_SPACE = std::uint64_t{1} << 30;
