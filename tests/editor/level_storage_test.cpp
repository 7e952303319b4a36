#include <gtest/gtest.h>

#include "board/model/bubble_global.h"
#include "editor/bubble_creator.h"
#include "support/paths.h"

// The scenarios cannot show this: the editor's script loads the package before they begin.
TEST(LevelStorage, NothingIsSavedBeforeAPackageIsLoaded) {
    const TempDir folder;
    BubbleGlobal::m_dir_package = "";
    const auto workingDir = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    EXPECT_THROW(BubbleCreator::Save(std::make_shared<BubbleData::LEVEL>(), BubbleCreator::APPEND, false),
                 std::runtime_error);
    std::filesystem::current_path(workingDir);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(BubbleGlobal::mPackage.GetCount(), 0);
}
