/*
 * Checks the preferences, the capped line file and the hold on the data folder against real files.
 * A typical test plants a damaged, oversized or foreign entry at the file's name, opens the store
 * on it, and compares the bytes on disk with what should have been kept, replaced or set aside.
 * Tests that loop over cases mostly take a fresh TemporaryFolder for each, while the log is shared
 * by the whole test, so its lines can be checked after the loop.
 */
#include <span>
#include <sys/stat.h>

#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"
#include "Support/FileSizeLimit.h"
#include "Support/PipeWatch.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

using StorageTest = EngineTest;

using Plant = std::function<void(const fs::path&)>;

/// What can stand at a file's name besides a file: a pipe, a link to the device and a folder.
std::vector<Plant> Strangers(const char* device) {
    // The assertion works here because the lambda returns nothing; it leaves the lambda alone, not
    // the test. The second lambda keeps only the pointer to the device's name, so callers must
    // pass text that outlives the list, such as a literal.
    return {
        [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [device](const fs::path& file) { fs::create_symlink(device, file); },
        [](const fs::path& file) { fs::create_directory(file); },
    };
}

TEST_F(StorageTest, PreferencesAreOneFlatObjectThatOutlivesTheRun) {
    Preferences::Current().SetInt("count", -3);
    Preferences::Current().SetString("name", "Zoë");
    // The test calls no Save, so the engine itself must have put both values on disk by the time
    // the relaunch returns.
    Relaunch();
    EXPECT_EQ(Files::Read(dataFolder.Path() / "preferences.json"), R"({"count":-3,"name":"Zoë"})");
    EXPECT_EQ(Preferences::Current().GetInt("count"), -3);
    EXPECT_EQ(Preferences::Current().GetInt("name", 7), 7);
}

TEST_F(StorageTest, UnreadablePreferencesAreKeptAside) {
    // An empty file, one cut off inside a key, and valid JSON that is not an object. The second
    // holds a complete "a":1, yet HasKey finds nothing: text that does not parse is not used in
    // part.
    for (const std::string damaged : {"", R"({"a":1,"b)", "[1]"}) {
        TemporaryFolder folder;
        const Preferences preferences(folder.Write("preferences.json", damaged));
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), damaged);
    }
}

TEST_F(StorageTest, AValueThatCannotBeStoredCostsItsKeyAlone) {
    // The last two values lie one past either end of a 32-bit int, while "a" and "d" hold the ends
    // themselves and must survive.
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
    std::vector<Plant> strangers = Strangers("/dev/zero");
    strangers.emplace_back([](const fs::path& file) {
        Files::WriteAtomically(file, R"({"a":1,"b":")" + std::string(9 << 20, 'b') + R"("})");
    });
    for (const Plant& plant : strangers) {
        TemporaryFolder folder;
        const fs::path file = folder.Path() / "preferences.json";
        plant(file);
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("a"));
        // The status of the entry itself is asked for, as following the link would report on the
        // device instead of on what was moved aside.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "preferences.json.damaged")));
        preferences.SetInt("a", 1);
        preferences.Save();
        EXPECT_EQ(Files::Read(file), R"({"a":1})");
    }
}

TEST_F(StorageTest, AFileReadInPartIsNotReplacedBeforeItsCopyIsMade) {
    const std::string text = R"({"a":1,"b":1.5})";
    const fs::path file = dataFolder.Write("preferences.json", text);
    const fs::path copy = dataFolder.Path() / "preferences.json.damaged";
    // Room for the new file, but not for the copy.
    auto full = std::make_unique<FileSizeLimit>(text.size() - 1);
    // The text is 15 bytes long and the limit is 14, so the copy fails, while the new file of 7
    // bytes would fit. Save must refuse all the same, because replacing the file would lose the
    // only record of "b". Once the limit is lifted, Save makes the copy first and then replaces
    // the file.
    Preferences preferences(file);
    EXPECT_FALSE(fs::exists(copy));
    preferences.SetInt("a", 2);
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(Files::Read(file), text);
    full.reset();
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Files::Read(copy), text);
    EXPECT_EQ(Files::Read(file), R"({"a":2})");
    EXPECT_THAT(log.lines, Contains(HasSubstr("it could not be copied")));
}

TEST_F(StorageTest, NothingIsStoredThatWouldTakeTheFilePastTheSizeThatIsRead) {
    const std::string half(5 << 20, 'h');
    const std::string whole(9 << 20, 'w');
    // The last pair of each case is the one to be refused: 9 MiB as a value, 9 MiB as a key, a
    // second 5 MiB beside the first, and 9 MiB in place of 5. In the last case the old value must
    // stay. The pairs before it must be stored, and Save still succeeds.
    const std::vector<std::vector<std::pair<std::string, std::string>>> cases = {
        {{"native_key", whole}},
        {{whole, "value"}},
        {{"first", half}, {"second", half}},
        {{"first", half}, {"first", whole}},
    };
    for (const auto& sets : cases) {
        TemporaryFolder folder;
        const fs::path file = folder.Path() / "preferences.json";
        {
            Preferences preferences(file);
            preferences.SetInt("unlocked", 1);
            for (const auto& [key, value] : sets) preferences.SetString(key, value);
            EXPECT_TRUE(preferences.Save());
        }
        const auto& [refusedKey, refusedValue] = sets.back();
        const Preferences preferences(file);
        EXPECT_EQ(preferences.GetInt("unlocked"), 1);
        // Sizes, so that a failure does not print megabytes.
        EXPECT_NE(preferences.GetString(refusedKey).size(), refusedValue.size());
        for (const auto& [key, value] : std::span(sets).first(sets.size() - 1))
            EXPECT_EQ(preferences.GetString(key).size(), value.size());
    }
    EXPECT_THAT(log.lines, Contains(HasSubstr("is not stored: the preferences would pass")).Times(4));
}

// The key that would keep a damaged value, longer than its own, may not fit in a file that is nearly full.
TEST_F(StorageTest, ADamagedValueThatHasNoRoomAsideStaysAndTheWholeFileIsKept) {
    const fs::path file = dataFolder.Path() / "preferences.json";
    const std::string nearlyFull(8 << 20, 'p');
    // The file comes to 8388604 bytes, four short of 8 MiB. Moving the value to UserData.damaged
    // would add the eight characters of the longer key and pass that size, while replacing "!!"
    // with "fresh" adds three and still fits.
    Files::WriteAtomically(file, R"({"UserData":"!!","pad":")" + nearlyFull.substr(30) + R"("})");
    Relaunch();
    Preferences::Current().SetAside("UserData", "not Base64");
    EXPECT_EQ(Preferences::Current().GetString("UserData"), "!!");
    EXPECT_THAT(log.lines,
                Contains(HasSubstr("preferences.json keeps the preference UserData, which cannot be read (not "
                                   "Base64), under its own key, as there is no room to keep it as "
                                   "UserData.damaged; the whole file is kept as")));
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("it is kept as UserData.damaged"))));
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("read in part"))));
    Preferences::Current().SetString("UserData", "fresh");
    EXPECT_TRUE(Preferences::Current().Save());
    EXPECT_THAT(Files::Read(fs::path(file) += ".damaged", 9 << 20), testing::StartsWith(R"({"UserData":"!!",)"));
}

TEST_F(StorageTest, LeftoversAtATemporaryNameDoNotStopSaving) {
    const fs::path file = dataFolder.Path() / "preferences.json";
    // The folder inside keeps the leftover from being empty, so a plain removal of one entry would
    // fail on it.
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

// A save is killed between its write and its rename; once the folder is held, nothing else can be writing there. The
// folder may hold the player's own files, and another copy's data folder, whose save may be under way.
TEST_F(StorageTest, TheLeftoversOfKilledSavesAreRemovedOnceTheFolderIsHeld) {
    const fs::path leftover = dataFolder.Write("preferences.json.4242-1.tmp", "{}");
    // Each of these misses the pattern of a killed save, which is the preferences file's name, two
    // numbers joined by a dash, and .tmp, directly in the data folder. They lie in a subfolder,
    // belong to another file, or have a letter for a number.
    const std::vector<fs::path> strangers = {dataFolder.Write("photos/7/report.2024-05.tmp", "mine"),
                                             dataFolder.Write("sub/preferences.json.99-1.tmp", "{}"),
                                             dataFolder.Write("notes.2024-05.tmp", "mine"),
                                             dataFolder.Write("preferences.json.1-x.tmp", "mine")};
    // A copy that is refused the folder must not clean it, since the leftover could be a save that
    // the holder has under way.
    EXPECT_THROW(DataFolder second(dataFolder.Path()), IoError);
    EXPECT_TRUE(fs::exists(leftover));
    Relaunch();
    EXPECT_FALSE(fs::exists(leftover));
    for (const fs::path& stranger : strangers) EXPECT_TRUE(fs::exists(stranger)) << stranger;
}

TEST_F(StorageTest, ACappedFileKeepsItsNewestLines) {
    // With a cap of 10 bytes, "one" and "two" take 8, so "three" starts a new file and the old one
    // is set aside. "four" would bring 6 to 11, so "three" is set aside in turn, replacing the
    // first two lines. "five" brings 5 to exactly 10 and still fits.
    CappedFile file(dataFolder.Path() / "lines", 10);
    for (const char* line : {"one", "two", "three", "four", "five"}) file.AppendLine(line);
    EXPECT_EQ(Files::Read(dataFolder.Path() / "lines"), "four\nfive\n");
    EXPECT_EQ(Files::Read(dataFolder.Path() / "lines.old"), "three\n");
}

// Opening one for appending must not wait for a reader.
TEST_F(StorageTest, ACappedFileSetsAsideWhatIsNotARegularFile) {
    for (const Plant& plant : Strangers("/dev/null")) {
        TemporaryFolder folder;
        const fs::path file = folder.Path() / "analytics.jsonl";
        plant(file);
        // Opening a pipe for writing blocks until a reader comes, so the watch has to be in place
        // before CappedFile opens the path.
        const PipeWatch watch(file, PipeWatch::End::Writing, std::chrono::seconds(2));
        CappedFile lines(file);
        EXPECT_FALSE(watch.HasFired()) << "The file waited at the pipe";
        EXPECT_TRUE(lines.AppendLine("one"));
        EXPECT_EQ(Files::Read(file), "one\n");
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "analytics.jsonl.damaged")));
    }
}

TEST_F(StorageTest, AFullDiskTakesAWholeLineOrNone) {
    const fs::path path = dataFolder.Path() / "lines";
    CappedFile file(path);
    file.AppendLine("one");
    {
        // The file holds 4 bytes, so the limit leaves room for 2 of the 6 that "three" and its
        // line end need. Those two must not stay behind, or "four" would be joined to them.
        const FileSizeLimit full(6);
        EXPECT_FALSE(file.AppendLine("three"));
    }
    EXPECT_TRUE(file.AppendLine("four"));
    EXPECT_EQ(Files::Read(path), "one\nfour\n");
}

// A power cut or a full disk in an earlier run may have left the last line without its end.
TEST_F(StorageTest, ALineThatAnEarlierRunLeftTornIsEndedBeforeTheNext) {
    // A line end is added before "new" only where the last line lacks one; the second append shows
    // that it is added once.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{R"({"name":"inter_ad","er)", "{\"name\":\"inter_ad\",\"er\nnew\nnext\n"},
                 {"whole\n", "whole\nnew\nnext\n"},
                 {"", "new\nnext\n"}};
    for (const auto& test : cases) {
        const fs::path path = dataFolder.Write("analytics.jsonl", test.before);
        CappedFile file(path);
        EXPECT_TRUE(file.AppendLine("new"));
        EXPECT_TRUE(file.AppendLine("next"));
        EXPECT_EQ(Files::Read(path), test.after);
    }
}

}  // namespace
