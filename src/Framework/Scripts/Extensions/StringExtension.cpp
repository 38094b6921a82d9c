#include "Framework/Scripts/Extensions/StringExtension.h"

#include <cmath>

#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>

#include "Engine/Core/Errors.h"
#include "Framework/Scripts/Helper/AsciiText.h"

namespace Framework::StringExtension {
namespace {

using icu::UnicodeString;

std::string ToUtf8(const UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string ToLower(std::string_view text, const icu::Locale& culture = icu::Locale::getDefault()) {
    return ToUtf8(UnicodeString::fromUTF8(text).toLower(culture));
}

/// Letter by letter, so that no letter ever equals two.
UnicodeString FoldCase(std::string_view bytes) {
    const UnicodeString text = UnicodeString::fromUTF8(bytes);
    UnicodeString folded;
    for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        folded += u_foldCase(text.char32At(at), U_FOLD_CASE_DEFAULT);
    }
    return folded;
}

/// Puts a blank between the two groups of every match.
UnicodeString Separate(const UnicodeString& text, const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::RegexMatcher(pattern, text, 0, status).replaceAll("$1 $2", status);
}

}  // namespace

bool IsMatchWith(OptionalText text, OptionalText comparedString, EStringMatchType matchType) {
    using Match = EStringMatchType;
    if (matchType == Match::Contains || matchType == Match::Contains_IgnoreCase) {
        if (!text || !comparedString) throw ArgumentError("A missing text neither contains nor is contained.");
        return Contains(*text, *comparedString, matchType == Match::Contains_IgnoreCase);
    }
    if (matchType != Match::Exactly_IgnoreCase || !text || !comparedString) return text == comparedString;
    return FoldCase(*text) == FoldCase(*comparedString);
}

bool Contains(std::string_view text, std::string_view comparedString, bool ignoreCase) {
    if (ignoreCase) return Contains(ToLower(text), ToLower(comparedString), false);
    return text.find(comparedString) != text.npos;
}

std::optional<std::string> SplitCamelCase(OptionalText camelCaseString) {
    if (!camelCaseString || camelCaseString->empty()) return std::optional<std::string>(camelCaseString);
    const UnicodeString text = UnicodeString::fromUTF8(*camelCaseString);
    return CapitalizeFirstChar(ToUtf8(Separate(Separate(text, R"((\P{Ll})(\P{Ll}\p{Ll}))"), R"((\p{Ll})(\P{Ll}))")));
}

std::string CapitalizeFirstChar(OptionalText input) {
    if (!input) throw ArgumentError("The argument \"input\" is missing.");
    if (input->empty()) throw IndexError("An empty text has no first character.");
    const UnicodeString text = UnicodeString::fromUTF8(*input);
    const UnicodeString first(text.char32At(0));
    const UnicodeString capital = UnicodeString(first).toUpper();
    // A letter whose capital is written as two letters stays as it is.
    return ToUtf8((capital.countChar32() == 1 ? capital : first) + text.tempSubString(first.length()));
}

std::string ToUpper(std::string_view text) {
    return ToUtf8(UnicodeString::fromUTF8(text).toUpper());
}

std::string ToLowerInvariant(std::string_view text) {
    return ToLower(text, icu::Locale::getRoot());
}

float TryParseToFloat(OptionalText text) {
    const float number = AsciiText::ParseNumber<float>(text.value_or("")).value_or(0);
    return std::isfinite(number) ? number : 0;
}

}  // namespace Framework::StringExtension
