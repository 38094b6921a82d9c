#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Scene/SceneObject.h"

class Renderer;
class TemplateDocuments;

struct AssetFolders {
    std::filesystem::path source;  ///< scenes/, templates/ and data/, as JSON.
    std::filesystem::path baked;   ///< pictures/ and sounds/.
};

/// Loads assets and templates by path, each once, and keeps them for the run. A missing or faulty one throws DataError
/// or IoError, and is noted as well: the files are installed with the game, so the run cannot go on without one, even
/// where a caller contains the error.
class Resources : public Ambient<Resources> {
public:
    Resources(AssetFolders folders, Renderer& renderer);
    ~Resources();

    const AssetFolders& Folders() const { return _folders; }

    /// A Sprite comes from pictures/, an AudioClip from sounds/ and any other class from data/.
    template <class T>
    T& Load(const std::string& path) {
        if (auto* asset = dynamic_cast<T*>(&Load(typeid(T), path))) return *asset;
        throw DataError("The asset " + path + " is no " + TypeName(typeid(T)));
    }
    Asset& Load(const std::type_info& type, const std::string& path);

    /// The object of "templates/<path>.json". It never comes alive; Instantiate copies it.
    SceneObject& LoadTemplate(const std::string& path);
    /// The file of a template that LoadTemplate gave, or nothing for any other object.
    std::optional<std::string> TemplateFileOf(const SceneObject& object) const;

    /// The root of a new, sleeping scene.
    std::unique_ptr<SceneObject> BuildScene(const std::string& name);
    /// Reads a scene's files for a later BuildScene. Safe on any thread.
    void ReadSceneAhead(const std::string& name);

    /// A new, sleeping object from JSON text in the form of a template.
    std::unique_ptr<SceneObject> BuildFromText(const std::string& name, std::string_view text);

    /// The first failed load since the last call, with its file and the place that asked for it.
    std::optional<std::string> TakeFailure() { return std::exchange(_failure, std::nullopt); }

private:
    /// Notes the failure of an outermost load, whose message says the most.
    template <class Step>
    decltype(auto) Noting(Step step);
    /// Null entries mark what is being loaded, so that a file which refers to itself is caught.
    template <class Loaded, class Loader>
    Loaded& LoadOnce(const std::string& file, Loader load);

    Asset& LoadAsset(const std::type_info& type, const std::string& path);
    std::unique_ptr<Asset> ReadData(const std::string& file);

    AssetFolders _folders;
    Renderer& _renderer;
    std::unique_ptr<TemplateDocuments> _documents;
    std::map<std::string, std::unique_ptr<Object>> _loaded;
    int _depth = 0;  ///< Of the loads under way, one inside another.
    std::optional<std::string> _failure;
};
