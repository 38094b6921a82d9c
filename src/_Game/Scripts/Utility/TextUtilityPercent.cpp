// Apart from TextUtility.cpp, so that only a program that writes percentages links ICU.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>

#include "_Game/Scripts/Utility/TextUtility.h"

namespace FrameWorkUtility {
namespace {

constexpr int kMaxDecimals = 99;

/// Every float is written out in full by this many decimals.
constexpr int kExactDecimals = 149;

icu::UnicodeString FormatPercent(float share, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale::getDefault())
                               .unit(icu::MeasureUnit::getPercent())
                               .scale(icu::number::Scale::powerOfTen(2))
                               .precision(icu::number::Precision::fixedFraction(decimals))
                               .roundingMode(UNUM_ROUND_HALFUP)
                               .sign(UNUM_SIGN_NEGATIVE);
    // The value itself is rounded: the formatter would round a double's shortest text, and 0.285f lies below 0.285.
    if (!std::isfinite(share)) return formatter.formatDouble(share, status).toString(status);
    return formatter.formatDecimal(fmt::format("{:.{}f}", share, kExactDecimals), status).toString(status);
}

/// Cultures set the sign off with a no-break space. One that separates groups of digits stays.
icu::UnicodeString WithoutSpaces(const icu::UnicodeString& text) {
    icu::UnicodeString kept;
    for (int at = 0; at < text.length(); ++at) {
        const bool separatesGroups = u_isdigit(text.char32At(at - 1)) && u_isdigit(text.char32At(at + 1));
        if (!u_isUWhiteSpace(text[at]) || separatesGroups) kept += text[at];
    }
    return kept;
}

}  // namespace

std::string ToPercent(float num, int digit) {
    std::string text;
    return WithoutSpaces(FormatPercent(num, std::clamp(digit, 0, kMaxDecimals))).toUTF8String(text);
}

}  // namespace FrameWorkUtility
