/*
 * Starts other programs as child processes and measures them from outside. Both measurements go
 * through Run, which blocks until the child ends and throws unless it exits with 0. The launch
 * time relies on a probe library loaded into the child, which writes the moment of the first frame
 * to a file; the peak memory comes from the resource usage that the system reports.
 */
#include "Processes.h"

#include <chrono>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Measure.h"

namespace Processes {
namespace {

/// Runs the command with more variables in its environment, waits for it and gives what it used.
rusage Run(const std::vector<std::string>& command, const std::vector<std::string>& variables = {}) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the caller's strings, which outlive the spawn.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    std::vector<char*> environment;
    environment.reserve(variables.size());
    // The added variables go first, so that a search from the front, like that of getenv, finds
    // them before inherited ones of the same name.
    for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);

    pid_t child = 0;
    // This does not search PATH, so the command's first element has to be a path, and the command
    // must not be empty.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environment.data()) != 0) {
        throw std::runtime_error("Cannot start " + command[0]);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
    return usage;
}

}  // namespace

std::filesystem::path Beside(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

double LaunchToFirstFrame(const std::vector<std::string>& command) {
    const ScratchFolder folder;
    const auto moment = folder.Path() / "first-frame";
    const auto start = std::chrono::steady_clock::now();
    // The probe ends the child with status 0 after its first frame, so Run sees a success.
    Run(command, {"LD_PRELOAD=" + Beside("libfirst-frame-probe.so").string(), "FIRST_FRAME_FILE=" + moment.string()});
    long long nanoseconds = 0;
    if (!(std::ifstream(moment) >> nanoseconds)) throw std::runtime_error(command[0] + " showed no frame");
    // The steady clock and the probe's monotonic clock are the same on Linux, across processes, so
    // the two moments can be subtracted.
    const std::chrono::steady_clock::time_point shown{std::chrono::nanoseconds(nanoseconds)};
    return std::chrono::duration<double>(shown - start).count();
}

double PeakMemory(const std::vector<std::string>& command) {
    constexpr double kBytesPerKibibyte = 1024;
    // Linux gives this figure in kibibytes: 2048 becomes 2097152 bytes.
    return static_cast<double>(Run(command).ru_maxrss) * kBytesPerKibibyte;
}

}  // namespace Processes
