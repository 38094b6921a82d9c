/*
 * Answers typed lookups from two JSON objects that are read once, at construction, and held in
 * `_files` with the shipped one first. A lookup goes through both in that order and lets a later
 * hit replace an earlier one, so the player's file wins key by key, and the fallback is left only
 * where neither has a value of the right type. The two files fail differently: a faulty shipped
 * one stops the game, while a faulty one of the player's counts as an empty object.
 */
#include "Sdk/Local/LocalSettings.h"

#include <algorithm>

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime/App.h"
#include "Engine/Storage/Files.h"

namespace {

constexpr char kFileName[] = "local_services.json";

using TypeTest = bool (Json::*)() const noexcept;

Json ReadObject(const std::filesystem::path& file) {
    Json settings = ReadJsonFile(file);
    if (!settings.is_object()) throw DataError(file.string() + ": expected an object");
    return settings;
}

/// The installed file is part of the game, which cannot go on without it.
Json ReadInstalled(const std::filesystem::path& file) {
    try {
        return ReadObject(file);
    } catch (const std::runtime_error& error) {
        App::Stop(error.what());
        return Json::object();
    }
}

/// The player's file: one that cannot be read, or is too large to, is set aside; faulty settings are ignored.
Json ReadOwn(const std::filesystem::path& file) {
    try {
        // `symlink_status` does not follow links, so a link whose target is missing still goes on
        // to be read and does not pass for an absent file.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file))) return Json::object();
        return ReadObject(file);
    } catch (const IoError& error) {
        Files::SetAside(file, error.what());
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("Ignoring ") + error.what());
    }
    return Json::object();
}

const Json* Find(const Json& file, const std::string& key, TypeTest hasType) {
    // "ads.fill" becomes the pointer "/ads/fill": each dot steps into a nested object, so a member
    // with a dot in its own name cannot be reached.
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
    // There is no early exit, as the last valid value wins. With 0.5 shipped and 0.8 in the
    // player's file the result is 0.8; with a text in the player's file, `Find` gives nothing and
    // 0.5 stays.
    for (const Json& file : files) {
        if (const Json* given = Find(file, key, hasType)) value = given->get<T>();
    }
    return value;
}

}  // namespace

LocalSettings::LocalSettings()
    : _files{ReadInstalled(Resources::Current().Folders().source / kFileName), ReadOwn(App::DataPath() / kFileName)} {}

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
        // The merge is one level deep: {"a": 1, "b": {"c": 2}} updated with {"b": {"d": 3}} gives
        // {"a": 1, "b": {"d": 3}}.
        if (const Json* given = Find(file, key, &Json::is_object)) merged.update(*given);
    }
    return merged;
}
