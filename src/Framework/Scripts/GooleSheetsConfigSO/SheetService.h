#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

/// Where the designers' spreadsheets are kept, and the way to them.
namespace Framework::SheetService {

/// The spreadsheet service's own address for documents.
inline constexpr const char* kDefaultAddressPrefix = "https://docs.google.com/spreadsheets/d/";

struct Settings {
    /// What stands before a spreadsheet's identifier in its address. No sheet can be reached while it is empty.
    std::string addressPrefix = kDefaultAddressPrefix;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    /// Far more than a table of settings needs, and little enough to hold in memory with its JSON.
    std::size_t sizeLimit = std::size_t{32} << 20;
};

void Configure(Settings settings);

/// Both throw OperationError while the prefix is empty, and ArgumentError for an identifier that is empty or would
/// leave it.
std::string ExportAddress(std::string_view sheetId, std::string_view gridId);
std::string EditAddress(std::string_view sheetId, std::string_view gridId);

/// Blocks until the whole text has arrived over HTTP or HTTPS. Throws IoError when it does not arrive within the time
/// limit, or the server answers with anything but success, and as soon as the text passes the size limit.
std::string Download(const std::string& url);

}  // namespace Framework::SheetService
