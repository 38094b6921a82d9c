#include "Engine/Storage/Preferences.h"

#include <optional>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Types/TypeOf.h"
#include "Engine/Types/ValueJson.h"

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) return;
    try {
        Load();
    } catch (const std::runtime_error& error) {
        _values.clear();
        Files::SetAside(_file, error.what());
    }
}

namespace {

constexpr std::size_t kLargestFile = 8 << 20;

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

// A value that cannot be stored costs its own key only. The file as it was is kept beside it, and the next save
// writes the rest without that key.
void Preferences::Load() {
    const Json document = ParseJson(Files::Read(_file, kLargestFile));
    if (!document.is_object()) throw DataError("expected an object");
    std::vector<std::string> dropped;
    for (const auto& member : document.items()) {
        if (auto value = Storable(member.value())) {
            _values[member.key()] = std::move(*value);
        } else {
            dropped.push_back(member.key());
        }
    }
    if (dropped.empty()) return;
    _changed = true;
    Files::CopyAside(_file, fmt::format("left out, as neither a text nor an integer: {}", fmt::join(dropped, ", ")));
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

void Preferences::Set(const std::string& key, Stored value) {
    const auto [entry, added] = _values.try_emplace(key);
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteAll() {
    _values.clear();
    _changed = true;
}

void Preferences::SetAside(const std::string& key, std::string_view reason) {
    auto entry = _values.extract(key);
    if (!entry) return;
    std::string aside = key + ".damaged";
    for (int number = 2; HasKey(aside); ++number) aside = fmt::format("{}.damaged{}", key, number);
    Set(aside, std::move(entry.mapped()));
    Log::Error(fmt::format("The preference {} cannot be read ({}); it is kept as {}", key, reason, aside));
}

void Preferences::Save() {
    if (!_changed) return;
    Json document = Json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    try {
        Files::WriteAtomically(_file, ToText(document));
        _changed = false;
    } catch (const IoError& error) {
        Log::Error(error.what());
    }
}
