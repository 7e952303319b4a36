#include <gtest/gtest.h>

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

}  // namespace
