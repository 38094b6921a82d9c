#include "Framework/Scripts/GooleSheetsConfigSO/SheetCells.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "Engine/Core/Errors.h"
#include "Engine/Types/ValueJson.h"
#include "Framework/Scripts/Helper/AsciiText.h"

namespace Framework::SheetCells {
namespace {

constexpr std::size_t kFirstDataRow = 2;

/// What the text spells, or the text itself when that is no number and no truth value.
Json Interpret(std::string_view text) {
    if (AsciiText::EqualsIgnoringCase(text, "true")) return true;
    if (AsciiText::EqualsIgnoringCase(text, "false")) return false;
    if (const auto whole = AsciiText::ParseNumber<std::int64_t>(text)) return *whole;
    if (const auto real = AsciiText::ParseNumber<double>(text); real && std::isfinite(*real)) return *real;
    return text;
}

Json Convert(const Json& cell, const TypeInfo& type) {
    if (!cell.is_string() || type.As<TypeShape::String>()) return cell;
    const std::string_view text = AsciiText::Trim(cell.get_ref<const std::string&>());
    const auto* integer = type.As<TypeShape::Integer>();
    const bool namesEnumerator =
        integer && std::ranges::any_of(integer->enumerators, [text](const auto& entry) { return entry.first == text; });
    return namesEnumerator ? Json(text) : Interpret(text);
}

void ReadCell(Value value, const Json& cell, std::string_view place) {
    try {
        ValueReader{ValueReader::UnknownFields::Ignore}.Read(value, Convert(cell, *value.type));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", place, error.what()));
    }
}

void ReadRow(Value element, const Json& row, std::size_t number) {
    const auto* record = element.type->As<TypeShape::Record>();
    if (!record || !row.is_object()) return ReadCell(element, row, fmt::format("row {}", number));
    for (const auto& cell : row.items()) {
        if (const FieldInfo* field = record->FindField(cell.key())) {
            ReadCell(element.Field(*field), cell.value(), fmt::format("row {}, column {}", number, cell.key()));
        }
    }
}

}  // namespace

void Read(Value list, const Json& rows) {
    if (!rows.is_array()) throw DataError("expected a list of rows");
    std::get<TypeShape::List>(list.type->shape).resize(list.address, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) ReadRow(list.Element(i), rows[i], kFirstDataRow + i);
}

}  // namespace Framework::SheetCells
