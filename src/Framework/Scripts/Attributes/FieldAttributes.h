/*
 * Describes members for an editing tool through small structs that only carry data. Each is filled
 * by its constructor, and the fields are const, so a note cannot be changed or assigned to
 * afterwards. The shared base is empty and has no virtual functions: a note cannot be told apart,
 * or deleted, through a pointer to it.
 */
#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Scripts/Extensions/ItemText.h"
#include "Framework/Scripts/Extensions/StringExtension.h"

/// A note on how an editing tool should present a member to designers. The running game reads none.
struct FieldAttribute {};

struct ReadOnlyAttribute : FieldAttribute {};

namespace Framework {

/// Offers a method as a button.
struct ButtonMethodAttribute : FieldAttribute {
    enum class EDrawOrder { BeforeInspector, AfterInspector };

    explicit ButtonMethodAttribute(EDrawOrder drawOrder = EDrawOrder::AfterInspector) : drawOrder(drawOrder) {}

    const EDrawOrder drawOrder;
};

/// Shows a field depending on the value of another.
struct ConditionalFieldAttribute : FieldAttribute {
    // The values may be of different types, as each is turned into upper-case text. Whoever
    // compares them must put the field's value through the same steps. Values follow `inverse`, so
    // it must be written out before them: ("mode", false, 1, 2) stores two values, and ("mode")
    // stores none.
    template <class... Values>
    explicit ConditionalFieldAttribute(std::string fieldToCheck, bool inverse = false, const Values&... compareValues)
        : fieldToCheck(std::move(fieldToCheck)),
          compareValues{StringExtension::ToUpper(ItemText::Of(compareValues))...},
          inverse(inverse) {}

    const std::string fieldToCheck;
    const std::vector<std::string> compareValues;  ///< In upper case.
    const bool inverse;
};

struct DropdownAttribute : FieldAttribute {
    explicit DropdownAttribute(std::vector<std::any> dropdownValues) : dropdownValues(std::move(dropdownValues)) {}

    // A reader must ask for the exact type stored: a plain string literal is held as const char*,
    // not as std::string.
    const std::vector<std::any> dropdownValues;
};

struct FoldoutAttribute : FieldAttribute {
    explicit FoldoutAttribute(std::string name, bool foldEverything = false)
        : name(std::move(name)), foldEverything(foldEverything) {}

    const std::string name;
    const bool foldEverything;
};

struct MinMaxRangeAttribute : FieldAttribute {
    // The bounds are stored as given, with no check of their order.
    MinMaxRangeAttribute(float min, float max) : min(min), max(max) {}

    const float min;
    const float max;
};

struct SeparatorAttribute : FieldAttribute {
    explicit SeparatorAttribute(std::string title = "", bool withOffset = false, int colorIndex = -1)
        : title(std::move(title)), withOffset(withOffset), colorIndex(colorIndex) {}

    const std::string title;
    const bool withOffset;
    const int colorIndex;
};

}  // namespace Framework
