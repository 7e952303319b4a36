#include <gtest/gtest.h>

#include "board/model/bubble_global.h"
#include "editor/bubble_creator.h"
#include "support/engine_test.h"

using LevelStorage = EngineTest;

// The scenarios cannot show this: the editor's script loads the package before they begin.
TEST_F(LevelStorage, NothingIsSavedBeforeAPackageIsLoaded) {
    const std::filesystem::path folder = mDataDir.path() / "res";
    std::filesystem::create_directories(folder);
    BubbleGlobal::m_dir_package = "";
    EXPECT_THROW(BubbleCreator::Save(std::make_shared<BubbleData::LEVEL>(), BubbleCreator::APPEND, false),
                 std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(BubbleGlobal::mPackage.GetCount(), 0);
}
