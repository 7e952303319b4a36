#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include <thread>

#include "platform/pack/files.h"
#include "support/paths.h"

namespace {

// Two copies of a program that save the same file must not rename each other's half-written bytes into place.
TEST(Files, TwoWritersOfOneFileEachReplaceItWhole) {
    const TempDir folder;
    const auto file = folder.path() / "save.dat";
    const std::string texts[] = {std::string(50'000, 'a'), std::string(70'000, 'b')};
    std::vector<std::jthread> writers;
    for (const std::string& text : texts) {
        writers.emplace_back([&] {
            for (int write = 0; write < 200; ++write) ASSERT_NO_THROW(ReplaceFile(file, text));
        });
    }
    writers.clear();
    const std::string last = ReadFile(file);
    EXPECT_TRUE(last == texts[0] || last == texts[1]) << last.size();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing is left beside it";
}

TEST(Files, TheEarlierGenerationIsTheOneBeforeTheLastWriteAndNeverStopsIt) {
    const TempDir folder;
    const auto file = folder.path() / "save.dat", earlier = folder.path() / "save.dat.earlier";
    EXPECT_EQ(ReplaceFile(file, "one", earlier), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(earlier)) << "there was nothing before";
    for (const char* text : {"two", "three"}) ReplaceFile(file, text, earlier);
    EXPECT_EQ(ReadFile(earlier), "two");

    std::filesystem::remove(earlier);
    std::filesystem::create_directories(earlier / "inside");
    const auto lost = ReplaceFile(file, "five", earlier);
    ASSERT_TRUE(lost.has_value());
    EXPECT_NE(lost->find(file.string()), std::string::npos) << *lost;
    EXPECT_EQ(ReadFile(file), "five") << "the newest matters more than the one before";
}

// A writer killed before its rename leaves its bytes beside the file; nothing else of that look is touched.
TEST(Files, LeftoversOfKilledWritersGoAndNothingElse) {
    const TempDir folder;
    const std::vector<const char*> gone = {".save.dat.new-12-0", "bill/.ORDER-1.new-4-17"};
    const std::vector<const char*> kept = {"save.dat",         ".lock",       ".save.dat.new",
                                           ".save.dat.new-12", ".x.new-1-2y", "note.new-1-2"};
    for (const auto& names : {gone, kept}) {
        for (const char* name : names) {
            std::filesystem::create_directories((folder.path() / name).parent_path());
            ReplaceFile(folder.path() / name, name);
        }
    }
    std::filesystem::create_directories(folder.path() / ".cfg.new-1-1/inside");
    RemoveLeftovers(folder.path());
    for (const char* name : gone) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / ".cfg.new-1-1/inside")) << "a folder is no leftover";
}

// A link that leads nowhere, or to itself, is kept aside like anything else, and the next one must not replace it.
TEST(Files, WhatIsKeptAsideStaysWhenTheNextIsKeptAside) {
    const TempDir folder;
    const auto lock = folder / ".lock";
    for (const auto& target : {folder / "nowhere", lock}) {
        std::filesystem::create_symlink(target, lock);
        EXPECT_EQ(KeepAside(lock).filename(), ".lock.unreadable-1");
        std::filesystem::create_symlink("elsewhere", lock);
        EXPECT_EQ(KeepAside(lock).filename(), ".lock.unreadable-2");
        EXPECT_EQ(std::filesystem::read_symlink(folder / ".lock.unreadable-1"), target);
        for (const char* kept : {".lock.unreadable-1", ".lock.unreadable-2"}) std::filesystem::remove(folder / kept);
    }
}

// Whatever stands in a data file's place: a named pipe would hold the game until a writer came, a device would be read
// until memory ran out, and a sparse file of gigabytes would take a minute to read.
TEST(Files, AStoredFileIsReadOnlyWhenItIsARegularFileWithinTheLimit) {
    const TempDir folder;
    ReplaceFile(folder / "whole", "bytes");
    std::filesystem::create_symlink(folder / "whole", folder / "link");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "device");
    std::filesystem::create_directory(folder / "folder");
    const auto large = [&](std::uintmax_t size) {
        const auto file = folder / ("large-" + std::to_string(size));
        ReplaceFile(file, "");
        std::filesystem::resize_file(file, size);
        return file;
    };
    EXPECT_EQ(ReadStoredFile(folder / "link"), "bytes") << "a link to a file is read";
    EXPECT_EQ(ReadStoredFile(large(STORED_FILE_LIMIT)).size(), STORED_FILE_LIMIT);
    const std::pair<std::filesystem::path, const char*> refused[] = {
        {folder / "pipe", "not a regular file"},
        {folder / "device", "not a regular file"},
        {folder / "folder", "Is a directory"},
        {large(STORED_FILE_LIMIT + 1), "File too large"},
        {large(std::uintmax_t{20} << 30), "File too large"},
    };
    for (const auto& [file, reason] : refused) {
        try {
            ReadStoredFile(file);
            ADD_FAILURE() << file << " was read";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code().message(), reason) << file;
            EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos) << failure.what();
        }
    }
}

// A file that the player names may also be a pipe that a shell made, which is read as far as its writer goes.
TEST(Files, AGivenFileMayBeAPipeAndNeverWaitsForAWriterThatIsNotThere) {
    const TempDir folder;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::jthread writer([&] {
        for (const char* part : {"{\"host\"", ": \"sandbox\"}"}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ASSERT_EQ(write(ends[1], part, std::strlen(part)), std::ssize(std::string_view(part)));
        }
        close(ends[1]);
    });
    EXPECT_EQ(ReadGivenFile("/proc/self/fd/" + std::to_string(ends[0])), R"({"host": "sandbox"})");
    writer.join();
    close(ends[0]);

    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadGivenFile(folder / "pipe"), "") << "nobody writes to it";
    ReplaceFile(folder / "whole", "bytes");
    EXPECT_EQ(ReadGivenFile(folder / "whole"), "bytes");
    for (const std::filesystem::path device : {"/dev/zero", "/dev/null"}) {
        try {
            ReadGivenFile(device);
            ADD_FAILURE() << device << " was read";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code().message(), "not a regular file or a pipe") << device;
        }
    }
}

}  // namespace
