#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "Engine/Types/Json.h"

/// Reads object descriptions and fills in the templates that they build on. Safe on any thread.
class TemplateDocuments {
public:
    explicit TemplateDocuments(std::filesystem::path assetFolder) : _assetFolder(std::move(assetFolder)) {}

    /// The expanded contents of a file of the asset folder, read once. Throws DataError or IoError.
    const Json& Read(const std::string& file);

    /// Lays the object over the template that its "template" member names, and does the same for its children. The
    /// template's file is left in the member kOrigin, so that a fault of the object can name it.
    Json Expand(Json object);

    static constexpr const char* kOrigin = "$template";

    static std::string TemplateFile(const std::string& name) { return "templates/" + name + ".json"; }

private:
    std::filesystem::path _assetFolder;
    std::recursive_mutex _mutex;
    std::map<std::string, Json> _documents;
    std::set<std::string> _beingRead;
};
