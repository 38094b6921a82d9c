#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Other programs, started and measured from here.
namespace Processes {

/// A program that is built beside this one.
std::filesystem::path Beside(const std::string& program);

/// Seconds from starting the command to its first frame on the screen.
double LaunchToFirstFrame(const std::vector<std::string>& command);

/// Runs the command to its end and gives its largest resident memory, in bytes. Throws when it fails.
double PeakMemory(const std::vector<std::string>& command);

}  // namespace Processes
