#pragma once

#include <array>
#include <string>

#include "Engine/Types/Json.h"

/// How the local SDKs behave: "local_services.json" of the assets, overridden key by key by the one in the data folder.
/// A key is a path such as "ads.fill". A damaged file, or a value of the wrong type, is logged and passed over.
class LocalSettings {
public:
    LocalSettings();

    bool GetBool(const std::string& key, bool fallback) const;
    double GetNumber(const std::string& key, double fallback) const;
    std::string GetText(const std::string& key, const std::string& fallback) const;
    /// The members of the shipped object, with those of the overriding one laid over them.
    Json GetObject(const std::string& key) const;

private:
    /// The shipped file, then the overriding one.
    std::array<Json, 2> _files;
};
