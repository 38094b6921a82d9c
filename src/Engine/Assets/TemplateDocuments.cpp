/*
 * Merges JSON objects with the templates they name. Expand() first marks which file writes which
 * fields, then ExpandTemplates() takes the template from Read() and lays the object over it.
 * Read() expands its own file the same way, so the calls recurse until no template is named, and
 * the cache holds only finished documents.
 */
#include "Engine/Assets/TemplateDocuments.h"

#include "Engine/Core/Errors.h"

namespace {

// A null stays in the result, where it tells the builder to leave a child or a component out.
void Overlay(Json& base, const Json& overrides) {
    // Objects merge member by member; anything else, arrays included, is replaced whole. {"x": 1,
    // "y": 2} overlaid with {"x": 5} gives {"x": 5, "y": 2}.
    if (!base.is_object() || !overrides.is_object()) {
        base = overrides;
        return;
    }
    for (const auto& member : overrides.items()) Overlay(base[member.key()], member.value());
}

Json Mirror(const Json& value, const Json& writer) {
    if (!value.is_object()) return writer;
    Json mirror = Json::object();
    for (const auto& member : value.items()) mirror[member.key()] = Mirror(member.value(), writer);
    return mirror;
}

/// Notes beside each object of a file which values the file writes there, before they are laid over a template's.
void MarkWriters(Json& object, const std::string& file, int levels) {
    if (!object.is_object()) return;
    object.erase(TemplateDocuments::kWriters);
    Json writers = Json::object();
    for (auto& member : object.items()) {
        if (member.key() == "children" && member.value().is_object()) {
            for (auto& child : member.value().items()) MarkWriters(child.value(), file, levels + 1);
        } else if (member.value().is_object() && !member.key().starts_with('$')) {
            // In a grandchild of the file's root, levels is 2, so each leaf of the mirror becomes
            // [2, file].
            writers[member.key()] = Mirror(member.value(), Json::array({levels, file}));
        }
    }
    if (!writers.empty()) object[TemplateDocuments::kWriters] = std::move(writers);
}

}  // namespace

const Json& TemplateDocuments::Read(const std::string& file) {
    const std::scoped_lock lock(_mutex);
    if (const auto known = _documents.find(file); known != _documents.end()) return known->second;
    Json document = ReadJsonFile(_assetFolder / file);
    // The recursive mutex admits nested reads on the same thread only, so a name already in the
    // set means that the file was reached through its own templates.
    if (!_beingRead.insert(file).second) throw DataError(file + " contains itself");
    try {
        document = Expand(std::move(document), file);
    } catch (const std::runtime_error& error) {
        _beingRead.erase(file);
        throw DataError(file + ": " + error.what());
    }
    _beingRead.erase(file);
    return _documents[file] = std::move(document);
}

Json TemplateDocuments::Expand(Json object, const std::string& file) {
    // Marking has to come first: after the merge, the template's fields would be marked as this
    // file's.
    MarkWriters(object, file, 0);
    return ExpandTemplates(std::move(object));
}

Json TemplateDocuments::ExpandTemplates(Json object) {
    if (!object.is_object()) return object;
    if (const auto name = object.find("template"); name != object.end()) {
        if (!name->is_string()) throw DataError("field template: expected a text");
        const std::string file = TemplateFile(*name);
        // A copy, so that the overlay leaves the cached template unchanged.
        Json base = Read(file);
        object.erase(name);
        Overlay(base, object);
        object = std::move(base);
        // Replaces the origin that a deeper template left in the base: the nearest one counts.
        object[kOrigin] = file;
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_object()) {
        for (const auto& child : children->items()) {
            DataError::At("object " + child.key(), [&] { child.value() = ExpandTemplates(std::move(child.value())); });
        }
    }
    return object;
}
