#include "Sdk/Local/StringTables.h"

#include "Engine/Types/Json.h"

namespace {

template <class Contents>
Contents ReadAs(const std::filesystem::path& file) {
    try {
        return ReadJsonFile(file).get<Contents>();
    } catch (const Json::exception& error) {
        throw DataError(file.string() + ": " + error.what());
    }
}

}  // namespace

StringTables::StringTables(std::filesystem::path folder)
    : _folder(std::move(folder)), _locales(ReadAs<std::vector<std::string>>(_folder / "locales.json")) {
    SelectLocale(0);
}

void StringTables::SelectLocale(int index) {
    if (index < 0 || index >= std::ssize(_locales)) throw IndexError("There is no language " + std::to_string(index));
    if (_locales[index] == _selected) return;
    _labels = ReadAs<decltype(_labels)>(_folder / (_locales[index] + ".json"));
    _selected = _locales[index];
    LocaleChanged.Raise();
}

const std::string& StringTables::Translate(const std::string& key) const {
    const auto found = _labels.find(key);
    if (found == _labels.end()) throw DataError("The language " + _selected + " has no label " + key);
    return found->second;
}
