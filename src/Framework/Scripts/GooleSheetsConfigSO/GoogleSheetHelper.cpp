#include "Framework/Scripts/GooleSheetsConfigSO/GoogleSheetHelper.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

#include <fmt/format.h>
#include <unicode/utf8.h>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/Files.h"
#include "Framework/Scripts/GooleSheetsConfigSO/SheetService.h"

namespace Framework {
namespace {

using Cells = std::vector<std::string_view>;

/// As the sheet counts its rows: the header is the first.
constexpr std::size_t kHeaderRow = 1;

/// Takes the first line and its break off the text.
Cells TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    Cells cells;
    for (const auto cell : std::views::split(line, '\t')) cells.emplace_back(cell.begin(), cell.end());
    return cells;
}

bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        UChar32 character = 0;
        U8_NEXT(bytes, at, text.size(), character);
        if (character < 0) return false;
    }
    return true;
}

/// JSON holds only UTF-8, and a cell is refused rather than changed.
void CheckUtf8(std::string_view cell, std::size_t row, const auto& column) {
    if (!IsUtf8(cell)) throw DataError(fmt::format("row {}, column {}: the text is not UTF-8", row, column));
}

GoogleSheetHelper::Row MakeRow(const Cells& header, const Cells& cells, std::size_t number) {
    GoogleSheetHelper::Row row;
    for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
        if (cells[column].empty()) continue;
        // A column whose name is not UTF-8 can only be named by its place.
        CheckUtf8(header[column], kHeaderRow, column + 1);
        CheckUtf8(cells[column], number, header[column]);
        const bool added = row.emplace(std::string(header[column]), std::string(cells[column])).second;
        if (!added) throw ArgumentError(fmt::format("Two columns are named \"{}\".", header[column]));
    }
    return row;
}

}  // namespace

void GoogleSheetHelper::GetSheetTSVText(std::string_view sheetId, std::string_view gridId,
                                        const TextCallback& callback) {
    LoadTextFromWeb(SheetService::ExportAddress(sheetId, gridId), callback);
}

std::string GoogleSheetHelper::ConvertTSVTextToJsonListObject(std::string_view tsvText) {
    const Cells header = TakeLine(tsvText);
    std::vector<Row> rows;
    while (!tsvText.empty()) rows.push_back(MakeRow(header, TakeLine(tsvText), kHeaderRow + rows.size() + 1));
    return ConvertToJson(rows);
}

std::string GoogleSheetHelper::ConvertToJson(const std::vector<Row>& data) {
    const auto entry = [](const Row::value_type& cell) {
        return fmt::format(R"("{}":"{}")", EscapeString(cell.first), EscapeString(cell.second));
    };
    const auto object = [entry](const Row& row) {
        return fmt::format("{{{}}}", fmt::join(std::views::transform(row, entry), ","));
    };
    return fmt::format("[{}]", fmt::join(std::views::transform(data, object), ","));
}

void GoogleSheetHelper::LoadTextFromWeb(const std::string& url, const TextCallback& callBack) {
    const std::string text = SheetService::Download(url);
    if (callBack) callBack(text);
}

std::string GoogleSheetHelper::EscapeString(std::string_view str) {
    const std::string quoted = ToText(Json(str));
    return quoted.substr(1, quoted.size() - 2);
}

std::string GoogleSheetHelper::WrapArray(std::string_view json) {
    return fmt::format(R"({{"Items":{}}})", json);
}

void GoogleSheetHelper::TryWriteTextToFile(const std::filesystem::path& path, std::string_view text) {
    if (!path.empty()) Files::WriteAtomically(path, text);
}

}  // namespace Framework
