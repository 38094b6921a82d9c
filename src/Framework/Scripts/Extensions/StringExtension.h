#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Types/Describe.h"

namespace Framework {

/// Any other value counts as Exactly.
BOOST_DEFINE_ENUM_CLASS(EStringMatchType, Exactly, Exactly_IgnoreCase, Contains, Contains_IgnoreCase)

/// UTF-8 text that may be missing, which is not the same as empty.
using OptionalText = std::optional<std::string_view>;

/// Letter case follows the device's culture unless a function says otherwise.
namespace StringExtension {

/// The exact forms go by no culture and take two missing texts as equal. The others throw when either is missing.
bool IsMatchWith(OptionalText text, OptionalText comparedString,
                 EStringMatchType matchType = EStringMatchType::Exactly);
bool Contains(std::string_view text, std::string_view comparedString, bool ignoreCase);

/// "playerHealthBar" becomes "Player Health Bar", and "HTMLParser" becomes "HTML Parser".
std::optional<std::string> SplitCamelCase(OptionalText camelCaseString);
/// Throws ArgumentError for a missing text and IndexError for an empty one.
std::string CapitalizeFirstChar(OptionalText input);

std::string ToUpper(std::string_view text);
/// The same in every culture.
std::string ToLowerInvariant(std::string_view text);

/// The same in every culture; 0 for what is no number.
float TryParseToFloat(OptionalText text);

}  // namespace StringExtension
}  // namespace Framework
