#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesAreOneFlatObjectThatOutlivesTheRun) {
    Preferences::Current().SetInt("count", -3);
    Preferences::Current().SetString("name", "Zoë");
    Relaunch();
    EXPECT_EQ(Files::Read(dataFolder.Path() / "preferences.json"), R"({"count":-3,"name":"Zoë"})");
    EXPECT_EQ(Preferences::Current().GetInt("count"), -3);
    EXPECT_EQ(Preferences::Current().GetInt("name", 7), 7);
}

TEST_F(StorageTest, UnreadablePreferencesAreKeptAside) {
    for (const std::string damaged : {"", R"({"a":1,"b)", "[1]", R"({"a":1,"b":1.5})"}) {
        TemporaryFolder folder;
        const Preferences preferences(folder.Write("preferences.json", damaged));
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), damaged);
    }
}

TEST_F(StorageTest, AFailedSaveLeavesTheEarlierFileAndIsTriedAgain) {
    const fs::path file = dataFolder.Path() / "preferences.json";
    Preferences::Current().SetInt("a", 1);
    Preferences::Current().Save();
    fs::create_symlink("/dev/full", dataFolder.Path() / "preferences.json.tmp");
    Preferences::Current().SetInt("a", 2);
    Preferences::Current().Save();
    EXPECT_THAT(log.lines, Contains(HasSubstr("No space left")));
    EXPECT_EQ(Files::Read(file), R"({"a":1})");
    Preferences::Current().Save();
    EXPECT_EQ(Files::Read(file), R"({"a":2})");
}

TEST_F(StorageTest, ASecondCopyOnTheSameFolderIsRefused) {
    EXPECT_THAT([&] { DataFolder second(dataFolder.Path()); },
                testing::ThrowsMessage<IoError>(HasSubstr("already running")));
}

TEST_F(StorageTest, ACappedFileKeepsItsNewestLines) {
    CappedFile file(dataFolder.Path() / "lines", 10);
    for (const char* line : {"one", "two", "three", "four", "five"}) file.AppendLine(line);
    EXPECT_EQ(Files::Read(dataFolder.Path() / "lines"), "four\nfive\n");
    EXPECT_EQ(Files::Read(dataFolder.Path() / "lines.old"), "three\n");
}

}  // namespace
