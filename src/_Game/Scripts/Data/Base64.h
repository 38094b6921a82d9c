#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with padding.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Throws DataError.
std::string Decode(std::string_view text);

}  // namespace Base64
