#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Math.h"
#include "Engine/Types/TypeOf.h"

/// Numbers as text, and enumerators from text.
namespace FrameWorkUtility {

/// A short form that drops the lesser digits: "10000", "12,000", "45M", "3B".
std::string ToString(std::int64_t num);

/// A share as a percentage in the device's culture, with 0 to 99 decimals and no space at the sign: "25.6%".
std::string ToPercent(float num, int digit = 0);

/// Padded with zeros to at least `stringLength` digits. A negative number is written as its two's complement.
std::string IntToBinaryString(std::int32_t input, int stringLength);

std::string LogVector2(Vec2 vector2);

/// ParseEnum for an enumeration that is known by its description.
std::int64_t ParseEnumNumber(const TypeInfo& enumeration, std::string_view value);

/// An enumerator by its name in any letter case, or by its decimal number. Throws ArgumentError for any other text.
template <class T>
requires std::is_enum_v<T> T ParseEnum(std::string_view value) {
    return static_cast<T>(ParseEnumNumber(TypeOf<T>(), value));
}

template <class T>
T ToEnum(std::string_view value) {
    return ParseEnum<T>(value);
}

}  // namespace FrameWorkUtility
