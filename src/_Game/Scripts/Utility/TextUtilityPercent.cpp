// Apart from TextUtility.cpp, so that only a program that writes percentages links ICU.

#include <algorithm>

#include <fmt/core.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>

#include "Framework/Scripts/Helper/AsciiText.h"
#include "_Game/Scripts/Utility/TextUtility.h"

namespace FrameWorkUtility {
namespace {

constexpr int kMaxDecimals = 99;

/// 0.285f is just below 0.285, but has to round as the number it was written as.
double AsWritten(float number) {
    return Framework::AsciiText::ParseNumber<double>(fmt::format("{}", number)).value_or(number);
}

icu::UnicodeString FormatPercent(double share, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::number::NumberFormatter::withLocale(icu::Locale::getDefault())
        .unit(icu::MeasureUnit::getPercent())
        .scale(icu::number::Scale::powerOfTen(2))
        .precision(icu::number::Precision::fixedFraction(decimals))
        .roundingMode(UNUM_ROUND_HALFUP)
        .sign(UNUM_SIGN_NEGATIVE)
        .formatDouble(share, status)
        .toString(status);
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
    return WithoutSpaces(FormatPercent(AsWritten(num), std::clamp(digit, 0, kMaxDecimals))).toUTF8String(text);
}

}  // namespace FrameWorkUtility
