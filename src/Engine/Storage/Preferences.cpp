#include "Engine/Storage/Preferences.h"

#include <fmt/core.h>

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

void Preferences::Load() {
    const Json document = ParseJson(Files::Read(_file));
    if (!document.is_object()) throw DataError("expected an object");
    for (const auto& member : document.items()) {
        if (member.value().is_string()) {
            _values[member.key()] = member.value().get<std::string>();
        } else {
            ValueReader().Read(ValueOf(_values[member.key()].emplace<int>()), member.value());
        }
    }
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
