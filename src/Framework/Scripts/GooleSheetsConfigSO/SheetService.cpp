#include "Framework/Scripts/GooleSheetsConfigSO/SheetService.h"

#include <memory>
#include <new>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "Engine/Core/Errors.h"

namespace Framework::SheetService {
namespace {

constexpr long kMaxRedirects = 10;

Settings current;

std::string PercentEncoded(std::string_view text) {
    if (text.empty()) return "";
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!encoded) throw std::bad_alloc();
    return encoded.get();
}

std::string SheetAddress(std::string_view sheetId) {
    if (current.addressPrefix.empty()) throw OperationError("The spreadsheet service's address prefix is not set.");
    // Encoding does not help here: clients and servers resolve these two even when they are encoded.
    if (sheetId.empty() || sheetId == "." || sheetId == "..")
        throw ArgumentError(fmt::format("\"{}\" names no spreadsheet.", sheetId));
    return current.addressPrefix + PercentEncoded(sheetId);
}

class Transfer {
public:
    explicit Transfer(std::string url) : _url(std::move(url)) {
        Check(_handle ? CURLE_OK : CURLE_FAILED_INIT);
        Set(CURLOPT_URL, _url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(current.timeLimit.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
    }

    std::string Run() {
        Received received{.limit = current.sizeLimit};
        Set(CURLOPT_WRITEFUNCTION, &Append);
        Set(CURLOPT_WRITEDATA, &received);
        const CURLcode result = curl_easy_perform(_handle.get());
        if (received.isTooLong) Fail(fmt::format("the text is longer than {} bytes", received.limit));
        Check(result);
        long status = 0;
        Check(curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status));
        if (status / 100 != 2) Fail(fmt::format("the server answered with status {}", status));
        return std::move(received.text);
    }

private:
    struct Received {
        std::string text;
        std::size_t limit = 0;
        bool isTooLong = false;
    };

    /// No exception may pass through libcurl; taking fewer bytes than it offers fails the transfer instead. A text
    /// past the limit ends the transfer there, so that a server that keeps sending cannot fill the memory.
    static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* data) noexcept {
        auto& received = *static_cast<Received*>(data);
        if (count > received.limit - received.text.size()) {
            received.isTooLong = true;
            return 0;
        }
        try {
            received.text.append(bytes, count);
            return count;
        } catch (const std::exception&) {
            return 0;
        }
    }

    void Set(CURLoption option, auto value) { Check(curl_easy_setopt(_handle.get(), option, value)); }

    void Check(CURLcode result) const {
        if (result != CURLE_OK) Fail(curl_easy_strerror(result));
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw IoError(fmt::format("Cannot download {}: {}", _url, reason));
    }

    std::string _url;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), &curl_easy_cleanup};
};

}  // namespace

void Configure(Settings settings) {
    current = std::move(settings);
}

std::string ExportAddress(std::string_view sheetId, std::string_view gridId) {
    return SheetAddress(sheetId) + "/export?gid=" + PercentEncoded(gridId) + "&format=tsv";
}

std::string EditAddress(std::string_view sheetId, std::string_view gridId) {
    return SheetAddress(sheetId) + "/edit#gid=" + PercentEncoded(gridId);
}

std::string Download(const std::string& url) {
    return Transfer(url).Run();
}

}  // namespace Framework::SheetService
