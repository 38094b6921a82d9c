/*
 * Checks the helpers for geometry, dates, text and chance, mostly with tables of inputs and
 * results. Where a result hangs on state of the whole process, such as the default locale, the
 * time zone or the random seed, the test sets it first. Functions that draw at random are called
 * hundreds of times, and the set or the number of their results is compared.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <unicode/locid.h>

#include "Support/TimeZone.h"
#include "_Game/Scripts/Utility/ChanceUtility.h"
#include "_Game/Scripts/Utility/DateUtility.h"
#include "_Game/Scripts/Utility/GeometryUtility.h"
#include "_Game/Scripts/Utility/TextUtility.h"

namespace FrameWorkUtility {
namespace {

using namespace std::chrono_literals;

// The 8-bit base sets the range for numbers: 7 fits although no enumerator has it, while 256 and
// -1 do not.
BOOST_DEFINE_FIXED_ENUM_CLASS(Size, std::uint8_t, Small, ExtraLarge)

std::string PercentIn(const char* culture, float share, int decimals) {
    // A Locale made without arguments is a copy of the current default, which is put back below so
    // that later tests do not format in this culture.
    const icu::Locale previous;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(culture, status);
    std::string text = ToPercent(share, decimals);
    icu::Locale::setDefault(previous, status);
    return text;
}

// Takes whatever can be iterated. The lazy sequences of Shuffle and PickRandom draw anew on each
// pass, so two calls on the same one may differ.
std::string Text(const auto& letters) {
    std::string text;
    for (const char letter : letters) text += letter;
    return text;
}

TEST(GeometryUtility, ATriangleHoldsItsEdgesWhicheverWayItIsWound) {
    // 6 is twice the area of this triangle, 2 * 3 / 2 = 3; the sign follows the winding.
    EXPECT_EQ(sign({0, 0}, {2, 0}, {0, 3}), 6);
    // The point (0.5, 0) lies on an edge and counts as inside, while (2, 0) is on the same line
    // but past the edge's end.
    const std::pair<Vec2, bool> cases[] = {{{0.25, 0.25}, true}, {{0.5, 0}, true}, {{1, 1}, false}, {{2, 0}, false}};
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(PointInTriangle(point, {0, 0}, {1, 0}, {0, 1}), inside);
        EXPECT_EQ(PointInTriangle(point, {0, 1}, {1, 0}, {0, 0}), inside);
    }
}

TEST(GeometryUtility, WrapsOnlyPositiveAnglesAndUnwrapsOnlyNegativeOnes) {
    // Wrapping drops whole turns and takes 360 from a rest above 180, but leaves one below -180,
    // so -181 stays. Unwrapping keeps 720 as it is, turns -450 into 270, and gives 360 for -720,
    // not 0.
    const std::tuple<float, float, float> cases[] = {{180, 180, 180},   {181, -179, 181}, {720, 0, 720},
                                                     {-181, -181, 179}, {-450, -90, 270}, {-720, 0, 360}};
    for (const auto& [angle, wrapped, unwrapped] : cases) {
        EXPECT_EQ(WrapAngle(angle), wrapped) << angle;
        EXPECT_EQ(UnwrapAngle(angle), unwrapped) << angle;
    }
    EXPECT_LT(glm::distance(WrapRotation(FromEuler({-20, 200, 30})), Vec3(-20, -160, 30)), 1e-3f);
}

TEST(DateUtility, ReadsUnixTimeAsLocalButWritesTheReadingAsItStands) {
    // In a POSIX zone the sign counts westward, so -7 lies seven hours east.
    const TimeZone sevenHoursEast("XXX-7");
    const std::chrono::local_days epoch;
    EXPECT_EQ(UnixTimeToDateTime(0), (DateTime{epoch + 7h, DateTime::Kind::Local}));
    // There and back does not give 0: the local reading 07:00 is written as if it were UTC, which
    // is 25200 seconds.
    EXPECT_EQ(DateTimeToUnix(UnixTimeToDateTime(0)), 7 * 3600);
    // The fraction is cut towards zero, so -1.9 seconds become -1 and not -2.
    EXPECT_EQ(DateTimeToUnix({epoch - 1900ms}), -1);
    EXPECT_THROW(UnixTimeToDateTime(INT64_MAX), ArgumentError);
}

TEST(DateUtility, CountsCalendarDays) {
    const std::chrono::local_days day{1969y / 12 / 31};
    // Two minutes apart, but on two dates. The earlier time is before the epoch, so its day must
    // be rounded down: cut towards zero, both would fall on the same day.
    EXPECT_EQ(GetTimeSpan({day + 24h + 1min}, {day + 23h + 59min}), 24h);
    EXPECT_EQ(GetTimeSpan({day + 23h}, {day}), 0h);
}

TEST(TextUtility, ShortensLargeNumbers) {
    // Numbers up to 10,000 in size stay whole; larger ones are cut, not rounded, to thousands,
    // millions or billions. INT64_MIN is included because its negation does not fit the type.
    const std::map<std::int64_t, std::string> cases = {
        {10'000, "10000"},     {10'001, "10,000"},          {999'999, "999,000"},  {1'000'000, "1M"},
        {-10'000, "-10000"},   {-12'345, "-12,000"},        {999'999'999, "999M"}, {1'000'000'000, "1B"},
        {-45'678'901, "-45M"}, {INT64_MIN, "-9223372036B"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(ToString(number), text);
}

TEST(TextUtility, WritesPercentagesInTheCultureWithoutASpaceAtTheSign) {
    EXPECT_EQ(PercentIn("en_US", 0.256f, 1), "25.6%");
    // The float nearest to 0.285 is slightly less, about 0.28499999, so the result is 28 and not
    // 29.
    EXPECT_EQ(PercentIn("en_US", 0.285f, 0), "28%");
    EXPECT_EQ(PercentIn("en_US", 0.1f, 16), "10.0000001490116119%");
    EXPECT_EQ(PercentIn("en_US", -12.5f, 2), "-1,250.00%");
    EXPECT_EQ(PercentIn("de_DE", 0.256f, 1), "25,6%");
    // Only the space at the sign goes; the narrow one that groups the thousands stays.
    EXPECT_EQ(PercentIn("fr_FR", 12.5f, 0), "1\u202F250%");
    EXPECT_EQ(PercentIn("tr_TR", 0.5f, 0), "%50");
}

TEST(TextUtility, WritesBinaryDigitsAndVectors) {
    EXPECT_EQ(IntToBinaryString(5, 8), "00000101");
    EXPECT_EQ(IntToBinaryString(0, 0), "0");
    // The width is a minimum, so the 32 digits of -1 are not cut to 4.
    EXPECT_EQ(IntToBinaryString(-1, 4), std::string(32, '1'));
    EXPECT_EQ(LogVector2({0.1f, -2}), "0.1  -2");
}

TEST(TextUtility, ParsesEnumeratorsByNameOrNumber) {
    EXPECT_EQ(ParseEnum<Size>("extraLARGE"), Size::ExtraLarge);
    EXPECT_EQ(ToEnum<Size>(" 7 "), Size{7});
    for (const char* text : {"", "Extra", "1x", "256", "-1"})
        EXPECT_THROW(ParseEnum<Size>(text), ArgumentError) << text;
}

TEST(ChanceUtility, RatesByTheTarget) {
    Random::Seed(1);
    std::map<float, int> hits;
    for (int draw = 0; draw < 1000; ++draw) {
        for (const float target : {-0.1f, 0.25f, 1.f}) hits[target] += GetRating(target);
    }
    EXPECT_EQ(hits[-0.1f], 0);
    // The standard deviation is about 14 hits, so 50 leaves ample room, and the fixed seed repeats
    // the draws.
    EXPECT_NEAR(hits[0.25f], 250, 50);
    EXPECT_EQ(hits[1], 1000);
}

TEST(ChanceUtility, BothShufflesReachEveryOrder) {
    std::list source{'a', 'b'};
    // For the list, Shuffle gives a sequence that reads its source on each pass, so the 'c' added
    // afterwards takes part. The string below is shuffled in place instead.
    const auto sequence = Shuffle(source);
    source.push_back('c');
    std::set<std::string> passes;
    std::set<std::string> shuffled;
    for (int round = 0; round < 500; ++round) {
        passes.insert(Text(sequence));
        std::string letters = "abc";
        Shuffle(letters);
        shuffled.insert(letters);
    }
    EXPECT_THAT(passes, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_EQ(shuffled, passes);
    EXPECT_EQ(Text(source), "abc");
}

TEST(ChanceUtility, PicksDifferentPositions) {
    // The string is a temporary that is gone before the first pass, so the sequence has to keep
    // the letters itself.
    const auto pair = PickRandom(std::string("abc"), 2);
    std::set<std::string> picks;
    for (int round = 0; round < 500; ++round) picks.insert(Text(pair));
    EXPECT_THAT(picks, testing::ElementsAre("ab", "ac", "ba", "bc", "ca", "cb"));
    // Positions differ, not values: three equal letters are all picked, and a count past the size
    // gives no more than there are.
    EXPECT_EQ(Text(PickRandom(std::string("aaa"), 9)), "aaa");
    EXPECT_EQ(Text(PickRandom(std::string("abc"), -1)), "");
    EXPECT_EQ(PickRandom(std::string("z")), 'z');
    EXPECT_THROW(PickRandom(std::string()), OperationError);
}

}  // namespace
}  // namespace FrameWorkUtility
