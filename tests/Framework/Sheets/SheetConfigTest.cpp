/*
 * Tests the way from a shared sheet to typed records: TSV text becomes a JSON array of string
 * cells, the array is read into Weapon records, and Sync does both after a download and keeps each
 * text in a cache file. The first tests call the two conversions directly. The SheetSync fixture
 * runs the whole way against a loopback server that answers its requests with prepared replies in
 * order. The settings of SheetService are shared by the whole process, so Serve replaces them for
 * a test and the fixture's destructor puts the defaults back.
 */
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Engine/Storage/Files.h"
#include "Engine/Types/RecordJson.h"
#include "Framework/Scripts/GooleSheetsConfigSO/GoogleSheetConfigSO.h"
#include "Framework/Sheets/LoopbackServer.h"
#include "Support/TemporaryFolder.h"

namespace Framework {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Rarity, Common, Rare)

struct Weapon {
    // The default shows up in a record whose cell is empty: the second row of
    // CellsAreConvertedToTheirFields leaves the id out and gets -1.
    int id = -1;
    std::string name;
    float weight = 0;
    bool locked = false;
    Rarity rarity = Rarity::Common;

    // Compares the floats exactly, so expected weights must be numbers that a float holds exactly,
    // such as 15 and -2.
    bool operator==(const Weapon&) const = default;
};

BOOST_DESCRIBE_STRUCT(Weapon, (), (id, name, weight, locked, rarity))

std::vector<Weapon> ReadWeapons(std::string_view tsv) {
    return GoogleSheetHelper::DeserializeJsonToList<Weapon>(GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv));
}

TEST(SheetText, BecomesAnArrayOfTheCellsThatAreNotEmpty) {
    // CR, LF and CRLF each end a line, so "\n\r" encloses an empty row, which stays as {}, while
    // an end after the last row adds none. A cell beyond the header's columns is dropped, and two
    // columns may share a name as long as a row fills only one of them.
    const std::map<std::string, std::string> cases = {
        {"", "[]"},
        {"id\tname", "[]"},
        {"name\tid\nSword\t1\n\t2\n", R"([{"name":"Sword","id":"1"},{"id":"2"}])"},
        {"a\r\n1\r2\n\r3\r\n", R"([{"a":"1"},{"a":"2"},{},{"a":"3"}])"},
        {"a\tb\n1\n\t\n1\t2\t3", R"([{"a":"1"},{},{"a":"1","b":"2"}])"},
        {"a\ta\n\t2", R"([{"a":"2"}])"},
        {"\"\n\\é\x01", R"([{"\"":"\\é\u0001"}])"},
    };
    for (const auto& [tsv, json] : cases) EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv), json);
}

TEST(SheetText, CellsAreConvertedToTheirFields) {
    // Numbers may have spaces around them and leading zeros, but text keeps its spaces. TRUE is
    // read whatever its case, an enumerator by name or by number, and a column without a field is
    // ignored.
    EXPECT_THAT(ReadWeapons("id\tname\tweight\tlocked\trarity\tnote\n"
                            " 07\t 12 \t1.5e1\tTRUE\tRare\tskipped\n"
                            "\t\"\\\t-2\tfalse\t1\n"),
                ElementsAre(Weapon{7, " 12 ", 15, true, Rarity::Rare}, Weapon{-1, "\"\\", -2, false, Rarity::Rare}));
}

TEST(SheetText, ACellThatDoesNotSuitItsFieldIsNamed) {
    // 3000000000 is a whole number but exceeds the 2147483647 that a 32-bit int holds.
    const std::pair<std::string, std::string> cases[] = {{"id", "1.5"},     {"id", "3000000000"}, {"weight", "1,5"},
                                                         {"weight", "nan"}, {"locked", "yes"},    {"rarity", "Epic"}};
    for (const auto& [column, cell] : cases) {
        // Rows count from 1 with the header as the first, so the bad cell is in row 3. The row
        // before it ends early, which is no error.
        const std::string tsv = fmt::format("name\t{}\nfine\nwrong\t{}", column, cell);
        EXPECT_THAT([&] { ReadWeapons(tsv); }, ThrowsMessage<DataError>(StartsWith("row 3, column " + column))) << cell;
    }
}

TEST(SheetText, ACellThatIsNotUtf8IsNamed) {
    // In turn: a byte that UTF-8 never uses, a sequence cut short, an encoded surrogate, and a
    // lead byte without its continuation. The last is in the header, so the column is told by
    // number, having no readable name.
    const std::pair<std::string, std::string> cases[] = {
        {"id\tname\n1\tSw\xfford", "row 2, column name"},
        {"id\tname\n1\n2\t\xe2\x80", "row 3, column name"},
        {"a\n\xed\xa0\x80", "row 2, column a"},
        {"id\tna\xc3me\n1\t2", "row 1, column 2"},
    };
    for (const auto& [tsv, place] : cases) {
        EXPECT_THAT([&] { GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv); },
                    ThrowsMessage<DataError>(StartsWith(place)))
            << place;
    }
}

TEST(SheetRecords, ADictionaryIsStoredAsItsPairs) {
    EXPECT_EQ(RecordJson::Write(DictionaryWrapper(GoogleSheetHelper::Row{{"b", "1"}, {"a", "2"}})),
              R"({"Items":[{"Key":"b","Value":"1"},{"Key":"a","Value":"2"}]})");
}

// The using declarations make the inherited records and Sync public, so that the tests can reach
// them.
struct WeaponSheet : Attributes::GoogleSheetConfigSO<Weapon> {
    using GoogleSheetConfigSO::_datas;
    using GoogleSheetConfigSO::Sync;
};

BOOST_DESCRIBE_STRUCT(WeaponSheet, (Attributes::GoogleSheetConfigSO<Weapon>), ())

class SheetSync : public testing::Test {
protected:
    // Both ids hold characters with a meaning in an address, so the tests see whether they are
    // percent-encoded.
    SheetSync() { Set({{"sheetId", "a/b?"}, {"gridId", "7&x"}, {"tsvCachePath", tsv}, {"jsonCachePath", json}}); }
    ~SheetSync() override { SheetService::Configure({}); }

    void Set(const Json& fields) { ValueReader().Read(ValueOf(sheet), fields); }

    void Serve(std::vector<std::string> replies, SheetService::Settings settings = {}) {
        // emplace ends the server of an earlier call before it starts the next. The prefix is set
        // last, so it replaces any that the caller passed.
        settings.addressPrefix = server.emplace(std::move(replies)).Address() + "/d/";
        SheetService::Configure(settings);
    }

    static std::string Ok(const std::string& body) { return LoopbackServer::Reply(200, body); }
    static std::string MovedTo(const std::string& url) {
        return LoopbackServer::Reply(307, "", "Location: " + url + "\r\n");
    }

    // Stands before tsv and json because members are initialised in the order of their declaration
    // and both paths are built from it.
    TemporaryFolder folder;
    std::filesystem::path tsv = folder.Path() / "cache.tsv";
    std::filesystem::path json = folder.Path() / "cache.json";
    std::optional<LoopbackServer> server;
    WeaponSheet sheet;
};

TEST_F(SheetSync, DownloadsThroughARedirectAndFillsTheCaches) {
    Serve({MovedTo("/file"), Ok("id\n4\n")});
    sheet.Sync();
    EXPECT_THAT(server->Stop(),
                ElementsAre("GET /d/a%2Fb%3F/export?gid=7%26x&format=tsv HTTP/1.1", "GET /file HTTP/1.1"));
    EXPECT_THAT(sheet._datas, ElementsAre(Field(&Weapon::id, 4)));
    // The text is cached byte for byte, and the JSON still holds the id as a string; it becomes a
    // number only in the record.
    EXPECT_EQ(Files::Read(tsv), "id\n4\n");
    EXPECT_EQ(Files::Read(json), R"([{"id":"4"}])");
}

TEST_F(SheetSync, AtRunTimeItWritesNoCacheAndCallsBackAfterTheRecordsAreStored) {
    Serve({Ok("id\n4\n5")});
    std::size_t countInCallback = 0;
    sheet.SyncRuntime([&] { countInCallback = sheet._datas.size(); });
    // The count is already 2 when SyncRuntime returns, so the callback has run by then, with the
    // records in place.
    EXPECT_EQ(countInCallback, 2u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SheetSync, AFailedDownloadLeavesTheCachesAndTheRecords) {
    const std::string localFile = "file://" + folder.Write("local/export", "id\n9").string();
    // Without its last two bytes the body is "id\n5", which still reads as a sheet, so nothing in
    // the text itself shows the cut.
    const std::string whole = Ok("id\n5\n6");
    // Each Sync takes one reply: the first fills the caches with 4, and the other three fail in
    // the order of the loop below.
    Serve({Ok("id\n4"), LoopbackServer::Reply(404, "id\n5"), whole.substr(0, whole.size() - 2), MovedTo(localFile)});
    sheet.Sync();
    for (const char* failure : {"error status", "cut short", "sent to a file"}) {
        EXPECT_THROW(sheet.Sync(), IoError) << failure;
    }
    // The prefix still points at the stopped server, so the next Sync finds nobody listening.
    server->Stop();
    EXPECT_THROW(sheet.Sync(), IoError) << "no connection";
    // A server without replies leaves the request open until the time limit of 50 ms ends it.
    Serve({}, {.timeLimit = 50ms});
    EXPECT_THROW(sheet.Sync(), IoError) << "no answer";
    EXPECT_THAT([&] { SheetService::Download(localFile); }, ThrowsMessage<IoError>(testing::HasSubstr("protocol")));

    EXPECT_THAT(sheet._datas, ElementsAre(Field(&Weapon::id, 4)));
    EXPECT_EQ(Files::Read(tsv), "id\n4");
    EXPECT_EQ(Files::Read(json), R"([{"id":"4"}])");
}

TEST_F(SheetSync, RefusesATextPastTheSizeLimit) {
    // The limit itself is allowed: 1000 bytes pass and 1001 do not.
    Serve({Ok(std::string(1000, 'x')), Ok(std::string(1001, 'x'))},
          {.timeLimit = std::chrono::seconds(2), .sizeLimit = 1000});
    const std::string address = server->Address() + "/sheet";
    EXPECT_EQ(SheetService::Download(address).size(), 1000u);
    EXPECT_THAT([&] { SheetService::Download(address); },
                ThrowsMessage<IoError>(testing::HasSubstr("longer than 1000 bytes")));
}

TEST_F(SheetSync, TwoFilledColumnsOfOneNameFailAfterTheTextIsCached) {
    // Both id cells are filled in one row, so the conversion throws. By then the TSV is written,
    // and the JSON not yet.
    Serve({Ok("id\tid\n1\t2")});
    EXPECT_THROW(sheet.Sync(), ArgumentError);
    EXPECT_TRUE(std::filesystem::exists(tsv));
    EXPECT_FALSE(std::filesystem::exists(json));
}

TEST_F(SheetSync, OpensOnlyAddressesUnderThePrefix) {
    // The object is not handed to anyone: that it exists is enough for OpenSheet to reach it.
    struct Browser : DeviceBridge {
        std::vector<std::string> opened;
        void ShowToast(const std::string&) override {}
        void StartIntent(const std::string&) override {}
        void OpenAddress(const std::string& address) override { opened.push_back(address); }
    } browser;
    SheetService::Configure({.addressPrefix = ""});
    EXPECT_THROW(sheet.OpenSheet(), OperationError);
    SheetService::Configure({"https://sheets.example/d/"});
    sheet.OpenSheet();
    // Percent-encoding leaves dots alone, so ".." would otherwise lead out of the prefix.
    for (const char* sheetId : {"", ".."}) {
        Set({{"sheetId", sheetId}});
        EXPECT_THROW(sheet.OpenSheet(), ArgumentError) << sheetId;
    }
    // A single entry also shows that the refused calls opened nothing.
    EXPECT_THAT(browser.opened, ElementsAre("https://sheets.example/d/a%2Fb%3F/edit#gid=7%26x"));
}

}  // namespace
}  // namespace Framework
