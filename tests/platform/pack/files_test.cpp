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

}  // namespace
