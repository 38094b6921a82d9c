// The test program is linked with --wrap for the calls below, so that any one of them can fail or kill the process.

#include <cerrno>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Support/LogRecorder.h"
#include "Support/TemporaryFolder.h"

namespace {

enum class Mishap { Failure, Death };

constexpr int kDied = 9;
int callsUntilMishap = 0;
Mishap mishap = Mishap::Failure;
bool foldersAreReadOnly = false;

bool Strikes() {
    if (callsUntilMishap == 0 || --callsUntilMishap > 0) return false;
    if (mishap == Mishap::Death) std::_Exit(kDied);
    errno = EIO;
    return true;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_access(const char* path, int mode);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return Strikes() ? -1 : __real_open(path, flags, mode);
}

// While a mishap is pending every write is a short one, so that it can strike in the middle of the file.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    return Strikes() ? -1 : __real_write(file, bytes, callsUntilMishap > 0 && count > 8 ? 8 : count);
}

int __wrap_fsync(int file) {
    return Strikes() ? -1 : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    return Strikes() ? -1 : __real_rename(from, to);
}

// As on a read-only mount, which the tests cannot make, and where even root cannot write.
int __wrap_access(const char* path, int mode) {
    if (foldersAreReadOnly && (mode & W_OK) != 0) {
        errno = EROFS;
        return -1;
    }
    return __real_access(path, mode);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

/// Saves in another process, and tells whether the mishap came before the save was over.
bool SaveWithMishap(const std::filesystem::path& file, Mishap kind, int call) {
    const pid_t child = fork();
    if (child == 0) {
        Preferences preferences(file);
        preferences.SetString("block", "new");
        mishap = kind;
        callsUntilMishap = call;
        preferences.Save();
        std::_Exit(callsUntilMishap == 0 ? kDied : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return WEXITSTATUS(status) == kDied;
}

TEST(InterruptedSaveTest, LeavesTheOldBlockOrTheNewOne) {
    for (const Mishap kind : {Mishap::Failure, Mishap::Death}) {
        std::vector<std::string> outcomes;
        for (bool struck = true; struck;) {
            const TemporaryFolder folder;
            const auto file = folder.Write("preferences.json", R"({"block":"old"})");
            struck = SaveWithMishap(file, kind, static_cast<int>(outcomes.size()) + 1);
            outcomes.push_back(Preferences(file).GetString("block"));
        }
        // Open, two writes, sync, rename; then the folder's open and sync; then no mishap at all.
        EXPECT_THAT(outcomes, testing::ElementsAre("old", "old", "old", "old", "old", "new", "new", "new"));
    }
}

TEST(InterruptedSaveTest, AFailedSaveLeavesTheEarlierFileAndIsTriedAgain) {
    const TemporaryFolder folder;
    const LogRecorder log;
    const auto file = folder.Write("preferences.json", R"({"a":1})");
    Preferences preferences(file);
    preferences.SetInt("a", 2);
    mishap = Mishap::Failure;
    callsUntilMishap = 2;  // The first write.
    preferences.Save();
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Cannot write")));
    EXPECT_EQ(Files::Read(file), R"({"a":1})");
    const auto left = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    EXPECT_EQ(left, 1) << "The temporary file is removed";
    preferences.Save();
    EXPECT_EQ(Files::Read(file), R"({"a":2})");
}

// A disk that refuses the log refuses every save too, and the game logs its progress at error level.
TEST(FailingDiskTest, AnExceptionThatTheLogCannotTakeGoesToStderrOnce) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    testing::internal::CaptureStderr();
    mishap = Mishap::Failure;
    const auto lose = [](const auto& write) {
        callsUntilMishap = 1;
        write();
    };
    for (const char* line :
         {"Cannot open a.json.17-1.tmp", "Cannot open a.json.17-2.tmp", "Cannot open b.json.17-3.tmp"})
        lose([line] { Log::Exception(IoError(line)); });
    lose([] { Log::Error("STEP st1_language"); });
    Log::Error("kept");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[exception] Cannot open a.json.17-1.tmp\n[exception] Cannot open b.json.17-3.tmp\n");
    EXPECT_EQ(Files::Read(folder.Path() / "game.log"), "[error] kept\n");
}

TEST(FailingDiskTest, AFolderThatCannotBeWrittenIsSaidOnceOnStderr) {
    const TemporaryFolder folder;
    testing::internal::CaptureStderr();
    foldersAreReadOnly = true;
    { const DataFolder data(folder.Path()); }
    foldersAreReadOnly = false;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::HasSubstr("cannot be written"));
    EXPECT_THAT(said, testing::HasSubstr("nothing will be kept"));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
