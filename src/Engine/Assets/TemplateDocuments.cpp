#include "Engine/Assets/TemplateDocuments.h"

#include "Engine/Core/Errors.h"

namespace {

// A null stays in the result, where it tells the builder to leave a child or a component out.
void Overlay(Json& base, const Json& overrides) {
    if (!base.is_object() || !overrides.is_object()) {
        base = overrides;
        return;
    }
    for (const auto& member : overrides.items()) Overlay(base[member.key()], member.value());
}

}  // namespace

const Json& TemplateDocuments::Read(const std::string& file) {
    const std::scoped_lock lock(_mutex);
    if (const auto known = _documents.find(file); known != _documents.end()) return known->second;
    Json document = ReadJsonFile(_assetFolder / file);
    if (!_beingRead.insert(file).second) throw DataError(file + " contains itself");
    try {
        document = Expand(std::move(document));
    } catch (const std::runtime_error& error) {
        _beingRead.erase(file);
        throw DataError(file + ": " + error.what());
    }
    _beingRead.erase(file);
    return _documents[file] = std::move(document);
}

Json TemplateDocuments::Expand(Json object) {
    if (!object.is_object()) return object;
    if (const auto name = object.find("template"); name != object.end()) {
        if (!name->is_string()) throw DataError("field template: expected a text");
        const std::string file = TemplateFile(*name);
        Json base = Read(file);
        object.erase(name);
        Overlay(base, object);
        object = std::move(base);
        object[kOrigin] = file;
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_object()) {
        for (const auto& child : children->items()) {
            DataError::At("object " + child.key(), [&] { child.value() = Expand(std::move(child.value())); });
        }
    }
    return object;
}
