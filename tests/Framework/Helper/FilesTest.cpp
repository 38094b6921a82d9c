/*
 * Exercises path and file helpers on real temporary folders, with links and a read-only file among
 * them. What the calls leave on disk is checked as well as what they return, so the order of the
 * calls within a test matters.
 */
#include <filesystem>

#include "Framework/Scripts/Helper/FileUtils.h"
#include "Framework/Scripts/Helper/PathUtils.h"
#include "Support/EngineTest.h"

namespace Framework {
namespace {

namespace fs = std::filesystem;
using namespace FileUtils;
using PathUtilsTest = EngineTest;

TEST_F(PathUtilsTest, CreatesWorkingFoldersOnlyWhenAsked) {
    const fs::path save = dataFolder.Path() / "Save";
    EXPECT_EQ(PathUtils::GetSaveFolderPath(false), save);
    EXPECT_FALSE(fs::exists(save));
    EXPECT_TRUE(fs::is_directory(PathUtils::GetSaveFolderPath()));
    EXPECT_EQ(PathUtils::GetSaveFolderPath(), save);
    EXPECT_EQ(PathUtils::GetScreenShotFolderPath(), dataFolder.Path() / "Screenshot");

    // A plain file already has the folder's name, so the folder cannot be created.
    dataFolder.Write("Download", "a file in the way");
    EXPECT_THROW(PathUtils::GetDownloadFolderPath(), IoError);
}

TEST(FileUtils, CleansFileNames) {
    EXPECT_EQ(GetValidFileName(" My Café (2)_v1.png\t"), "MyCaf2_v1.png");
    EXPECT_EQ(GetValidFileName("../etc/[x]"), "..etcx");
    // A name left with nothing but dots is dropped whole: "/. ./" loses its slashes and space, and
    // the remaining ".." becomes empty.
    for (const char* name : {"日本語", ".", "..", "/. ./"}) EXPECT_EQ(GetValidFileName(name), "") << name;
}

TEST(FileUtils, AValidFileExistsAndIsNotEmpty) {
    const TemporaryFolder folder;
    EXPECT_TRUE(IsValidFile(folder.Write("full", "x")));
    EXPECT_FALSE(IsValidFile(folder.Write("empty", "")));
    EXPECT_FALSE(IsValidFile(folder.Path() / "missing"));
    EXPECT_FALSE(IsValidFile(folder.Path()));
}

TEST(FileUtils, MeasuresAndDeletesATreeWithoutFollowingLinks) {
    const TemporaryFolder folder;
    const fs::path tree = folder.Path() / "tree";
    const fs::path outside = folder.Write("outside/kept", "1234567890");
    folder.Write("tree/a", "12");
    fs::permissions(folder.Write("tree/inner/deep/b", "345"), fs::perms::owner_read);
    fs::create_symlink(outside, tree / "file-link");
    fs::create_directory_symlink(outside.parent_path(), tree / "inner/link");
    fs::create_directory_symlink(outside.parent_path(), tree / "link");
    // There are 2 bytes in a and 3 in b; following a link would add the 10 bytes of kept.
    EXPECT_EQ(GetDirectorySize(tree), 5);

    // With the trailing slash the path leads through the link to the outside folder, whose file
    // must still be there at the end.
    DeleteDirectory(tree / "link/");
    DeleteDirectory(tree);
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_EQ(GetDirectorySize(tree), 0);
    EXPECT_THROW(DeleteDirectory(tree), IoError);
    EXPECT_THROW(DeleteDirectory(outside), IoError);
    EXPECT_TRUE(IsValidFile(outside));
}

}  // namespace
}  // namespace Framework
