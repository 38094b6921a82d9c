#include "Sdk/Local/LocalSettings.h"

#include <algorithm>

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime/App.h"

namespace {

constexpr char kFileName[] = "local_services.json";

using TypeTest = bool (Json::*)() const noexcept;

Json ReadIfPresent(const std::filesystem::path& file) {
    try {
        if (!std::filesystem::exists(file)) return Json::object();
        Json settings = ReadJsonFile(file);
        if (!settings.is_object()) throw DataError(file.string() + ": expected an object");
        return settings;
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("Ignoring ") + error.what());
        return Json::object();
    }
}

const Json* Find(const Json& file, const std::string& key, TypeTest hasType) {
    std::string path = "/" + key;
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer(path);
    if (!file.contains(pointer)) return nullptr;
    if ((file.at(pointer).*hasType)()) return &file.at(pointer);
    Log::Warning("Ignoring " + key + " in " + kFileName + ": it has the wrong type");
    return nullptr;
}

template <class T>
T LastGiven(const std::array<Json, 2>& files, const std::string& key, TypeTest hasType, T value) {
    for (const Json& file : files) {
        if (const Json* given = Find(file, key, hasType)) value = given->get<T>();
    }
    return value;
}

}  // namespace

LocalSettings::LocalSettings()
    : _files{ReadIfPresent(Resources::Current().Folders().source / kFileName),
             ReadIfPresent(App::DataPath() / kFileName)} {}

bool LocalSettings::GetBool(const std::string& key, bool fallback) const {
    return LastGiven(_files, key, &Json::is_boolean, fallback);
}

double LocalSettings::GetNumber(const std::string& key, double fallback) const {
    return LastGiven(_files, key, &Json::is_number, fallback);
}

std::string LocalSettings::GetText(const std::string& key, const std::string& fallback) const {
    return LastGiven(_files, key, &Json::is_string, fallback);
}

Json LocalSettings::GetObject(const std::string& key) const {
    Json merged = Json::object();
    for (const Json& file : _files) {
        if (const Json* given = Find(file, key, &Json::is_object)) merged.update(*given);
    }
    return merged;
}
