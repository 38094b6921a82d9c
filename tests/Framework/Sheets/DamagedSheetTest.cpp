/*
 * Feeds randomly damaged sheets to the reader and requires each to end as records or as a refusal
 * that says what is wrong. Vandal produces the texts, Read checks one conversion from text to JSON
 * to items, and the first test counts both outcomes. The second sends the texts through a local
 * HTTP server and Sync, and compares both cache files and the records with their state before the
 * call. The dice have a fixed seed, and a round that fails ends the loop.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Storage/Files.h"
#include "Engine/Types/ValueJson.h"
#include "Framework/Scripts/GooleSheetsConfigSO/GoogleSheetConfigSO.h"
#include "Framework/Sheets/LoopbackServer.h"
#include "Support/TemporaryFolder.h"

namespace Framework {
namespace {

BOOST_DEFINE_ENUM_CLASS(Rarity, Common, Rare)

/// A field of every kind that a cell can be read into.
struct Item {
    int id = 0;
    std::uint8_t level = 0;
    std::string name;
    float weight = 0;
    double price = 0;
    bool locked = false;
    Rarity rarity = Rarity::Common;
    Color tint;
    Vec2 size{};
    std::vector<int> slots;

    bool operator==(const Item&) const = default;
};

BOOST_DESCRIBE_STRUCT(Item, (), (id, level, name, weight, price, locked, rarity, tint, size, slots))

using Grid = std::vector<std::vector<std::string>>;

const Grid kSheet = {
    {"id", "level", "name", "weight", "price", "locked", "rarity", "tint", "size", "slots", "note"},
    {"1", "3", "Sword", "1.5", "9.99", "false", "Common", "#FF8000", "2", "", "sharp"},
    {"2", "255", "\"Axe\"", "2", "", "TRUE", "Rare", "#00FF0080", "1.5", "", ""},
    {"3", "", "Bow", "", "0", "", "1", "", "", "", "a \\ b"},
};

/// Damages a sheet's text: its shape (rows, columns, header), its cells, and now and then its bytes.
class Vandal {
public:
    std::string Damage() {
        Grid grid = kSheet;
        for (int change = Roll(3) + 1; change > 0; --change) Reshape(grid);
        std::string text = Join(grid);
        if (Roll(3) == 0) Scratch(text);
        return text;
    }

    /// Cuts or changes some bytes, or lets an odd text in.
    void Scratch(std::string& text) {
        // The position may equal the length, so an insertion can land at the end and a cut can
        // leave the text whole.
        const std::size_t at = Roll(text.size() + 1);
        switch (Roll(3)) {
            case 0: text.resize(at); break;
            case 1: text.insert(at, Odd()); break;
            default:
                // One to four bytes change. The check for an empty text is needed because Roll(0)
                // is 0, which would pick a byte that is not there.
                for (int flip = Roll(4); flip >= 0 && !text.empty(); --flip) {
                    text[Roll(text.size())] = static_cast<char>(Roll(256));
                }
        }
    }

private:
    void Reshape(Grid& grid) {
        // An earlier change may have removed every row; one empty row keeps grid[0] and row valid.
        if (grid.empty()) grid.emplace_back();
        // row refers into grid, so a case that adds or removes rows must not use it afterwards.
        auto& row = grid[Roll(grid.size())];
        switch (Roll(9)) {
            case 0: grid.erase(grid.begin()); break;
            case 1: row.resize(Roll(row.size() + 1)); break;
            case 2: row.resize(row.size() + Roll(3) + 1, Odd()); break;
            case 3:
                // Copies one header over another, which often names two columns alike and leads to
                // the ArgumentError that Read expects.
                if (!grid[0].empty()) grid[0][Roll(grid[0].size())] = Pick(grid[0]);
                break;
            // A row of the intact sheet, possibly its header, goes in before an existing row, once
            // or, in one case of four, 300 times.
            case 4: grid.insert(grid.begin() + Roll(grid.size()), Roll(4) == 0 ? 300 : 1, Pick(kSheet)); break;
            case 5: std::swap(row, grid[Roll(grid.size())]); break;
            case 6: grid.resize(Roll(2)); break;
            default:
                if (!row.empty()) row[Roll(row.size())] = Odd();
        }
    }

    std::string Join(const Grid& grid) {
        static const std::vector<std::string> kBreaks = {"\n", "\r\n", "\r"};
        std::string text;
        for (const auto& row : grid) {
            // Cells are joined without quoting, so an odd cell that holds a tab or a break can
            // shift the columns or split the row.
            for (std::size_t column = 0; column < row.size(); ++column) text += (column ? "\t" : "") + row[column];
            text += Pick(kBreaks);
        }
        if (Roll(2) == 0 && !text.empty()) text.pop_back();
        return text;
    }

    /// A cell, a line or a bit of one that a sheet should not hold: damaged UTF-8, numbers that fit no field, texts
    /// that look like some other value, quotes, breaks and very long runs.
    std::string Odd() {
        static const Json kOdd = ParseJson(R"(["", " ", "\t", "\n", "\r", "\r\n", "\"", "\"\"", "\"a\tb\"", "\"open",
            "\\", "\\u0000", "\u0000", "\u0001", "\u007f", "é", "\ufeff", "\u2028", "-0", "+-1", "+", "-", "1e999",
            "-1e999", "1e-400", "nan", "-inf", "0x1F", "1_000", "2147483648", "-9223372036854775809",
            "18446744073709551616", "256", "-1", "1.", ".5", "1,5", " 7 ", "true", "FALSE", "Rare", "rare", " Rare", "2",
            "#", "#FFF", "#GGGGGG", "#-FFFFF", "#FF8000FF00", "{}", "[1]", "null", "id", "name", "slots"])");
        static const std::vector<std::string> kNotUtf8 = {"\xff", "\xc3", "\xe2\x80", "\xed\xa0\x80"};
        static const std::vector<std::string> kLong = {std::string(20'000, '9'), std::string(70'000, 'x'),
                                                       std::string(5'000, '\t'), std::string(2'000, '\n')};
        switch (Roll(12)) {
            case 0: return Pick(kLong);
            case 1: return Pick(kNotUtf8);
            default: return kOdd[Roll(kOdd.size())];
        }
    }

    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[Roll(choices.size())];
    }

    std::size_t Roll(std::size_t sides) { return sides ? _dice() % sides : 0; }

    // Every choice draws from this one generator, so an extra Roll anywhere changes the damage
    // that follows.
    std::mt19937 _dice{11};
};

/// Reads the text as the sheet's records do. A damaged text gives records or a refusal that names what is wrong, and
/// never any other exception.
void Read(const std::string& text) {
    std::string json;
    try {
        json = GoogleSheetHelper::ConvertTSVTextToJsonListObject(text);
    } catch (const ArgumentError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("Two columns are named"));
        throw;
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("row "));
        throw;
    }
    const Json rows = ParseJson(json);
    for (const Json& row : rows) {
        // Empty cells are left out of the JSON, so a value that is present must be a string with
        // content.
        for (const auto& cell : row.items()) EXPECT_FALSE(cell.value().get_ref<const std::string&>().empty());
    }
    try {
        const std::vector<Item> items = GoogleSheetHelper::DeserializeJsonToList<Item>(json);
        EXPECT_EQ(items.size(), rows.size());
        for (std::size_t i = 0; i < std::min(items.size(), rows.size()); ++i) {
            // A missing name stands for an empty one. The header is row 1, so item 0 is row 2.
            EXPECT_EQ(items[i].name, rows[i].value("name", "")) << "row " << i + 2;
        }
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("row "));
        throw;
    }
}

TEST(DamagedSheet, IsReadOrRefusedByRowAndColumn) {
    Vandal vandal;
    int read = 0;
    int refused = 0;
    for (int round = 0; round < 1000 && !testing::Test::HasFailure(); ++round) {
        const std::string text = vandal.Damage();
        SCOPED_TRACE(ToText(Json(text.substr(0, 300))));
        try {
            Read(text);
            ++read;
        } catch (const DataError&) {
            ++refused;
        } catch (const ArgumentError&) {
            ++refused;
        }
    }
    // Without these floors a reader that refused everything, or accepted everything, would pass.
    EXPECT_GT(read, 200);
    EXPECT_GT(refused, 200);
}

struct ItemSheet : Attributes::GoogleSheetConfigSO<Item> {
    using GoogleSheetConfigSO::_datas;
    using GoogleSheetConfigSO::Sync;
};

BOOST_DESCRIBE_STRUCT(ItemSheet, (Attributes::GoogleSheetConfigSO<Item>), ())

bool Converts(const std::string& text) {
    try {
        GoogleSheetHelper::ConvertTSVTextToJsonListObject(text);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

std::string ReadIfPresent(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? Files::Read(file) : "";
}

/// How far a sync went.
enum class Kept { Nothing, Text, TextAndJson, Records };

/// The server's answers are damaged as well. A download that fails leaves the caches and the records; a text that
/// arrives is cached, and then its records are stored or refused whole.
TEST(DamagedSheet, ASyncKeepsAllOrNothingOfEachStep) {
    TemporaryFolder folder;
    const auto tsv = folder.Path() / "cache.tsv";
    const auto json = folder.Path() / "cache.json";
    ItemSheet sheet;
    ValueReader().Read(
        ValueOf(sheet),
        {{"sheetId", "s"}, {"gridId", "0"}, {"tsvCachePath", tsv.string()}, {"jsonCachePath", json.string()}});
    Vandal vandal;
    for (int round = 0; round < 60 && !testing::Test::HasFailure(); ++round) {
        const std::string body = vandal.Damage();
        // Every third reply, from round 0 on, is also damaged as a whole, headers included; every
        // seventh has status 500. Round 7 is whole with 500 and must keep nothing, round 8 is
        // whole with 200 and must keep at least the text.
        const bool isWhole = round % 3 > 0;
        std::string reply = LoopbackServer::Reply(round % 7 ? 200 : 500, body);
        if (!isWhole) vandal.Scratch(reply);
        SCOPED_TRACE(ToText(Json(reply.substr(0, 300))));
        LoopbackServer server({reply});
        SheetService::Configure({server.Address() + "/d/", std::chrono::seconds(2)});
        const std::vector<Item> records = sheet._datas;
        const std::string cached[] = {ReadIfPresent(tsv), ReadIfPresent(json)};
        Kept kept = Kept::Nothing;
        try {
            sheet.Sync();
            kept = Kept::Records;
        } catch (const IoError&) {
        } catch (const ArgumentError&) {
            // Columns named alike are refused while the text is converted, after it was cached and
            // before any JSON was.
            kept = Kept::Text;
        } catch (const DataError&) {
            // A cell that is not UTF-8 is refused as the text is converted, the others as the records are read.
            kept = Converts(ReadIfPresent(tsv)) ? Kept::TextAndJson : Kept::Text;
        }
        const std::string arrived = ReadIfPresent(tsv);
        if (isWhole) {
            EXPECT_EQ(kept == Kept::Nothing, round % 7 == 0);
        }
        // With a damaged reply the body that got through cannot be foretold, so arrived is
        // compared with itself; the next check still ties the JSON cache to it.
        EXPECT_EQ(arrived, kept == Kept::Nothing ? cached[0] : isWhole ? body : arrived);
        EXPECT_EQ(ReadIfPresent(json),
                  kept >= Kept::TextAndJson ? GoogleSheetHelper::ConvertTSVTextToJsonListObject(arrived) : cached[1]);
        if (kept != Kept::Records) {
            EXPECT_EQ(sheet._datas, records);
        }
    }
    // The setting outlives the test and would otherwise keep pointing at a server that is gone.
    SheetService::Configure({});
}

}  // namespace
}  // namespace Framework
