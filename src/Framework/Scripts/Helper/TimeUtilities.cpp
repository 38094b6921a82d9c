/*
 * Parses free-form date and time text by cutting pieces off its front: first a date, then a time
 * of day, then a zone offset. Each piece becomes milliseconds since 1970, so the pieces can simply
 * be added. Text left over at the end means that the input was not understood.
 */
#include "Framework/Scripts/Helper/TimeUtilities.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include "Framework/Scripts/Helper/TimeUtils.h"

namespace TimeUtilities {
namespace {

using Patterns = std::vector<icu::UnicodeString>;
using Milliseconds = std::chrono::milliseconds;

Patterns DatePatterns() {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> culture(icu::DateTimePatternGenerator::createInstance(status));
    Patterns patterns;
    for (const char* fields : {"yMd", "yMMMd", "yMMMMd", "yMMMMEEEEd"}) {
        if (culture) patterns.push_back(culture->getBestPattern(fields, status));
    }
    // The fixed patterns come last, so the culture's reading wins, and they still work when no
    // generator could be created.
    patterns.insert(patterns.end(), {"y-M-d", "y/M/d", "d MMM y", "d MMMM y"});
    return patterns;
}

icu::SimpleDateFormat StrictFormat(const icu::UnicodeString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    // Applies Gregorian rules to all dates; by default ICU reads those before October 1582 as
    // Julian.
    calendar.setGregorianChange(std::numeric_limits<UDate>::lowest(), status);
    calendar.setLenient(false);
    icu::SimpleDateFormat format(pattern, status);
    format.setCalendar(calendar);
    format.setBooleanAttribute(UDAT_PARSE_PARTIAL_LITERAL_MATCH, false, status);
    return format;
}

/// Cuts from the front of the text what the first pattern that fits reads, as the time since the start of 1970.
std::optional<Milliseconds> Take(icu::UnicodeString& text, const Patterns& patterns) {
    for (const icu::UnicodeString& pattern : patterns) {
        icu::ParsePosition position;
        const UDate moment = StrictFormat(pattern).parse(text, position);
        // An index still at zero means that the pattern did not fit.
        if (position.getIndex() == 0) continue;
        text.remove(0, position.getIndex()).trim();
        return Milliseconds(static_cast<Milliseconds::rep>(moment));
    }
    return std::nullopt;
}

bool IsInCalendar(Milliseconds since1970) {
    const std::chrono::local_time<Milliseconds> moment(since1970);
    return moment >= DateTime::kFirstDay && moment < std::chrono::local_days(std::chrono::year(10000) / 1 / 1);
}

}  // namespace

DateTime ConvertTimeString(std::string_view timeString) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(timeString).trim();
    const auto date = Take(text, DatePatterns());
    // A separator with nothing after it stays in the text and so causes the rejection below.
    if (date && text.length() > 1 && (text[0] == u'T' || text[0] == u',')) text.remove(0, 1).trim();
    // Longer patterns come first: "H:mm" would take "3:05" out of "3:05 PM" and leave "PM" behind.
    const auto time = Take(text, {"h:mm:ss a", "h:mm a", "H:mm:ss.S", "H:mm:ss", "H:mm"});
    const auto toUniversal = Take(text, {"XXX"});
    if (!text.isEmpty() || !(date ? IsInCalendar(*date) : time.has_value())) {
        throw ArgumentError("\"" + std::string(timeString) + "\" is not a date or a time.");
    }
    const auto day =
        date ? std::chrono::local_time<Milliseconds>(*date) : Framework::TimeUtils::GetCurrentTime().Date();
    // An offset parsed alone yields the universal time of its midnight: "+02:00" gives minus two
    // hours, so 10:00+02:00 becomes 08:00 universal.
    const DateTime read{day + time.value_or(Milliseconds(0)) + toUniversal.value_or(Milliseconds(0))};
    return toUniversal ? read.ToLocal() : read;
}

}  // namespace TimeUtilities
