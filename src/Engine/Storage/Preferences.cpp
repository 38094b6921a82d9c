#include "Engine/Storage/Preferences.h"

#include <optional>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Types/TypeOf.h"
#include "Engine/Types/ValueJson.h"

namespace {

constexpr std::size_t kLargestFile = 8 << 20;
constexpr std::size_t kEmptyObject = 2;
constexpr std::size_t kKeyShown = 64;

/// What an entry adds to the file: its key, a colon, its value and a comma.
std::size_t EntryBytes(const std::string& key, const std::variant<int, std::string>& value) {
    return ToText(key).size() + std::visit([](const auto& held) { return ToText(held).size(); }, value) + 2;
}

std::string Shown(const std::string& key) {
    return key.size() > kKeyShown ? fmt::format("{}...", std::string_view(key).substr(0, kKeyShown)) : key;
}

/// A text, or an integer that fits in an int, read as any described int is.
std::optional<std::variant<int, std::string>> Storable(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    int number = 0;
    try {
        ValueReader().Read(ValueOf(number), value);
    } catch (const DataError&) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) return;
    try {
        Load();
    } catch (const std::runtime_error& error) {
        _values.clear();
        _bytes = kEmptyObject;
        Files::SetAside(_file, error.what());
    }
}

// A value that cannot be stored costs its own key only. The file as it was is kept beside it, and the next save
// writes the rest without that key; until the copy is made, the file is that key's only copy, and no save replaces it.
void Preferences::Load() {
    const Json document = ParseJson(Files::Read(_file, kLargestFile));
    if (!document.is_object()) throw DataError("expected an object");
    std::vector<std::string> dropped;
    for (const auto& member : document.items()) {
        if (auto value = Storable(member.value())) {
            _bytes += EntryBytes(member.key(), *value);
            _values[member.key()] = std::move(*value);
        } else {
            dropped.push_back(member.key());
        }
    }
    if (dropped.empty()) return;
    _changed = true;
    KeepFileAside(
        fmt::format("is read in part (left out, as neither a text nor an integer: {})", fmt::join(dropped, ", ")));
}

bool Preferences::CopiedAside() {
    if (_uncopied && Files::CopyAside(_file, *_uncopied)) _uncopied.reset();
    return !_uncopied;
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

// The file is read only up to a size, so nothing may take it past that size.
void Preferences::Set(const std::string& key, Stored value) {
    const auto found = _values.find(key);
    const std::size_t replaced = found == _values.end() ? 0 : EntryBytes(key, found->second);
    const std::size_t bytes = _bytes - replaced + EntryBytes(key, value);
    if (bytes > kLargestFile) {
        Log::Error(fmt::format("The preference {} is not stored: the preferences would pass {} bytes", Shown(key),
                               kLargestFile));
        return;
    }
    _bytes = bytes;
    const auto [entry, added] = _values.try_emplace(key);
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _bytes -= EntryBytes(key, found->second);
    _values.erase(found);
    _changed = true;
}

void Preferences::DeleteAll() {
    _values.clear();
    _bytes = kEmptyObject;
    _changed = true;
}

// Where the store has no room for the longer key, the value stays, and the whole file is kept aside before any save
// can replace it.
void Preferences::SetAside(const std::string& key, std::string_view reason) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    std::string aside = key + ".damaged";
    for (int number = 2; HasKey(aside); ++number) aside = fmt::format("{}.damaged{}", key, number);
    const std::size_t bytes = _bytes - EntryBytes(key, found->second) + EntryBytes(aside, found->second);
    if (bytes > kLargestFile) {
        KeepFileAside(
            fmt::format("keeps the preference {}, which cannot be read ({}), under its own key, as there is no "
                        "room to keep it as {}",
                        Shown(key), reason, Shown(aside)));
        return;
    }
    _bytes = bytes;
    _values[aside] = std::move(found->second);
    _values.erase(found);
    _changed = true;
    Log::Error(
        fmt::format("The preference {} cannot be read ({}); it is kept as {}", Shown(key), reason, Shown(aside)));
}

void Preferences::KeepFileAside(std::string what) {
    _uncopied = _uncopied ? fmt::format("{}, and {}", *_uncopied, what) : std::move(what);
    CopiedAside();
}

bool Preferences::Save() {
    if (!_changed) return true;
    if (!CopiedAside()) return false;
    Json document = Json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    try {
        Files::WriteAtomically(_file, ToText(document));
        _changed = false;
    } catch (const IoError& error) {
        Log::Error(error.what());
    }
    return !_changed;
}
