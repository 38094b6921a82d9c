#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "Engine/Core/Ambient.h"

/// Integers and texts by key, kept as one flat JSON object. Changes reach the file at Save, on pause and at quit.
class Preferences : public Ambient<Preferences> {
public:
    /// A file that cannot be read is set aside, and the preferences start empty. A value that they cannot hold costs
    /// its own key only, and a copy of the file is kept aside; the file is not replaced before that copy is made.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    /// A missing key, or one that holds the other type, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    /// A value that would take the file past the size that is read back is refused, and the key keeps what it held.
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Moves a damaged value to a free key beside its own, where it can be recovered by hand, and logs why. Where that
    /// key would take the file past its size, the value stays and the whole file is kept aside instead.
    void SetAside(const std::string& key, std::string_view reason);

    /// Writes the changes, and tells whether the file holds them all. A failure is logged, leaves the earlier file
    /// whole and is tried again by the next call.
    bool Save();

private:
    using Stored = std::variant<int, std::string>;

    void Load();
    /// Copies the file aside now, or before it is next replaced. What it tells of the file follows its name in the log.
    void KeepFileAside(std::string what);
    bool CopiedAside();
    void Set(const std::string& key, Stored value);

    template <class T>
    T Get(const std::string& key, const T& fallback) const;

    std::filesystem::path _file;
    std::map<std::string, Stored> _values;
    std::size_t _bytes = 2;  // Of the file that Save would write: "{}" and the entries.
    /// Why the file still needs its copy aside.
    std::optional<std::string> _uncopied;
    bool _changed = false;
};
