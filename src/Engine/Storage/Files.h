#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Files {

/// The most that is read of a text file that the game ships or keeps, where its kind sets no other bound: far above
/// what any of them holds, and little for a phone's memory.
inline constexpr std::size_t kLargestText = 1 << 20;

/// The whole file. Throws IoError at once when it is not a regular file, or holds more than the limit.
std::string Read(const std::filesystem::path& file, std::size_t limit = kLargestText);
/// The same checks, but only the first bytes are read, as many as the count at most: for a file that is read whole
/// later, or by another reader.
std::string ReadStart(const std::filesystem::path& file, std::size_t count, std::size_t limit);

/// Replaces the file so that a crash at any moment leaves its old contents or its new ones. Throws IoError.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Moves a damaged file to a free name beside it, where it can be recovered by hand, and logs why.
void SetAside(const std::filesystem::path& file, std::string_view reason);
/// Copies a file that stays in use to a free name beside it, and logs what the caller tells of the file, which follows
/// its name: "is read in part (...)". Tells whether the copy is made.
bool CopyAside(const std::filesystem::path& file, std::string_view what);

/// Removes the temporary files that saves of these files, given from the folder, left beside them when they did not
/// finish. Nothing else is touched: a folder of the player's may hold anything. Only for a folder that no running save
/// can be writing in.
void RemoveLeftovers(const std::filesystem::path& folder, std::span<const std::filesystem::path> savedFiles);

}  // namespace Files
