/*
 * Reads the language codes once, at construction, and keeps only the selected language's labels
 * for `Translate`. `SelectLocale` swaps those labels and raises `LocaleChanged`, while
 * `LanguageWithout` uses a separate cache of all the tables. They are all read through
 * `ReadInstalled`, so a failure stops the game and still reaches the caller as an exception.
 */
#include "Sdk/Local/StringTables.h"

#include "Engine/Runtime/App.h"
#include "Engine/Types/Json.h"

namespace {

template <class Contents>
Contents ReadAs(const std::filesystem::path& file) {
    try {
        return ReadJsonFile(file).get<Contents>();
    } catch (const Json::exception& error) {
        // The JSON library's exceptions do not derive from `std::runtime_error`, so without this
        // conversion they would slip past the handler in `ReadInstalled`.
        throw DataError(file.string() + ": " + error.what());
    }
}

/// The tables are installed with the game, so the run cannot go on without one, even where a caller contains the
/// error.
template <class Contents>
Contents ReadInstalled(const std::filesystem::path& file) {
    try {
        return ReadAs<Contents>(file);
    } catch (const std::runtime_error& error) {
        App::Stop(error.what());
        throw;
    }
}

}  // namespace

StringTables::StringTables(std::filesystem::path folder)
    : _folder(std::move(folder)), _locales(ReadInstalled<std::vector<std::string>>(_folder / "locales.json")) {
    // An empty list of codes ends here with an IndexError, so a constructed object has a selected
    // language.
    SelectLocale(0);
}

void StringTables::SelectLocale(int index) {
    if (index < 0 || index >= std::ssize(_locales)) throw IndexError("There is no language " + std::to_string(index));
    if (_locales[index] == _selected) return;
    // The labels are read before `_selected` changes: if the read throws, the old language stays
    // whole. The event comes last, because its listeners call `Translate` and must get the new
    // labels.
    _labels = ReadInstalled<Labels>(_folder / (_locales[index] + ".json"));
    _selected = _locales[index];
    LocaleChanged.Raise();
}

const std::string& StringTables::Translate(const std::string& key) const {
    const auto found = _labels.find(key);
    if (found == _labels.end()) throw DataError("The language " + _selected + " has no label " + key);
    return found->second;
}

std::optional<std::string> StringTables::LanguageWithout(const std::string& key) const {
    const std::vector<Labels>& all = AllLabels();
    for (std::size_t language = 0; language < all.size(); ++language) {
        if (!all[language].contains(key)) return _locales[language];
    }
    return std::nullopt;
}

const std::vector<StringTables::Labels>& StringTables::AllLabels() const {
    if (!_allLabels.empty()) return _allLabels;
    std::vector<Labels> all;
    for (const std::string& locale : _locales) all.push_back(ReadInstalled<Labels>(_folder / (locale + ".json")));
    // The cache is filled only after every table has been read, so a failure halfway leaves it
    // empty and the next call starts over.
    return _allLabels = std::move(all);
}
