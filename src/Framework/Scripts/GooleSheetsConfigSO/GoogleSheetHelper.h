#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Types/Json.h"
#include "Engine/Types/TypeOf.h"
#include "Framework/Scripts/GooleSheetsConfigSO/SheetCells.h"
#include "Framework/Scripts/GooleSheetsConfigSO/SheetRecords.h"

namespace Framework {

/// Turns one tab of an online spreadsheet into records. Everything happens within the call, and a callback may be
/// empty. A failed download throws IoError before anything is written or called.
class GoogleSheetHelper {
public:
    /// The cells of a line that are not empty, by their column's name and in column order.
    using Row = nlohmann::ordered_map<std::string, std::string>;
    using TextCallback = std::function<void(const std::string&)>;

    /// Downloads, converts and reads the tab, and keeps its text and its JSON in the cache files that are named.
    template <class T>
    static void GetConfig(std::string_view sheetId, std::string_view gridId,
                          const std::function<void(std::vector<T>)>& callback,
                          const std::filesystem::path& tsvCachePath = {},
                          const std::filesystem::path& jsonCachePath = {}) {
        GetSheetTSVText(sheetId, gridId, [&](const std::string& text) {
            TryWriteTextToFile(tsvCachePath, text);
            const std::string json = ConvertTSVTextToJsonListObject(text);
            TryWriteTextToFile(jsonCachePath, json);
            if (callback) callback(DeserializeJsonToList<T>(json));
        });
    }

    static void GetSheetTSVText(std::string_view sheetId, std::string_view gridId, const TextCallback& callback);

    /// The first line names the columns, and every later one becomes an object of its cells that are not empty.
    /// Throws ArgumentError when a line fills two columns of one name, and DataError, which names the row and the
    /// column, for a filled cell that is not UTF-8.
    static std::string ConvertTSVTextToJsonListObject(std::string_view tsvText);

    /// A compact array of objects whose values are all strings.
    static std::string ConvertToJson(const std::vector<Row>& data);

    /// Throws DataError, which names the row and the column of a cell that does not suit its field.
    template <class T>
    static std::vector<T> DeserializeJsonToList(std::string_view json) {
        Wrapper<T> wrapper;
        SheetCells::Read(ValueOf(wrapper.Items), ParseJson(WrapArray(json))["Items"]);
        return std::move(wrapper.Items);
    }

private:
    static void LoadTextFromWeb(const std::string& url, const TextCallback& callBack);
    static std::string EscapeString(std::string_view str);
    static std::string WrapArray(std::string_view json);
    static void TryWriteTextToFile(const std::filesystem::path& path, std::string_view text);
};

}  // namespace Framework
