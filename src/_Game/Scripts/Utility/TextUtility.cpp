/*
 * Turns numbers and vectors into short text, and text back into enumerator values with the help of
 * a type description.
 */
#include "_Game/Scripts/Utility/TextUtility.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Core/Errors.h"
#include "Framework/Scripts/Helper/AsciiText.h"

namespace AsciiText = Framework::AsciiText;

namespace FrameWorkUtility {

std::string ToString(std::int64_t num) {
    // The largest unit comes first, and a quotient of 0 falls through to the next. Division cuts
    // toward zero: 2,999,999,999 becomes "2B" and -1,500,000 becomes "-1M".
    if (const auto billions = num / 1'000'000'000) return fmt::format("{}B", billions);
    if (const auto millions = num / 1'000'000) return fmt::format("{}M", millions);
    if (num > 10'000 || num < -10'000) return fmt::format("{},000", num / 1'000);
    return std::to_string(num);
}

std::string IntToBinaryString(std::int32_t input, int stringLength) {
    // The width is held at 0 or more because fmt throws on a negative one.
    return fmt::format("{:0>{}b}", static_cast<std::uint32_t>(input), std::max(stringLength, 0));
}

std::string LogVector2(Vec2 vector2) {
    return fmt::format("{}  {}", vector2.x, vector2.y);
}

std::int64_t ParseEnumNumber(const TypeInfo& enumeration, std::string_view value) {
    const auto& shape = std::get<TypeShape::Integer>(enumeration.shape);
    for (const auto& [name, number] : shape.enumerators) {
        if (AsciiText::EqualsIgnoringCase(name, AsciiText::Trim(value))) return number;
    }
    const auto number = AsciiText::ParseNumber<std::int64_t>(value);
    // Only the range is checked, so a number between the limits passes even if no enumerator has
    // it.
    if (number && *number >= shape.min && *number <= shape.max) return *number;
    throw ArgumentError(fmt::format("\"{}\" is not a value of {}.", value, enumeration.name));
}

}  // namespace FrameWorkUtility
