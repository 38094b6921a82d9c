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
    /// template's file is left in the member kOrigin, so that a fault of the object can name it. `file` is the one that
    /// the object comes from, if any.
    Json Expand(Json object, const std::string& file = "");

    static constexpr const char* kOrigin = "$template";
    /// Beside the members of an object that set fields, a mirror of them, with [levels, file] in place of each value:
    /// the file that wrote it, and how many levels above this object stands the object that this file builds. A name
    /// in a file means an object of what that file builds, and this is where its search ends.
    static constexpr const char* kWriters = "$writers";

    static std::string TemplateFile(const std::string& name) { return "templates/" + name + ".json"; }

private:
    Json ExpandTemplates(Json object);

    std::filesystem::path _assetFolder;
    std::recursive_mutex _mutex;
    std::map<std::string, Json> _documents;
    std::set<std::string> _beingRead;
};
