#include <sys/stat.h>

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
    for (const std::string damaged : {"", R"({"a":1,"b)", "[1]"}) {
        TemporaryFolder folder;
        const Preferences preferences(folder.Write("preferences.json", damaged));
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), damaged);
    }
}

TEST_F(StorageTest, AValueThatCannotBeStoredCostsItsKeyAlone) {
    for (const std::string value : {"1.5", "null", "true", "[1]", R"({"a":1})", "2147483648", "-2147483649"}) {
        TemporaryFolder folder;
        const std::string text = R"({"a":2147483647,"b":)" + value + R"(,"c":"three","d":-2147483648})";
        const fs::path file = folder.Write("preferences.json", text);
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("b")) << value;
        EXPECT_EQ(preferences.GetInt("a"), 2147483647);
        EXPECT_EQ(preferences.GetString("c"), "three");
        EXPECT_EQ(preferences.GetInt("d"), -2147483648);
        EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), text);
        preferences.Save();
        EXPECT_EQ(Files::Read(file), R"({"a":2147483647,"c":"three","d":-2147483648})");
    }
    EXPECT_THAT(log.lines, Contains(HasSubstr("neither a text nor an integer: b); the whole file is kept as")));
}

// Each would hang the launch, or read without end, if it were opened as a file.
TEST_F(StorageTest, OnlyARegularFileOfASensibleSizeIsRead) {
    const std::vector<std::function<void(const fs::path&)>> strangers = {
        [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
        [](const fs::path& file) { fs::create_directory(file); },
        [](const fs::path& file) {
            Files::WriteAtomically(file, R"({"a":1,"b":")" + std::string(9 << 20, 'b') + R"("})");
        },
    };
    for (const auto& plant : strangers) {
        TemporaryFolder folder;
        const fs::path file = folder.Path() / "preferences.json";
        plant(file);
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "preferences.json.damaged")));
        preferences.SetInt("a", 1);
        preferences.Save();
        EXPECT_EQ(Files::Read(file), R"({"a":1})");
    }
}

TEST_F(StorageTest, LeftoversAtATemporaryNameDoNotStopSaving) {
    const fs::path file = dataFolder.Path() / "preferences.json";
    fs::create_directories(dataFolder.Path() / "preferences.json.tmp" / "inside");
    for (const int value : {1, 2}) {
        Preferences::Current().SetInt("a", value);
        Preferences::Current().Save();
        EXPECT_EQ(Files::Read(file), fmt::format(R"({{"a":{}}})", value));
    }
    EXPECT_THAT(log.lines, testing::IsEmpty());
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
